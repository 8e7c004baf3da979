// The message boxes stay within the screen whatever their text, with their
// buttons in view, and answer as a message box does.

#include "platform/messagebox.h"
#include "platform/qtdialogs.h"
#include "support/quiz_test.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

using namespace quiztest;

namespace {

// Adds whole pieces until at least `length` characters are there, so the result may run over:
// "Очень длинное имя " has 18 characters, and 10000 takes 556 pieces, 10008 characters. "Класс:
// 5\n" has 9, so 9000 gives exactly 1000 lines. `piece` must not be empty, or the loop would not
// end.
QString repeated(const QString& piece, int length) {
    QString out;
    while (out.size() < length)
        out += piece;
    return out;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void fitsTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("the confirmation of a usual name")
            << "ФИО: Иванов Пётр\nКласс: 5 «А»\nДанные введены правильно?" << false;
        QTest::newRow("10 000 characters with blanks")
            << "ФИО: " + repeated("Очень длинное имя ", 10000) +
                   "\nКласс: 5\nДанные введены правильно?"
            << true;
        QTest::newRow("10 000 characters without a blank")
            << "ФИО: " + repeated("Я", 10000) + "\nКласс: 5\nДанные введены правильно?" << true;
        QTest::newRow("a thousand short lines") << repeated("Класс: 5\n", 9000) << true;
    }
    void fitsTheScreen() {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        int answer = 0;
        // msgBox gives its answer only after the box has closed, so the checks are handed over
        // before the call and run while the box is open.
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<platform::MessageBox*>(w);
            QVERIFY(box);
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 × %2").arg(box->width()).arg(box->height())));
            for (QPushButton* b :
                 {box->button(QDialogButtonBox::Yes), box->button(QDialogButtonBox::No)}) {
                QVERIFY(b->isVisible());
                // A button's geometry is relative to its parent widget, not to the message box, so
                // it is shifted by the parent's origin in the box first. With the parent at (10,
                // 300), a button at (5, 0) is tested at (15, 300).
                QVERIFY(box->rect().contains(
                    b->geometry().translated(b->parentWidget()->mapTo(box, QPoint()))));
            }
            QCOMPARE(box->text(), text);
            auto* shown = box->findChild<QTextEdit*>("text");
            QCOMPARE(shown->verticalScrollBar()->isVisible(), scrolls);
            // This holds for the 10 000 characters without a blank too, so the text has to wrap
            // inside a word.
            QCOMPARE(shown->horizontalScrollBar()->isVisible(), false);
            // Escape closes the box without choosing a button; the comparison after msgBox expects
            // that to count as No.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // Icon and buttons travel as one number, the sum of the two constants.
        answer = platform::QtDialogs().msgBox(text, platform::kQuestionIcon + platform::kYesNo,
                                              "Внимание!");
        QCOMPARE(answer, platform::kNo);
    }

    void enterSaysYes() {
        whenModal([](QWidget* w) {
            auto* box = qobject_cast<platform::MessageBox*>(w);
            QVERIFY(box);
            // Return presses the default button, so Yes must be the default for the answer below.
            QCOMPARE(box->defaultButton(), box->button(QDialogButtonBox::Yes));
            QCOMPARE(box->icon(), QMessageBox::Question);
            QTest::keyClick(box, Qt::Key_Return);
        });
        QCOMPARE(platform::QtDialogs().msgBox("Данные введены правильно?",
                                              platform::kQuestionIcon + platform::kYesNo,
                                              "Внимание!"),
                 platform::kYes);
    }

    void theCloseButtonSaysNo() {
        whenModal([](QWidget* w) { w->close(); });
        QCOMPARE(platform::QtDialogs().msgBox("Неверно! Желаете повторить?",
                                              platform::kWarningIcon + platform::kYesNo, "Пароль"),
                 platform::kNo);
    }

    void aFailureBoxHasOnlyOk() {
        // Filled in while the box is open and compared after errorBox has returned. Both start
        // with values that differ from the expected ones, so a callback that did not run fails the
        // test.
        QDialogButtonBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<platform::MessageBox*>(w);
            QVERIFY(box);
            buttons = box->standardButtons();
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        platform::QtDialogs().errorBox("Ошибка", repeated("Строка, которая не записана. ", 20000));
        QCOMPARE(buttons, QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
        QCOMPARE(icon, QMessageBox::Critical);
    }
};

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
