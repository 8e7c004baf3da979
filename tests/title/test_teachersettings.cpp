#include "platform/error.h"
#include "title/teachersettings.h"
#include "title_support.h"

#include <QTest>
#include <sodium.h>

using namespace titletest;

namespace {

// The compiled-in default, which stands for «кот».
const QByteArray kDefaultHash = "$argon2id$v=19$m=65536,t=2,p=1$KMefEEK4ZdwloeMmn55k/"
                                "Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk";

// Made with: echo -n пароль | argon2 somesalt16bytes -id -e
const QByteArray kArgon2CommandHash = "$argon2id$v=19$m=4096,t=3,p=1$c29tZXNhbHQxNmJ5dGVz$"
                                      "NgGBPU2d6RSllArUBq6ZCfkLo4J/sbbShihNJAbmX/s";

// A hash of the kind the program's own settings hold, at libsodium's least cost.
QByteArray quickHash(const QString& password) {
    char out[crypto_pwhash_STRBYTES];
    const QByteArray bytes = password.toUtf8();
    if (sodium_init() < 0 ||
        crypto_pwhash_str(out, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        return QByteArray();
    return QByteArray(out);
}

} // namespace

class TestTeacherSettings : public QObject {
    Q_OBJECT
    std::optional<SettingsSandbox> sandbox;

private slots:
    void initTestCase() { sandbox.emplace(); }
    void init() { SettingsSandbox::clear(); }

    void acceptedForms_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("кот") << "кот" << QStringList{"кот", "КОТ", "Кот"};
        QTest::newRow("ё maps to Ё") << "ёрш" << QStringList{"ёрш", "ЁРШ", "Ёрш"};
    }
    void acceptedForms() {
        QFETCH(QString, held);
        QFETCH(QStringList, forms);
        const auto got = title::acceptedForms(held);
        QCOMPARE(QStringList(got.begin(), got.end()), forms);
    }

    void theDefaultStandsForKot() {
        QCOMPARE(title::teacherPasswordHash(), kDefaultHash);
        QVERIFY(title::passwordAccepted("кот", kDefaultHash));
        QVERIFY(!title::passwordAccepted("пёс", kDefaultHash));
    }

    void aHashOfTheArgon2Command_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as held") << "пароль" << true;
        QTest::newRow("all upper case") << "ПАРОЛЬ" << true;
        QTest::newRow("first letter upper case") << "Пароль" << true;
        QTest::newRow("last letter upper case") << "паролЬ" << false;
        QTest::newRow("a blank after") << "пароль " << false;
        QTest::newRow("a Latin o") << "пaроль" << false;
    }
    void aHashOfTheArgon2Command() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(title::passwordAccepted(typed, kArgon2CommandHash), accepted);
    }

    void isPasswordHash_data() {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<bool>("valid");
        QTest::newRow("libsodium") << quickHash("кот") << true;
        QTest::newRow("argon2 command") << kArgon2CommandHash << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("the password itself") << QString("кот").toUtf8() << false;
        QTest::newRow("a bare prefix") << QByteArray("$argon2id$") << false;
        QTest::newRow("cut short") << kDefaultHash.left(40) << false;
        QTest::newRow("another scheme") << QByteArray("$6$salt$abcdefghijklmnop") << false;
        QTest::newRow("too long") << kDefaultHash + QByteArray(200, 'A') << false;
    }
    void isPasswordHash() {
        QFETCH(QByteArray, hash);
        QFETCH(bool, valid);
        QCOMPARE(title::isPasswordHash(hash), valid);
    }

    void aSettingReplacesTheDefault() {
        const QByteArray hash = quickHash("ёрш");
        SettingsSandbox::setUser("teacher/password", QString::fromLatin1(hash));
        QCOMPARE(title::teacherPasswordHash(), hash);
        QVERIFY(title::passwordAccepted("Ёрш", title::teacherPasswordHash()));
        QVERIFY(!title::passwordAccepted("кот", title::teacherPasswordHash()));
    }

    void aHashWrittenByHandWithoutQuotes() {
        // QSettings reads the commas of an unquoted value as a list.
        SettingsSandbox::writeUser("[teacher]\npassword=" + kArgon2CommandHash + "\n");
        QCOMPARE(title::teacherPasswordHash(), kArgon2CommandHash);
    }

    void theSystemWideFileIsTheFallback() {
        const QByteArray system = quickHash("сом");
        SettingsSandbox::setSystem("teacher/password", QString::fromLatin1(system));
        SettingsSandbox::setSystem("teacher/phone", "+7 (111) 111-11-11");
        QCOMPARE(title::teacherPasswordHash(), system);
        QCOMPARE(title::teacherPhone(), QStringLiteral("+7 (111) 111-11-11"));
        const QByteArray user = quickHash("лес");
        SettingsSandbox::setUser("teacher/password", QString::fromLatin1(user));
        QCOMPARE(title::teacherPasswordHash(), user);
    }

    void anEmptySettingStandsForTheDefaults() {
        SettingsSandbox::writeUser("[teacher]\npassword=\nphone=\n");
        QCOMPARE(title::teacherPasswordHash(), kDefaultHash);
        QCOMPARE(title::teacherPhone(), QStringLiteral("+7 (000) 000-00-00"));
    }

    void aSettingThatIsNoHashIsNamedInTheMessage() {
        SettingsSandbox::setUser("teacher/password", "кот");
        try {
            title::teacherPasswordHash();
            QFAIL("a setting that is no hash was taken");
        } catch (const platform::QuizError& e) {
            QVERIFY2(e.message().contains("«teacher/password»"), qPrintable(e.message()));
            QVERIFY2(e.message().contains(SettingsSandbox::userFile()), qPrintable(e.message()));
            QVERIFY2(!e.message().contains("кот"), "the message shows the setting's value");
        }
    }

    void thePhone_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("phone");
        QTest::newRow("no file") << QByteArray() << "+7 (000) 000-00-00";
        QTest::newRow("set") << QByteArray("[teacher]\nphone=8 (812) 123-45-67\n")
                             << "8 (812) 123-45-67";
        QTest::newRow("blanks around it")
            << QByteArray("[teacher]\nphone=\"  8 (812) 1 \"\n") << "8 (812) 1";
        QTest::newRow("an extension after a comma")
            << QByteArray("[teacher]\nphone=8 (812) 123-45-67, доб. 12\n")
            << "8 (812) 123-45-67, доб. 12";
    }
    void thePhone() {
        QFETCH(QByteArray, file);
        QFETCH(QString, phone);
        if (!file.isEmpty())
            SettingsSandbox::writeUser(file);
        QCOMPARE(title::teacherPhone(), phone);
    }
};

QTEST_GUILESS_MAIN(TestTeacherSettings)
#include "test_teachersettings.moc"
