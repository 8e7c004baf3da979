#include "app/frame.h"
#include "platform/widgets.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "support/stand_in.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

using app::ScreenId;
using namespace quiztest;

namespace {

// What the stand-ins are to do during their load, as a test sets it.
struct DuringLoad {
    bool failLoad = false;
    bool closeTheClosingScreenDuringLoad = false;
};
DuringLoad duringLoad;

void doDuringLoad(StandIn& s) {
    if (duringLoad.failLoad && s.id() == ScreenId::Form2)
        throw platform::QuizError(QStringLiteral("Файл «wopros2.txt» не найден."));
    if (!duringLoad.closeTheClosingScreenDuringLoad)
        return;
    for (app::Screen* w : s.othersDisplayed()) {
        // Its close button, as the window system delivers it.
        QCloseEvent close;
        QCoreApplication::sendEvent(w->windowHandle(), &close);
        if (w->isVisible() && w->windowHandle()->isVisible() && w->windowHandle()->handle())
            screenEvents() << QStringLiteral("still displayed: ") + screenName(w->id());
    }
}

// A picture control with the picture of `path`, shown on a screen.
platform::Picture* showPicture(app::Screen* s, const char* path) {
    auto* picture = new platform::Picture(s, {.name = "Image4",
                                              .kind = platform::ControlKind::Picture,
                                              .place = {0, 0, 1500, 1500},
                                              .picture = path});
    picture->show();
    return picture;
}

// Counts the paint events of a control.
struct PaintWatch : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

void registerCycle(app::Frame& f) {
    registerStandIn(f, ScreenId::Form1, std::nullopt, doDuringLoad);
    registerStandIn(f, ScreenId::Form2, ScreenId::Form4, doDuringLoad);
    registerStandIn(f, ScreenId::Form4, ScreenId::Form2, doDuringLoad);
}

} // namespace

class TestFrameBehaviour : public QObject {
    Q_OBJECT
private slots:
    void init() {
        clearScreenEvents();
        duringLoad = DuringLoad{};
    }

    void showingCreatesLoadsThenDisplaysMaximised() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        app::Screen* s = f.instance(ScreenId::Form2);
        QVERIFY(s);
        QVERIFY(s->isVisible());
        QVERIFY(s->windowState() & Qt::WindowMaximized);
        QVERIFY(!s->isModal());
        QCOMPARE(s->parentWidget(), nullptr);
        QCOMPARE(screenEvents(), QStringList{"load Form2"});
        QCOMPARE(static_cast<StandIn*>(s)->serial, 1);
        // A second show of a filled slot reuses its instance: no new load.
        f.show(ScreenId::Form2);
        QCOMPARE(StandIn::made(), 1);
        QCOMPARE(screenEvents(), QStringList{"load Form2"});
    }

    void closeHandsOverAndTheNextShowingIsFresh() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        QPointer<app::Screen> first = f.instance(ScreenId::Form2);
        first->closeScreen();
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(f.instance(ScreenId::Form4));
        QVERIFY(!f.instance(ScreenId::Form2));
        // The next screen loaded while the closing one was still displayed.
        QVERIFY(screenEvents().contains("displayed during load: Form2"));
        // Form4 leads back to Form2: a fresh instance whose load runs again.
        f.instance(ScreenId::Form4)->close(); // the window's close button
        flushDeletes();
        auto* again = static_cast<StandIn*>(f.instance(ScreenId::Form2));
        QVERIFY(again);
        QCOMPARE(again->serial, 3);
        QCOMPARE(screenEvents().count("load Form2"), 2);
        QVERIFY(f.exits.isEmpty());
    }

    // While the next screen loads (with its dialogs), the closing screen
    // stays on display; its close button does nothing more.
    void aClosingScreenIgnoresItsCloseButton() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        QPointer<app::Screen> closing = f.instance(ScreenId::Form2);
        duringLoad.closeTheClosingScreenDuringLoad = true;
        closing->closeScreen();
        QVERIFY(screenEvents().contains("still displayed: Form2"));
        QCOMPARE(screenEvents().filter("unload").size(), 1);
        QCOMPARE(screenEvents().count("load Form4"), 1);
        flushDeletes();
        QVERIFY(closing.isNull());
        QVERIFY(f.instance(ScreenId::Form4)->isVisible());
        QVERIFY(f.exits.isEmpty());
    }

    // While the next screen loads, the closing one has let go of its decoded
    // pictures and is shown as it was, from its window's backing store: it is
    // painted no more, even when the window system asks to see it again.
    void aClosingScreenLetsGoOfItsPictures() {
        TestFrame f;
        struct Seen {
            bool displayed = false, pictureKept = true, painted = false;
        } seen;
        registerStandIn(f, ScreenId::Form2, ScreenId::Form4);
        registerStandIn(f, ScreenId::Form4, std::nullopt, [&seen](StandIn& s) {
            for (app::Screen* closing : s.othersDisplayed()) {
                seen.displayed = true;
                auto* picture = closing->findChild<platform::Picture*>();
                seen.pictureKept = picture->hasPicture();
                PaintWatch watch;
                picture->installEventFilter(&watch);
                QExposeEvent expose(QRegion(closing->rect()));
                QCoreApplication::sendEvent(closing->windowHandle(), &expose);
                QCoreApplication::sendPostedEvents();
                picture->update();
                QCoreApplication::processEvents();
                seen.painted = watch.paints > 0;
            }
        });
        f.show(ScreenId::Form2);
        app::Screen* closing = f.instance(ScreenId::Form2);
        showPicture(closing, ":/pictures/right.jpg");
        QVERIFY(QTest::qWaitForWindowExposed(closing));
        closing->closeScreen();
        QVERIFY(seen.displayed);
        QVERIFY(!seen.pictureKept);
        QVERIFY(!seen.painted);
    }

    // A picture decoded ahead that cannot be read fails where it is first
    // painted, through the one guard, as one read on the spot fails at once.
    void aPictureDecodedAheadFailsThroughTheGuard() {
        ScopedDialogs d;
        TestFrame f;
        registerStandIn(f, ScreenId::Form1);
        platform::prefetchImage(":/pictures/none.jpg");
        f.show(ScreenId::Form1);
        QVERIFY(showPicture(f.instance(ScreenId::Form1), ":/pictures/none.jpg")->hasPicture());
        QTRY_COMPARE(f.exits, QList<int>{1});
        QCOMPARE(d->errors().size(), 1);
        QVERIFY2(d->errors().first().contains("«:/pictures/none.jpg»"),
                 qPrintable(d->errors().first()));
    }

    void endingAtOnceRunsNoUnload() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        QPointer<app::Screen> s = f.instance(ScreenId::Form2);
        f.endAtOnce();
        QVERIFY(!s->isVisible());
        flushDeletes();
        QVERIFY(s.isNull());
        QVERIFY(screenEvents().filter("unload").isEmpty());
        QCOMPARE(f.exits, QList<int>{0});
        f.show(ScreenId::Form4); // nothing runs any more
        QVERIFY(!f.instance(ScreenId::Form4));
    }

    void noScreenLeftEndsTheProgram() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form1);
        f.instance(ScreenId::Form1)->close();
        QCOMPARE(screenEvents(), (QStringList{"load Form1", "unload Form1"}));
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.ended());
    }

    void aFailureShowsOneMessageAndEnds() {
        ScopedDialogs d;
        TestFrame f;
        registerCycle(f);
        duringLoad.failLoad = true;
        f.show(ScreenId::Form4);
        QPointer<app::Screen> results = f.instance(ScreenId::Form4);
        results->closeScreen(); // Form2 loads inside and fails
        QCOMPARE(d->errors(), QStringList{"Файл «wopros2.txt» не найден."});
        QCOMPARE(f.exits, QList<int>{1});
        QCOMPARE(f.exitCode(), 1);
        QVERIFY(!f.instance(ScreenId::Form2));
        flushDeletes();
        QVERIFY(results.isNull());
        // The failed screen was never displayed.
        QVERIFY(!screenEvents().contains("displayed during load: Form2"));
    }

    void aScreenThatCannotBeBuiltFailsTheSameWay() {
        ScopedDialogs d;
        TestFrame f;
        f.registerScreen(ScreenId::Form1, [](app::Frame&) -> app::Screen* {
            throw platform::QuizError(QStringLiteral("Не удалось прочитать рисунок «title.jpg»."));
        });
        f.show(ScreenId::Form1);
        QCOMPARE(d->errors(), QStringList{"Не удалось прочитать рисунок «title.jpg»."});
        QCOMPARE(f.exits, QList<int>{1});
        QVERIFY(!f.instance(ScreenId::Form1));
    }

    void handlersDoNothingOnceEnded() {
        TestFrame f;
        f.endAtOnce();
        bool ran = false;
        f.guard([&] { ran = true; });
        QVERIFY(!ran);
    }

    void aPendingTimerDiesWithItsScreen() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        app::Screen* s = f.instance(ScreenId::Form2);
        auto* t = new QTimer(s);
        int ticks = 0;
        QObject::connect(t, &QTimer::timeout, [&] { ++ticks; });
        t->start(1);
        s->closeScreen();
        QTest::qWait(30);
        QCOMPARE(ticks, 0);
    }

    void centring_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller than the screen") << QSize(301, 201);
        QTest::newRow("larger than the screen: negative place") << QSize(3000, 2000);
    }
    void centring() {
        QFETCH(QSize, size);
        TestFrame f;
        StandIn p(f, ScreenId::Form3, std::nullopt, {}, size);
        p.centre();
        const QRect screen = p.screen()->geometry();
        const float left = (screen.width() * 15.0f - size.width() * 15.0f) / 2.0f;
        const float top = (screen.height() * 15.0f - size.height() * 15.0f) / 2.0f;
        QCOMPARE(p.pos(), QPoint(qRound(left / 15.0f), qRound(top / 15.0f)));
        QCOMPARE(p.size(), size);
    }
};

QTEST_MAIN(TestFrameBehaviour)
#include "test_frame.moc"
