/*
 * Holds the one set of dialogs the program talks through, starting with a fallback that throws
 * when asked anything and prints failures to standard error.
 */
#include "dialogs.h"

#include "error.h"

#include <cstdio>

namespace platform {

namespace {

class NoDialogs : public Dialogs {
public:
    QString inputBox(const QString&, const QString&, Echo) override { missing(); }
    int msgBox(const QString&, int, const QString&) override { missing(); }
    void warningBox(const QString&, const QString&) override { missing(); }
    void errorBox(const QString& title, const QString& message) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(message));
    }

private:
    // Being noreturn, it lets the overrides that call it go without a return value.
    [[noreturn]] static void missing() {
        throw QuizError(QStringLiteral("Окна для разговора с пользователем не подготовлены."));
    }
};

std::unique_ptr<Dialogs>& current() {
    static std::unique_ptr<Dialogs> d = std::make_unique<NoDialogs>();
    return d;
}

} // namespace

Dialogs& dialogs() {
    return *current();
}

std::unique_ptr<Dialogs> setDialogs(std::unique_ptr<Dialogs> d) {
    // Afterwards d holds the previous dialogs, which are destroyed if the caller drops the result.
    std::swap(current(), d);
    return d;
}

} // namespace platform
