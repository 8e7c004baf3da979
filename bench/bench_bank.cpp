// Reading the question bank from a small file and from a huge one that holds
// the same 16 questions first: the reader stops after the 112th field, so
// the size of the file must not matter.

#include "support.h"
#include "support/quiz_test.h"
#include "testing/bank.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One file per size, written once and kept for the whole run.
QString bankFile(qint64 size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wopros2-%1.txt").arg(size));
    if (!QFile::exists(path))
        quiztest::writeFile(path, quizbench::bankOfSize(size));
    return path;
}

void BM_ReadBank(benchmark::State& state, qint64 size) {
    const QString path = bankFile(size);
    for (auto _ : state) {
        exam::Bank bank;
        platform::Variant nomer;
        exam::readBank(path, bank, nomer);
        benchmark::DoNotOptimize(bank);
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}

} // namespace

BENCHMARK_CAPTURE(BM_ReadBank, 2KB, 2 * quizbench::kKiB)->Repetitions(5);
BENCHMARK_CAPTURE(BM_ReadBank, 100MB, 100 * quizbench::kMiB)->Repetitions(5);
QUIZ_RATIO("read bank: 100 MB file / 2 KB file", "BM_ReadBank/100MB", "BM_ReadBank/2KB", 1.0);
