// The controls that report clicks take a click anywhere on them, near their
// edges too, and only there: a press released outside is no click.

#include "platform/widgets.h"
#include "support/quiz_test.h"

#include <QSignalSpy>
#include <QTest>

using namespace quiztest;

namespace {

// One window with one control of each kind that reports clicks.
struct Window {
    // The controls below are made with this widget as their parent, and Qt deletes children with
    // their parent. The pointers are therefore good only as long as the Window lives.
    QWidget window;
    platform::Picture* area;
    platform::Label* label;
    platform::TextBox* answerBox;
    platform::TextBox* scrollingBox;

    Window() {
        using platform::ControlKind;
        // The places below are left, top, width and height in twips, 15 to a pixel. The click area
        // covers 10 to 110 px across and the label starts at 120, and the leftmost controls lie 10
        // px from the window's side. A point 5 px outside an edge therefore falls on bare window,
        // not on a neighbour; keep such gaps when moving a control.
        window.resize(700, 300);
        area = new platform::Picture(
            &window,
            {.name = "Image1", .kind = ControlKind::ClickArea, .place = {150, 150, 1500, 975}});
        label = new platform::Label(&window, {.name = "Label1",
                                              .kind = ControlKind::Label,
                                              .place = {1800, 150, 1575, 615},
                                              .font = {.points = 18},
                                              .colour = platform::kMaroon,
                                              .caption = "Пароль"});
        // Centred in its box with a margin above the text, as the answers are.
        answerBox = new platform::TextBox(&window, {.name = "Text2",
                                                    .kind = ControlKind::TextBox,
                                                    .place = {150, 1800, 4575, 855},
                                                    .font = {.points = 12},
                                                    .colour = platform::kNavy,
                                                    .background = platform::kLightGrey,
                                                    .alignment = Qt::AlignHCenter,
                                                    .caption = "Меркурий"});
        scrollingBox = new platform::TextBox(&window, {.name = "Text1",
                                                       .kind = ControlKind::TextBox,
                                                       .place = {5250, 150, 4575, 2700},
                                                       .font = {.points = 12},
                                                       .colour = platform::kNavy,
                                                       .background = platform::kLightGrey,
                                                       .alignment = Qt::AlignLeft,
                                                       .scrollBar = true,
                                                       .caption = "Текст"});
        window.show();
        // The window has to be on the screen before mouse and keyboard events are sent to it.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Takes the names used in the rows of clicksNearTheEdges_data(); a name that matches none of
    // the three spelled out here gives the scrolling box.
    QWidget* control(const QString& name) const {
        if (name == "click area")
            return area;
        if (name == "label")
            return label;
        return name == "answer box" ? answerBox : scrollingBox;
    }
};

} // namespace

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void clicksNearTheEdges_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("edge");
        // Insets count pixels inwards from the edge: 3 lies inside the control, 0 on the edge
        // itself and -5 outside it. A click is expected only when both press and release are
        // inside or on the edge.
        QTest::addColumn<int>("pressInset");
        QTest::addColumn<int>("releaseInset");
        QTest::addColumn<bool>("clicked");
        for (const char* control : {"click area", "label", "answer box", "scrolling box"}) {
            for (const char* edge : {"top", "bottom", "left"}) {
                QTest::addRow("%s, 3 px inside the %s edge", control, edge)
                    << control << edge << 3 << 3 << true;
                QTest::addRow("%s, on the %s edge", control, edge)
                    << control << edge << 0 << 0 << true;
                QTest::addRow("%s, released 5 px beyond the %s edge", control, edge)
                    << control << edge << 3 << -5 << false;
                QTest::addRow("%s, pressed 5 px beyond the %s edge", control, edge)
                    << control << edge << -5 << 3 << false;
            }
        }
        // The right edge of a scrolling box is its scroll bar, which scrolls.
        for (const char* control : {"click area", "label", "answer box"}) {
            QTest::addRow("%s, 3 px inside the right edge", control)
                << control << "right" << 3 << 3 << true;
            QTest::addRow("%s, released 5 px beyond the right edge", control)
                << control << "right" << 3 << -5 << false;
        }
    }
    void clicksNearTheEdges() {
        QFETCH(QString, control);
        QFETCH(QString, edge);
        QFETCH(int, pressInset);
        QFETCH(int, releaseInset);
        QFETCH(bool, clicked);
        // A new window for each row, so no press or focus is carried over from the row before.
        Window w;
        QWidget* c = w.control(control);
        // The signal is named as text because the pointer is a plain QWidget, which has no
        // clicked(). It is looked up at run time in the control's real class, so the spelling must
        // match the signal exactly.
        QSignalSpy spy(c, SIGNAL(clicked()));
        // Geometry is relative to the parent, so the points computed from it are positions in
        // w.window, the widget the mouse events are given to.
        const QRect place = c->geometry();
        pressAndRelease(&w.window, nearEdge(place, edge, pressInset),
                        nearEdge(place, edge, releaseInset));
        // The exact count also catches a click that is reported twice.
        QCOMPARE(spy.count(), clicked ? 1 : 0);
    }

    void aDisabledBoxReportsNoClick() {
        Window w;
        w.answerBox->setEnabled(false);
        QSignalSpy spy(w.answerBox, &platform::TextBox::clicked);
        for (const char* edge : {"top", "bottom"})
            clickAt(&w.window, nearEdge(w.answerBox->geometry(), edge, 3));
        // Tried over the box as well as near its edges, as both ways must stay silent while it is
        // disabled.
        clickOver(w.answerBox);
        QCOMPARE(spy.count(), 0);
    }

    void tabMovesOnInsteadOfTyping() {
        Window w;
        w.answerBox->setFocus();
        QTest::keyClick(w.answerBox, Qt::Key_Tab);
        // A multi-line text editor would by default insert a tab character here; the unchanged
        // text shows that the key was used for moving only.
        QCOMPARE(w.answerBox->text(), QStringLiteral("Меркурий"));
        // The scrolling box is made after the answer box, and Qt's default tab order follows the
        // order of creation.
        QCOMPARE(QApplication::focusWidget(), w.scrollingBox);
        QTest::keyClick(w.scrollingBox, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.answerBox);
        QCOMPARE(w.scrollingBox->text(), QStringLiteral("Текст"));
    }
};

// The QApplication made here exists before any slot runs, as it must before the first QWidget is
// constructed.
QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
