/*
 * Runs exam::registerPupil against scripted dialogs and checks the prompts it shows, the loop it
 * makes until the data are confirmed, and what it leaves in the globals of Модуль1. Inputs and
 * buttons are queued before the call, and the dialogs shown are read back afterwards from `asked`
 * in order. The last test covers exam::resetScores, which works on the same globals.
 */
#include "support/scripted_dialogs.h"
#include "testing/modul1.h"
#include "testing/registration.h"

#include <QTest>

using namespace quiztest;
using platform::Variant;

class TestRegistration : public QObject {
    Q_OBJECT
private slots:
    // The globals outlive each test, so they are set anew here. The scores start at 55 and 9
    // rather than zero, so that a reset, or a registration that wrongly touched them, would show.
    void init() {
        Модуль1::fio = Variant();
        Модуль1::klass.clear();
        Модуль1::ochki = Variant::integer(55);
        Модуль1::werno = 9;
    }

    void yesAtTheFirstConfirmation() {
        ScopedDialogs d;
        d->inputs << "Иванов Пётр"
                  << "5 «А»";
        d->buttons << platform::kYes;
        exam::Registration r;
        exam::registerPupil(r);
        QCOMPARE(d->asked.size(), 3);
        QCOMPARE(d->asked[0].prompt, QStringLiteral("Введите фамилию и имя"));
        QCOMPARE(d->asked[0].title, QStringLiteral("Регистрация"));
        QCOMPARE(d->asked[1].prompt, QStringLiteral("Введите класс"));
        QCOMPARE(d->asked[1].title, QStringLiteral("Регистрация"));
        QCOMPARE(d->asked[2].prompt,
                 QStringLiteral("ФИО: Иванов Пётр\r\nКласс: 5 «А»\r\nДанные введены правильно?"));
        QCOMPARE(d->asked[2].title, QStringLiteral("Внимание!"));
        QCOMPARE(d->asked[2].style, 36);
        QVERIFY(Модуль1::fio.isText());
        QCOMPARE(Модуль1::fio.toText(), QStringLiteral("Иванов Пётр"));
        QCOMPARE(Модуль1::klass, QStringLiteral("5 «А»"));
        QCOMPARE(r.knopka, 6);
        // The scores are not touched by the registration itself.
        QCOMPARE(Модуль1::werno, 9);
    }

    void noAsksBothAgainAndTheConfirmationIsRebuilt() {
        ScopedDialogs d;
        d->inputs << "Петров"
                  << "6Б"
                  << "Сидоров"
                  << "5В"
                  << "Орлова Аня"
                  << "6А";
        d->buttons << platform::kNo << platform::kNo << platform::kYes;
        exam::Registration r;
        exam::registerPupil(r);
        // Three rounds of name, class and confirmation make nine dialogs, so index 3 opens the
        // second round and index 8 is the last confirmation.
        QCOMPARE(d->asked.size(), 9);
        QCOMPARE(d->asked[3].prompt, QStringLiteral("Введите фамилию и имя"));
        QCOMPARE(d->asked[4].prompt, QStringLiteral("Введите класс"));
        QCOMPARE(d->asked[8].prompt,
                 QStringLiteral("ФИО: Орлова Аня\r\nКласс: 6А\r\nДанные введены правильно?"));
        // The stored message holds the last pair alone and ends before the question; text kept
        // from the refused rounds would show here.
        QCOMPARE(r.soobshenie.toText(), QStringLiteral("ФИО: Орлова Аня\r\nКласс: 6А\r\n"));
        QCOMPARE(Модуль1::fio.toText(), QStringLiteral("Орлова Аня"));
        QCOMPARE(Модуль1::klass, QStringLiteral("6А"));
    }

    void cancelledNameIsAcceptedEmpty() {
        ScopedDialogs d;
        d->inputs << ""
                  << "";
        d->buttons << platform::kYes;
        exam::Registration r;
        exam::registerPupil(r);
        QCOMPARE(d->asked[2].prompt,
                 QStringLiteral("ФИО: \r\nКласс: \r\nДанные введены правильно?"));
        // init left a default Variant in fio, so this shows that the name is stored as text even
        // when nothing was entered.
        QVERIFY(Модуль1::fio.isText());
        QCOMPARE(Модуль1::fio.toText(), QString());
    }

    void resetSetsIntegerZero() {
        exam::resetScores();
        // The kind is checked besides the value, because a zero of another numeric kind would also
        // read as 0.0.
        QCOMPARE(int(Модуль1::ochki.kind()), int(Variant::Kind::Integer));
        QCOMPARE(Модуль1::ochki.toDouble(), 0.0);
        QCOMPARE(Модуль1::werno, 0);
    }
};

QTEST_APPLESS_MAIN(TestRegistration)
#include "test_registration.moc"
