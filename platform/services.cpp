/*
 * Keeps the random generator and the clock in replaceable function-local statics, through which
 * the functions here read them.
 */
#include "services.h"

#include <bit>
#include <cstdint>

namespace platform {

void StandardRandom::seed(float seed) {
    // Takes the float's bit pattern, not its value, so fractional seeds such as 0.25 and 0.5 stay
    // distinct.
    engine_.seed(std::bit_cast<std::uint32_t>(seed));
}

double StandardRandom::next() {
    // 53 random bits scaled by 2^-53: exact, and never 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

namespace {
std::unique_ptr<Random>& currentRandom() {
    static std::unique_ptr<Random> r = std::make_unique<StandardRandom>();
    return r;
}
std::function<QDateTime()>& currentClock() {
    static std::function<QDateTime()> c = [] { return QDateTime::currentDateTime(); };
    return c;
}
} // namespace

Random& random() {
    return *currentRandom();
}

std::unique_ptr<Random> setRandom(std::unique_ptr<Random> r) {
    std::swap(currentRandom(), r);
    return r;
}

QDateTime now() {
    return currentClock()();
}

void setClock(std::function<QDateTime()> clock) {
    // An empty function brings back the system clock, so now() has something to call.
    currentClock() = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

float secondsSinceMidnight() {
    const QTime t = now().time();
    // Late in the day a float steps by 1/128 s, so neighbouring milliseconds can coincide.
    return static_cast<float>(t.msecsSinceStartOfDay()) / 1000.0f;
}

} // namespace platform
