// Any bytes at all as a question bank. A teacher's file may be anything an
// editor or a broken disk can produce; the reader must neither crash, hang,
// nor step out of its tables, and must come to the same fields whichever way
// the bytes arrive:
//  - all at once, from memory;
//  - a few bytes at a time, as from a pipe, so that every place where a read
//    ends (between a CR and its LF, inside a UTF-8 character) is crossed;
//  - through the bank itself, from a file.
// A bank with 112 fields must fill the tables with them; one with fewer, with
// an overlong field or with points that are no number, must be refused with
// the program's own error.

#include "platform/error.h"
#include "platform/fieldreader.h"
#include "support/trickle.h"
#include "testing/bank.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kFields = exam::kQuestions * exam::kFieldsPerQuestion;

[[noreturn]] void finding(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "fuzz_bank: %s %s\n", what, qPrintable(detail));
    std::abort();
}

platform::FieldsRead readAll(QIODevice& device) {
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        finding("cannot open the device");
    return platform::readFields(device, kFields, QStringLiteral("fuzz"));
}

void checkFields(const platform::FieldsRead& read) {
    if (read.fields.size() > kFields)
        finding("more fields than asked for");
    for (const QString& f : read.fields) {
        if (f.contains(u',') || f.contains(u'\r') || f.contains(u'\n'))
            finding("a separator inside a field:", f);
        if (!f.isEmpty() &&
            (f.front() == u' ' || f.front() == u'\t' || f.back() == u' ' || f.back() == u'\t'))
            finding("a field not trimmed:", f);
        if (f.size() > platform::kMaxFieldBytes)
            finding("a field longer than the limit");
    }
}

bool same(const platform::FieldsRead& a, const platform::FieldsRead& b) {
    return a.fields == b.fields && a.lines == b.lines && a.encoding == b.encoding &&
           a.fieldTooLong == b.fieldTooLong;
}

// The same value: of the same kind, with the same text. A number read from a
// field can be one that equals nothing, not even itself.
bool sameValue(const platform::Variant& a, const platform::Variant& b) {
    return a.kind() == b.kind() && a.toText() == b.toText();
}

const QString& bankPath() {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(exam::kBankFile);
    return path;
}

void checkBank(const QByteArray& bytes, const platform::FieldsRead& read) {
    {
        QFile f(bankPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            finding("cannot write the bank file");
    }
    // Points that are no number are refused before the first question.
    bool complete = read.fields.size() == kFields && !read.fieldTooLong;
    for (qsizetype at = exam::kFieldsPerQuestion - 1; complete && at < kFields;
         at += exam::kFieldsPerQuestion)
        complete = platform::Variant::fromField(read.fields[at]).isNumeric();
    exam::Bank bank;
    platform::Variant nomer;
    try {
        exam::readBank(bankPath(), bank, nomer);
    } catch (const platform::QuizError& e) {
        if (complete)
            finding("a complete bank refused:", e.message());
        return;
    }
    if (!complete)
        finding("an incomplete bank accepted");
    qsizetype f = 0;
    for (int n = 1; n <= exam::kQuestions; ++n) {
        if (!sameValue(bank.tekst(n), platform::Variant::fromField(read.fields[f++])))
            finding("a question text differs");
        for (int a = 1; a <= 4; ++a)
            if (bank.otwet(n, a) != read.fields[f++])
                finding("an answer differs");
        if (!sameValue(bank.prawilny(n), platform::Variant::fromField(read.fields[f++])) ||
            !sameValue(bank.bally(n), platform::Variant::fromField(read.fields[f++])))
            finding("a right answer or points differ");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QBuffer buffer;
    buffer.setData(bytes);
    const platform::FieldsRead whole = readAll(buffer);
    checkFields(whole);

    // The size picks the read length, so that a mutation moves the places
    // where the reads end: a short input goes a few bytes a read, a longer
    // one in some eight reads, as each read costs the reader a buffer of its
    // full chunk.
    const auto n = static_cast<qint64>(size);
    quiztest::Trickle trickle(bytes, std::max<qint64>(1 + n % 16, n / 8));
    if (!same(whole, readAll(trickle)))
        finding("the fields depend on how the bytes arrive");

    checkBank(bytes, whole);
    return 0;
}
