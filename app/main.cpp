// Starting the program means showing the first screen; the frame does the rest.

#include "app/frame.h"
#include "results/form4.h"
#include "testing/form2.h"
#include "title/form1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    app::Frame frame;
    frame.registerScreen(app::ScreenId::Form1, [](app::Frame& f) { return new title::Form1(f); });
    frame.registerScreen(app::ScreenId::Form2, [](app::Frame& f) { return new testing::Form2(f); });
    frame.registerScreen(app::ScreenId::Form4, [](app::Frame& f) { return new results::Form4(f); });

    frame.show(app::ScreenId::Form2);
    const int status = frame.ended() ? frame.exitCode() : QApplication::exec();
    frame.destroyAll();
    return status;
}
