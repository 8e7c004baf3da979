/*
 * Checks the Windows-1251 conversion in both directions. Round trips show that the encoder and
 * decoder undo each other, and a few fixed code points tie them to the real code page. A table of
 * texts then covers what the encoder does with characters the code page lacks, including broken
 * surrogate pairs.
 */
#include "platform/codec.h"

#include <QTest>

class TestCodec : public QObject {
    Q_OBJECT
private slots:
    void roundTrip() {
        const QString text = QStringLiteral("Ёжик в тумане: №5, «ёлка» — €");
        QCOMPARE(platform::decodeWindows1251(platform::encodeWindows1251(text)), text);
    }
    // Every byte reads as one character and writes back as the same byte.
    void everyByteRoundTrips() {
        // Windows-1251 leaves 0x98 unassigned, yet that byte too must decode to one character that
        // encodes back to it.
        QByteArray bytes;
        for (int b = 0; b < 256; ++b)
            bytes += char(b);
        const QString text = platform::decodeWindows1251(bytes);
        QCOMPARE(text.size(), 256);
        // The round trip alone would also pass with two tables that agree on wrong letters; these
        // positions rule that out.
        QCOMPARE(text[0xC0], QChar(u'А'));
        QCOMPARE(text[0xFF], QChar(u'я'));
        QCOMPARE(text[0xA8], QChar(u'Ё'));
        QCOMPARE(text[0xB9], QChar(u'№'));
        QCOMPARE(platform::encodeWindows1251(text), bytes);
    }

    void unmappableBecomesQuestionMark_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("CJK") << QStringLiteral("a\u4e00b") << QByteArray("a?b");
        QTest::newRow("emoji, one character of two units")
            << QStringLiteral("a\U0001F431b") << QByteArray("a?b");
        QTest::newRow("Greek") << QStringLiteral("α") << QByteArray("?");
        // Together these units form U+1F431, the emoji above; here they are mostly used apart.
        const QChar high(0xD83D), low(0xDC31);
        QTest::newRow("lone high surrogate before a letter")
            << QString("a") + high + "bc" << QByteArray("a?bc");
        // The unpaired unit becomes one question mark and must not swallow the letter after it: Я
        // still comes out as 0xDF.
        QTest::newRow("lone high surrogate before Cyrillic")
            << QString(high) + "Я" << QByteArray("?\xDF");
        QTest::newRow("lone high surrogate at the end") << QString("a") + high << QByteArray("a?");
        QTest::newRow("lone low surrogate") << QString("a") + low + "b" << QByteArray("a?b");
        // Three units give two marks: one for the unpaired first unit, one for the pair.
        QTest::newRow("two high surrogates, then a pair")
            << QString(high) + high + low << QByteArray("??");
    }
    void unmappableBecomesQuestionMark() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(platform::encodeWindows1251(text), bytes);
    }
};

QTEST_APPLESS_MAIN(TestCodec)
#include "test_codec.moc"
