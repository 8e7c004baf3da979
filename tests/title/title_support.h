#pragma once
// What the tests of the title and about screens share: typing as the
// keyboard does, and a settings sandbox.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace titletest {

// Types text key by key; QTest::keyClicks loses letters beyond Latin-1.
inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Puts the program's settings folders, the user's and the system-wide one,
// into a temporary directory for the whole test run. It must come before any
// use of QSettings, which keeps the user's folder from its first use.
class SettingsSandbox {
public:
    SettingsSandbox() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.filePath("user")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir_.filePath("system")));
    }
    static QString userFile() { return folder("XDG_CONFIG_HOME") + "/tolmik/tolmik.ini"; }
    static QString systemFile() { return folder("XDG_CONFIG_DIRS") + "/tolmik/tolmik.ini"; }
    // Takes away whatever stands in either place, a folder and a locked file too.
    static void clear() {
        for (const QString& path : {userFile(), systemFile()}) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            if (!QFile::remove(path))
                QDir(path).removeRecursively();
        }
    }
    // Writes a file byte for byte, as a teacher's editor would.
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        f.write(bytes);
    }
    static void writeUser(const QByteArray& bytes) { write(userFile(), bytes); }
    static void setUser(const QString& key, const QString& value) { set(userFile(), key, value); }
    static void setSystem(const QString& key, const QString& value) {
        set(systemFile(), key, value);
    }

private:
    static QString folder(const char* variable) { return QFile::decodeName(qgetenv(variable)); }
    static void set(const QString& file, const QString& key, const QString& value) {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
    }
    QTemporaryDir dir_;
};

} // namespace titletest
