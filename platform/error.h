#pragma once
// The one kind of failure the program raises. Its message is Russian and is
// shown to the user as it stands by the frame's failure guard.

#include <QString>
#include <stdexcept>

namespace platform {

class QuizError : public std::runtime_error {
public:
    explicit QuizError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace platform
