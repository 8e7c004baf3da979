#pragma once
// What the benchmarks share: the ratios that each executable prints
// after its runs, and the files the benchmarks read and append to.

#include <QByteArray>
#include <QString>
#include <string>

namespace quizbench {

// Asks for the real time of benchmark `over` divided by that of `under` to be
// printed after the runs, with the figure it should be near.
bool addRatio(const std::string& label, const std::string& over, const std::string& under,
              double aim);

// The default bank of 16 questions, then filler lines up to `size` bytes:
// what a teacher's file looks like when the questions are followed by
// anything at all.
QByteArray bankOfSize(qint64 size);

// Writes `size` bytes of journal lines to `path`.
void writeJournal(const QString& path, qint64 size);

inline constexpr qint64 kKiB = 1024;
inline constexpr qint64 kMiB = 1024 * 1024;

} // namespace quizbench

#define QUIZ_RATIO_CONCAT2(a, b) a##b
#define QUIZ_RATIO_CONCAT(a, b) QUIZ_RATIO_CONCAT2(a, b)
// QUIZ_RATIO("label", "over benchmark", "under benchmark", aim)
#define QUIZ_RATIO(...)                                                                            \
    static const bool QUIZ_RATIO_CONCAT(quizRatio, __LINE__) = quizbench::addRatio(__VA_ARGS__)
