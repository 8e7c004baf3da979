// Lays each screen's rendered artwork at its place on a 1280 × 1024 client
// area, as the screens show it, and outlines every control of its control
// table over it: red for click areas, blue for labels, green for text boxes
// (filled as the boxes are), purple for pictures. Controls whose text the
// screen sets while it runs show a sample, or the program's own text where it
// is fixed; the others show their captions. For looking at the artwork, not
// for the program.

#include "app/layout.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <span>

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The file of a picture of the resources, in the pictures directory.
QString pictureFile(const QDir& in, const char* resource) {
    return in.filePath(QFileInfo(QString::fromUtf8(resource)).fileName());
}

QColor colourOf(platform::Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

void compose(const QDir& in, const QDir& out, const char* file, const ControlRow& artwork,
             std::span<const ControlRow* const> rows, const QHash<QString, QString>& samples) {
    QImage canvas(1280, 1024, QImage::Format_RGB32);
    canvas.fill(QColor(240, 240, 240));
    QPainter p(&canvas);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Back to front, as the screen stacks them.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const ControlRow& c = **it;
        if (&c == &artwork) {
            p.drawImage(artwork.place.pixels(), QImage(pictureFile(in, artwork.picture)));
            continue;
        }
        const QRect r = c.place.pixels();
        const QString name = QString::fromUtf8(c.name);
        const QString text = samples.value(name, QString::fromUtf8(c.caption));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(c.font.bold);
        font.setPixelSize(platform::pointsToPixels(c.font.points > 0 ? c.font.points : 12));
        p.setFont(font);
        QColor outline;
        switch (c.kind) {
        case ControlKind::ClickArea:
            outline = Qt::red;
            break;
        case ControlKind::Label:
            outline = Qt::blue;
            p.setPen(colourOf(c.colour));
            p.drawText(r, int(c.alignment) | Qt::TextWordWrap, text);
            break;
        case ControlKind::TextBox:
        case ControlKind::LineBox:
            outline = QColor(0, 150, 0);
            p.fillRect(r, colourOf(c.background.value_or(platform::Rgb{255, 255, 255})));
            p.setPen(colourOf(c.colour));
            p.drawText(r.adjusted(3, 3, -3, -3), int(c.alignment) | Qt::TextWordWrap, text);
            break;
        case ControlKind::Picture:
            outline = QColor(160, 0, 200);
            p.drawImage(r, QImage(pictureFile(in, c.picture)));
            break;
        }
        p.setPen(QPen(outline, 1));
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

    namespace f1 = layout::form1;
    namespace f2 = layout::form2;
    namespace f3 = layout::form3;
    namespace f4 = layout::form4;
    compose(in, out, "title.png", f1::Image3, f1::kControls, {});
    compose(in, out, "test.png", f2::Image2, f2::kControls,
            {{"Label1", " 1. Сколько будет дважды два? Выбери верный ответ."},
             {"Text2(0)", "Ответ 1"},
             {"Text2(1)", "Ответ 2"},
             {"Text2(2)", "Ответ 3"},
             {"Text2(3)", "Ответ 4"},
             {"Label2", QString::fromUtf8(f2::kRight)},
             {"Label3", " 42"},
             {"Text3", QString::fromUtf8(f2::kClosingPrompt)}});
    compose(in, out, "about.png", f3::Image6, f3::kControls,
            {{"Text1", "Эта программа предназначена для учащихся 5-6 классов."},
             {"Text2", "Инструкция для преподавателя:"}});
    compose(in, out, "results.png", f4::Image3, f4::kControls,
            {{"Label6", "Иванов Пётр"},
             {"Label7", "5А"},
             {"Text3", "21.12.2026 14:05:09"},
             {"Label5", " 86"},
             {"Label9", "16"}});
    return 0;
}
