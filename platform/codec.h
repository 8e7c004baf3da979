#pragma once
// The two text files are single-byte Windows-1251 text.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace platform {

// Encodes as Windows-1251; a character the code page cannot hold becomes "?".
QByteArray encodeWindows1251(const QString& text);
// Decodes Windows-1251 bytes.
QString decodeWindows1251(const QByteArray& bytes);

// Decodes many pieces of Windows-1251 text with one converter: opening the
// converter costs more than decoding a field.
class Windows1251Decoder {
public:
    Windows1251Decoder();
    QString operator()(const QByteArray& bytes);

private:
    QStringDecoder decoder_;
};

} // namespace platform
