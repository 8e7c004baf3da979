/*
 * Checks how exam::readBank turns a question file into an exam::Bank or an error text, and how
 * platform::readFields splits bytes into fields with their line numbers. The bank tests start from
 * bankBytes, whose questions take seven lines each, change something in it, write it as
 * wopros2.txt under a TempCwd and compare rows or messages. The field tests need no file: they
 * feed a QBuffer, or a Trickle where reads must end at awkward places. A bank is complete at 16
 * questions, which makes 112 fields.
 */
#include "platform/codec.h"
#include "platform/error.h"
#include "platform/fieldreader.h"
#include "support/quiz_test.h"
#include "support/trickle.h"
#include "testing/bank.h"

#include <QBuffer>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

using namespace quiztest;
using platform::Variant;

namespace {
QByteArray cp1251(const QString& s) {
    return platform::encodeWindows1251(s);
}

// The question, answers, right answer and points of question n as texts.
QStringList row(const exam::Bank& b, int n) {
    return {b.tekst(n).toText(), b.otwet(n, 1),          b.otwet(n, 2),      b.otwet(n, 3),
            b.otwet(n, 4),       b.prawilny(n).toText(), b.bally(n).toText()};
}
// The same formulas that the default bank follows. Question 9 has right answer (9 - 1) % 4 + 1 = 1
// and is worth 9 % 6 + 3 = 6 points.
QStringList expectedRow(int n) {
    return {QStringLiteral("Вопрос %1").arg(n),  QStringLiteral("Ответ %1.1").arg(n),
            QStringLiteral("Ответ %1.2").arg(n), QStringLiteral("Ответ %1.3").arg(n),
            QStringLiteral("Ответ %1.4").arg(n), QString::number((n - 1) % 4 + 1),
            QString::number(n % 6 + 3)};
}

// Text as UTF-16 with its byte-order mark.
QByteArray utf16(const QString& text, QSysInfo::Endian order) {
    QByteArray out =
        order == QSysInfo::LittleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        // Each UTF-16 unit is cut into two bytes by hand, so the result does not depend on the
        // machine's own byte order. Њ, U+040A, gives 0A 04 in little-endian order and 04 0A in
        // big-endian.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += order == QSysInfo::LittleEndian ? lo : hi;
        out += order == QSysInfo::LittleEndian ? hi : lo;
    }
    return out;
}

// The default bank with one field replaced.
QByteArray bankWith(int question, int field, const QString& value) {
    QStringList lines = platform::decodeWindows1251(bankBytes(16)).split("\r\n");
    lines[(question - 1) * 7 + field - 1] = value;
    return cp1251(lines.join("\r\n"));
}

// Returns the message of a failed read, or an empty string if the read succeeds. An unexpected
// success therefore fails a test that looks for a message in the result.
QString readError(const QString& name) {
    exam::Bank bank;
    Variant nomer;
    try {
        exam::readBank(name, bank, nomer);
    } catch (const platform::QuizError& e) {
        return e.message();
    }
    return QString();
}
} // namespace

class TestBank : public QObject {
    Q_OBJECT
private slots:
    void wellFormedBanks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("exactly 16, CR LF") << bankBytes(16);
        QTest::newRow("LF line ends") << bankBytes(16, "\n");
        QTest::newRow("lone CR line ends") << bankBytes(16, "\r");
        QTest::newRow("no final line end") << bankBytes(16).chopped(2);
        // Keeps 17 whole questions and the first five bytes of the 18th, then adds junk. The
        // length 6 must be given because the junk begins with a zero byte, at which a plain C
        // string would end.
        QTest::newRow("20 questions, malformed tail")
            << bankBytes(20).left(bankBytes(17).size() + 5) + QByteArray("\x00\xff,,,\"", 6);
        // Every line end gains blanks on both sides, so a field has them before and after its
        // text. The rows must still match exactly, which means the reader trims them.
        QTest::newRow("blanks and tabs around fields")
            << bankBytes(16).replace("\r\n", " \t\r\n\t ");
        const QByteArray utf8 = bankBytes(16).replace("\r\n", "\n");
        // With no mark at the start, only the bytes themselves can tell this from Windows-1251.
        QTest::newRow("UTF-8 without BOM") << platform::decodeWindows1251(utf8).toUtf8();
        QTest::newRow("UTF-8 with BOM")
            << "\xEF\xBB\xBF" + platform::decodeWindows1251(utf8).toUtf8();
        // A Windows editor's "Unicode".
        const QString unicode = platform::decodeWindows1251(bankBytes(16));
        QTest::newRow("UTF-16 LE with BOM") << utf16(unicode, QSysInfo::LittleEndian);
        QTest::newRow("UTF-16 BE with BOM") << utf16(unicode, QSysInfo::BigEndian);
    }
    // All the variants must give the same 16 rows. The row with the malformed tail gives the check
    // on row 17 its force, because that file does hold a complete question 17.
    void wellFormedBanks() {
        QFETCH(QByteArray, bytes);
        TempCwd cwd;
        writeFile("wopros2.txt", bytes);
        exam::Bank bank;
        Variant nomer;
        exam::readBank("wopros2.txt", bank, nomer);
        for (int n = 1; n <= 16; ++n)
            QCOMPARE(row(bank, n), expectedRow(n));
        // Rows 17 to 30 stay empty, whatever the file holds after question 16.
        QVERIFY(bank.tekst(17).isEmpty());
        QVERIFY(bank.bally(30).isEmpty());
        // Whole numbers are held as numbers.
        QVERIFY(bank.prawilny(1).isNumber());
        QVERIFY(bank.bally(16).isNumber());
    }

    void fieldRules() {
        TempCwd cwd;
        // Question 3 holds a comma, and question 1 a semicolon, an underscore and quotes.
        QString text = platform::decodeWindows1251(bankBytes(17));
        // The line end is part of the search text, so that questions 10 to 17, which begin with
        // the same characters, are left alone.
        text.replace(QStringLiteral("Вопрос 1\r\n"), QStringLiteral("Вопрос; один_и \"два\"\r\n"));
        text.replace(QStringLiteral("Вопрос 3\r\n"), QStringLiteral("Сколько, если\r\n"));
        writeFile("wopros2.txt", cp1251(text));
        exam::Bank bank;
        Variant nomer;
        exam::readBank("wopros2.txt", bank, nomer);
        QCOMPARE(bank.tekst(1).toText(), QStringLiteral("Вопрос; один_и \"два\""));
        QCOMPARE(bank.tekst(3).toText(), QStringLiteral("Сколько"));
        QCOMPARE(bank.otwet(3, 1), QStringLiteral("если"));
        QCOMPARE(bank.otwet(3, 2), QStringLiteral("Ответ 3.1"));
        // Every later field moves one place on: an answer lands in the right-answer place.
        QCOMPARE(bank.prawilny(3).toText(), QStringLiteral("Ответ 3.4"));
        QVERIFY(bank.prawilny(3).isText());
        // The shift puts right answers into the points places: question 3 is now worth 3, its own
        // right answer. These are still numbers, so the bank is read without an error. Its real
        // points, 3 % 6 + 3 = 6, become the text of question 4.
        QCOMPARE(bank.bally(3).toText(), QStringLiteral("3"));
        QCOMPARE(bank.tekst(4).toText(), QStringLiteral("6"));
        QCOMPARE(bank.otwet(4, 1), QStringLiteral("Вопрос 4"));
        QCOMPARE(bank.tekst(16).toText(), QStringLiteral("6"));
    }

    void emptyLinesAreEmptyFields() {
        TempCwd cwd;
        QByteArray bytes = bankBytes(16);
        // Only the text goes and its line end stays, so the field is empty but keeps its place.
        // Answer 2.3 must not move up.
        bytes.replace(cp1251(QStringLiteral("Ответ 2.2")), QByteArray());
        writeFile("wopros2.txt", bytes);
        exam::Bank bank;
        Variant nomer;
        exam::readBank("wopros2.txt", bank, nomer);
        QCOMPARE(bank.otwet(2, 2), QString());
        QCOMPARE(bank.otwet(2, 3), QStringLiteral("Ответ 2.3"));
    }

    // The message need only be contained in the error, so a row gives just the part it is about.
    // The counts 1, 3 and 11 try the Russian plural forms; 11 ends in 1 but takes the form of 15,
    // not of 1.
    void failures_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << QByteArray() << false << "файла нет в этом каталоге";
        QTest::newRow("15 questions")
            << bankBytes(15) << true << "в нём 15 полных вопросов, а нужно не менее 16";
        // Three bytes are the last line end and the one digit of question 16's points, 16 % 6 + 3
        // = 7. That leaves 111 fields, so 15 questions are whole.
        QTest::newRow("16th question cut short")
            << bankBytes(16).chopped(3) << true << "в нём 15 полных вопросов";
        QTest::newRow("empty file") << QByteArray() << true << "в нём 0 полных вопросов";
        QTest::newRow("one question") << bankBytes(1) << true << "в нём 1 полный вопрос, а нужно";
        QTest::newRow("three questions")
            << bankBytes(3) << true << "в нём 3 полных вопроса, а нужно";
        QTest::newRow("eleven questions")
            << bankBytes(11) << true << "в нём 11 полных вопросов, а нужно";
        QTest::newRow("points written with a word")
            << bankWith(9, 7, "5 баллов") << true
            << "у вопроса 9 («Вопрос 9») количество баллов в строке 63 записано как «5 баллов»";
        QTest::newRow("points left empty")
            << bankWith(16, 7, "") << true
            << "у вопроса 16 («Вопрос 16») количество баллов в строке 112";
        // A 1 with 400 zeros is beyond the largest double, about 1.8e308.
        QTest::newRow("points beyond the range of a number")
            << bankWith(1, 7, "1" + QString(400, u'0')) << true
            << "у вопроса 1 («Вопрос 1») количество баллов в строке 7";
        // The overlong field comes after two whole questions, so the error must place it in
        // question 3.
        QTest::newRow("a field of more than a megabyte")
            << bankBytes(2) + QByteArray(platform::kMaxFieldBytes + 10, 'x') << true
            << "повреждён: в вопросе 3";
    }
    void failures() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, present);
        QFETCH(QString, message);
        TempCwd cwd;
        // A missing file and an empty one both have no bytes in the table; present alone tells
        // them apart, and their messages differ.
        if (present)
            writeFile("wopros2.txt", bytes);
        const QString error = readError("wopros2.txt");
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains("wopros2.txt"), qPrintable(error));
        QVERIFY2(error.contains(cwd.path()), qPrintable(error));
    }

    // Nothing but a regular file is read, and nothing waits for a writer.
    void noRegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("directory") << "directory"
                                   << "это каталог, а не файл";
        // Opening a pipe for reading normally blocks until someone writes to it, so a reader that
        // did not look at the kind of file first would hang here.
        QTest::newRow("named pipe") << "pipe"
                                    << "это не обычный файл, а канал или устройство";
        // The device is /dev/zero, which never ends. The link has to be judged by what it points
        // to, not as a link.
        QTest::newRow("link to a device") << "device"
                                          << "это не обычный файл, а канал или устройство";
        QTest::newRow("dangling link") << "dangling"
                                       << "файла нет в этом каталоге";
    }
    void noRegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        TempCwd cwd;
        if (kind == "directory")
            QVERIFY(QDir().mkdir("wopros2.txt"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo("wopros2.txt", 0600), 0);
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", "wopros2.txt"));
        else
            QVERIFY(QFile::link("nowhere.txt", "wopros2.txt"));
        const QString error = readError("wopros2.txt");
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY2(error.contains("«wopros2.txt» в каталоге «" + cwd.path() + "»"),
                 qPrintable(error));
    }

    // The first bank is compared only after the second reading, which shows that a bank keeps its
    // own texts when the file changes and is read again.
    void editedBetweenTwoReadings() {
        TempCwd cwd;
        writeFile("wopros2.txt", bankBytes(16));
        exam::Bank first;
        Variant nomer;
        exam::readBank("wopros2.txt", first, nomer);
        QByteArray edited = bankBytes(16);
        edited.replace(cp1251("Вопрос 5"), cp1251("Новый вопрос"));
        writeFile("wopros2.txt", edited);
        exam::Bank second;
        exam::readBank("wopros2.txt", second, nomer);
        QCOMPARE(first.tekst(5).toText(), QStringLiteral("Вопрос 5"));
        QCOMPARE(second.tekst(5).toText(), QStringLiteral("Новый вопрос"));
    }

    void readsNoFurtherThanItNeeds() {
        // A bank followed by ten megabytes: the reader stops within its first
        // chunk, once it has the 112 fields.
        QByteArray bytes = bankBytes(16) + QByteArray(10 * 1024 * 1024, 'x');
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const platform::FieldsRead fr = platform::readFields(buffer, 112, "buffer");
        QCOMPARE(fr.fields.size(), 112);
        // The position tells how much was taken from the device, which the field count alone would
        // not show.
        QVERIFY(buffer.pos() <= 64 * 1024);
    }

    void aDeviceThatHandsOutOneByteAtATime() {
        // A byte-order mark, then bytes that are not UTF-8: the mark decides.
        QByteArray bytes = "\xEF\xBB\xBF" + QStringLiteral("Вопрос").toUtf8() + "\r\n\xFF\r\n";
        Trickle device(bytes, 1);
        // Unbuffered keeps QIODevice's own read buffer out of the way, so the reader itself meets
        // the one-byte reads and gets the mark in three pieces.
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const platform::FieldsRead fr = platform::readFields(device, 112, "device");
        QCOMPARE(fr.encoding, platform::Encoding::Utf8);
        QCOMPARE(fr.fields.first(), QStringLiteral("Вопрос"));
        // The second field is the stray byte. The line end after it closes that field and does not
        // open a third.
        QCOMPARE(fr.fields.size(), 2);
    }

    // A splitter that looked at single bytes would cut the first field in two places. The text
    // also mixes CR LF, a comma and a lone CR, so the line numbers are checked as well.
    void utf16IsSplitByCharacters_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Њ (U+040A) and Ь (U+042C) hold the bytes of an LF and of a comma.
        const QString text = QStringLiteral("ЊЬ\r\nx,Њ\ry");
        QTest::newRow("little-endian") << utf16(text, QSysInfo::LittleEndian);
        QTest::newRow("big-endian") << utf16(text, QSysInfo::BigEndian);
    }
    void utf16IsSplitByCharacters() {
        QFETCH(QByteArray, bytes);
        // One byte a read, so that reads end inside characters too.
        Trickle device(bytes, 1);
        QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const platform::FieldsRead fr = platform::readFields(device, 112, "device");
        QCOMPARE(fr.fields, (QStringList{"ЊЬ", "x", "Њ", "y"}));
        QCOMPARE(fr.lines, (QList<int>{1, 2, 2, 3}));
    }

    void linesOfTheFields() {
        QByteArray bytes = "a\r\nb,c\n\nd\re";
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const platform::FieldsRead fr = platform::readFields(buffer, 112, "buffer");
        QCOMPARE(fr.fields, (QStringList{"a", "b", "c", "", "d", "e"}));
        QCOMPARE(fr.lines, (QList<int>{1, 2, 2, 3, 4, 5}));
    }

    void anyBytesReadWithoutCrashing() {
        // Every single byte value, and runs of separators, in place of a field.
        for (int b = 0; b < 256; ++b) {
            QByteArray bytes = bankBytes(16);
            // Offset 5 lies inside the text of question 1. A comma, CR or LF there makes three
            // more fields, 115 in all, and the reader must still stop at 112.
            bytes.insert(5, QByteArray(3, char(b)));
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::ReadOnly));
            const platform::FieldsRead fr = platform::readFields(buffer, 112, "buffer");
            QVERIFY(fr.fields.size() <= 112);
        }
    }
};

// No application object is made, as nothing here shows a widget. The test class is declared in
// this source file, so its moc output has to be included after it.
QTEST_APPLESS_MAIN(TestBank)
#include "test_bank.moc"
