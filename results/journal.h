#pragma once
// The results journal: one line per visit of the results screen, appended
// to "Res.txt" in the current directory. A teacher opens it in a text editor
// or a spreadsheet, so the name, class and moment are each followed by a TAB,
// and the score stands after "очки: " and one more blank:
//
//     Иванов Пётр<TAB>5А<TAB>21.12.2026 14:05:09<TAB>очки:  86<CR LF>
//
// Windows-1251 text; nothing is quoted, nothing comes before the line.

#include "platform/variant.h"

#include <QDateTime>
#include <QString>

namespace results {

inline constexpr char kJournalFile[] = "Res.txt";

// The line of one visit, without its line end. A control character typed or
// pasted into the name or class (a line break, a TAB) becomes a blank, so
// that it can neither split the line nor shift its columns.
QString journalLine(const platform::Variant& fio, const QString& klass, const QDateTime& data,
                    const platform::Variant& ochki);

// Appends the line of one visit to the journal. Raises QuizError, with the
// line in its message, when the journal cannot be written.
void appendJournalLine(const platform::Variant& fio, const QString& klass, const QDateTime& data,
                       const platform::Variant& ochki);

} // namespace results
