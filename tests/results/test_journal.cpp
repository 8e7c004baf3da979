/*
 * Checks the wording, the bytes and the placing of a result line. The line() table compares the
 * text from journalLine by itself; the other tests call appendJournalLine inside a TempCwd,
 * because the call takes no path and Res.txt is looked for in the current folder, and then inspect
 * what is there. The failure test plants an obstacle under that name first and expects a QuizError
 * whose message still carries the line. Dates come from kMoment, so the expected texts do not
 * depend on the real clock.
 */
#include "platform/codec.h"
#include "platform/error.h"
#include "results/journal.h"
#include "support/journal_faults.h"
#include "support/quiz_test.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace quiztest;
using platform::Variant;
using results::appendJournalLine;
using results::journalLine;

// QTest::addColumn and QFETCH pass values through Qt's metatype system, so Variant has to be known
// there before it can be a column.
Q_DECLARE_METATYPE(platform::Variant)

namespace {
// The end shared by the lines scored 86: the moment, a TAB, then the label with two blanks before
// the number.
const QString kRest = kMomentText + QStringLiteral("\tочки:  86");
} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private slots:
    void line_data() {
        QTest::addColumn<Variant>("fio");
        QTest::addColumn<QString>("klass");
        QTest::addColumn<Variant>("ochki");
        QTest::addColumn<QString>("line");
        const Variant score = Variant::integer(86);
        QTest::newRow("name, class, moment, score")
            << Variant::text("Иванов Пётр") << "5А" << score << "Иванов Пётр\t5А\t" + kRest;
        // Both TABs stay although nothing stands before them, so the moment is still the third
        // column.
        QTest::newRow("empty name and class keep their separations")
            << Variant::text("") << "" << score << "\t\t" + kRest;
        // A default Variant, not an empty text, must give the same line as the row above.
        QTest::newRow("a name never registered") << Variant() << "" << score << "\t\t" + kRest;
        QTest::newRow("commas, semicolons and quotes as typed")
            << Variant::text("Петров, \"Вася\"; 'Ли'") << "6\"Б\",в" << score
            << "Петров, \"Вася\"; 'Ли'\t6\"Б\",в\t" + kRest;
        QTest::newRow("markup as typed")
            << Variant::text("<b>Оля</b>") << "5&А" << score << "<b>Оля</b>\t5&А\t" + kRest;
        // Each control character is replaced by its own blank: CR LF leaves two between the names,
        // the single LF in the class leaves one.
        QTest::newRow("a pasted line break becomes blanks")
            << Variant::text("Иванов\r\nПётр") << "5\nА" << score << "Иванов  Пётр\t5 А\t" + kRest;
        // The TAB at the start of the class turns into a blank after the real separator, hence "\t
        // 5А".
        QTest::newRow("a TAB cannot add a column")
            << Variant::text("Иванов\tПётр") << "\t5А" << score << "Иванов Пётр\t 5А\t" + kRest;
        // Four control characters between a and b give four blanks, U+0085 included. The class is
        // a single U+0000, which QStringLiteral keeps because it takes the length from the literal
        // and does not stop at a zero.
        QTest::newRow("other control characters become blanks")
            << Variant::text(QStringLiteral("a\x01\x1b\x7f\u0085b")) << QStringLiteral("\u0000")
            << score << "a    b\t \t" + kRest;
        QTest::newRow("no score yet") << Variant::text("Оля") << "5А" << Variant::integer(0)
                                      << "Оля\t5А\t21.12.2026 14:05:09\tочки:  0";
        QTest::newRow("a negative score") << Variant::text("Оля") << "5А" << Variant::integer(-5)
                                          << "Оля\t5А\t21.12.2026 14:05:09\tочки:  -5";
        QTest::newRow("a fractional score") << Variant::text("Оля") << "5А" << Variant::real(6.5)
                                            << "Оля\t5А\t21.12.2026 14:05:09\tочки:  6.5";
        // In doubles this sum is 0.30000000000000004, and the line must show 0.3.
        QTest::newRow("a sum of fractions, as the screen shows it")
            << Variant::text("Оля") << "5А" << Variant::real(0.1 + 0.1 + 0.1)
            << "Оля\t5А\t21.12.2026 14:05:09\tочки:  0.3";
        // 40000 is above 32767, the largest signed 16-bit number, so the row uses longInt.
        QTest::newRow("a score beyond 16 bits")
            << Variant::text("Оля") << "5А" << Variant::longInt(40000)
            << "Оля\t5А\t21.12.2026 14:05:09\tочки:  40000";
    }
    void line() {
        QFETCH(Variant, fio);
        QFETCH(QString, klass);
        QFETCH(Variant, ochki);
        QFETCH(QString, line);
        QCOMPARE(journalLine(fio, klass, kMoment, ochki), line);
    }

    void writtenAsWindows1251Bytes_data() {
        QTest::addColumn<QString>("fio");
        QTest::addColumn<QByteArray>("bytes");
        // Ё is 0xA8 in Windows-1251, apart from the run of А to я at 0xC0 to 0xFF, so it needs a
        // check of its own.
        QTest::newRow("Cyrillic, Ё included")
            << "Ёжик"
            << QByteArray(
                   "\xa8\xe6\xe8\xea\t5\xc0\t21.12.2026 14:05:09\t\xee\xf7\xea\xe8:  86\r\n");
        // The emoji takes two UTF-16 units in a QString but must give one question mark, so three
        // foreign characters give three.
        QTest::newRow("characters outside the code page become ?")
            << QStringLiteral("Ли 李 \U0001F431 α")
            << QByteArray("\xcb\xe8 ? ? ?\t5\xc0\t21.12.2026 14:05:09\t\xee\xf7\xea\xe8:  86\r\n");
        // 0xD83D is the first half of a pair with no second half after it. It alone becomes a
        // question mark; the two letters that follow must survive as F1 F2.
        QTest::newRow("an unpaired surrogate takes nothing with it")
            << QString("Ли") + QChar(0xD83D) + QStringLiteral("ст")
            << QByteArray(
                   "\xcb\xe8?\xf1\xf2\t5\xc0\t21.12.2026 14:05:09\t\xee\xf7\xea\xe8:  86\r\n");
    }
    void writtenAsWindows1251Bytes() {
        QFETCH(QString, fio);
        QFETCH(QByteArray, bytes);
        TempCwd dir;
        appendJournalLine(Variant::text(fio), QStringLiteral("5А"), kMoment, Variant::integer(86));
        // Compared as raw bytes, since decoding first would hide a wrong code or a missing CR LF.
        QCOMPARE(readFile(dir.file("Res.txt")), bytes);
    }

    void appendedInTheCurrentFolder_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no journal yet: the line is the first") << false << QByteArray();
        QTest::newRow("earlier lines stay")
            << true
            << platform::encodeWindows1251("Сидорова Аня\t6Б\t20.12.2026 09:00:00\tочки:  40\r\n");
        // No line end is put in before the new line: it starts right behind the old text, on the
        // same line of the file.
        QTest::newRow("a last line without a line end is continued")
            << true << platform::encodeWindows1251("заметка учителя");
    }
    void appendedInTheCurrentFolder() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, before);
        TempCwd dir;
        // The first row skips this, so there the append has to create the file itself.
        if (exists)
            writeFile(dir.file("Res.txt"), before);
        appendJournalLine(Variant::text("Иванов Пётр"), QStringLiteral("5А"), kMoment,
                          Variant::integer(86));
        QCOMPARE(readFile(dir.file("Res.txt")),
                 before + platform::encodeWindows1251("Иванов Пётр\t5А\t" + kRest + "\r\n"));
    }

    void twoVisitsGiveTwoLinesInTheirOrder() {
        TempCwd dir;
        appendJournalLine(Variant::text("Оля"), QStringLiteral("5А"), kMoment,
                          Variant::integer(30));
        // 75 seconds after 14:05:09 is 14:06:24, which tells the second line from the first by
        // more than its score.
        appendJournalLine(Variant::text("Оля"), QStringLiteral("5А"), kMoment.addSecs(75),
                          Variant::integer(41));
        QCOMPARE(platform::decodeWindows1251(readFile(dir.file("Res.txt"))),
                 QStringLiteral("Оля\t5А\t21.12.2026 14:05:09\tочки:  30\r\n"
                                "Оля\t5А\t21.12.2026 14:06:24\tочки:  41\r\n"));
    }

    void aJournalThatCannotBeWrittenKeepsTheLineInTheMessage_data() { addJournalFaultRows(); }
    void aJournalThatCannotBeWrittenKeepsTheLineInTheMessage() {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        TempCwd dir;
        // Planted in the folder TempCwd has made current, and before the append, so that the
        // append meets it.
        QVERIFY(plantJournalFault(folder, dir.path()));
        // Stays empty if nothing is thrown, so the comparison below fails in that case too.
        QString message;
        try {
            appendJournalLine(Variant::text("Иванов Пётр"), QStringLiteral("5А"), kMoment,
                              Variant::integer(86));
        } catch (const platform::QuizError& e) {
            message = e.message();
        }
        // The arg() overload taking several strings fills the markers in one pass, so a percent
        // sign in the path or the line could not be mistaken for a marker.
        QCOMPARE(message, QStringLiteral("Не удалось дописать строку в файл «%1»: %2.\n\n"
                                         "Строка, которая не записана:\n%3")
                              .arg(QDir(dir.path()).absoluteFilePath("Res.txt"), reason,
                                   "Иванов Пётр\t5А\t" + kRest));
        // The obstacle must outlive the failed append: a folder is still a folder, and in the
        // other row the link is still a link and was not replaced by a file.
        QCOMPARE(QFileInfo(dir.file("Res.txt")).isDir(), folder);
        QVERIFY(folder || QFileInfo(dir.file("Res.txt")).isSymLink());
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
