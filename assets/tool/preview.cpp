// Lays each screen's rendered artwork at its place on a 1280 × 1024 client
// area, as the screens show it, and outlines every control over it: red for
// click areas, blue for labels, green for text boxes (filled as the boxes
// are), purple for pictures. For looking at the artwork, not for the program.

#include "app/layout.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

using platform::Twips;

enum class Kind { Click, Label, Box, Picture };

struct Control {
    const char* name;
    Twips place;
    Kind kind;
    const char* sample = "";
    const char* picture = "";
};

void compose(const QDir& in, const QDir& out, const char* file, const char* artwork,
             const Twips& at, std::initializer_list<Control> controls) {
    QImage canvas(1280, 1024, QImage::Format_RGB32);
    canvas.fill(QColor(240, 240, 240));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(at.pixels(), QImage(in.filePath(QString::fromLatin1(artwork))));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(16);
    p.setFont(font);
    for (const Control& c : controls) {
        const QRect r = c.place.pixels();
        QColor colour;
        switch (c.kind) {
        case Kind::Click:
            colour = Qt::red;
            break;
        case Kind::Label:
            colour = Qt::blue;
            p.setPen(QColor(128, 0, 0));
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       QString::fromUtf8(c.sample));
            break;
        case Kind::Box:
            colour = QColor(0, 150, 0);
            p.fillRect(r, QColor(224, 224, 224));
            p.setPen(QColor(0, 0, 128));
            p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(c.sample));
            break;
        case Kind::Picture:
            colour = QColor(160, 0, 200);
            if (*c.picture)
                p.drawImage(r, QImage(in.filePath(QString::fromLatin1(c.picture))));
            break;
        }
        p.setPen(QPen(colour, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    canvas.save(out.filePath(QString::fromLatin1(file)));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (app.arguments().size() != 3) {
        QTextStream(stderr)
            << "usage: quiz_artwork_preview <pictures directory> <output directory>\n";
        return 2;
    }
    const QDir in(app.arguments().at(1));
    QDir out(app.arguments().at(2));
    out.mkpath(QStringLiteral("."));
    {
        namespace f = layout::form1;
        compose(in, out, "title.png", "title.jpg", f::Image3,
                {{"Label1", f::Label1, Kind::Label, "Набери 86 очков!"},
                 {"Image4", f::Image4, Kind::Click},
                 {"Image2", f::Image2, Kind::Click},
                 {"Image1", f::Image1, Kind::Click}});
    }
    {
        namespace f = layout::form2;
        compose(
            in, out, "test.png", "test.jpg", f::Image2,
            {{"Label1", f::Label1, Kind::Label, "Сколько будет дважды два? Выбери верный ответ."},
             {"Text2(0)", f::Text2[0], Kind::Box, "Ответ 1"},
             {"Text2(1)", f::Text2[1], Kind::Box, "Ответ 2"},
             {"Text2(2)", f::Text2[2], Kind::Box, "Ответ 3"},
             {"Text2(3)", f::Text2[3], Kind::Box, "Ответ 4"},
             {"Image4", f::Image4, Kind::Picture, "", "right.jpg"},
             {"Label2", f::Label2, Kind::Label, "Верно!"},
             {"Label3", f::Label3, Kind::Label, "42"},
             {"Text3", f::Text3, Kind::Box, "Щёлкни ИТОГИ"},
             {"Image1", f::Image1, Kind::Click},
             {"Image3", f::Image3, Kind::Click}});
    }
    {
        namespace f = layout::form3;
        compose(in, out, "about.png", "about.jpg", f::Image6,
                {{"Text2", f::Text2, Kind::Box, "Для преподавателя"},
                 {"Text1", f::Text1, Kind::Box,
                  "Эта программа предназначена для учащихся 5-6 классов."},
                 {"Label1", f::Label1, Kind::Label, "Пароль"},
                 {"Image1", f::Image1, Kind::Click},
                 {"Image5", f::Image5, Kind::Click},
                 {"Image3", f::Image3, Kind::Picture, "", "about-bar.jpg"}});
    }
    {
        namespace f = layout::form4;
        compose(in, out, "results.png", "results.jpg", f::Image3,
                {{"Label1", f::Label1, Kind::Label, "ФИО: "},
                 {"Label6", f::Label6, Kind::Label, "Иванов Иван"},
                 {"Label2", f::Label2, Kind::Label, "Класс"},
                 {"Label7", f::Label7, Kind::Label, "5А"},
                 {"Label3", f::Label3, Kind::Label, "Дата"},
                 {"Text3", f::Text3, Kind::Box, "21.12.2025 10:15"},
                 {"Label8", f::Label8, Kind::Label, "Очки"},
                 {"Label5", f::Label5, Kind::Label, "86"},
                 {"Label4", f::Label4, Kind::Label, "Правильных ответов"},
                 {"Label9", f::Label9, Kind::Label, "16"},
                 {"Image4", f::Image4, Kind::Picture, "", "results-cat.jpg"},
                 {"Image2", f::Image2, Kind::Click},
                 {"Image1", f::Image1, Kind::Click}});
    }
    return 0;
}
