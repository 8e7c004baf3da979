// Every screen as its control table gives it: the window, and each control
// of each row by its name, with its kind, place, font, colours, alignment,
// caption, tooltip, picture and whether it shows, stacked in the rows' order.

#include "app/layout.h"
#include "platform/widgets.h"
#include "results/form4.h"
#include "support/quiz_test.h"
#include "testing/form2.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <span>

using namespace quiztest;
using platform::ControlKind;
using platform::ControlRow;

namespace {

// Ties a screen to its tables. The window row and the span only refer to the layout data and own
// nothing, while `make` returns a new screen that belongs to the caller.
struct Table {
    const platform::WindowRow* window;
    std::span<const ControlRow* const> rows;
    std::function<app::Screen*(app::Frame&)> make;
};

// The last return serves any name that is not one of the first three, so a new screen needs its
// own branch before it.
Table tableOf(const QString& screen) {
    if (screen == "Form1")
        return {&layout::form1::kWindow, layout::form1::kControls,
                [](app::Frame& f) { return new title::Form1(f); }};
    if (screen == "Form2")
        return {&layout::form2::kWindow, layout::form2::kControls,
                [](app::Frame& f) { return new exam::Form2(f); }};
    if (screen == "Form3")
        return {&layout::form3::kWindow, layout::form3::kControls,
                [](app::Frame& f) { return new title::Form3(f); }};
    return {&layout::form4::kWindow, layout::form4::kControls,
            [](app::Frame& f) { return new results::Form4(f); }};
}

// A control that shows text, as its row gives it: font, colours, the text it
// holds and its alignment.
void checkText(QWidget* w, const ControlRow& row, const QString& text, Qt::Alignment alignment) {
    QCOMPARE(w->font().family(), QStringLiteral("Liberation Sans"));
    // Rows give the size in points and the widget is checked in pixels: 12 points become 16 px.
    QCOMPARE(w->font().pixelSize(), platform::pointsToPixels(row.font.points));
    QCOMPARE(w->font().bold(), row.font.bold);
    // Qt keeps the text colour of entry fields in the palette's Text role, on Base, and that of
    // labels in WindowText, so the role to compare depends on the kind.
    const bool box = row.kind != ControlKind::Label;
    QCOMPARE(w->palette().color(box ? QPalette::Text : QPalette::WindowText),
             platform::colourOf(row.colour));
    // The background is optional in a row and is read only for boxes; each box row must therefore
    // give one.
    if (box)
        QCOMPARE(w->palette().color(QPalette::Base), platform::colourOf(*row.background));
    QCOMPARE(text, QString::fromUtf8(row.caption));
    QCOMPARE(alignment, row.alignment);
}

} // namespace

class TestControlTable : public QObject {
    Q_OBJECT
private slots:
    void everyControlAsItsRowGivesIt_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("index");
        for (const char* screen : {"Form1", "Form2", "Form3", "Form4"}) {
            const Table t = tableOf(screen);
            // One test row for each control, named after screen and control, such as "Form1
            // Image1", so that a failure points at the row of the table. Only the index is stored,
            // and the test looks the row up again.
            for (int i = 0; i < int(t.rows.size()); ++i) {
                const QString row = QStringLiteral("%1 %2").arg(screen, t.rows[i]->name);
                QTest::newRow(qPrintable(row)) << QString(screen) << i;
            }
        }
    }
    void everyControlAsItsRowGivesIt() {
        QFETCH(QString, screen);
        QFETCH(int, index);
        const Table t = tableOf(screen);
        const ControlRow& row = *t.rows[index];
        // Declared before the screen made from it, so that it is destroyed after the screen.
        TestFrame f;
        std::unique_ptr<app::Screen> s(t.make(f));
        // The object name is the link between row and widget. The search stops at direct children,
        // so a widget nested inside another control cannot be taken for it.
        auto* w = s->findChild<QWidget*>(QString::fromUtf8(row.name), Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        QCOMPARE(w->geometry(), row.place.pixels());
        QCOMPARE(w->toolTip(), QString::fromUtf8(row.tooltip));
        // isVisible() would be false for every control while the screen itself is not shown;
        // isVisibleTo() tells whether the control would appear along with the screen.
        QCOMPARE(w->isVisibleTo(s.get()), row.visible);
        switch (row.kind) {
        case ControlKind::Picture:
        case ControlKind::ClickArea: {
            auto* picture = qobject_cast<platform::Picture*>(w);
            QVERIFY(picture);
            // Both kinds are made as the same class, and what tells them apart is whether a
            // picture is loaded: a click area must have none.
            QCOMPARE(picture->hasPicture(), row.kind == ControlKind::Picture);
            break;
        }
        case ControlKind::Label: {
            auto* label = qobject_cast<platform::Label*>(w);
            QVERIFY(label);
            checkText(w, row, label->text(), label->alignment());
            QVERIFY(label->testAttribute(Qt::WA_TranslucentBackground));
            break;
        }
        case ControlKind::TextBox: {
            auto* box = qobject_cast<platform::TextBox*>(w);
            QVERIFY(box);
            // The box keeps its alignment in the document's default text option, while a LineBox
            // further down answers for its own.
            checkText(w, row, box->text(), box->document()->defaultTextOption().alignment());
            // The bar is either there for good or not at all, whatever the length of the text.
            QCOMPARE(box->verticalScrollBarPolicy(),
                     row.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            QVERIFY(!box->isReadOnly());
            break;
        }
        case ControlKind::LineBox: {
            auto* box = qobject_cast<platform::LineBox*>(w);
            QVERIFY(box);
            checkText(w, row, box->text(), box->alignment());
            QVERIFY(!box->isReadOnly());
            break;
        }
        }
    }

    void everyScreenAsItsWindowRowGivesIt_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"Form1", "Form2", "Form3", "Form4"})
            QTest::newRow(screen) << QString(screen);
    }
    void everyScreenAsItsWindowRowGivesIt() {
        QFETCH(QString, screen);
        const Table t = tableOf(screen);
        TestFrame f;
        std::unique_ptr<app::Screen> s(t.make(f));
        QCOMPARE(s->windowTitle(), QString::fromUtf8(t.window->title));
        QCOMPARE(s->size(), platform::twipsSize(t.window->clientWidth, t.window->clientHeight));
        // Stacked as the rows are listed, front first; no control outside the table.
        QStringList frontToBack;
        // Qt lists child widgets from back to front, so prepending each one turns the order round:
        // children C, B, A give A, B, C. Children that are not widgets are passed over.
        for (QObject* o : s->children())
            if (auto* w = qobject_cast<QWidget*>(o))
                frontToBack.prepend(w->objectName());
        QStringList rows;
        for (const ControlRow* row : t.rows)
            rows << QString::fromUtf8(row->name);
        // Comparing the whole lists catches a missing control, an extra or unnamed one and a wrong
        // stacking order alike.
        QCOMPARE(frontToBack, rows);
    }
};

// The screens are widgets, so the tests need the QApplication this main() creates.
QTEST_MAIN(TestControlTable)
#include "test_control_table.moc"
