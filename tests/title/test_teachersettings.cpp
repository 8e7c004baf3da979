/*
 * Checks how the teacher's password hash and phone are looked up in settings files, judged and
 * used, from the built-in defaults to broken or unreadable files. A test lays out files in a
 * sandbox, calls readTeacherSettings and compares the hash, the phone and the fault; in several
 * tests the hash then goes on to passwordAccepted. The sandbox is shared by the whole run and has
 * to stand before the first read, and init empties it before each test and data row. Functions
 * ending in _data supply the rows that their namesakes fetch by column name.
 */
#include "platform/error.h"
#include "support/settings_sandbox.h"
#include "title/teachersettings.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace quiztest;
using title::HashCheck;

namespace {

// The compiled-in default, which stands for «кот».
const QByteArray kDefaultHash = "$argon2id$v=19$m=65536,t=2,p=1$KMefEEK4ZdwloeMmn55k/"
                                "Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk";
const QString kDefaultPhone = QStringLiteral("+7 (000) 000-00-00");

// Made with: echo -n пароль | argon2 somesalt16bytes -id -e
const QByteArray kArgon2CommandHash = "$argon2id$v=19$m=4096,t=3,p=1$c29tZXNhbHQxNmJ5dGVz$"
                                      "NgGBPU2d6RSllArUBq6ZCfkLo4J/sbbShihNJAbmX/s";

// The default hash with other cost parameters: decodable, though it matches nothing.
QByteArray withCosts(const QByteArray& costs) {
    // Only the costs vary: withCosts("m=65536,t=2,p=1") would give kDefaultHash back exactly, so a
    // verdict that differs from the default's comes from the costs alone.
    return "$argon2id$v=19$" + costs +
           "$KMefEEK4ZdwloeMmn55k/Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk";
}

// The quotes keep the commas of the cost part inside one string value. The closing newline lets a
// test append another setting to the same section.
QByteArray passwordLine(const QByteArray& hash) {
    return "[teacher]\npassword=\"" + hash + "\"\n";
}

// What can stand where a settings file is looked for.
enum class Thing { Text, Folder, Pipe, DanglingLink };

void put(const QString& path, Thing thing, const QByteArray& text = {}) {
    // The parent folder has to exist first, as neither mkfifo nor a link creates it.
    QDir().mkpath(QFileInfo(path).path());
    switch (thing) {
    case Thing::Text:
        SettingsSandbox::write(path, text);
        break;
    case Thing::Folder:
        // Here the path itself becomes a folder, so something exists under the file's name that
        // cannot be read as a file.
        QVERIFY(QDir().mkpath(path));
        break;
    case Thing::Pipe:
        // Nobody writes to this pipe, so a reader that simply opened it would block for ever
        // instead of reporting a fault.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
    case Thing::DanglingLink:
        // The target is never created. An existence test that follows the link answers no, so the
        // reader must not mistake this for a file that was never there.
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
        break;
    }
}

// The fault names the file and the setting, but never what the setting holds.
void verifyFault(const title::TeacherSettings& s, const QString& file, const QString& key,
                 const QByteArray& secret) {
    // Both names are looked for inside guillemets, for example «teacher/password», so a bare
    // mention elsewhere in the message does not count.
    QVERIFY2(s.fault.contains(QStringLiteral("«%1»").arg(file)), qPrintable(s.fault));
    QVERIFY2(s.fault.contains(QStringLiteral("«%1»").arg(key)), qPrintable(s.fault));
    // Every string contains the empty one, so a row without a secret has to skip this check or it
    // would fail.
    if (!secret.isEmpty())
        QVERIFY2(!s.fault.contains(QString::fromUtf8(secret)), qPrintable(s.fault));
    // A fault must come without a hash, not even the default one; otherwise broken settings would
    // quietly bring the built-in password back.
    QVERIFY(s.passwordHash.isEmpty());
}

} // namespace

// These let the enums travel through addColumn and QFETCH. The macro specialises a Qt template and
// therefore has to stand outside any namespace.
Q_DECLARE_METATYPE(Thing)
Q_DECLARE_METATYPE(HashCheck)

class TestTeacherSettings : public QObject {
    Q_OBJECT
    std::optional<SettingsSandbox> sandbox;

private slots:
    // Qt Test calls this before the first test and its data, so the sandbox is in place before any
    // settings are read, and it lives as long as the test object.
    void initTestCase() { sandbox.emplace(); }
    // Runs before each data row as well, so the folders, pipes and links that one row leaves at
    // these paths do not reach the next.
    void init() { SettingsSandbox::clear(); }

    void acceptedForms_data() {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QStringList>("forms");
        QTest::newRow("кот") << "кот" << QStringList{"кот", "КОТ", "Кот"};
        // ё lies outside the run а to я, where upper case is 0x20 lower: U+0451 less 0x20 is
        // U+0431, which is «б». A plain offset would thus give a wrong letter.
        QTest::newRow("ё maps to Ё") << "ёрш" << QStringList{"ёрш", "ЁРШ", "Ёрш"};
    }
    void acceptedForms() {
        QFETCH(QString, held);
        QFETCH(QStringList, forms);
        const auto got = title::acceptedForms(held);
        // The comparison covers order and number too: the word as held, then all in upper case,
        // then with a capital first letter.
        QCOMPARE(QStringList(got.begin(), got.end()), forms);
    }

    void noSettingsMeanTheDefaults() {
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        QCOMPARE(s.passwordHash, kDefaultHash);
        QCOMPARE(s.phone, kDefaultPhone);
        // Ties the hash to its password by a real check, so that changing one without the other
        // shows up here.
        QVERIFY(title::passwordAccepted("кот", kDefaultHash));
        QVERIFY(!title::passwordAccepted("пёс", kDefaultHash));
    }

    void aHashOfTheArgon2Command_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as held") << "пароль" << true;
        QTest::newRow("all upper case") << "ПАРОЛЬ" << true;
        QTest::newRow("first letter upper case") << "Пароль" << true;
        // Case is not ignored altogether: a capital at the end fits none of the accepted forms.
        QTest::newRow("last letter upper case") << "паролЬ" << false;
        // What is typed is not trimmed, so the blank counts as part of the password.
        QTest::newRow("a blank after") << "пароль " << false;
        QTest::newRow("a Latin o") << "пaроль" << false;
    }
    void aHashOfTheArgon2Command() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // This hash has m=4096 and t=3 where the default has m=65536 and t=2, so the check must
        // take its costs from the hash itself.
        QCOMPARE(title::passwordAccepted(typed, kArgon2CommandHash), accepted);
    }

    // Other forms the argon2 command writes, all of «сова».
    void otherArgon2Forms_data() {
        QTest::addColumn<QByteArray>("hash");
        QTest::newRow("four lanes (-p 4)")
            << QByteArray("$argon2id$v=19$m=65536,t=2,p=4$bVlIejFSUVFCV3JaeFM2NQ$"
                          "jYu4flKra6IN0aO9xbY1jJbZzBw8EdFdCxUYsG/KuTA");
        QTest::newRow("Argon2i (-i)") << QByteArray("$argon2i$v=19$m=1024,t=2,p=1$c2FsdHNhbHRzYWx0$"
                                                    "I5y5osCRl3I+4h9ziRjbXC+qXKRIsWWKQVLQfWcxyyo");
    }
    void otherArgon2Forms() {
        QFETCH(QByteArray, hash);
        // Usable alone says only that the hash is well formed and affordable; the two password
        // checks after it show that it really can be verified.
        QCOMPARE(title::checkPasswordHash(hash), HashCheck::Usable);
        QVERIFY(title::passwordAccepted("Сова", hash));
        QVERIFY(!title::passwordAccepted("кот", hash));
    }

    void checkPasswordHash_data() {
        QTest::addColumn<QByteArray>("hash");
        QTest::addColumn<HashCheck>("check");
        QTest::newRow("libsodium") << quickHash("кот") << HashCheck::Usable;
        QTest::newRow("argon2 command") << kArgon2CommandHash << HashCheck::Usable;
        // An empty hash is refused here, although an empty setting stands for the default; the
        // reader must therefore settle that case without reporting this verdict.
        QTest::newRow("empty") << QByteArray() << HashCheck::NotAHash;
        QTest::newRow("the password itself") << QString("кот").toUtf8() << HashCheck::NotAHash;
        QTest::newRow("a bare prefix") << QByteArray("$argon2id$") << HashCheck::NotAHash;
        // Forty characters keep the 31 of the prefix and costs and 9 of the salt, so the start
        // looks right while the rest of the salt and the digest are missing.
        QTest::newRow("cut short") << kDefaultHash.left(40) << HashCheck::NotAHash;
        QTest::newRow("another scheme")
            << QByteArray("$6$salt$abcdefghijklmnop") << HashCheck::NotAHash;
        // The default has 97 characters and this one 297, with a perfectly good beginning, so a
        // look at the prefix would not be enough.
        QTest::newRow("too long") << kDefaultHash + QByteArray(200, 'A') << HashCheck::NotAHash;
        // Argon2 counts memory in KiB: 1048576 KiB is 1 GiB and still allowed, and one KiB more is
        // refused. This row and the next pin the limit from both sides.
        QTest::newRow("1 GiB") << withCosts("m=1048576,t=2,p=1") << HashCheck::Usable;
        QTest::newRow("1 GiB and 1 KiB") << withCosts("m=1048577,t=2,p=1") << HashCheck::TooCostly;
        // In bytes this is 4194304 * 1024 = 2^32, which wraps to 0 in 32 bits and would then look
        // cheap.
        QTest::newRow("4 GiB") << withCosts("m=4194304,t=2,p=1") << HashCheck::TooCostly;
        // The limit on passes is inclusive: 16 is allowed and 17 in the next row is not.
        QTest::newRow("16 passes") << withCosts("m=65536,t=16,p=1") << HashCheck::Usable;
        QTest::newRow("17 passes") << withCosts("m=65536,t=17,p=1") << HashCheck::TooCostly;
        // This is the largest unsigned 32-bit number; read as a signed one it would be -1 and slip
        // under the limit.
        QTest::newRow("2^32-1 passes")
            << withCosts("m=65536,t=4294967295,p=1") << HashCheck::TooCostly;
    }
    void checkPasswordHash() {
        QFETCH(QByteArray, hash);
        QFETCH(HashCheck, check);
        QCOMPARE(title::checkPasswordHash(hash), check);
    }

    // Checking against it would take 4 GiB and seconds: it is refused instead.
    void aDearHashIsNeverChecked() {
        // The refusal is an exception and not false, since false would read as a wrong password.
        QVERIFY_THROWS_EXCEPTION(platform::QuizError,
                                 title::passwordAccepted("кот", withCosts("m=4194304,t=2,p=1")));
    }

    void aSettingReplacesTheDefault() {
        const QByteArray hash = quickHash("ёрш");
        SettingsSandbox::setUser("teacher/password", QString::fromLatin1(hash));
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        QCOMPARE(s.passwordHash, hash);
        QVERIFY(title::passwordAccepted("Ёрш", s.passwordHash));
        // «кот» opens the default hash, so this shows that a setting replaces the built-in
        // password and does not merely add another.
        QVERIFY(!title::passwordAccepted("кот", s.passwordHash));
    }

    void aHashWrittenByHandWithoutQuotes() {
        // QSettings reads the commas of an unquoted value as a list.
        SettingsSandbox::writeUser("[teacher]\npassword=" + kArgon2CommandHash + "\n");
        // The two commas cut the hash into three pieces, the first ending in m=4096, the second
        // being t=3. Only joining them with commas again gives an equal value.
        QCOMPARE(title::readTeacherSettings().passwordHash, kArgon2CommandHash);
    }

    void theSystemWideFileIsTheFallback() {
        const QByteArray system = quickHash("сом");
        SettingsSandbox::setSystem("teacher/password", QString::fromLatin1(system));
        SettingsSandbox::setSystem("teacher/phone", "+7 (111) 111-11-11");
        QCOMPARE(title::readTeacherSettings().passwordHash, system);
        QCOMPARE(title::readTeacherSettings().phone, QStringLiteral("+7 (111) 111-11-11"));
        // The lookup goes setting by setting: the user's file now hides the system password, while
        // the phone, which it lacks, still comes from the system-wide file.
        const QByteArray user = quickHash("лес");
        SettingsSandbox::setUser("teacher/password", QString::fromLatin1(user));
        QCOMPARE(title::readTeacherSettings().passwordHash, user);
        QCOMPARE(title::readTeacherSettings().phone, QStringLiteral("+7 (111) 111-11-11"));
    }

    void anEmptySettingStandsForTheDefaults() {
        // Both keys are present but hold nothing, which counts as not set and not as a broken
        // hash.
        SettingsSandbox::writeUser("[teacher]\npassword=\nphone=\n");
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        QCOMPARE(s.passwordHash, kDefaultHash);
        QCOMPARE(s.phone, kDefaultPhone);
    }

    // Each case is read twice: the second look must find the file as broken
    // as the first did.
    void brokenSettings_data() {
        QTest::addColumn<bool>("inSystemFile");
        QTest::addColumn<Thing>("thing");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("userText"); // the user's file, for a broken system one
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("secret");
        const QString password = QStringLiteral("teacher/password");
        const QByteArray plain = "[teacher]\npassword=сова\n";
        QTest::newRow("a plain-text password")
            << false << Thing::Text << plain << QByteArray() << password << QByteArray("сова");
        QTest::newRow("a plain-text password, system-wide")
            << true << Thing::Text << plain << QByteArray() << password << QByteArray("сова");
        // The comma makes QSettings return a list. The secret is the second piece, so a message
        // that hid only the first would fail.
        QTest::newRow("a plain-text password with a comma")
            << false << Thing::Text << QByteArray("[teacher]\npassword=кот,пёс\n") << QByteArray()
            << password << QByteArray("пёс");
        // The secret is the start of the salt, so the message may not quote even a hash that was
        // refused for its cost alone.
        QTest::newRow("a memory cost of 4 GiB")
            << false << Thing::Text << passwordLine(withCosts("m=4194304,t=2,p=1")) << QByteArray()
            << password << QByteArray("KMefEEK4");
        QTest::newRow("a time cost of 2^32-1")
            << true << Thing::Text << passwordLine(withCosts("m=65536,t=4294967295,p=1"))
            << QByteArray() << password << QByteArray("KMefEEK4");
        QTest::newRow("a folder in place of the user's file")
            << false << Thing::Folder << QByteArray() << QByteArray() << password << QByteArray();
        QTest::newRow("a folder in place of the system file")
            << true << Thing::Folder << QByteArray() << QByteArray() << password << QByteArray();
        QTest::newRow("a pipe in place of the file")
            << false << Thing::Pipe << QByteArray() << QByteArray() << password << QByteArray();
        QTest::newRow("a link to a file that is gone")
            << true << Thing::DanglingLink << QByteArray() << QByteArray() << password
            << QByteArray();
        // The password stands in a line that cannot be parsed, so a message that quoted the bad
        // line would give it away.
        QTest::newRow("a line without =")
            << false << Thing::Text << QByteArray("[teacher]\npassword сова\n") << QByteArray()
            << password << QByteArray("сова");
        // The hash itself is valid; the broken section heading alone has to be enough for a fault.
        QTest::newRow("a section without ]")
            << true << Thing::Text << QByteArray("[teacher\npassword=\"" + kDefaultHash + "\"\n")
            << QByteArray() << password << QByteArray("KMefEEK4");
        // The damage lies outside [teacher], yet the whole file counts as broken. Otherwise the
        // missing password would simply turn into the default.
        QTest::newRow("a line without = in another section")
            << false << Thing::Text << QByteArray("[teacher]\nphone=1\n[other]\nсова\n")
            << QByteArray() << password << QByteArray("сова");
        // The user's file is sound but holds only the phone, so the search for the password goes
        // on to the system place and meets the folder there.
        QTest::newRow("the system file under a user's file without the password")
            << true << Thing::Folder << QByteArray() << QByteArray("[teacher]\nphone=1\n")
            << password << QByteArray();
        // The password is found in the user's file, so only the search for the phone reaches the
        // folder. The fault names the phone, and verifyFault still wants the good hash withheld.
        QTest::newRow("the system file under a user's file without the phone")
            << true << Thing::Folder << QByteArray() << passwordLine(quickHash("ёрш"))
            << QStringLiteral("teacher/phone") << QByteArray();
    }
    void brokenSettings() {
        QFETCH(bool, inSystemFile);
        QFETCH(Thing, thing);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, userText);
        QFETCH(QString, key);
        QFETCH(QByteArray, secret);
        const QString file =
            inSystemFile ? SettingsSandbox::systemFile() : SettingsSandbox::userFile();
        put(file, thing, text);
        // Written only when a row asks for it: in the rows that break the user's own file, an
        // empty write would go to the very path just prepared.
        if (!userText.isEmpty())
            SettingsSandbox::writeUser(userText);
        for (int look = 1; look <= 2; ++look)
            verifyFault(title::readTeacherSettings(), file, key, secret);
    }

    // Run again unprivileged by CTest: root reads any file.
    void aFileThatCannotBeRead_data() {
        QTest::addColumn<bool>("inSystemFile");
        QTest::newRow("the user's file") << false;
        QTest::newRow("the system file, hidden by the administrator") << true;
    }
    void aFileThatCannotBeRead() {
        QFETCH(bool, inSystemFile);
        if (::geteuid() == 0)
            QSKIP("root reads every file");
        const QString file =
            inSystemFile ? SettingsSandbox::systemFile() : SettingsSandbox::userFile();
        // The content is entirely valid, so the missing read permission is the only possible cause
        // of the fault.
        put(file, Thing::Text, passwordLine(quickHash("ёрш")));
        // Comes after the writing and leaves the owner no right to read, so the file is plainly
        // there but cannot be opened for reading.
        QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
        for (int look = 1; look <= 2; ++look)
            verifyFault(title::readTeacherSettings(), file, "teacher/password", "$argon2id");
    }

    // The user's file holds both settings, so the system-wide one is never read.
    void aBrokenFileThatIsNeverReached() {
        const QByteArray hash = quickHash("ёрш");
        SettingsSandbox::writeUser(passwordLine(hash) + "phone=1\n");
        // The same folder gives a fault in brokenSettings as soon as a setting is missing from the
        // user's file. Here both are found earlier, so it must do no harm.
        put(SettingsSandbox::systemFile(), Thing::Folder);
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        QCOMPARE(s.passwordHash, hash);
        QCOMPARE(s.phone, QStringLiteral("1"));
    }

    void aRepairedFileIsTakenAtTheNextLook() {
        const QByteArray hash = quickHash("ёрш");
        SettingsSandbox::writeUser("[teacher\npassword=\"" + hash + "\"\n");
        // Reading twice before the repair gives a remembered fault or a cached parse the chance to
        // form, which the read after the repair must then not return.
        QVERIFY(!title::readTeacherSettings().fault.isEmpty());
        QVERIFY(!title::readTeacherSettings().fault.isEmpty());
        // The hash stays the same and only the section heading is mended, so the file's new state
        // alone explains the change.
        SettingsSandbox::writeUser(passwordLine(hash));
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        QCOMPARE(s.passwordHash, hash);
    }

    // Every configuration folder and both file names that QSettings reads,
    // taken in its order. Each file there holds its own name as the phone.
    void theFilesAndTheirOrder_data() {
        // The column present lists the places that get a file, by their keys in the map of the
        // test below; first is the one that must win.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("first");
        QTest::newRow("only the second system folder (as under KDE)")
            << QStringList{"system 2"} << "system 2";
        // The second folder is named, and so written, first; the result must follow the order of
        // the folders and not that of writing.
        QTest::newRow("the first system folder before the second")
            << QStringList{"system 2", "system 1"} << "system 1";
        // The kind of file outweighs the folder: the application's file in the second system
        // folder beats the organisation's file in the first.
        QTest::newRow("the application's file before the organisation's")
            << QStringList{"system 1 organisation", "system 2"} << "system 2";
        // Scope outweighs the kind of file: even the user's organisation file comes before the
        // application's file in a system folder.
        QTest::newRow("the user's organisation file before the system folders")
            << QStringList{"system 1", "user organisation"} << "user organisation";
        QTest::newRow("the user's own file before all")
            << QStringList{"system 1", "system 2 organisation", "user organisation", "user"}
            << "user";
    }
    void theFilesAndTheirOrder() {
        QFETCH(QStringList, present);
        QFETCH(QString, first);
        QTemporaryDir system;
        const QByteArray sandboxed = qgetenv("XDG_CONFIG_DIRS");
        // The variable holds a list separated by colons, and folder 1 stands before folder 2. The
        // old value is kept above to be put back.
        qputenv("XDG_CONFIG_DIRS",
                QFile::encodeName(system.filePath("1") + ":" + system.filePath("2")));
        const QString user = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
        const QMap<QString, QString> files{
            {"user", user + "/tolmik/tolmik.ini"},
            {"user organisation", user + "/tolmik.ini"},
            {"system 1", system.filePath("1/tolmik/tolmik.ini")},
            {"system 2", system.filePath("2/tolmik/tolmik.ini")},
            {"system 1 organisation", system.filePath("1/tolmik.ini")},
            {"system 2 organisation", system.filePath("2/tolmik.ini")},
        };
        for (const QString& place : present)
            put(files[place], Thing::Text, "[teacher]\nphone=" + place.toUtf8() + "\n");
        const title::TeacherSettings s = title::readTeacherSettings();
        // Asks QSettings itself over the same files, so the expected order is checked against Qt
        // and not only against the program.
        const QString qt = QSettings(QSettings::IniFormat, QSettings::UserScope, "tolmik", "tolmik")
                               .value("teacher/phone")
                               .toString();
        // A broken file where the search ends is named, whichever it is.
        QFile::remove(files[first]);
        // The winner becomes a folder while the other files stay readable. The search must stop
        // and name it, not pass on to the next place.
        put(files[first], Thing::Folder);
        const QString fault = title::readTeacherSettings().fault;
        QDir(files[first]).removeRecursively();
        // In the last row this file stands beside the winner, so removing the winner does not take
        // it away; it lies in the user's folder that later tests share.
        QFile::remove(files["user organisation"]);
        // The comparisons wait until the variable is restored, because a failing one returns at
        // once and would leave later tests pointing at a deleted folder.
        qputenv("XDG_CONFIG_DIRS", sandboxed);
        QCOMPARE(s.phone, first);
        QCOMPARE(qt, first);
        QVERIFY2(fault.contains(files[first]), qPrintable(fault));
    }

    void thePhone_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("phone");
        QTest::newRow("no file") << QByteArray() << kDefaultPhone;
        QTest::newRow("set") << QByteArray("[teacher]\nphone=8 (812) 123-45-67\n")
                             << "8 (812) 123-45-67";
        // QSettings drops the blanks around an unquoted value by itself, so the quotes are needed
        // to bring them as far as the program's own trimming.
        QTest::newRow("blanks around it")
            << QByteArray("[teacher]\nphone=\"  8 (812) 1 \"\n") << "8 (812) 1";
        // The comma again yields a list; the phone must come back as one text, with the comma and
        // the blank after it.
        QTest::newRow("an extension after a comma")
            << QByteArray("[teacher]\nphone=8 (812) 123-45-67, доб. 12\n")
            << "8 (812) 123-45-67, доб. 12";
    }
    void thePhone() {
        QFETCH(QByteArray, file);
        QFETCH(QString, phone);
        // An empty column means that no file is written at all, which is a different case from an
        // empty file.
        if (!file.isEmpty())
            SettingsSandbox::writeUser(file);
        QCOMPARE(title::readTeacherSettings().phone, phone);
    }

    // The settings file that comes with the program, copied into place.
    void theExampleSettingsFile() {
        QFile example(QStringLiteral(QUIZ_EXAMPLE_SETTINGS));
        QVERIFY(example.open(QIODevice::ReadOnly));
        put(SettingsSandbox::systemFile(), Thing::Text, example.readAll());
        const title::TeacherSettings s = title::readTeacherSettings();
        QCOMPARE(s.fault, QString());
        // The example has to agree with the built-in values, so a change of either default has to
        // be carried over to that file.
        QCOMPARE(s.passwordHash, kDefaultHash);
        QCOMPARE(s.phone, kDefaultPhone);
    }

    // The command that the instructions give for a new hash, run as a teacher
    // would run it: its hash is as strong as the built-in one and opens the page.
    void theHashCommandOfTheInstructions_data() {
        QTest::addColumn<QString>("document");
        QTest::newRow("README") << QStringLiteral(QUIZ_README);
        QTest::newRow("example settings") << QStringLiteral(QUIZ_EXAMPLE_SETTINGS);
    }
    void theHashCommandOfTheInstructions() {
        QFETCH(QString, document);
        if (QStandardPaths::findExecutable("argon2").isEmpty())
            QSKIP("the argon2 command (Debian package argon2) is not installed");
        QFile file(document);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Leading blanks and semicolons are skipped, since the command may stand in an INI
        // comment. The first group is the whole command to the end of the line, the second the
        // password between the quotes.
        static const QRegularExpression command(
            QStringLiteral("^[ ;]*(echo -n '([^']+)' \\| argon2 .*)$"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = command.match(text);
        QVERIFY2(m.hasMatch(), "no argon2 command");
        QProcess shell;
        // The command contains a pipe, which QProcess does not interpret, so a shell has to run
        // it.
        shell.start("bash", {"-c", m.captured(1)});
        QVERIFY(shell.waitForFinished(60000));
        QCOMPARE(shell.exitCode(), 0);
        const QByteArray hash = shell.readAllStandardOutput().trimmed();
        // The prefix spells out the default's type and costs, so instructions with weaker or
        // different options fail here. Trimming removed the newline that ends the output.
        QVERIFY2(hash.startsWith("$argon2id$v=19$m=65536,t=2,p=1$"), hash.constData());
        QCOMPARE(title::checkPasswordHash(hash), HashCheck::Usable);
        // The password comes from the same line as the command, so the documents may change their
        // example word without a change here.
        QVERIFY(title::passwordAccepted(m.captured(2), hash));
    }
};

// No widgets are used, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestTeacherSettings)
#include "test_teachersettings.moc"
