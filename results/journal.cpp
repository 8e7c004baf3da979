/*
 * Turns a pupil's record into one tab-separated line of text and appends it to the journal file.
 */
#include "journal.h"

#include "platform/appender.h"
#include "platform/datetext.h"

namespace results {

namespace {

constexpr QChar kItemSeparator = u'\t';
constexpr QChar kScoreSeparator = u' ';

// Swaps each control character for one blank, so a tab or line break inside a field cannot split
// the line.
QString withoutControls(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    return text;
}

} // namespace

// The score label already ends in a blank and the separator adds another: 13 gives "очки:  13".
QString journalLine(const platform::Variant& fio, const QString& klass, const QDateTime& data,
                    const platform::Variant& ochki) {
    return withoutControls(fio.toText()) + kItemSeparator + withoutControls(klass) +
           kItemSeparator + withoutControls(platform::dateText(data)) + kItemSeparator +
           QStringLiteral("очки: ") + kScoreSeparator + withoutControls(ochki.toText());
}

void appendJournalLine(const platform::Variant& fio, const QString& klass, const QDateTime& data,
                       const platform::Variant& ochki) {
    platform::appendLine(QString::fromLatin1(kJournalFile), journalLine(fio, klass, data, ochki));
}

} // namespace results
