#include "emf.h"

#include "error.h"

#include <QtEndian>
#include <cstdlib>
#include <memory>

#include <emf2svg.h>

namespace platform {

namespace {

constexpr quint32 kEmrHeader = 1;
constexpr quint32 kEmrEof = 14;
constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr qsizetype kHeaderMinSize = 88;

// The callers check that four bytes are there.
quint32 word(const QByteArray& bytes, qsizetype at) {
    const QByteArrayView four = QByteArrayView(bytes).sliced(at, 4);
    return quint32(quint8(four[0])) | quint32(quint8(four[1])) << 8 |
           quint32(quint8(four[2])) << 16 | quint32(quint8(four[3])) << 24;
}

// libemf2svg trusts the record sizes it reads, so a damaged file is turned
// away here, before it can make the converter read past the end of the bytes.
QString structureFault(const QByteArray& emf) {
    if (emf.size() < kHeaderMinSize)
        return QStringLiteral("файл слишком короткий");
    if (word(emf, 0) != kEmrHeader || word(emf, 40) != kEmfSignature)
        return QStringLiteral("нет заголовка метафайла");
    if (word(emf, 48) > quint32(emf.size()))
        return QStringLiteral("файл обрезан");
    qsizetype at = 0;
    quint32 type = 0;
    while (at < emf.size()) {
        if (emf.size() - at < 8)
            return QStringLiteral("запись обрезана");
        type = word(emf, at);
        const quint32 size = word(emf, at + 4);
        if (size < 8 || size % 4 != 0 || size > quint32(emf.size() - at))
            return QStringLiteral("запись со смещением %1 имеет неверную длину").arg(at);
        at += size;
        if (type == kEmrEof)
            break;
    }
    if (type != kEmrEof)
        return QStringLiteral("нет записи конца метафайла");
    return {};
}

} // namespace

void checkEmf(const QByteArray& emf, const QString& name) {
    if (const QString fault = structureFault(emf); !fault.isEmpty())
        throw QuizError(QStringLiteral("Метафайл «%1» повреждён: %2.").arg(name, fault));
}

QByteArray emfToSvg(const QByteArray& emf, const QString& name) {
    checkEmf(emf, name);

    generatorOptions options{};
    options.nameSpace = nullptr;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = 0; // keep the metafile's own size
    options.imgHeight = 0;

    QByteArray input = emf; // the converter takes a non-const buffer
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &out, &outLength, &options);
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (!ok || !out || outLength == 0)
        throw QuizError(
            QStringLiteral("Метафайл «%1» не удалось преобразовать для показа.").arg(name));
    return QByteArray(out, qsizetype(outLength));
}

} // namespace platform
