#pragma once
// The teacher's two settings. Both live in the program's INI settings file
// (organisation and application "tolmik"): the user's own file first, the
// system-wide one as the fallback.
//
//   teacher/password  an Argon2 hash string of the password in lower case, as
//                     libsodium's crypto_pwhash_str or the argon2 command
//                     (`-e`) writes it; the password itself is never stored
//   teacher/phone     the contact telephone number that ends the teacher's
//                     instructions
//
// A setting that is missing or empty stands for its compiled-in default.

#include <QByteArray>
#include <QString>
#include <array>

namespace title {

// The three forms in which a password held as `held` (lower case) is taken:
// as held, all in upper case, and with only its first letter in upper case.
std::array<QString, 3> acceptedForms(const QString& held);

// Whether `hash` is an Argon2 hash string that a password can be checked against.
bool isPasswordHash(const QByteArray& hash);

// Whether `typed` opens the teacher's page: it must be one of the accepted
// forms of its own lower-case form, and that lower-case form must match
// `hash`. Nothing is trimmed. Raises a QuizError when `hash` is not a hash.
bool passwordAccepted(const QString& typed, const QByteArray& hash);

// The password hash of the settings, or the default one. Raises a QuizError
// that names the settings file when the setting is not a hash.
QByteArray teacherPasswordHash();

// The contact telephone number of the settings, or the default one.
QString teacherPhone();
QString defaultTeacherPhone();

} // namespace title
