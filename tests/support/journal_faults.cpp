/*
 * Supplies the table rows for journals that cannot be written and makes the matching obstacle on
 * disk; the "folder" value of a row is what a test passes on to plantJournalFault.
 */
#include "journal_faults.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace quiztest {

void addJournalFaultRows() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder named Res.txt") << true << "под этим именем лежит папка, а не файл";
    QTest::newRow("a link under the name, here to the full disk")
        << false
        << "под этим именем лежит символическая ссылка, а не файл (по ссылкам программа "
           "не пишет)";
}

bool plantJournalFault(bool folderFault, const QString& folder) {
    if (folderFault)
        return QDir(folder).mkdir("Res.txt");
    // /dev/full can be opened, but writes to it fail for lack of space, so following the link
    // would not lead to the reason the row expects.
    return QFile::link("/dev/full", QDir(folder).filePath("Res.txt"));
}

} // namespace quiztest
