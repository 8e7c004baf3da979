// One journal line appended to an empty journal and to one of 100 MB: an
// append goes to the end without reading what is there, so the size of the
// journal must not matter. Each append is made durable before it returns,
// so both figures are mostly the disk's.

#include "support.h"
#include "support/quiz_test.h"

#include "results/journal.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Puts the journal back to its size before the append, on disk.
void cutBack(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.resize(size) || ::fsync(f.handle()) != 0)
        throw std::runtime_error("cannot cut the journal back");
}

void BM_AppendJournal(benchmark::State& state, qint64 size) {
    quiztest::TempCwd cwd;
    const QString path = QString::fromLatin1(results::kJournalFile);
    quizbench::writeJournal(path, size);
    cutBack(path, size);

    const platform::Variant fio = platform::Variant::text(QStringLiteral("Иванов Пётр"));
    const QString klass = QStringLiteral("5А");
    const QDateTime data = QDateTime::currentDateTime();
    const platform::Variant ochki = platform::Variant::integer(86);
    for (auto _ : state) {
        results::appendJournalLine(fio, klass, data, ochki);
        state.PauseTiming();
        cutBack(path, size);
        state.ResumeTiming();
    }
    state.counters["journal_bytes"] = static_cast<double>(size);
}

} // namespace

BENCHMARK_CAPTURE(BM_AppendJournal, empty, 0)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AppendJournal, 100MB, 100 * quizbench::kMiB)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);
QUIZ_RATIO("journal append: 100 MB journal / empty", "BM_AppendJournal/100MB",
           "BM_AppendJournal/empty", 1.0);
