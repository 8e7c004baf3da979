#include "datetext.h"

namespace platform {

QString timeWithSecondsFormat(const QLocale& locale) {
    const QString full = locale.timeFormat(QLocale::LongFormat);
    QString out;
    out.reserve(full.size());
    for (qsizetype i = 0; i < full.size(); ++i) {
        const QChar c = full[i];
        if (c == u'\'') {
            // A quoted literal is copied whole; it may hold a "t" of its own.
            const qsizetype end = full.indexOf(u'\'', i + 1);
            const qsizetype last = end < 0 ? full.size() - 1 : end;
            out += QStringView(full).mid(i, last - i + 1);
            i = last;
        } else if (c != u't') { // "t", "tt"...: the time zone
            out += c;
        }
    }
    // Brackets that held only the zone ("H:mm:ss (t)"), and the blanks around it.
    out.remove(QStringLiteral("()"));
    return out.simplified();
}

QString dateText(const QDateTime& moment, const QLocale& locale) {
    if (!moment.isValid())
        return QString();
    return locale.toString(moment.date(), QLocale::ShortFormat) + u' ' +
           locale.toString(moment.time(), timeWithSecondsFormat(locale));
}

QString dateText(const QDateTime& moment) {
    return dateText(moment, QLocale::system());
}

} // namespace platform
