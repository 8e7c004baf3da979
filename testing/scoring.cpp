/*
 * Adds the points of a right answer to the score, once they have proved to be a number.
 */
#include "scoring.h"

#include "bank.h"
#include "platform/error.h"

namespace testing {

platform::Variant addPoints(const platform::Variant& ochki, const platform::Variant& points,
                            int question, const platform::Variant& questionText) {
    if (!points.isNumeric())
        throw platform::QuizError(
            QStringLiteral("В файле с вопросами «%1» у вопроса %2 («%3») количество баллов "
                           "записано как «%4», а должно быть числом.\nИсправьте седьмую строку "
                           "этого вопроса.")
                .arg(kBankFile)
                .arg(question)
                .arg(questionText.toText(), points.toText()));
    // The sum is a new value and ochki stays as it was, so the caller must store the result.
    return ochki + points;
}

} // namespace testing
