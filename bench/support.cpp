/*
 * Makes input of an exact byte count by repeating one encoded line and cutting the last copy
 * short, in memory for a bank, block by block on disk for a journal.
 */
#include "support.h"

#include "platform/codec.h"
#include "support/quiz_test.h"

#include <QFile>
#include <stdexcept>

namespace quizbench {

namespace {

// The line must not be empty, or the loop would never end.
QByteArray repeatedTo(const QByteArray& line, qint64 size) {
    QByteArray out;
    out.reserve(size);
    while (out.size() + line.size() <= size)
        out += line;
    out += line.left(size - out.size());
    return out;
}

} // namespace

QByteArray bankOfSize(qint64 size) {
    QByteArray bank = quiztest::bankBytes(16);
    if (bank.size() > size)
        throw std::invalid_argument("a bank of 16 questions does not fit");
    const QByteArray filler = platform::encodeWindows1251(
        QStringLiteral("Ещё один вопрос, который никто не прочтёт\r\n"));
    bank += repeatedTo(filler, size - bank.size());
    return bank;
}

void writeJournal(const QString& path, qint64 size) {
    const QByteArray line = platform::encodeWindows1251(
        QStringLiteral("Иванов Пётр\t5А\t21.12.2026 14:05:09\tочки:  86\r\n"));
    // Whole lines only, so that consecutive blocks join cleanly: at 46 bytes a line, 65536 - 32 =
    // 65504 bytes.
    const QByteArray block = repeatedTo(line, 64 * kKiB - (64 * kKiB) % line.size());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write the journal");
    qint64 left = size;
    while (left > 0) {
        // The last write may stop mid-line: 1 MiB is 16 blocks and 512 bytes.
        const qint64 n = std::min<qint64>(left, block.size());
        if (f.write(block.constData(), n) != n)
            throw std::runtime_error("cannot write the journal");
        left -= n;
    }
}

} // namespace quizbench
