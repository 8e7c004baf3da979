#include "fieldreader.h"

#include "codec.h"
#include "error.h"

#include <QStringDecoder>
#include <vector>

namespace platform {

namespace {

constexpr qint64 kChunk = 64 * 1024;

QString trimmed(const QString& s) {
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

bool hasNonAscii(const std::vector<QByteArray>& raw) {
    for (const QByteArray& f : raw)
        for (char c : f)
            if (static_cast<unsigned char>(c) >= 0x80)
                return true;
    return false;
}

bool validUtf8(const std::vector<QByteArray>& raw) {
    for (const QByteArray& f : raw) {
        QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString ignored = d.decode(f);
        if (d.hasError())
            return false;
    }
    return true;
}

} // namespace

FieldsRead readFields(QIODevice& device, int count, const QString& nameForErrors) {
    FieldsRead out;
    std::vector<QByteArray> raw;
    raw.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    QByteArray current;
    bool pendingCr = false;   // a CR was the last byte seen: an LF right after it is part of it
    bool atStart = true;      // for the byte-order mark
    bool bom = false;

    // An empty read short of the end is a read error.
    const auto readChunk = [&](qint64 max) {
        QByteArray bytes = device.read(max);
        if (bytes.isEmpty() && !device.atEnd())
            throw QuizError(QStringLiteral("Ошибка чтения файла «%1»: %2.")
                                .arg(nameForErrors, device.errorString()));
        return bytes;
    };

    while (static_cast<int>(raw.size()) < count && !out.fieldTooLong) {
        QByteArray chunk = readChunk(kChunk);
        if (chunk.isEmpty())
            break;
        qsizetype i = 0;
        if (atStart) {
            atStart = false;
            // The byte-order mark is looked for in the first three bytes,
            // however few a device hands out at a time.
            while (chunk.size() < 3) {
                const QByteArray more = readChunk(3 - chunk.size());
                if (more.isEmpty())
                    break;
                chunk += more;
            }
            if (chunk.startsWith("\xEF\xBB\xBF")) {
                bom = true;
                i = 3;
            }
        }
        for (; i < chunk.size() && static_cast<int>(raw.size()) < count; ++i) {
            const char c = chunk[i];
            if (pendingCr) {
                pendingCr = false;
                if (c == '\n')
                    continue;
            }
            if (c == ',' || c == '\n' || c == '\r') {
                raw.push_back(current);
                current.clear();
                pendingCr = c == '\r';
            } else {
                current.append(c);
                if (current.size() > kMaxFieldBytes) {
                    out.fieldTooLong = true;
                    break;
                }
            }
        }
    }
    // A last line without a line end ends its field at the end of the file.
    if (static_cast<int>(raw.size()) < count && !current.isEmpty() && !out.fieldTooLong)
        raw.push_back(current);

    out.utf8 = bom || (hasNonAscii(raw) && validUtf8(raw));
    out.fields.reserve(static_cast<qsizetype>(raw.size()));
    if (out.utf8) {
        for (const QByteArray& f : raw)
            out.fields << trimmed(QString::fromUtf8(f));
    } else {
        Windows1251Decoder decode;
        for (const QByteArray& f : raw)
            out.fields << trimmed(decode(f));
    }
    return out;
}

} // namespace platform
