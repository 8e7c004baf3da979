#pragma once
// A Russian noun after a count takes one of three forms: that of 1, 21, 101
// ("1 полный вопрос"), that of 2 to 4, 22 to 24 ("3 полных вопроса"), and
// that of the rest, 11 to 14 among them ("5 полных вопросов", "12 …").

#include <QString>

namespace platform {

// The count and the form of the noun that it takes.
inline QString countOf(qint64 n, const QString& one, const QString& few, const QString& many) {
    const qint64 last2 = (n < 0 ? -n : n) % 100;
    const qint64 last = last2 % 10;
    const QString& form = last2 >= 11 && last2 <= 14 ? many
                          : last == 1                ? one
                          : last >= 2 && last <= 4   ? few
                                                     : many;
    return QString::number(n) + u' ' + form;
}

} // namespace platform
