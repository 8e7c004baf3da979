/*
 * Plays the user for the program's dialogs. Each call is logged in asked before an answer is
 * looked for, so a box without a scripted answer is still on record. Input and message boxes use
 * up their queues from the front, while warnings and errors need no answer. The scope guards
 * install their dialogs through platform::setDialogs, keep the ones it returns, and put those back
 * at the end, so nested guards must end in reverse order.
 */
#include "scripted_dialogs.h"

#include "platform/qtdialogs.h"

#include <QTest>

namespace quiztest {

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                  platform::Echo echo) {
    asked.append({Asked::Input, prompt, title, 0, echo});
    if (inputs.isEmpty()) {
        QTest::qFail("an input box was shown with no scripted answer", __FILE__, __LINE__);
        // qFail only records the failure and returns; the exception is what ends the call, as
        // there is no answer to give back.
        throw std::runtime_error("no scripted input");
    }
    return inputs.dequeue();
}

int ScriptedDialogs::msgBox(const QString& prompt, int style, const QString& title) {
    asked.append({Asked::Message, prompt, title, style, platform::Echo::Normal});
    if (buttons.isEmpty()) {
        QTest::qFail("a message box was shown with no scripted answer", __FILE__, __LINE__);
        throw std::runtime_error("no scripted button");
    }
    return buttons.dequeue();
}

void ScriptedDialogs::warningBox(const QString& title, const QString& message) {
    // The message goes into the prompt field, where messagesOf looks for it whatever the kind.
    asked.append({Asked::Warning, message, title, 0, platform::Echo::Normal});
}

void ScriptedDialogs::errorBox(const QString& title, const QString& message) {
    asked.append({Asked::Error, message, title, 0, platform::Echo::Normal});
}

namespace {
QStringList messagesOf(const QList<Asked>& asked, Asked::Kind kind) {
    QStringList out;
    for (const Asked& a : asked)
        if (a.kind == kind)
            out << a.prompt;
    return out;
}
} // namespace

QStringList ScriptedDialogs::warnings() const {
    return messagesOf(asked, Asked::Warning);
}

QStringList ScriptedDialogs::errors() const {
    return messagesOf(asked, Asked::Error);
}

ScopedQtDialogs::ScopedQtDialogs()
    : previous_(platform::setDialogs(std::make_unique<platform::QtDialogs>())) {}

ScopedQtDialogs::~ScopedQtDialogs() {
    platform::setDialogs(std::move(previous_));
}

ScopedDialogs::ScopedDialogs() {
    auto d = std::make_unique<ScriptedDialogs>();
    // Taken before ownership moves away, since d is null afterwards. The pointer is good only
    // while these dialogs stay installed.
    d_ = d.get();
    previous_ = platform::setDialogs(std::move(d));
}

ScopedDialogs::~ScopedDialogs() {
    platform::setDialogs(std::move(previous_));
}

} // namespace quiztest
