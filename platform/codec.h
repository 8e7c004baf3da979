#pragma once
// The two text files are single-byte Windows-1251 text: the ASCII range as
// it is, and a fixed table for the bytes from 0x80 on.

#include <QByteArray>
#include <QString>

namespace platform {

// Encodes as Windows-1251; a character the code page cannot hold becomes "?".
QByteArray encodeWindows1251(const QString& text);
// Decodes Windows-1251 bytes; every byte is one character.
QString decodeWindows1251(const QByteArray& bytes);

} // namespace platform
