#pragma once
// The journals that cannot be written, one row each for a test's table, and
// how each is planted in a folder.

#include <QString>

namespace quiztest {

// Adds the columns "folder" (bool: a folder named Res.txt; otherwise a link
// under that name to the full disk, which the program must not follow) and
// "reason" (the words the error message gives for it), and a row for each.
void addJournalFaultRows();

// Puts the fault of a row in the place of Res.txt in `folder`; false if it
// could not be made.
bool plantJournalFault(bool folderFault, const QString& folder);

} // namespace quiztest
