// Starting the program means showing the first screen; the frame does the rest.

#include "app/frame.h"
#include "program/program.h"

#include <QApplication>
#include <malloc.h>

int main(int argc, char** argv) {
    // Each screen's pictures take megabytes, and they are let go at every
    // hand-over: in blocks of their own, their memory goes back to the
    // system at once instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The few threads that fill the font database, decode the first picture
    // ahead and share Qt's painting keep to the one heap: a heap of their
    // own each would keep memory of its own.
    mallopt(M_ARENA_MAX, 1);

    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::jthread fonts = app::warmFontDatabase();
    app::prefetchFirstScreen();

    app::prepareApplication();

    app::Frame frame;
    app::registerScreens(frame);
    frame.show(app::ScreenId::Form1);
    const int status = frame.ended() ? frame.exitCode() : QApplication::exec();
    frame.destroyAll();
    return status;
}
