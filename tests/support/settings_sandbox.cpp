/*
 * Points the user and system configuration variables at two folders under dir_, so that a test can
 * plant settings in either place. The file paths are worked out from the environment at each call
 * and follow the variables as they stand then. Settings go in as raw bytes, which allows malformed
 * files, or as single keys through QSettings.
 */
#include "settings_sandbox.h"

#include "quiz_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <sodium.h>

namespace quiztest {

namespace {
QString folder(const char* variable) {
    return QFile::decodeName(qgetenv(variable));
}

void set(const QString& file, const QString& key, const QString& value) {
    QSettings s(file, QSettings::IniFormat);
    // Written out at once, so the file is complete on disk before anyone reads it.
    s.setValue(key, value);
    s.sync();
}
} // namespace

SettingsSandbox::SettingsSandbox() {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("user")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath("system")));
}

QString SettingsSandbox::userFile() {
    return folder("XDG_CONFIG_HOME") + "/tolmik/tolmik.ini";
}

QString SettingsSandbox::systemFile() {
    return folder("XDG_CONFIG_DIRS") + "/tolmik/tolmik.ini";
}

void SettingsSandbox::clear() {
    for (const QString& path : {userFile(), systemFile()}) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // remove() also returns false when nothing is there; the fallback then has nothing to
        // delete, so clearing twice does no harm.
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

void SettingsSandbox::write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, bytes);
}

void SettingsSandbox::setUser(const QString& key, const QString& value) {
    set(userFile(), key, value);
}

void SettingsSandbox::setSystem(const QString& key, const QString& value) {
    set(systemFile(), key, value);
}

// Uses the lowest cost settings to keep tests quick. The salt is random, so two hashes of one
// password differ and cannot be compared as text. An empty result means hashing failed.
QByteArray quickHash(const QString& password) {
    char out[crypto_pwhash_STRBYTES];
    const QByteArray bytes = password.toUtf8();
    // sodium_init returns 1 when it has already run, so only a negative value is a failure.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(out, bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        return QByteArray();
    return QByteArray(out);
}

} // namespace quiztest
