#pragma once
// Appending one line of Windows-1251 text to a file that other copies of the
// program, also on other computers sharing the folder, may append to at the
// same moment. The line reaches the file whole, at its end, and survives a
// power cut once the call has returned; or the call raises a QuizError and
// the file is left as it was, a file the call made being removed again.
// Nothing is written before the line: a last line without a line end is
// continued. A symbolic link under the name is refused, never followed.

#include <QString>
#include <chrono>

namespace platform {

// How long an append waits for its turn at the file: long enough for a
// whole school of copies of the program queued on a busy file server, and
// still an end when another program hangs with the file locked.
inline constexpr std::chrono::milliseconds kAppendLockWait{30000};

// Appends `line` and CR LF to the file by name (relative to the current
// directory), creating the file when it is missing, with the mode that the
// umask leaves of read and write for all. The line must hold no
// line break of its own. On failure the message names the file with its
// directory, the reason, and the line, so that what was to be written can
// still be copied by hand.
void appendLine(const QString& fileName, const QString& line,
                std::chrono::milliseconds lockWait = kAppendLockWait);

} // namespace platform
