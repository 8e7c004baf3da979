#include "codec.h"

#include "error.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {
const char kCodec[] = "windows-1251";

[[noreturn]] void missingCodec() {
    throw QuizError(QStringLiteral("В этой сборке Qt нет кодировки Windows-1251 (нужна поддержка ICU)."));
}
} // namespace

QByteArray encodeWindows1251(const QString& text) {
    // Stateless: an unpaired surrogate must not wait for its other half.
    QStringEncoder encoder(kCodec, QStringEncoder::Flag::Stateless);
    if (!encoder.isValid())
        missingCodec();
    QByteArray out;
    out.reserve(text.size());
    // Character by character, so that an unmappable one becomes "?" and never
    // the control byte the encoder puts in its place.
    for (qsizetype i = 0; i < text.size();) {
        // A character beyond the BMP is a surrogate pair; an unpaired
        // surrogate is one unit of its own.
        const qsizetype n =
            (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2
                                                                                                : 1;
        const QStringView ch = QStringView(text).mid(i, n);
        const QByteArray bytes = encoder.encode(ch);
        const bool substituted = bytes.size() != 1 || (bytes[0] == '\x1a' && ch[0] != u'\x1a');
        out += substituted ? QByteArray("?") : bytes;
        i += n;
    }
    return out;
}

Windows1251Decoder::Windows1251Decoder() : decoder_(kCodec, QStringDecoder::Flag::Stateless) {
    if (!decoder_.isValid())
        missingCodec();
}

QString Windows1251Decoder::operator()(const QByteArray& bytes) { return decoder_.decode(bytes); }

QString decodeWindows1251(const QByteArray& bytes) { return Windows1251Decoder()(bytes); }

} // namespace platform
