#include "platform/codec.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_random.h"
#include "support/stand_in.h"
#include "testing/form2.h"
#include "testing/modul1.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>

using namespace quiztest;
using app::ScreenId;
using platform::Variant;

namespace {

// What the stand-in for the results screen finds in the pupil record at its load.
struct Seen {
    // Values that no test expects, so a results screen that never loaded differs from one that
    // loaded with a score of 0.
    double ochki = -1;
    int werno = -1;
};
Seen seen;

int resultsShown() {
    return screenEvents().count("load Form4");
}

// The order 9, 1, 2, …, 8, 10, …, 16.
const QList<int> kOrder{9, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};

// One test screen on a bank, with the pupil registered.
struct Session {
    // The order of the members matters: they are destroyed in reverse, so the frame and its
    // screens go while the scripted dialogs and the directory still exist.
    TempCwd cwd;
    ScopedDialogs dialogs;
    TestFrame frame;
    std::unique_ptr<platform::Random> previousRandom;

    explicit Session(const QByteArray& bank = bankBytes(16)) {
        // The record and the events outlive a Session, so what the previous test left is dropped
        // before anything is shown.
        seen = Seen{};
        clearScreenEvents();
        // A null array means that no file is written at all. An empty but non-null one would give
        // an empty file.
        if (!bank.isNull())
            writeFile("wopros2.txt", bank);
        // Everything the form asks for while it opens must be queued before the show below: the
        // name, the class and the Yes to the confirmation.
        dialogs->inputs << "Иванов Пётр"
                        << "5А";
        dialogs->buttons << platform::kYes;
        auto random = std::make_unique<ScriptedRandom>();
        // The numbers are chosen so that the shuffle gives kOrder. Question 9 comes first, so that
        // a place in the test and a question number cannot be confused.
        random->values = ScriptedRandom::forOrder(kOrder);
        previousRandom = platform::setRandom(std::move(random));
        frame.registerScreen(ScreenId::Form2, [](app::Frame& f) { return new exam::Form2(f); });
        registerStandIn(frame, ScreenId::Form4, std::nullopt, [](StandIn&) {
            seen.ochki = Модуль1::ochki.toDouble();
            seen.werno = Модуль1::werno;
        });
        frame.show(ScreenId::Form2);
        // The slot is empty if opening failed, for example on a missing bank. Tests of such
        // failures check form() for null.
        if (form())
            showWhole(form());
    }
    // Puts back the random source that was in place before, so the script does not reach into the
    // next test.
    ~Session() { platform::setRandom(std::move(previousRandom)); }
    exam::Form2* form() const { return static_cast<exam::Form2*>(frame.instance(ScreenId::Form2)); }
};

// Takes the bank to change as its last argument, so that calls can be chained to replace several
// fields. Question 9, field 6, its right answer, is index 61.
QByteArray bankWith(int question, int field, const QString& value,
                    const QByteArray& bank = bankBytes(16)) {
    QStringList lines = platform::decodeWindows1251(bank).split("\r\n");
    lines[(question - 1) * 7 + field - 1] = value;
    return platform::encodeWindows1251(lines.join("\r\n"));
}

// With false it asks that every box be disabled, which is more than not all of them being enabled.
bool allBoxes(const exam::Form2* f, bool enabled) {
    return std::all_of(f->Text2.begin(), f->Text2.end(),
                       [enabled](const QWidget* b) { return b->isEnabled() == enabled; });
}

// Right answers of the default bank: question q has ((q - 1) % 4) + 1.
int rightIndex(int question) {
    // The result is an index into Text2, so it counts from 0: question 9 gives 0 and question 16
    // gives 3.
    return (question - 1) % 4;
}

// Whether all of a text shows: its lines end above the control's bottom edge.
bool showsWhole(const platform::TextBox* box) {
    // The frame is taken off at the top and at the bottom, since text can use only the space
    // between.
    return box->document()->documentLayout()->documentSize().height() <=
           box->height() - 2 * box->frameWidth();
}
bool showsWhole(const platform::Label* label) {
    // Asks how tall the wrapped text would be at the label's present width.
    return label->heightForWidth(label->width()) <= label->height();
}

} // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFirstQuestionOfTheOrder() {
        Session s;
        exam::Form2* f = s.form();
        QVERIFY(f);
        QVERIFY(f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Form2"));
        QCOMPARE(f->Label1->text(), QStringLiteral(" 1. Вопрос 9"));
        for (int n = 0; n < 4; ++n)
            QCOMPARE(f->Text2[n]->text(), QStringLiteral("Ответ 9.%1").arg(n + 1));
        QVERIFY(allBoxes(f, true));
        QCOMPARE(f->Label2->text(), QString());
        QCOMPARE(f->Label3->text(), QString());
        QVERIFY(!f->Text3->isVisible());
        QVERIFY(!f->Image4->isVisible() && !f->Image5->isVisible());
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->Timer1->interval(), 2000); // two seconds of feedback
        QCOMPARE(f->Timer1->timerType(), Qt::PreciseTimer);
        // nomer is the place in the test, not the number of the question: it is 1 while question 9
        // shows.
        QCOMPARE(f->nomer.toIndex(), 1);
        QCOMPARE(Модуль1::fio.toText(), QStringLiteral("Иванов Пётр"));
        QCOMPARE(int(Модуль1::ochki.kind()), int(Variant::Kind::Integer));
    }

    // The boxes count from 0 and the answers in the bank from 1. The row with right answer 0 and
    // index 0 would catch a comparison that forgets the difference, and a right answer written as
    // a word must count as wrong without an error.
    void answers_data() {
        QTest::addColumn<QString>("rightField");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("right");
        QTest::newRow("index 2 with right answer 3") << "3" << 2 << true;
        QTest::newRow("index 0 with right answer 3") << "3" << 0 << false;
        QTest::newRow("top right box is answer 2") << "2" << 1 << true;
        QTest::newRow("right answer out of range") << "5" << 3 << false;
        QTest::newRow("right answer zero") << "0" << 0 << false;
        QTest::newRow("right answer held as text") << "три" << 2 << false;
        QTest::newRow("right answer with blanks around") << "  4 " << 3 << true;
    }
    void answers() {
        QFETCH(QString, rightField);
        QFETCH(int, index);
        QFETCH(bool, right);
        // Question 9 is changed because it is the first one shown. Field 6 is its right answer.
        Session s(bankWith(9, 6, rightField));
        exam::Form2* f = s.form();
        clickOver(f->Text2[index]);
        QCOMPARE(f->Label2->text(), right ? QStringLiteral("Да!") : QStringLiteral("Нет!"));
        QCOMPARE(f->Image4->isVisible(), right);
        QCOMPARE(f->Image5->isVisible(), !right);
        QCOMPARE(Модуль1::werno, right ? 1 : 0);
        const int points = 9 % 6 + 3;
        QCOMPARE(f->Label3->text(),
                 right ? QStringLiteral(" %1").arg(points) : QStringLiteral(" 0"));
        QCOMPARE(f->wybrano.toIndex(), index + 1);
        QVERIFY(allBoxes(f, false));
        QVERIFY(f->Timer1->isActive());
    }

    // A pupil clicks anywhere on a box, near its edges too; a press released
    // beyond the box answers nothing.
    void aClickAnywhereOnABoxAnswers_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("releaseInset");
        QTest::addColumn<bool>("answered");
        for (int index = 0; index < 4; ++index)
            for (const char* edge : {"top", "bottom", "left", "right"}) {
                // A positive inset lies inside the box and a negative one beyond its edge. The
                // press is always 3 px inside, so only the place of the release decides whether
                // the click counts.
                QTest::addRow("box %d, 3 px inside the %s edge", index, edge)
                    << index << edge << 3 << true;
                QTest::addRow("box %d, released 5 px beyond the %s edge", index, edge)
                    << index << edge << -5 << false;
            }
    }
    void aClickAnywhereOnABoxAnswers() {
        QFETCH(int, index);
        QFETCH(QString, edge);
        QFETCH(int, releaseInset);
        QFETCH(bool, answered);
        Session s;
        exam::Form2* f = s.form();
        const QRect box = f->Text2[index]->geometry();
        pressAndRelease(f, nearEdge(box, edge, 3), nearEdge(box, edge, releaseInset));
        QCOMPARE(f->Timer1->isActive(), answered);
        QCOMPARE(f->wybrano.isEmpty(), !answered);
        if (answered)
            QCOMPARE(f->wybrano.toIndex(), index + 1);
    }

    void tabWalksTheBoxesInOrder() {
        Session s;
        exam::Form2* f = s.form();
        f->activateWindow();
        // Focus moves only in an active window, so the test has to wait for that before it sends
        // keys.
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Text2[0]->setFocus();
        for (int n = 1; n <= 4; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The fourth Tab must wrap round to the first box, as 4 % 4 is 0.
            QCOMPARE(QApplication::focusWidget(), f->Text2[n % 4]);
        }
        // A text control can take Tab as a character, so this makes sure that the keys only moved
        // the focus.
        for (int n = 0; n < 4; ++n)
            QCOMPARE(f->Text2[n]->text(), QStringLiteral("Ответ 9.%1").arg(n + 1));
    }

    void aSecondClickDuringThePauseDoesNothing() {
        Session s;
        exam::Form2* f = s.form();
        clickOver(f->Text2[0]); // wrong: question 9's answer is 1 → index 0 is right
        const QString verdict = f->Label2->text();
        const int werno = Модуль1::werno;
        // Clicks every box, the one already chosen too, so that both a changed and a repeated
        // choice are tried.
        for (int n = 0; n < 4; ++n)
            clickOver(f->Text2[n]);
        QCOMPARE(f->Label2->text(), verdict);
        QCOMPARE(Модуль1::werno, werno);
        QCOMPARE(f->wybrano.toIndex(), 1);
    }

    void theTickMovesOnAndTypedTextChangesNothing() {
        Session s;
        exam::Form2* f = s.form();
        f->Text2[3]->setFocus();
        // Keys go to the viewport, the child widget in which a scrolling text control shows its
        // text.
        QTest::keyClicks(f->Text2[3]->viewport(), "nonsense");
        QVERIFY(f->Text2[3]->text().contains("nonsense"));
        clickOver(f->Text2[rightIndex(9)]);
        QCOMPARE(Модуль1::werno, 1);
        // Called directly to save the two seconds. The handler must also stop the running timer,
        // or a real tick would later move on once more.
        f->Timer1_Timer();
        QCOMPARE(f->Label2->text(), QString());
        QVERIFY(!f->Image4->isVisible() && !f->Image5->isVisible());
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->Label1->text(), QStringLiteral(" 2. Вопрос 1"));
        QCOMPARE(f->Text2[3]->text(), QStringLiteral("Ответ 1.4"));
        QVERIFY(allBoxes(f, true));
        QCOMPARE(f->Label3->text(), QStringLiteral(" 6")); // the score stays shown
    }

    void theRealTimerFiresOnce() {
        Session s;
        exam::Form2* f = s.form();
        // Set before the click, because the click starts the timer.
        f->Timer1->setInterval(5);
        clickOver(f->Text2[0]);
        QTRY_COMPARE(f->nomer.toIndex(), 2);
        // Six more intervals pass, time enough for a repeating timer to move on again.
        QTest::qWait(30);
        QCOMPARE(f->nomer.toIndex(), 2);
    }

    void aWholeTestEndsFinished() {
        Session s;
        exam::Form2* f = s.form();
        int expected = 0;
        for (int p = 1; p <= 16; ++p) {
            const int q = kOrder[p - 1];
            QCOMPARE(f->Label1->text(), QStringLiteral(" %1. Вопрос %2").arg(p).arg(q));
            const bool answerRight = p % 2 == 1;
            // Odd places are answered right and even ones wrong, by taking the next box round. The
            // right ones are questions 9, 2, 4, 6, 8, 11, 13 and 15, worth 6 + 5 + 7 + 3 + 5 + 8 +
            // 4 + 6 = 44 points.
            clickOver(f->Text2[answerRight ? rightIndex(q) : (rightIndex(q) + 1) % 4]);
            if (answerRight)
                expected += q % 6 + 3;
            f->Timer1_Timer();
        }
        // One past the last place marks the end of the test, while the labels keep showing
        // question 16.
        QCOMPARE(f->nomer.toIndex(), 17);
        QVERIFY(f->Text3->isVisible());
        QCOMPARE(f->Text3->text(), QStringLiteral("Нажми на Итоги"));
        QVERIFY(allBoxes(f, false));
        QVERIFY(!f->Timer1->isActive());
        QCOMPARE(f->Label1->text(), QStringLiteral(" 16. Вопрос 16"));
        QCOMPARE(f->Text2[0]->text(), QStringLiteral("Ответ 16.1"));
        QCOMPARE(f->Label2->text(), QString());
        QCOMPARE(Модуль1::werno, 8);
        QCOMPARE(Модуль1::ochki.toDouble(), double(expected));
        QCOMPARE(f->Label3->text(), QStringLiteral(" %1").arg(expected));
        clickOver(f->Image3);
        QCOMPARE(resultsShown(), 1);
        QCOMPARE(seen.werno, 8);
    }

    // The teacher is told that a question of up to 150 characters and an
    // answer of up to 45 show whole.
    void textLengthsThatShowWhole_data() {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("questionWhole");
        QTest::addColumn<bool>("answerWhole");
        // None of these texts may hold a comma, which would split it into two fields of the bank.
        QTest::newRow("150 and 45 characters")
            << "В каком году Юрий Гагарин впервые полетел в космос на корабле «Восток» и сколько "
               "минут длился этот полёт вокруг Земли по его орбите вместе с посадкой?"
            << "Шуршащие жёлтые листья лежат на широкой аллее" << true << true;
        QTest::newRow("long words")
            << "Прилагательное согласуется с существительным в роде и числе а подлежащее и "
               "сказуемое составляют грамматическую основу предложения: верно ли это всё?"
            << "Прилагательное согласуется с существительным." << true << true;
        // This row and the next each have one text that fits and one that does not, which also
        // proves that the two measures can fail.
        QTest::newRow("a 67-character answer is cut")
            << "Что составляет грамматическую основу предложения?"
            << "Подлежащее и сказуемое составляют грамматическую основу предложения" << true
            << false;
        QTest::newRow("a four-line question is cut")
            << "Путешественники пересекли пустыню на верблюдах за несколько недель и Александр "
               "Сергеевич Пушкин родился в Москве а Тихий океан омывает берега Евразии и Америки "
               "на юге и на севере а медведь зимой спит в берлоге"
            << "Медведь" << false << true;
    }
    void textLengthsThatShowWhole() {
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, questionWhole);
        QFETCH(bool, answerWhole);
        // Question 16 stands at place 16 of kOrder too, so wopros(16) below shows the row that is
        // changed here.
        QByteArray bank = bankWith(16, 1, question);
        for (int field = 2; field <= 5; ++field)
            bank = bankWith(16, field, answer, bank);
        Session s(bank);
        exam::Form2* f = s.form();
        f->wopros(Variant::integer(16)); // the widest number before the question
        QCOMPARE(f->Label1->text(), " 16. " + question);
        QCOMPARE(showsWhole(f->Label1), questionWhole);
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(f->Text2[n]->text(), answer);
            QCOMPARE(showsWhole(f->Text2[n]), answerWhole);
        }
    }

    // Every question worth the same points, the first `right` answered right.
    void theRunningScore_data() {
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no ceiling") << "8" << 16 << " 128";
        // Already the second right answer brings 60000, past the 32767 of a signed 16-bit number.
        // The sum must go on growing, not fail or wrap.
        QTest::newRow("beyond 16 bits it widens") << "30000" << 16 << " 480000";
        // Three times 0.1 added up in doubles is 0.30000000000000004, so the label has to round
        // what it shows.
        QTest::newRow("fractions without noise") << "0.1" << 3 << " 0.3";
    }
    void theRunningScore() {
        QFETCH(QString, points);
        QFETCH(int, right);
        QFETCH(QString, shown);
        QStringList lines = platform::decodeWindows1251(bankBytes(16)).split("\r\n");
        // Index 6 within a question's seven lines is its points.
        for (int q = 1; q <= 16; ++q)
            lines[(q - 1) * 7 + 6] = points;
        Session s(platform::encodeWindows1251(lines.join("\r\n")));
        exam::Form2* f = s.form();
        for (int p = 1; p <= right; ++p) {
            clickOver(f->Text2[rightIndex(kOrder[p - 1])]);
            f->Timer1_Timer();
        }
        // An error in adding up the points would show as a dialog, so this is checked before the
        // score itself.
        QVERIFY(s.dialogs->errors().isEmpty());
        QCOMPARE(f->Label3->text(), shown);
        QCOMPARE(int(Модуль1::werno), right);
    }

    void aScoreWithAFraction() {
        Session s(bankWith(9, 7, "2.5"));
        clickOver(s.form()->Text2[rightIndex(9)]);
        QCOMPARE(s.form()->Label3->text(), QStringLiteral(" 2.5"));
    }

    // Found when the bank is read, before the first question, not at the
    // first right answer to it with the pupil's answers lost.
    void pointsWrittenAsAWordStopBeforeTheFirstQuestion() {
        Session s(bankWith(9, 7, "5 баллов"));
        QCOMPARE(s.dialogs->errors().size(), 1);
        const QString error = s.dialogs->errors().first();
        QVERIFY2(error.contains("у вопроса 9 («Вопрос 9») количество баллов в строке 63 "
                                "записано как «5 баллов»"),
                 qPrintable(error));
        QVERIFY(!s.form());
        // The exit code 1 marks a failure; leaving by Image1 gives 0.
        QCOMPARE(s.frame.exits, QList<int>{1});
        QCOMPARE(resultsShown(), 0);
    }

    void leavingDuringThePauseKeepsTheAnswer_data() {
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("results area") << false;
        QTest::newRow("window close button") << true;
    }
    void leavingDuringThePauseKeepsTheAnswer() {
        QFETCH(bool, closeButton);
        Session s;
        // The form is deleted during this test, and a QPointer turns null then where a plain
        // pointer would dangle.
        QPointer<exam::Form2> f = s.form();
        // A short interval lets a timer that was left running fire within the wait below.
        f->Timer1->setInterval(5);
        clickOver(f->Text2[rightIndex(9)]);
        if (closeButton)
            f->close();
        else
            clickOver(f->Image3);
        // Exactly one showing: neither way of leaving may open the results twice. Question 9 is
        // worth 6 points, and they must be in the score before the results screen loads.
        QCOMPARE(resultsShown(), 1);
        QCOMPARE(seen.ochki, 6.0);
        QCOMPARE(seen.werno, 1);
        QTest::qWait(30); // no tick follows
        QVERIFY(f.isNull());
        QVERIFY(s.frame.exits.isEmpty());
    }

    void resultsBeforeAnyAnswer() {
        Session s;
        clickOver(s.form()->Image3);
        QCOMPARE(resultsShown(), 1);
        // 0 and not the -1 of a fresh record, so the results screen did load and found a score of
        // nothing.
        QCOMPARE(seen.ochki, 0.0);
        QCOMPARE(seen.werno, 0);
    }

    // The answer has started the timer, yet the exit must neither wait for the tick nor pass
    // through the results.
    void exitDuringTheFeedbackEndsAtOnce() {
        Session s;
        clickOver(s.form()->Text2[0]);
        clickOver(s.form()->Image1);
        QCOMPARE(s.frame.exits, QList<int>{0});
        QCOMPARE(resultsShown(), 0);
    }

    void aMissingBankStopsAfterTheRegistration() {
        // QByteArray{} is null, so Session writes no file. The form asks for the pupil first and
        // looks for the bank only after that.
        Session s(QByteArray{});
        QCOMPARE(s.dialogs->asked.size(), 4); // two inputs, the confirmation, the error
        QVERIFY(s.dialogs->errors().first().contains("wopros2.txt"));
        QVERIFY(!s.form());
        QCOMPARE(s.frame.exits, QList<int>{1});
        QCOMPARE(resultsShown(), 0);
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestForm2)
#include "test_form2.moc"
