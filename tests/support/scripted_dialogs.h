#pragma once
// Dialogs that answer from a script and remember what they were asked.

#include "platform/dialogs.h"

#include <QQueue>
#include <QString>
#include <QStringList>

namespace quiztest {

struct Asked {
    enum Kind { Input, Message, Warning, Error } kind;
    QString prompt;
    QString title;
    int style = 0;
    platform::Echo echo = platform::Echo::Normal;
};

class ScriptedDialogs : public platform::Dialogs {
public:
    // Answers, consumed in order: texts for input boxes, codes for message boxes.
    QQueue<QString> inputs;
    QQueue<int> buttons;
    QList<Asked> asked;

    QString inputBox(const QString& prompt, const QString& title, platform::Echo echo) override;
    int msgBox(const QString& prompt, int style, const QString& title) override;
    void warningBox(const QString& title, const QString& message) override;
    void errorBox(const QString& title, const QString& message) override;

    QStringList warnings() const;
    QStringList errors() const;
};

// Puts the program's real dialogs in place for the scope of a test.
class ScopedQtDialogs {
public:
    ScopedQtDialogs();
    ~ScopedQtDialogs();

private:
    std::unique_ptr<platform::Dialogs> previous_;
};

// Puts scripted dialogs in place for the scope of a test.
class ScopedDialogs {
public:
    ScopedDialogs();
    ~ScopedDialogs();
    ScriptedDialogs* operator->() { return d_; }
    ScriptedDialogs& operator*() { return *d_; }

private:
    ScriptedDialogs* d_;
    std::unique_ptr<platform::Dialogs> previous_;
};

} // namespace quiztest
