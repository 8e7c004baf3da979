#include "platform/datetext.h"

#include <QTest>

using platform::dateText;
using platform::timeWithSecondsFormat;

class TestDateText : public QObject {
    Q_OBJECT
private slots:
    // CTest runs with LANG=ru_RU.UTF-8: the system's regional form is Russian.
    void systemForm_data() {
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("afternoon")
            << QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)) << "21.12.2026 14:05:09";
        QTest::newRow("single-digit day and month, morning")
            << QDateTime(QDate(2027, 3, 4), QTime(8, 7, 6)) << "04.03.2027 08:07:06";
        QTest::newRow("midnight keeps its time")
            << QDateTime(QDate(2026, 9, 1), QTime(0, 0)) << "01.09.2026 00:00:00";
        QTest::newRow("milliseconds are not shown")
            << QDateTime(QDate(2026, 5, 25), QTime(23, 59, 59, 999)) << "25.05.2026 23:59:59";
    }
    void systemForm() {
        QFETCH(QDateTime, moment);
        QFETCH(QString, text);
        QCOMPARE(dateText(moment), text);
    }

    void otherRegions_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("United States: short year, 12-hour clock") << "en_US"
                                                                  << "12/21/26 2:05:09 PM";
        QTest::newRow("Germany") << "de_DE"
                                 << "21.12.26 14:05:09";
        QTest::newRow("China: the zone stood before the time") << "zh_CN"
                                                               << "2026/12/21 14:05:09";
    }
    void otherRegions() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QCOMPARE(dateText(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)), QLocale(locale)), text);
    }

    void timeZoneIsLeftOut_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::newRow("zone after the time") << "ru_RU"
                                             << "HH:mm:ss";
        QTest::newRow("zone after the day half") << "en_US"
                                                 << "h:mm:ss AP";
        QTest::newRow("zone in brackets") << "fa_IR"
                                          << "H:mm:ss";
        QTest::newRow("zone before the time") << "zh_CN"
                                              << "HH:mm:ss";
        QTest::newRow("words between the fields stay")
            << "ko_KR" << QString::fromUtf8("AP h시 m분 s초");
        QTest::newRow("quoted words stay") << "fr_CA"
                                           << "HH 'h' mm 'min' ss 's'";
        QTest::newRow("quoted word and zone in brackets") << "nds_DE"
                                                          << "'Klock' H.mm:ss";
    }
    void timeZoneIsLeftOut() {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QCOMPARE(timeWithSecondsFormat(QLocale(locale)), format);
    }

    void noMomentNoText() { QCOMPARE(dateText(QDateTime()), QString()); }
};

QTEST_APPLESS_MAIN(TestDateText)
#include "test_datetext.moc"
