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

char16_t unit(char c) {
    return static_cast<unsigned char>(c);
}
char16_t unit(QChar c) {
    return c.unicode();
}

// Cuts a stream of code units into fields: bytes for the single-byte and
// UTF-8 text, where a comma, CR or LF byte is always that character, and
// decoded characters for UTF-16, where such a byte may be half of another.
template <class Text> class Splitter {
public:
    Splitter(int count, qsizetype maxUnits)
        : count_(count)
        , maxUnits_(maxUnits) {
        fields.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    }

    bool done() const { return static_cast<int>(fields.size()) >= count_ || tooLong; }

    void feed(const Text& units) {
        for (qsizetype i = 0; i < units.size() && !done(); ++i) {
            const char16_t c = unit(units[i]);
            if (pendingCr_) {
                pendingCr_ = false;
                if (c == u'\n')
                    continue; // the LF of a CR LF
            }
            if (c == u',' || c == u'\n' || c == u'\r') {
                fields.push_back(current_);
                lines.append(line_);
                current_.clear();
                if (c != u',')
                    ++line_;
                pendingCr_ = c == u'\r';
            } else {
                current_.append(units[i]);
                tooLong = current_.size() > maxUnits_;
            }
        }
    }

    // A last line without a line end ends its field at the end of the file.
    void finish() {
        if (!done() && !current_.isEmpty()) {
            fields.push_back(current_);
            lines.append(line_);
        }
    }

    std::vector<Text> fields;
    QList<int> lines;
    bool tooLong = false;

private:
    int count_;
    qsizetype maxUnits_;
    Text current_;
    int line_ = 1;
    bool pendingCr_ = false; // a CR was the last unit seen: an LF right after it is part of it
};

// Splits the first bytes, then chunk after chunk as far as the fields go.
template <class Text, class Read, class Decode>
Splitter<Text> splitFields(int count, qsizetype maxUnits, const QByteArray& first, Read read,
                           Decode decode) {
    Splitter<Text> split(count, maxUnits);
    split.feed(decode(first));
    while (!split.done()) {
        const QByteArray chunk = read();
        if (chunk.isEmpty())
            break;
        split.feed(decode(chunk));
    }
    split.finish();
    return split;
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
    // An empty read short of the end is a read error.
    const auto readChunk = [&](qint64 max) {
        QByteArray bytes = device.read(max);
        if (bytes.isEmpty() && !device.atEnd())
            throw QuizError(QStringLiteral("Ошибка чтения файла «%1»: %2.")
                                .arg(nameForErrors, device.errorString()));
        return bytes;
    };

    // The byte-order mark is looked for in the first three bytes, however
    // few a device hands out at a time.
    QByteArray first = readChunk(kChunk);
    while (!first.isEmpty() && first.size() < 3) {
        const QByteArray more = readChunk(3 - first.size());
        if (more.isEmpty())
            break;
        first += more;
    }

    const auto next = [&] { return readChunk(kChunk); };
    FieldsRead out;
    if (first.startsWith("\xFF\xFE") || first.startsWith("\xFE\xFF")) {
        out.encoding = first.startsWith("\xFF\xFE") ? Encoding::Utf16LE : Encoding::Utf16BE;
        QStringDecoder decoder(out.encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                 : QStringDecoder::Utf16BE);
        const auto split =
            splitFields<QString>(count, kMaxFieldBytes / 2, first.mid(2), next,
                                 [&](const QByteArray& b) -> QString { return decoder(b); });
        for (const QString& f : split.fields)
            out.fields << trimmed(f);
        out.lines = split.lines;
        out.fieldTooLong = split.tooLong;
        return out;
    }

    const bool bom = first.startsWith("\xEF\xBB\xBF");
    const auto split = splitFields<QByteArray>(count, kMaxFieldBytes, first.mid(bom ? 3 : 0), next,
                                               [](const QByteArray& b) { return b; });
    out.encoding = bom || (hasNonAscii(split.fields) && validUtf8(split.fields))
                       ? Encoding::Utf8
                       : Encoding::Windows1251;
    out.fields.reserve(static_cast<qsizetype>(split.fields.size()));
    if (out.encoding == Encoding::Utf8) {
        for (const QByteArray& f : split.fields)
            out.fields << trimmed(QString::fromUtf8(f));
    } else {
        for (const QByteArray& f : split.fields)
            out.fields << trimmed(decodeWindows1251(f));
    }
    out.lines = split.lines;
    out.fieldTooLong = split.tooLong;
    return out;
}

} // namespace platform
