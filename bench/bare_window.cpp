// The least a Qt Widgets program can do: show one empty maximised window.
// The start-up measurement holds the quiz against it.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.showMaximized();
    return QApplication::exec();
}
