/*
 * Turns the question file into the tables of a Bank. readBank drives the work: openBank gives it
 * an open QFile, platform::readFields splits the content into fields, and checkPoints looks over
 * the tables once they are filled. The checks on the fields must come before the filling loop,
 * which relies on their number. Failures found here leave as a QuizError with a Russian message.
 */
#include "bank.h"

#include "platform/error.h"
#include "platform/fieldreader.h"
#include "platform/plural.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace exam {

using platform::QuizError;
using platform::Variant;

namespace {

// Never returns, so its callers need no return after it. absolutePath resolves a relative name
// against the current directory and so shows where the file was looked for.
[[noreturn]] void openFailure(const QString& fileName, const QString& reason) {
    const QFileInfo info(fileName);
    throw QuizError(
        QStringLiteral("Не удалось открыть файл с вопросами «%1» в каталоге «%2»: %3.\n"
                       "Файл с вопросами должен лежать в текущем каталоге программы.")
            .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), reason));
}

// Opens the bank for reading, or raises a QuizError that says why not. Only
// a regular file is a bank: the name is opened without blocking, so that a
// pipe under it is refused at once instead of waiting for a writer forever.
void openBank(QFile& file, const QString& fileName) {
    const QByteArray path = QFile::encodeName(fileName);
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Kept at once, since later calls may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            openFailure(fileName, QStringLiteral("файла нет в этом каталоге"));
        if (error == EACCES || error == EPERM)
            openFailure(fileName, QStringLiteral("нет прав на чтение файла"));
        openFailure(fileName, QString::fromLocal8Bit(std::strerror(error)));
    }
    // Zeroed so that S_ISDIR below reads a defined mode, 0, even when fstat fails.
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
    // O_NONBLOCK served only the opening and is cleared before the QFile takes over. On success
    // AutoCloseHandle makes the QFile the owner of fd; on failure fd is closed here, before
    // openFailure throws.
    if (!regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // A directory can be opened read-only, so it gets this far and needs its own message.
        if (S_ISDIR(st.st_mode))
            openFailure(fileName, QStringLiteral("это каталог, а не файл"));
        openFailure(fileName, regular
                                  ? file.errorString()
                                  : QStringLiteral("это не обычный файл, а канал или устройство"));
    }
}

// Points that are no number would stop the test at the first right answer
// to their question, with the pupil's answers lost: they are found here,
// before the first question.
void checkPoints(const Bank& bank, const platform::FieldsRead& read, const QString& shown) {
    for (int n = 1; n <= kQuestions; ++n) {
        const Variant& points = bank.bally(n);
        if (points.isNumeric())
            continue;
        // The seventh field of question n, counted from 0: for question 3 it is 3 × 7 - 1 = 20.
        const int line = read.lines[n * kFieldsPerQuestion - 1];
        throw QuizError(
            QStringLiteral("В файле с вопросами «%1» у вопроса %2 («%3») количество баллов "
                           "в строке %4 записано как «%5», а должно быть числом.\nИсправьте эту "
                           "строку: в ней должно стоять только число баллов за вопрос.")
                .arg(shown)
                .arg(n)
                .arg(bank.tekst(n).toText())
                .arg(line)
                .arg(points.toText()));
    }
}

} // namespace

void readBank(const QString& fileName, Bank& bank, Variant& nomer) {
    QFile file;
    openBank(file, fileName);

    const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const platform::FieldsRead read =
        platform::readFields(file, kQuestions * kFieldsPerQuestion, shown);
    file.close();

    // Whole division drops a question cut short: 40 fields make 5 complete questions, and the
    // broken one is number 6.
    const qsizetype complete = read.fields.size() / kFieldsPerQuestion;
    if (read.fieldTooLong)
        throw QuizError(QStringLiteral("Файл с вопросами «%1» повреждён: в вопросе %2 есть строка "
                                       "длиннее %3 байт.")
                            .arg(shown)
                            .arg(complete + 1)
                            .arg(platform::kMaxFieldBytes));
    // At least 16 × 7 = 112 fields are needed; 111 count as 15 complete questions and are refused.
    if (read.fields.size() < kQuestions * kFieldsPerQuestion)
        throw QuizError(
            QStringLiteral("Файл с вопросами «%1» закончился раньше времени: в нём %2, а нужно "
                           "не менее %3.\nКаждый вопрос занимает %4: "
                           "вопрос, 4 ответа, номер правильного ответа, количество баллов.")
                .arg(shown, platform::countOf(complete, QStringLiteral("полный вопрос"),
                                              QStringLiteral("полных вопроса"),
                                              QStringLiteral("полных вопросов")))
                .arg(kQuestions)
                .arg(platform::countOf(kFieldsPerQuestion, QStringLiteral("строку"),
                                       QStringLiteral("строки"), QStringLiteral("строк"))));

    // Runs on across the questions, seven fields a pass, so the statements in the loop must keep
    // the order of the fields in the file. Question 2 starts at index 7.
    qsizetype f = 0;
    // The counter belongs to the caller and stands at 17 after the loop; Form2::load sets it back
    // to 1.
    for (nomer = Variant::integer(1); nomer.toDouble() <= kQuestions;
         nomer = nomer + Variant::integer(1)) {
        const int n = nomer.toIndex();
        bank.tekst(n) = Variant::fromField(read.fields[f++]);
        for (int a = 1; a <= 4; ++a)
            bank.otwet(n, a) = read.fields[f++];
        bank.prawilny(n) = Variant::fromField(read.fields[f++]);
        bank.bally(n) = Variant::fromField(read.fields[f++]);
    }
    checkPoints(bank, read, shown);
}

} // namespace exam
