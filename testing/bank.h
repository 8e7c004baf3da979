#pragma once
// The question bank: the first 16 questions of the teacher's file, seven
// fields each — the question, four answers, the number of the right answer
// and the points.

#include "platform/table.h"
#include "platform/variant.h"

#include <QString>

namespace exam {

inline constexpr int kQuestions = 16; // the questions of a test, read and asked
inline constexpr int kFieldsPerQuestion = 7;
inline constexpr int kTableRows = 30; // the room of the bank's tables and the order
inline const QString kBankFile = QStringLiteral("wopros2.txt");

// A table of the bank or of the order: rows 1 to kTableRows.
using Rows = platform::Table<platform::Variant, 1, kTableRows>;

// The bank tables have room for kTableRows questions; the reading fills the
// first kQuestions.
struct Bank {
    Rows tekst;
    platform::Table2<QString, 1, kTableRows, 1, 4> otwet;
    Rows prawilny;
    Rows bally;
};

// Reads the bank from `fileName` (relative names resolve against the current
// directory), counting the rows with `nomer`. Raises a QuizError that names
// the file and its directory when it is missing, unreadable or no regular
// file; the count of complete questions when it ends early; and the question
// and the line when the points of a question are no number.
void readBank(const QString& fileName, Bank& bank, platform::Variant& nomer);

} // namespace exam
