#pragma once
// The modal dialogs that carry the whole conversation outside the screens.
// The program puts the real ones in place at its start (QtDialogs, over Qt
// Widgets); tests put a scripted stand-in in their place.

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

// The dialogs in use. Until some are put in place, asking anything raises a
// QuizError, and a failure box only goes to the standard error output.
Dialogs& dialogs();
// Puts other dialogs in place and returns the previous ones.
std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d);

} // namespace platform
