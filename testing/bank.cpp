#include "bank.h"

#include "platform/error.h"
#include "platform/fieldreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing {

using platform::QuizError;
using platform::Variant;

namespace {

QString openFailure(const QString& fileName, const QFile& file) {
    const QFileInfo info(fileName);
    const QString dir = QDir::toNativeSeparators(info.absolutePath());
    QString reason;
    if (!info.exists())
        reason = QStringLiteral("файла нет в этом каталоге");
    else if (info.isDir())
        reason = QStringLiteral("это каталог, а не файл");
    else if (!info.isReadable())
        reason = QStringLiteral("нет прав на чтение файла");
    else
        reason = file.errorString();
    return QStringLiteral("Не удалось открыть файл с вопросами «%1» в каталоге «%2»: %3.\n"
                          "Файл с вопросами должен лежать в текущем каталоге программы.")
        .arg(info.fileName(), dir, reason);
}

} // namespace

void readBank(const QString& fileName, Bank& bank, Variant& nomer) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw QuizError(openFailure(fileName, file));

    const QString shown = QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath());
    const platform::FieldsRead read =
        platform::readFields(file, kQuestions * kFieldsPerQuestion, shown);
    file.close();

    const qsizetype complete = read.fields.size() / kFieldsPerQuestion;
    if (read.fieldTooLong)
        throw QuizError(QStringLiteral("Файл с вопросами «%1» повреждён: в вопросе %2 есть строка "
                                       "длиннее %3 байт.")
                            .arg(shown)
                            .arg(complete + 1)
                            .arg(platform::kMaxFieldBytes));
    if (read.fields.size() < kQuestions * kFieldsPerQuestion)
        throw QuizError(
            QStringLiteral("Файл с вопросами «%1» закончился раньше времени: в нём %2 полных "
                           "вопросов, а нужно не менее %3.\nКаждый вопрос занимает 7 строк: "
                           "вопрос, 4 ответа, номер правильного ответа, количество баллов.")
                .arg(shown)
                .arg(complete)
                .arg(kQuestions));

    qsizetype f = 0;
    for (nomer = Variant::integer(1); nomer.toDouble() <= kQuestions;
         nomer = nomer + Variant::integer(1)) {
        const int n = nomer.toIndex();
        bank.tekst(n) = Variant::fromField(read.fields[f++]);
        for (int a = 1; a <= 4; ++a)
            bank.otwet(n, a) = read.fields[f++];
        bank.prawilny(n) = Variant::fromField(read.fields[f++]);
        bank.bally(n) = Variant::fromField(read.fields[f++]);
    }
}

} // namespace testing
