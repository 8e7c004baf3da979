#pragma once
// What the tests of the title and about screens share: stand-ins for the
// screens they hand over to, typing as the keyboard does, and a settings
// sandbox.

#include "app/frame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace titletest {

inline QString name(app::ScreenId id) {
    return QStringLiteral("Form%1").arg(int(id) + 1);
}

// What the stand-in screens and the recording screens saw, in order.
inline QStringList& events() {
    static QStringList list;
    return list;
}

// A stand-in for a screen that the screens under test hand over to.
class Probe : public app::Screen {
public:
    Probe(app::Frame& f, app::ScreenId id, std::optional<app::ScreenId> next)
        : Screen(f, id, name(id), {300, 200})
        , next_(next) {}
    void load() override {
        events() << QStringLiteral("load ") + name(id());
        // The screen that leads here must still be displayed while this one loads.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != this && w->isVisible())
                if (auto* s = qobject_cast<app::Screen*>(w))
                    events() << QStringLiteral("displayed during load: ") + name(s->id());
    }
    void unload() override {
        events() << QStringLiteral("unload ") + name(id());
        frame().release(id());
        if (next_)
            frame().show(*next_);
    }

private:
    std::optional<app::ScreenId> next_;
};

// The screen under test, with its unload recorded before it runs.
template <class Form> class Recording : public Form {
public:
    using Form::Form;
    void unload() override {
        events() << QStringLiteral("unload ") + name(this->id());
        Form::unload();
    }
};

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
