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

// Puts the program's settings files, the user's and the system-wide one,
// into a temporary directory for the whole test run.
class SettingsSandbox {
public:
    SettingsSandbox() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath("user"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir_.filePath("system"));
    }
    static QString userFile() { return user().fileName(); }
    static QString systemFile() { return system().fileName(); }
    static void clear() {
        QFile::remove(userFile());
        QFile::remove(systemFile());
    }
    // Writes the user's file byte for byte, as a teacher's editor would.
    static void writeUser(const QByteArray& bytes) {
        const QString path = userFile();
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        f.write(bytes);
    }
    static void setUser(const QString& key, const QString& value) {
        QSettings s = user();
        s.setValue(key, value);
        s.sync();
    }
    static void setSystem(const QString& key, const QString& value) {
        QSettings s = system();
        s.setValue(key, value);
        s.sync();
    }

private:
    static QSettings user() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "tolmik", "tolmik");
    }
    static QSettings system() {
        return QSettings(QSettings::IniFormat, QSettings::SystemScope, "tolmik", "tolmik");
    }
    QTemporaryDir dir_;
};

} // namespace titletest
