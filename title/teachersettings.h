#pragma once
// The teacher's two settings. Both live in the program's INI settings files
// (organisation and application "tolmik"), read in the order QSettings reads
// them: the user's own file first, then the system-wide ones.
//
//   teacher/password  an Argon2 hash string of the password in lower case, as
//                     libsodium's crypto_pwhash_str or the argon2 command
//                     (`-e`) writes it; the password itself is never stored
//   teacher/phone     the contact telephone number that ends the teacher's
//                     instructions
//
// A setting that no file holds, or that is empty in the first file holding
// it, stands for its compiled-in default. A file that is there but cannot be
// read as settings is never taken for a missing one: it makes the settings
// broken, and the teacher's page stays locked rather than fall back to the
// published default password.

#include <QByteArray>
#include <QString>
#include <array>

namespace title {

// The three forms in which a password held as `held` (lower case) is taken:
// as held, all in upper case, and with only its first letter in upper case.
std::array<QString, 3> acceptedForms(const QString& held);

enum class HashCheck {
    Usable,
    NotAHash,
    // A memory cost above 1 GiB or a time cost above 16 passes: a check would
    // take gigabytes or freeze the screen at every try.
    TooCostly,
};

// Whether `hash` is an Argon2 hash string that a password can be checked
// against at a bearable cost.
HashCheck checkPasswordHash(const QByteArray& hash);

// Whether `typed` opens the teacher's page: it must be one of the accepted
// forms of its own lower-case form, and that lower-case form must match
// `hash`. Nothing is trimmed. Raises a QuizError unless `hash` is usable.
bool passwordAccepted(const QString& typed, const QByteArray& hash);

struct TeacherSettings {
    QByteArray passwordHash; // usable by passwordAccepted() when there is no fault
    QString phone;
    // Empty when both settings could be read. Otherwise what is wrong, in
    // Russian: the file, the setting (never its value) and what to do.
    QString fault;
};

// Reads both settings afresh from the files.
TeacherSettings readTeacherSettings();

QString defaultTeacherPhone();

} // namespace title
