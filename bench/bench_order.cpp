// Drawing the order of the 16 questions with the program's own generator.
// A number already taken is drawn again, so the count of draws is shown too.

#include "testing/order.h"

#include <benchmark/benchmark.h>

namespace {

class Counting : public platform::Random {
public:
    explicit Counting(platform::Random& inner)
        : inner_(inner) {}
    void seed(float s) override { inner_.seed(s); }
    double next() override {
        ++draws;
        return inner_.next();
    }
    std::int64_t draws = 0;

private:
    platform::Random& inner_;
};

void BM_DrawOrder(benchmark::State& state) {
    Counting random(platform::random());
    for (auto _ : state) {
        exam::Order order;
        exam::drawOrder(order, random);
        benchmark::DoNotOptimize(order);
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.draws), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(BM_DrawOrder)->Repetitions(5);
