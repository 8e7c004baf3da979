/*
 * Paints the 1205 × 824 picture shown at the `Image3` place of form1, from back to front: sky,
 * meadow, words, owl, buttons and frame. The meadow's edge, the label's oval and the buttons are
 * derived from the layout table, while the clouds, words and owl stand at fixed picture pixels.
 * Each step sets the painter's pen and brush for itself where it draws directly, since they stay
 * in force until replaced.
 */
#include "pictures.h"

#include "app/layout.h"
#include "owl.h"
#include "paint.h"

#include <QLinearGradient>

namespace artwork {

QImage titleArtwork() {
    namespace f = layout::form1;
    const QSize size(1205, 824);
    const Placement at(f::Image3.place, size);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Sky, lighter towards the meadow.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(126, 200, 250));
    sky.setColorAt(0.55, QColor(206, 236, 255));
    sky.setColorAt(1.0, QColor(236, 248, 255));
    // Covers the whole image, whose pixels are uninitialised until here.
    p.fillRect(img.rect(), sky);
    glow(p, QPointF(930, 250), 360, 300, QColor(255, 255, 230, 150));

    cloud(p, QRectF(620, 70, 150, 70));
    cloud(p, QRectF(470, 380, 190, 80));
    cloud(p, QRectF(60, 360, 170, 70));
    cloud(p, QRectF(1010, 520, 150, 64));

    // The meadow along the bottom, below the buttons.
    const double meadowTop = at.grown(f::Image2.place, 16).bottom();
    QPainterPath meadow;
    meadow.moveTo(0, meadowTop + 20);
    meadow.cubicTo(300, meadowTop - 4, 520, meadowTop + 30, 800, meadowTop + 8);
    // The meadow climbs to its highest point, 60 above `meadowTop`, at the right edge; the grass
    // gradient starts at that same height.
    meadow.cubicTo(950, meadowTop - 6, 1100, meadowTop - 40, size.width(), meadowTop - 60);
    meadow.lineTo(size.width(), size.height());
    meadow.lineTo(0, size.height());
    meadow.closeSubpath();
    QLinearGradient grass(0, meadowTop - 60, 0, size.height());
    grass.setColorAt(0, QColor(150, 220, 110));
    grass.setColorAt(1, QColor(80, 170, 70));
    p.setPen(QPen(QColor(70, 150, 60), 3));
    p.setBrush(grass);
    p.drawPath(meadow);
    // The remainders break up the even spacing of 103 and alternate two rows. For i = 4 the daisy
    // stands at x = 70 + 412 + 17 = 499 and y = `meadowTop` + 58, with radius 13. The last one, at
    // x = 1117, still clears the frame.
    for (int i = 0; i < 11; ++i) {
        const double x = 70 + i * 103 + (i % 3) * 17;
        const double y = meadowTop + 58 + (i % 2) * 22;
        daisy(p, QPointF(x, y), 11 + (i % 3) * 2, i * 17);
    }

    // Title and subtitle at the upper left.
    rainbowWord(p, QStringLiteral("Толмик"), QPointF(74, 215), 150);
    const QPainterPath subtitle =
        textPath(QStringLiteral("Викторина для 5–6 классов"), roundFont(42), QPointF(80, 300));
    outlinedText(p, subtitle, QColor(30, 60, 150), Qt::white, 4, QPointF(2, 3));

    // Stars of a starting quiz.
    p.setPen(QPen(QColor(200, 130, 0), 2));
    p.setBrush(QColor(255, 210, 50));
    p.drawPath(star(QPointF(620, 90), 28, 12));
    // The last argument replaces the default rotation of -90, so this star is tilted by 20 degrees
    // and the next by 10.
    p.drawPath(star(QPointF(740, 250), 18, 8, -70));
    p.drawPath(star(QPointF(600, 330), 14, 6, -80));

    // Толмик himself at the upper right.
    drawOwl(p, QRectF(800, 70, 320, 448));

    // The oval that the encouragement stands on.
    const QRectF oval = superellipseAround(at.map(f::Label1.place), kOval, at.sx(5), at.sy(5));
    blankOval(p, oval);
    p.setPen(QPen(QColor(200, 130, 0), 2));
    p.setBrush(QColor(255, 210, 50));
    // The centres lie 36 picture pixels outside the oval and the points reach 26, which leaves a
    // gap of about 10.
    p.drawPath(star(QPointF(oval.left() - 36, oval.center().y()), 26, 11));
    p.drawPath(star(QPointF(oval.right() + 36, oval.center().y()), 26, 11));

    // The three buttons, each a few pixels larger than its click area.
    constexpr double kButtonMargin = 4;
    ovalButton(p, at.grown(f::Image2.place, kButtonMargin), greenButton(), QStringLiteral("ТЕСТ"),
               36);
    ovalButton(p, at.grown(f::Image1.place, kButtonMargin), blueButton(), QStringLiteral("?"), 66);
    ovalButton(p, at.grown(f::Image4.place, kButtonMargin), redButton(), QStringLiteral("ВЫХОД"),
               36);

    // Must come after the meadow, which runs out to the picture's edges: the frame hides its
    // outermost 22 pixels and the outline along them.
    silverFrame(p, QRectF(0, 0, size.width(), size.height()),
                QRectF(22, 22, size.width() - 44, size.height() - 44), 26);
    return img;
}

} // namespace artwork
