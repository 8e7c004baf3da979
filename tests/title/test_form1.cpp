#include "support/quiz_test.h"
#include "support/stand_in.h"
#include "title/form1.h"

#include <QPointer>
#include <QTest>

using app::ScreenId;
using namespace quiztest;

namespace {

using Form1 = Recording<title::Form1>;

// Form1 as the program has it; the screens it leads to are stand-ins, and
// the test screen leads on to `afterTest`.
void registerScreens(TestFrame& f, std::optional<ScreenId> afterTest = std::nullopt) {
    f.registerScreen(ScreenId::Form1, [](app::Frame& fr) { return new Form1(fr); });
    registerStandIn(f, ScreenId::Form2, afterTest);
    registerStandIn(f, ScreenId::Form3, ScreenId::Form2);
}

// registerScreens must have run on the frame first: the cast relies on its factory being the one
// that makes Form1. A test that closes the form and looks at it later holds the result in a
// QPointer, because the object gets deleted.
Form1* shownForm1(TestFrame& f) {
    f.show(ScreenId::Form1);
    return static_cast<Form1*>(f.instance(ScreenId::Form1));
}

} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    // The event list is shared between tests, so without this each one would also see the loads
    // and unloads of those before it.
    void init() { clearScreenEvents(); }

    void theWindowAndItsCaption() {
        TestFrame f;
        registerScreens(f);
        Form1* form = shownForm1(f);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString());
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        QCOMPARE(form->wybor, std::int16_t(0));
        // Too wide for one line, the caption breaks between words and still fits.
        const QFontMetrics metrics(form->Label1->font());
        // This first check gives the next two their meaning: if the caption fitted on one line,
        // word wrap and the height for that width would prove nothing.
        QVERIFY(metrics.horizontalAdvance(form->Label1->text()) > form->Label1->width());
        QVERIFY(form->Label1->wordWrap());
        QVERIFY(form->Label1->heightForWidth(form->Label1->width()) <= form->Label1->height());
        QCOMPARE(screenEvents(), QStringList{});
    }

    // The tooltip a resting mouse shows is that of the control in front there.
    void whatTheMouseRestsOn_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("control");
        QTest::newRow("test button") << QPoint(180, 572) << "Image2";
        QTest::newRow("about button") << QPoint(396, 568) << "Image1";
        QTest::newRow("exit button") << QPoint(624, 568) << "Image4";
        QTest::newRow("the caption") << QPoint(292, 456) << "Label1";
        QTest::newRow("the artwork") << QPoint(600, 200) << "Image3";
        QTest::newRow("between two buttons") << QPoint(290, 560) << "Image3";
        QTest::newRow("lower right corner, over the decoration") << QPoint(828, 688) << "Image3";
    }
    void whatTheMouseRestsOn() {
        QFETCH(QPoint, place);
        QFETCH(QString, control);
        TestFrame f;
        registerScreens(f);
        Form1* form = shownForm1(f);
        showWhole(form);
        // childAt takes a point in the form's own coordinates and returns the topmost visible
        // child there, which is how the stacking order gets tested.
        QWidget* under = form->childAt(place);
        QVERIFY(under);
        // The check after this one compares two truths: a tooltip must be there for Image1, Image2
        // and Image4, and must be absent for the artwork Image3 and for Label1.
        QCOMPARE(under->objectName(), control);
        // The decoration's own tooltip never shows: the artwork lies over it.
        QVERIFY(!under->toolTip().isEmpty() ==
                (control.startsWith("Image") && control != "Image3"));
    }

    void aChoiceLeadsToItsScreen_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("next");
        QTest::newRow("test area") << "Image2" << 2 << "Form2";
        QTest::newRow("about area") << "Image1" << 1 << "Form3";
    }
    void aChoiceLeadsToItsScreen() {
        QFETCH(QString, area);
        QFETCH(int, choice);
        QFETCH(QString, next);
        TestFrame f;
        registerScreens(f);
        QPointer<Form1> form = shownForm1(f);
        QWidget* control = area == "Image2" ? form->Image2 : form->Image1;
        // -1 is neither a choice nor the initial 0, so it would show that no click arrived. Qt
        // calls slots in the order they were connected, so the lambdas below run after any the
        // form connected while it was built.
        std::int16_t chosen = -1;
        // The choice is stored before the screen closes.
        QObject::connect(form->Image2, &platform::Picture::clicked, [&] { chosen = form->wybor; });
        QObject::connect(form->Image1, &platform::Picture::clicked, [&] { chosen = form->wybor; });
        clickOver(control);
        QCOMPARE(int(chosen), choice);
        // The order matters: the old screen unloads first but is still the one displayed while the
        // next loads, so there is no moment without a window.
        QCOMPARE(screenEvents(),
                 (QStringList{"unload Form1", "load " + next, "displayed during load: Form1"}));
        QVERIFY(!f.instance(ScreenId::Form1));
        QVERIFY(f.instance(next == "Form2" ? ScreenId::Form2 : ScreenId::Form3));
        // The frame has already let go of the form here, but the object itself lives until the
        // pending deletes are carried out.
        flushDeletes();
        QVERIFY(form.isNull());
        QVERIFY(f.exits.isEmpty());
    }

    void theCloseButtonWithNothingChosenEnds() {
        TestFrame f;
        registerScreens(f);
        Form1* form = shownForm1(f);
        // wybor is still 0 here, and closing with no choice made ends the program with code 0
        // instead of loading a screen.
        form->close();
        QCOMPARE(screenEvents(), QStringList{"unload Form1"});
        QCOMPARE(f.exits, QList<int>{0});
    }

    void theExitAreaEndsAtOnce() {
        TestFrame f;
        registerScreens(f);
        QPointer<Form1> form = shownForm1(f);
        clickOver(form->Image4);
        QCOMPARE(f.exits, QList<int>{0});
        QCOMPARE(screenEvents(), QStringList{}); // no unload, no other screen
        // Right after the exit the form may be gone or still waiting for deletion; both are
        // accepted as long as it can't be seen.
        QVERIFY(form.isNull() || !form->isVisible());
        flushDeletes();
        QVERIFY(form.isNull());
    }

    void clicksElsewhereDoNothing_data() {
        QTest::addColumn<QPoint>("place");
        QTest::newRow("the caption") << QPoint(292, 456);
        QTest::newRow("the artwork") << QPoint(600, 200);
        QTest::newRow("between two buttons") << QPoint(290, 560);
        QTest::newRow("over the hidden decoration") << QPoint(828, 688);
        QTest::newRow("beyond the artwork") << QPoint(995, 755);
    }
    void clicksElsewhereDoNothing() {
        QFETCH(QPoint, place);
        TestFrame f;
        registerScreens(f);
        Form1* form = shownForm1(f);
        showWhole(form);
        clickAt(form, place);
        QCOMPARE(screenEvents(), QStringList{});
        QVERIFY(f.exits.isEmpty());
        // The same pointer, not just some Form1: a click that unloaded and rebuilt the screen
        // would fail here.
        QCOMPARE(f.instance(ScreenId::Form1), form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->wybor, std::int16_t(0));
    }

    void afterAPassTheTitleScreenIsFresh() {
        TestFrame f;
        registerScreens(f, ScreenId::Form1); // the test screen leads back, as results would
        QPointer<Form1> first = shownForm1(f);
        clickOver(first->Image1);
        // Each close loads the next screen: Form1 led to Form3, closing that leads to Form2, and
        // closing Form2 leads back to Form1. The instances are therefore fetched one at a time.
        f.instance(ScreenId::Form3)->close();
        f.instance(ScreenId::Form2)->close();
        flushDeletes();
        QVERIFY(first.isNull());
        auto* again = static_cast<Form1*>(f.instance(ScreenId::Form1));
        QVERIFY(again);
        QVERIFY(again->isVisible());
        QCOMPARE(again->wybor, std::int16_t(0));
        // So its close button ends the program, whatever was chosen before.
        clearScreenEvents();
        again->close();
        QCOMPARE(screenEvents(), QStringList{"unload Form1"});
        QCOMPARE(f.exits, QList<int>{0});
    }

    void theCaptionShowsAndTheDecorationDoesNot() {
        TestFrame f;
        registerScreens(f);
        Form1* form = shownForm1(f);
        showWhole(form);
        const QImage shot = form->grab().toImage();

        int darkRed = 0;
        const QRect caption = form->Label1->geometry();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = caption.left(); x <= caption.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The comparison adds 1 for each dark red pixel. The limit of 50 below asks for
                // visible lettering without tying the test to exact glyph shapes.
                darkRed += c.red() > 90 && c.green() < 40 && c.blue() < 40;
            }
        QVERIFY2(darkRed > 50, qPrintable(QString::number(darkRed)));

        // Where the decoration lies, the window shows the artwork, although
        // the decoration has a picture of its own that would look different.
        QVERIFY(form->Image5->hasPicture());
        const QImage artwork = form->Image3->rendered();
        const QImage decoration = form->Image5->rendered();
        const QRect hidden = form->Image5->geometry();
        // From form coordinates to those of the artwork picture: the decoration's corner less the
        // position of Image3.
        const QPoint inArtwork = hidden.topLeft() - form->Image3->pos();
        // Allows 8 steps per colour channel for small drawing differences: 100 against 108 counts
        // as equal, 100 against 109 does not.
        auto near = [](QColor a, QColor b) {
            return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
                   qAbs(a.blue() - b.blue()) <= 8;
        };
        int differs = 0;
        for (int y = 0; y < hidden.height(); ++y)
            for (int x = 0; x < hidden.width(); ++x) {
                const QColor art = artwork.pixelColor(inArtwork + QPoint(x, y));
                QVERIFY(near(shot.pixelColor(hidden.topLeft() + QPoint(x, y)), art));
                const QColor deco = decoration.pixelColor(x, y);
                // Counts nearly opaque decoration pixels that differ from the artwork beneath the
                // same spot. Without enough of them, the match checked above would hold even if
                // the decoration were on top.
                differs += deco.alpha() > 200 && !near(deco, art);
            }
        QVERIFY2(differs > 50, "the decoration looks like the artwork: the check proves nothing");
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
