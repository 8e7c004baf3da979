#pragma once
// The one kind of failure the program raises. Its message is Russian and is
// shown to the user as it stands by the frame's failure guard.

#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

class QuizError : public std::runtime_error {
public:
    explicit QuizError(const QString& message)
        : std::runtime_error(message.toStdString())
        , message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A failure that arises where no exception may leave, in a paint event: it
// goes where the program's one guard has put its reporter (the standard error
// output until then).
void reportFailure(const QString& message);
// Puts a reporter in place and returns the previous one.
std::function<void(const QString&)>
setFailureReporter(std::function<void(const QString&)> reporter);

} // namespace platform
