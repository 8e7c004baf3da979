// A whole test of 16 answers on the test screen, with the feedback tick
// driven directly instead of after two seconds: each answer is judged, the
// tick shows the next question, and the screen repaints after each step.

#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "testing/form2.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <optional>

using app::ScreenId;

namespace {

void BM_WholeTest(benchmark::State& state) {
    quiztest::TempCwd cwd;
    quiztest::writeFile(testing::kBankFile, quiztest::bankBytes(16));
    quiztest::ScopedDialogs dialogs;
    for (auto _ : state) {
        state.PauseTiming();
        dialogs->inputs.clear();
        dialogs->inputs << QStringLiteral("Иванов Пётр") << QStringLiteral("5А");
        dialogs->buttons.clear();
        dialogs->buttons << platform::kYes;
        std::optional<quiztest::TestFrame> frame(std::in_place);
        frame->registerScreen(ScreenId::Form2, [](app::Frame& f) { return new testing::Form2(f); });
        frame->show(ScreenId::Form2);
        auto* form = static_cast<testing::Form2*>(frame->instance(ScreenId::Form2));
        QApplication::processEvents();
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

BENCHMARK(BM_WholeTest)->Unit(benchmark::kMillisecond);
