// Starting the program means showing the first screen; the frame does the rest.

#include "app/frame.h"
#include "app/program.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    // The pupils read Russian: the dialogs' own buttons say "Да", "Нет", "Отмена".
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    app::Frame frame;
    app::registerScreens(frame);
    frame.show(app::ScreenId::Form1);
    const int status = frame.ended() ? frame.exitCode() : QApplication::exec();
    frame.destroyAll();
    return status;
}
