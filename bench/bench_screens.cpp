// Building, loading and first painting each screen, on the offscreen
// platform: what the pupil waits for between a click and the next screen.

#include "support.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"

#include "results/form4.h"
#include "testing/form2.h"
#include "testing/modul1.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <benchmark/benchmark.h>
#include <optional>

using app::ScreenId;

namespace {

// Counts the paint events that reach a screen, to show that it was painted.
class PaintCounter : public QObject {
public:
    std::int64_t paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// What every screen may touch: a current directory with a bank in it, the
// settings files, and dialogs that answer the registration at once.
struct Sandbox {
    quiztest::TempCwd cwd;
    QTemporaryDir settings;
    quiztest::ScopedDialogs dialogs;

    Sandbox() {
        quiztest::writeFile(exam::kBankFile, quiztest::bankBytes(16));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath("user")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings.filePath("system")));
    }
    // The registration for the test screen, and the record of a finished
    // test for the results screen.
    void scriptRegistration() {
        Модуль1::fio = platform::Variant::text(QStringLiteral("Иванов Пётр"));
        Модуль1::klass = QStringLiteral("5А");
        Модуль1::ochki = platform::Variant::integer(86);
        Модуль1::werno = 16;
        dialogs->inputs.clear();
        dialogs->inputs << QStringLiteral("Иванов Пётр") << QStringLiteral("5А");
        dialogs->buttons.clear();
        dialogs->buttons << platform::kYes;
    }
};

template <class Form> app::Screen* make(app::Frame& frame) {
    return new Form(frame);
}

void BM_Screen(benchmark::State& state, ScreenId id, app::Frame::Factory factory) {
    Sandbox sandbox;
    PaintCounter counter;
    for (auto _ : state) {
        state.PauseTiming();
        sandbox.scriptRegistration();
        std::optional<quiztest::TestFrame> frame(std::in_place);
        frame->registerScreen(id, [&](app::Frame& f) {
            app::Screen* s = factory(f);
            s->installEventFilter(&counter);
            return s;
        });
        const std::int64_t paintsBefore = counter.paints;
        state.ResumeTiming();

        frame->show(id);
        app::Screen* screen = frame->instance(id);
        if (!screen) {
            const QStringList errors = sandbox.dialogs->errors();
            state.SkipWithError(
                qPrintable(errors.isEmpty() ? QStringLiteral("no screen") : errors.join(u' ')));
            break;
        }
        // The window is exposed, and so painted, by the events that follow
        // its showing.
        for (int n = 0; n < 1000 && counter.paints == paintsBefore; ++n)
            QCoreApplication::processEvents();

        state.PauseTiming();
        frame.reset();
        state.ResumeTiming();
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK_CAPTURE(BM_Screen, Form1, ScreenId::Form1, make<title::Form1>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, Form2, ScreenId::Form2, make<exam::Form2>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, Form3, ScreenId::Form3, make<title::Form3>)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Screen, Form4, ScreenId::Form4, make<results::Form4>)
    ->Unit(benchmark::kMillisecond);
