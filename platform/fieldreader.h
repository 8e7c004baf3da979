#pragma once
// Field-by-field input of a teacher's text file. A field ends at a comma or at
// a line end (CR LF, LF or a lone CR); each separator ends one field, so an
// empty line is an empty field. Blanks and tabs around a field are trimmed
// and double quotes are ordinary characters.
//
// The file is read in chunks and only as far as the fields asked for: what
// follows them is never loaded.
//
// Text is Windows-1251, unless the file begins with a byte-order mark (UTF-8,
// or UTF-16 as a Windows editor saves "Unicode") or the bytes read are valid
// UTF-8 with non-ASCII characters in them: editors on Linux save UTF-8, and a
// teacher would otherwise see garbage.

#include <QIODevice>
#include <QList>
#include <QStringList>

namespace platform {

// The longest field accepted, in bytes; a longer one is no question text but
// a damaged file, and reading it whole could exhaust memory.
inline constexpr qsizetype kMaxFieldBytes = 1 << 20;

enum class Encoding { Windows1251, Utf8, Utf16LE, Utf16BE };

struct FieldsRead {
    QStringList fields;                        // at most the count asked for; fewer at end of file
    QList<int> lines;                          // the line of the file each field stands on, from 1
    Encoding encoding = Encoding::Windows1251; // the encoding that was detected
    bool fieldTooLong = false;                 // reading stopped at a field over kMaxFieldBytes
};

// Reads up to `count` fields from the device's current position. Raises a
// QuizError when the device reports a read error.
FieldsRead readFields(QIODevice& device, int count, const QString& nameForErrors);

} // namespace platform
