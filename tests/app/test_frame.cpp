#include "app/frame.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <optional>

using app::ScreenId;
using namespace quiztest;

namespace {

// What the probe screens saw, across instances.
struct Journal {
    QStringList events;
    int created = 0;
    bool failLoad = false;
    bool closeTheClosingScreenDuringLoad = false;
};
Journal journal;

class Probe : public app::Screen {
public:
    Probe(app::Frame& f, ScreenId id, std::optional<ScreenId> next, QSize size = {300, 200})
        : Screen(f, id, QStringLiteral("Probe%1").arg(int(id)), size), next_(next) {
        ++journal.created;
        serial = journal.created;
    }
    void load() override {
        journal.events << QStringLiteral("load %1 #%2").arg(int(id())).arg(serial);
        if (journal.failLoad && id() == ScreenId::Form2)
            throw platform::QuizError(QStringLiteral("Файл «wopros2.txt» не найден."));
        // The screen that leads here is still displayed while this one loads.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == this || !w->isVisible())
                continue;
            journal.events << QStringLiteral("visible during load: %1").arg(w->windowTitle());
            if (!journal.closeTheClosingScreenDuringLoad)
                continue;
            // Its close button, as the window system delivers it.
            QCloseEvent close;
            QCoreApplication::sendEvent(w->windowHandle(), &close);
            if (w->isVisible() && w->windowHandle()->isVisible() && w->windowHandle()->handle())
                journal.events << QStringLiteral("still displayed: %1").arg(w->windowTitle());
        }
    }
    void unload() override {
        journal.events << QStringLiteral("unload %1").arg(int(id()));
        frame().release(id());
        if (next_)
            frame().show(*next_);
    }
    int serial = 0;

private:
    std::optional<ScreenId> next_;
};

void registerCycle(app::Frame& f) {
    f.registerScreen(ScreenId::Form1, [](app::Frame& fr) { return new Probe(fr, ScreenId::Form1, std::nullopt); });
    f.registerScreen(ScreenId::Form2, [](app::Frame& fr) { return new Probe(fr, ScreenId::Form2, ScreenId::Form4); });
    f.registerScreen(ScreenId::Form4, [](app::Frame& fr) { return new Probe(fr, ScreenId::Form4, ScreenId::Form2); });
}

} // namespace

class TestFrameBehaviour : public QObject {
    Q_OBJECT
private slots:
    void init() { journal = Journal{}; }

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
        QCOMPARE(journal.events, QStringList{"load 1 #1"});
        // A second show of a filled slot reuses its instance: no new load.
        f.show(ScreenId::Form2);
        QCOMPARE(journal.created, 1);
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
        QVERIFY(journal.events.contains("visible during load: Probe1"));
        // Form4 leads back to Form2: a fresh instance whose load runs again.
        f.instance(ScreenId::Form4)->close(); // the window's close button
        flushDeletes();
        auto* again = static_cast<Probe*>(f.instance(ScreenId::Form2));
        QVERIFY(again);
        QCOMPARE(again->serial, 3);
        QCOMPARE(journal.events.filter(QRegularExpression("^load 1")).size(), 2);
        QVERIFY(f.exits.isEmpty());
    }

    // While the next screen loads (with its dialogs), the closing screen
    // stays on display; its close button does nothing more.
    void aClosingScreenIgnoresItsCloseButton() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form2);
        QPointer<app::Screen> closing = f.instance(ScreenId::Form2);
        journal.closeTheClosingScreenDuringLoad = true;
        closing->closeScreen();
        QVERIFY(journal.events.contains("still displayed: Probe1"));
        QCOMPARE(journal.events.filter("unload").size(), 1);
        QCOMPARE(journal.events.filter(QRegularExpression("^load 3")).size(), 1);
        flushDeletes();
        QVERIFY(closing.isNull());
        QVERIFY(f.instance(ScreenId::Form4)->isVisible());
        QVERIFY(f.exits.isEmpty());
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
        QVERIFY(journal.events.filter("unload").isEmpty());
        QCOMPARE(f.exits, QList<int>{0});
        f.show(ScreenId::Form4); // nothing runs any more
        QVERIFY(!f.instance(ScreenId::Form4));
    }

    void noScreenLeftEndsTheProgram() {
        TestFrame f;
        registerCycle(f);
        f.show(ScreenId::Form1);
        f.instance(ScreenId::Form1)->close();
        QCOMPARE(journal.events, (QStringList{"load 0 #1", "unload 0"}));
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.ended());
    }

    void aFailureShowsOneMessageAndEnds() {
        ScopedDialogs d;
        TestFrame f;
        registerCycle(f);
        journal.failLoad = true;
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
        QVERIFY(journal.events.filter("visible during load: Probe1").isEmpty());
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
        Probe p(f, ScreenId::Form3, std::nullopt, size);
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
