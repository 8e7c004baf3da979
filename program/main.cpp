// Starting the program means showing the first screen; the frame does the rest.

#include "app/frame.h"
#include "program/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    app::prepareApplication();

    app::Frame frame;
    app::registerScreens(frame);
    frame.show(app::ScreenId::Form1);
    const int status = frame.ended() ? frame.exitCode() : QApplication::exec();
    frame.destroyAll();
    return status;
}
