#pragma once
// The teacher's settings as the tests set them: the settings folders in a
// sandbox, files written as an editor writes them, and password hashes.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace quiztest {

// Puts the program's settings folders, the user's and the system-wide one,
// into a temporary directory for the whole test run. It must come before any
// use of QSettings, which keeps the user's folder from its first use.
class SettingsSandbox {
public:
    SettingsSandbox();
    static QString userFile();
    static QString systemFile();
    // Takes away whatever stands in either place, a folder and a locked file too.
    static void clear();
    // Writes a file byte for byte, as a teacher's editor would.
    static void write(const QString& path, const QByteArray& bytes);
    static void writeUser(const QByteArray& bytes) { write(userFile(), bytes); }
    static void setUser(const QString& key, const QString& value);
    static void setSystem(const QString& key, const QString& value);

private:
    QTemporaryDir dir_;
};

// A hash of the kind the program's own settings hold, at libsodium's least cost.
QByteArray quickHash(const QString& password);

} // namespace quiztest
