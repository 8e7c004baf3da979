#pragma once
// The text form of a moment, as the results screen shows it and the journal
// keeps it: the regional short date, a blank, then the time of day with its
// seconds (ru_RU: "21.12.2026 14:05:09"). The seconds tell apart two visits
// in the same minute. The time of day is written also at midnight.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

// In the system's regional settings.
QString dateText(const QDateTime& moment);
// In the given locale's settings.
QString dateText(const QDateTime& moment, const QLocale& locale);

// A locale's time of day with seconds: its long time format without the time
// zone ("HH:mm:ss t" becomes "HH:mm:ss", "h:mm:ss AP t" becomes "h:mm:ss AP").
QString timeWithSecondsFormat(const QLocale& locale);

} // namespace platform
