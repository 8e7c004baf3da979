#include "program.h"

#include "app/frame.h"
#include "app/layout.h"
#include "platform/qtdialogs.h"
#include "platform/widgets.h"
#include "results/form4.h"
#include "testing/form2.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QApplication>
#include <QFontMetrics>
#include <QIcon>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

namespace app {

void registerScreens(Frame& frame) {
    frame.registerScreen(ScreenId::Form1, [](Frame& f) { return new title::Form1(f); });
    frame.registerScreen(ScreenId::Form2, [](Frame& f) { return new exam::Form2(f); });
    frame.registerScreen(ScreenId::Form3, [](Frame& f) { return new title::Form3(f); });
    frame.registerScreen(ScreenId::Form4, [](Frame& f) { return new results::Form4(f); });
}

void prepareApplication() {
    platform::setDialogs(std::make_unique<platform::QtDialogs>());

    // The pupils read Russian: the dialogs' own buttons say "Да", "Нет", "Отмена".
    static QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // Tooltips in the screens' font, as the dialogs are: one font file for all.
    QToolTip::setFont(platform::screenFont({.points = 9}));

    QIcon icon;
    for (int size : {48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/tolmik-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

void prefetchFirstScreen() {
    platform::prefetchImage(QString::fromUtf8(layout::form1::Image3.picture));
}

std::jthread warmFontDatabase() {
    return std::jthread([] {
        // The caption of the title screen, in its font: what its first paint
        // looks up and loads.
        const QFontMetrics metrics(platform::screenFont({.family = "Tahoma", .points = 14.25}));
        metrics.horizontalAdvance(QStringLiteral("Набери 86 очков!"));
    });
}

} // namespace app
