/*
 * Routes failure messages to one replaceable reporter, which prints to standard error until
 * another is set.
 */
#include "error.h"

#include <cstdio>

namespace platform {

namespace {
std::function<void(const QString&)>& reporter() {
    static std::function<void(const QString&)> r = [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    };
    return r;
}
} // namespace

void reportFailure(const QString& message) {
    reporter()(message);
}

std::function<void(const QString&)> setFailureReporter(std::function<void(const QString&)> r) {
    // The swap leaves the previous reporter in r.
    std::swap(reporter(), r);
    return r;
}

} // namespace platform
