/*
 * Prepares the pupil record in Модуль1 for a test: registerPupil fills in name and class through
 * dialogs, and resetScores clears what an earlier test left.
 */
#include "registration.h"

#include "modul1.h"
#include "platform/dialogs.h"

namespace exam {

using platform::Variant;

void registerPupil(Registration& r) {
    const QString crlf = QStringLiteral("\r\n");
    // Each round asks for both entries again and overwrites the record, so after a No nothing of
    // the earlier round remains. An answer other than No ends the loop.
    do {
        Модуль1::fio = Variant::text(platform::dialogs().inputBox(
            QStringLiteral("Введите фамилию и имя"), QStringLiteral("Регистрация")));
        Модуль1::klass = platform::dialogs().inputBox(QStringLiteral("Введите класс"),
                                                      QStringLiteral("Регистрация"));
        r.soobshenie = Variant::text(QStringLiteral("ФИО: ") + Модуль1::fio.toText() + crlf);
        r.soobshenie = Variant::text(r.soobshenie.toText() + QStringLiteral("Класс: ") +
                                     Модуль1::klass + crlf);
        r.knopka = static_cast<std::uint8_t>(platform::dialogs().msgBox(
            r.soobshenie.toText() + QStringLiteral("Данные введены правильно?"),
            platform::kQuestionIcon + platform::kYesNo, QStringLiteral("Внимание!")));
    } while (r.knopka == platform::kNo);
}

void resetScores() {
    Модуль1::ochki = Variant::integer(0);
    Модуль1::werno = 0;
}

} // namespace exam
