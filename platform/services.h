#pragma once
// The pseudo-random generator and the clock. Tests replace either.

#include <QDateTime>
#include <functional>
#include <memory>
#include <random>

namespace platform {

class Random {
public:
    virtual ~Random() = default;
    virtual void seed(float seed) = 0;
    // The next number, uniform over [0, 1).
    virtual double next() = 0;
};

// A standard 64-bit Mersenne Twister; the seed's bits enter it whole.
class StandardRandom : public Random {
public:
    void seed(float seed) override;
    double next() override;

private:
    std::mt19937_64 engine_;
};

Random& random();
std::unique_ptr<Random> setRandom(std::unique_ptr<Random> r);

// The present moment; the system clock unless a test has set another.
QDateTime now();
void setClock(std::function<QDateTime()> clock);
// The time of day in seconds since midnight, as a single-precision number.
float secondsSinceMidnight();

} // namespace platform
