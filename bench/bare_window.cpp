// The least a Qt Widgets program can do: show one empty maximised window.
// The start-up measurement holds the quiz against it.
//
// With the argument `label` the window holds one label as the title screen
// makes its own: its caption, place and colour, in the screens' font. That
// is what the first frame of the title screen cannot do without: loading a
// font and laying out text.

#include "app/layout.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "label") == 0) {
        const platform::ControlRow& row = layout::form1::Label1;
        auto* label = new QLabel(QString::fromUtf8(row.caption), &window);
        // Made as platform::screenFont makes it, not called: the program's
        // widget library would bring Qt Svg and more into this process.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(platform::pointsToPixels(row.font.points));
        font.setBold(row.font.bold);
        label->setFont(font);
        label->setGeometry(row.place.pixels());
        label->setAlignment(row.alignment);
        label->setWordWrap(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         QColor(row.colour.red, row.colour.green, row.colour.blue));
        label->setPalette(palette);
    }
    window.showMaximized();
    return QApplication::exec();
}
