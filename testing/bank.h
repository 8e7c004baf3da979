#pragma once
// The question bank: the first 16 questions of the teacher's file, seven
// fields each — the question, four answers, the number of the right answer
// and the points.

#include "platform/table.h"
#include "platform/variant.h"

#include <QString>

namespace exam {

inline constexpr int kQuestions = 16;
inline constexpr int kFieldsPerQuestion = 7;
inline const QString kBankFile = QStringLiteral("wopros2.txt");

// The bank tables have room for 30 questions; the reading fills 1 to 16.
struct Bank {
    platform::Table<platform::Variant, 1, 30> tekst;
    platform::Table2<QString, 1, 30, 1, 4> otwet;
    platform::Table<platform::Variant, 1, 30> prawilny;
    platform::Table<platform::Variant, 1, 30> bally;
};

// Reads the bank from `fileName` (relative names resolve against the current
// directory), counting the rows with `nomer`. Raises a QuizError that names
// the file and its directory when it is missing, unreadable or no regular
// file; the count of complete questions when it ends early; and the question
// and the line when the points of a question are no number.
void readBank(const QString& fileName, Bank& bank, platform::Variant& nomer);

} // namespace exam
