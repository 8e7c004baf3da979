// Whole passes through the program as a pupil makes them: the real screens
// and the real Qt dialogs, answered as a user would answer them.

#include "app/frame.h"
#include "platform/codec.h"
#include "platform/messagebox.h"
#include "platform/services.h"
#include "program/program.h"
#include "results/form4.h"
#include "support/quiz_test.h"
#include "testing/form2.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quiztest;
using app::ScreenId;

namespace {

// What the dialogs of one registration showed.
struct Registration {
    QStringList prompts;
    QString confirmation;
};

// Answers the two input dialogs and the confirmation of a registration,
// each once it is shown, and says Yes.
void answerRegistration(const QString& name, const QString& klass, Registration& seen) {
    auto typeAndAccept = [&seen](QWidget* w, const QString& text) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        QVERIFY(dialog);
        seen.prompts << dialog->labelText();
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        edit->setText(text);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    whenModal([=, &seen](QWidget* w) {
        typeAndAccept(w, name);
        whenModal([=, &seen](QWidget* w2) {
            typeAndAccept(w2, klass);
            whenModal([&seen](QWidget* w3) {
                auto* box = qobject_cast<platform::MessageBox*>(w3);
                QVERIFY(box);
                seen.confirmation = box->text();
                QCOMPARE(box->defaultButton(), box->button(QDialogButtonBox::Yes));
                box->button(QDialogButtonBox::Yes)->click();
            });
        });
    });
}

// Answers all 16 questions right, driving the feedback tick directly.
void answerEverythingRight(exam::Form2* test) {
    for (int p = 1; p <= 16; ++p) {
        const int q = test->order.porjadok(p).toIndex();
        clickOver(test->Text2[(q - 1) % 4]);
        QCOMPARE(test->Label2->text(), QStringLiteral("Да!"));
        test->Timer1_Timer();
    }
}

} // namespace

class TestCycle : public QObject {
    Q_OBJECT
private slots:
    // The program's own set-up, its real dialogs among it.
    void initTestCase() { app::prepareApplication(); }
    void init() {
        platform::setClock([] { return kMoment; });
    }
    void cleanup() { platform::setClock({}); }

    void aWholeCycleWithTheRealDialogs() {
        TempCwd cwd;
        writeFile("wopros2.txt", bankBytes(16));
        TestFrame f;
        app::registerScreens(f);
        f.show(ScreenId::Form1);
        auto* title = shown<title::Form1>(f, ScreenId::Form1);
        QVERIFY(title);
        QCOMPARE(title->wybor, 0);

        Registration seen;
        answerRegistration(QStringLiteral("Иванов Пётр"), QStringLiteral("5 «А»"), seen);
        clickOver(title->Image2); // "Запуск теста": the registration runs inside this click
        QCOMPARE(seen.prompts, (QStringList{"Введите фамилию и имя", "Введите класс"}));
        QCOMPARE(seen.confirmation,
                 QStringLiteral("ФИО: Иванов Пётр\nКласс: 5 «А»\nДанные введены правильно?"));
        flushDeletes();
        QVERIFY(!f.instance(ScreenId::Form1));
        auto* test = shown<exam::Form2>(f, ScreenId::Form2);
        QVERIFY(test);
        answerEverythingRight(test);
        QCOMPARE(test->Text3->text(), QStringLiteral("Нажми на Итоги"));

        clickOver(test->Image3); // "Ваши результаты"
        flushDeletes();
        auto* results = shown<results::Form4>(f, ScreenId::Form4);
        QVERIFY(results);
        const int total = [] {
            int sum = 0;
            for (int n = 1; n <= 16; ++n)
                sum += n % 6 + 3;
            return sum;
        }();
        QCOMPARE(results->Label5->text(), QStringLiteral(" %1").arg(total));
        QCOMPARE(results->Label9->text(), QStringLiteral("16"));
        QCOMPARE(
            platform::decodeWindows1251(readFile("Res.txt")),
            QStringLiteral("Иванов Пётр\t5 «А»\t21.12.2026 14:05:09\tочки:  %1\r\n").arg(total));

        clickOver(results->Image2); // "Начать тест сначала"
        flushDeletes();
        auto* again = shown<title::Form1>(f, ScreenId::Form1);
        QVERIFY(again);
        QCOMPARE(again->wybor, 0);
        clickOver(again->Image4); // "Выход из программы"
        QCOMPARE(f.exits, QList<int>{0});
        QVERIFY(f.ended());
    }

    void throughTheAboutScreenAndASecondPupil() {
        TempCwd cwd;
        writeFile("wopros2.txt", bankBytes(16));
        TestFrame f;
        app::registerScreens(f);
        f.show(ScreenId::Form1);
        clickOver(shown<title::Form1>(f, ScreenId::Form1)->Image1); // "О программе"
        flushDeletes();
        auto* about = shown<title::Form3>(f, ScreenId::Form3);
        QVERIFY(about);

        Registration first;
        answerRegistration(QStringLiteral("Орлова Аня"), QStringLiteral("6Б"), first);
        about->close(); // the window's close button leads on to the test too
        flushDeletes();
        auto* test = shown<exam::Form2>(f, ScreenId::Form2);
        QVERIFY(test);
        clickOver(test->Text2[0]);
        test->close(); // left early, during the feedback
        flushDeletes();
        auto* results = shown<results::Form4>(f, ScreenId::Form4);
        QVERIFY(results);
        results->close();
        flushDeletes();

        // The second pass asks for a registration again and reads the bank again.
        QByteArray edited = bankBytes(16);
        edited.replace(platform::encodeWindows1251("Ответ"),
                       platform::encodeWindows1251("Вариант"));
        writeFile("wopros2.txt", edited);
        Registration second;
        answerRegistration(QStringLiteral("Сидоров"), QStringLiteral("5В"), second);
        clickOver(shown<title::Form1>(f, ScreenId::Form1)->Image2);
        flushDeletes();
        test = shown<exam::Form2>(f, ScreenId::Form2);
        QVERIFY(test);
        QCOMPARE(second.prompts.size(), 2);
        QVERIFY(test->Text2[0]->text().startsWith("Вариант"));
        clickOver(test->Image1); // the exit area ends at once: no results, no line
        QCOMPARE(f.exits, QList<int>{0});
        const QStringList lines =
            platform::decodeWindows1251(readFile("Res.txt")).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines[0].startsWith("Орлова Аня\t6Б\t"));
    }
};

QTEST_MAIN(TestCycle)
#include "test_cycle.moc"
