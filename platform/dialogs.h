#pragma once
// The modal dialogs that carry the whole conversation outside the screens.
// The program uses QtDialogs; tests put a scripted stand-in in its place.

#include <QString>
#include <memory>

namespace platform {

// Message box styles, added together as the callers pass them.
inline constexpr int kYesNo = 4;
inline constexpr int kQuestionIcon = 32;
inline constexpr int kWarningIcon = 48;
// What a message box returns.
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

enum class Echo { Normal, Hidden };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The typed text when accepted, the empty text when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             Echo echo = Echo::Normal) = 0;
    // Yes and No with Yes the default; returns kYes or kNo.
    virtual int msgBox(const QString& prompt, int style, const QString& title) = 0;
    // A warning with an OK button, after which the program goes on.
    virtual void warningBox(const QString& title, const QString& message) = 0;
    // The failure box that precedes the end of the program.
    virtual void errorBox(const QString& title, const QString& message) = 0;
};

class QtDialogs : public Dialogs {
public:
    QString inputBox(const QString& prompt, const QString& title, Echo echo) override;
    int msgBox(const QString& prompt, int style, const QString& title) override;
    void warningBox(const QString& title, const QString& message) override;
    void errorBox(const QString& title, const QString& message) override;
};

// The dialogs in use; QtDialogs unless a test has put another in place.
Dialogs& dialogs();
// Puts other dialogs in place and returns the previous ones.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d);

} // namespace platform
