// The test screen: a whole test of 16 answers, with the feedback tick driven
// directly instead of after two seconds: each answer is judged, the tick
// shows the next question, and the screen repaints after each step. And the
// real pause from an answer to its tick, which a pupil sees.

#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "testing/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <optional>

using app::ScreenId;

namespace {

// A test screen on the default bank, with the pupil registered.
exam::Form2* showTest(std::optional<quiztest::TestFrame>& frame, quiztest::ScopedDialogs& dialogs) {
    dialogs->inputs.clear();
    dialogs->inputs << QStringLiteral("Иванов Пётр") << QStringLiteral("5А");
    dialogs->buttons.clear();
    dialogs->buttons << platform::kYes;
    frame.emplace();
    frame->registerScreen(ScreenId::Form2, [](app::Frame& f) { return new exam::Form2(f); });
    frame->show(ScreenId::Form2);
    QApplication::processEvents();
    return static_cast<exam::Form2*>(frame->instance(ScreenId::Form2));
}

void BM_WholeTest(benchmark::State& state) {
    quiztest::TempCwd cwd;
    quiztest::writeFile(exam::kBankFile, quiztest::bankBytes(16));
    quiztest::ScopedDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<quiztest::TestFrame> frame;
        exam::Form2* form = showTest(frame, dialogs);
        state.ResumeTiming();

        for (int p = 1; p <= 16; ++p) {
            form->Text2_Click(p % 4);
            QApplication::processEvents();
            form->Timer1_Timer();
            QApplication::processEvents();
        }

        state.PauseTiming();
        if (form->nomer.toIndex() != 17)
            state.SkipWithError("the test did not reach its end");
        frame.reset();
        state.ResumeTiming();
    }
}

} // namespace

// From the click on an answer to the tick that ends its feedback, on the
// real timer: it should be 2000 ms, neither early nor late.
void BM_FeedbackPause(benchmark::State& state) {
    quiztest::TempCwd cwd;
    quiztest::writeFile(exam::kBankFile, quiztest::bankBytes(16));
    quiztest::ScopedDialogs dialogs;
    std::optional<quiztest::TestFrame> frame;
    exam::Form2* form = showTest(frame, dialogs);
    double earliest = 1e9, latest = 0;
    for (auto _ : state) {
        if (form->nomer.toIndex() == 16)
            form = showTest(frame, dialogs);
        QEventLoop loop;
        QObject::connect(form->Timer1, &QTimer::timeout, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        form->Text2_Click(0);
        loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        state.SetIterationTime(ms / 1000);
        earliest = std::min(earliest, ms);
        latest = std::max(latest, ms);
    }
    state.counters["earliest_ms"] = earliest;
    state.counters["latest_ms"] = latest;
    state.counters["worst_off_ms"] = std::max(2000 - earliest, latest - 2000);
}

BENCHMARK(BM_WholeTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FeedbackPause)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);
