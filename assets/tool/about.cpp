/*
 * Paints the about screen's large picture, its wallpaper and its small metal bar, each on a QImage
 * of its own with no state shared between them. Panels and buttons that belong to a control take
 * their places from the layout::form3 rows through `at`, while the heading, the owl and the stars
 * stand at fixed artwork pixels. Moving a row therefore moves its panel but not the decoration
 * around it. Painting goes from back to front, so the order of the calls decides what covers what.
 */
#include "pictures.h"

#include "app/layout.h"
#include "owl.h"
#include "paint.h"

#include <QLinearGradient>
#include <QRandomGenerator>

namespace artwork {

namespace {

// Brushed silver: a light gradient crossed by fine streaks.
void brushedSilver(QPainter& p, const QRectF& area) {
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, QColor(240, 244, 250));
    g.setColorAt(0.5, QColor(218, 226, 236));
    g.setColorAt(1, QColor(232, 238, 246));
    p.fillRect(area, g);
    // The fixed seed gives the same streaks on each run. Adding or reordering draws in the loop
    // would change the ones that follow.
    QRandomGenerator random(1205);
    // A streak may start near the right edge and be up to 260 pixels long, so the clip cuts it
    // there. The matching restore() lifts the clip, as the frame is painted outside this area.
    p.save();
    p.setClipRect(area);
    for (int i = 0; i < 900; ++i) {
        const double y = area.top() + random.bounded(area.height());
        const double x = area.left() + random.bounded(area.width());
        const double len = 40 + random.bounded(220.0);
        const bool light = random.bounded(2) == 0;
        p.setPen(QPen(light ? QColor(255, 255, 255, 70) : QColor(150, 160, 176, 40), 1));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    p.restore();
}

} // namespace

QImage aboutArtwork() {
    namespace f = layout::form3;
    // Image6 takes up 1032 × 737 pixels on the screen, so the picture is about 1.11 times as wide
    // and 1.07 times as high. The two axes scale differently, hence the separate sx() and sy()
    // below.
    const QSize size(1144, 788);
    const Placement at(f::Image6.place, size);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The frame's lower edge is a broad base: the small metal bar lies on it.
    const QRectF bar = at.map(f::Image3.place);
    // Leaves as much of the base above the bar as there is below it. The bar's middle is then
    // halfway between baseTop and the lower edge, the same height at which the rivets are drawn.
    const double baseTop = bar.top() - (size.height() - bar.bottom());
    const QRectF inner(26, 26, size.width() - 52, baseTop - 26);
    brushedSilver(p, inner);
    silverFrame(p, QRectF(0, 0, size.width(), size.height()), inner, 24, QColor(200, 226, 252));
    // Rivets along the base, clear of the bar.
    for (double x = 70; x < bar.left() - 30; x += 150) {
        const QPointF c(x, (baseTop + size.height()) / 2);
        QRadialGradient rivet(c + QPointF(-3, -3), 10);
        rivet.setColorAt(0, Qt::white);
        rivet.setColorAt(1, QColor(120, 128, 140));
        p.setPen(QPen(QColor(90, 96, 108), 1.5));
        p.setBrush(rivet);
        p.drawEllipse(c, 8, 8);
    }

    // Heading and version line.
    rainbowWord(p, QStringLiteral("О программе"), QPointF(60, 116), 64);
    outlinedText(p, textPath(QStringLiteral("Толмик, версия 1.0"), roundFont(34), QPointF(66, 178)),
                 QColor(30, 60, 150), Qt::white, 3, QPointF(2, 3));

    // Толмик points the way to the buttons below.
    drawOwl(p, QRectF(150, 205, 160, 224));
    p.setPen(QPen(QColor(200, 130, 0), 2));
    p.setBrush(QColor(255, 210, 50));
    p.drawPath(star(QPointF(380, 250), 22, 9));
    p.drawPath(star(QPointF(440, 330), 14, 6, -70));
    p.drawPath(star(QPointF(90, 300), 16, 7, -80));

    // The two ovals on the right, one under each text box. The boxes stand
    // only seven pixels apart, so there the ovals are narrow-rimmed and meet.
    {
        const QRect upperBox = f::Text1.place.pixels(), lowerBox = f::Text2.place.pixels();
        // QRect::bottom() is the last row inside the box, hence the - 1: (424 - 416 - 1) / 2 =
        // 3.5. The upper panel grows down by this much and the lower one up, so they meet at
        // 420.5.
        const double between = (lowerBox.top() - upperBox.bottom() - 1) / 2.0;
        const QRectF upper = at.mapPixels(QRectF(upperBox).adjusted(-14, -14, 14, between));
        const QRectF lower = at.mapPixels(QRectF(lowerBox).adjusted(-14, -between, 14, 14));
        const double rim = at.sy(between) - 0.5;
        blankPanel(p, roundedBox(upper, at.sx(38), at.sx(12)), rim);
        // The 38 and the 12 change places here, so that the lower panel mirrors the upper one.
        blankPanel(p, roundedBox(lower, at.sx(12), at.sx(38)), rim);
    }

    // The teacher's oval and the two buttons below it.
    blankOval(p, superellipseAround(at.map(f::Label1.place), kOval, at.sx(5), at.sy(5)));
    constexpr double kButtonMargin = 4;
    ovalButton(p, at.grown(f::Image5.place, kButtonMargin), greenButton(), QStringLiteral("ДАЛЕЕ"),
               32);
    ovalButton(p, at.grown(f::Image1.place, kButtonMargin), redButton(), QStringLiteral("ВЫХОД"),
               34);
    return img;
}

QImage aboutWallpaper() {
    const QSize size(1024, 768);
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(214, 236, 255));
    g.setColorAt(1, QColor(178, 214, 248));
    // A new QImage starts with uninitialised pixels; this opaque fill covers them before the
    // translucent shapes are blended on top.
    p.fillRect(img.rect(), g);
    // Overlapping soft rounds and ribbons of lighter blue.
    QRandomGenerator random(768);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF c(random.bounded(size.width()), random.bounded(size.height()));
        const double r = 20 + random.bounded(110.0);
        const int shade = random.bounded(3);
        const QColor colour = shade == 0   ? QColor(255, 255, 255, 60)
                              : shade == 1 ? QColor(140, 190, 250, 50)
                                           : QColor(190, 220, 255, 70);
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < 5; ++i) {
        QPainterPath wave;
        const double y = 80 + i * 150;
        // The ribbon starts and ends 20 pixels outside the picture. The widest pen is 16 + 4 * 4 =
        // 32, so its round cap reaches 16 pixels and stays out of sight.
        wave.moveTo(-20, y);
        wave.cubicTo(250, y - 90, 650, y + 110, size.width() + 20, y - 30);
        p.setPen(QPen(QColor(255, 255, 255, 90), 16 + i * 4, Qt::SolidLine, Qt::RoundCap));
        // The rounds leave their brush set; without this line the painter would fill the wave as
        // well as stroke it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
    return img;
}

QImage aboutBar() {
    // Shown squeezed into 81 × 33 pixels: drawn in those proportions and
    // scaled up, so that its round screws stay round on the screen.
    const QSize size(1024, 768);
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(150, 158, 170));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on one unit is one pixel as shown: about 12.6 image pixels across and 23.3 down. A
    // screw of radius 5 is stored as an ellipse with radii of about 63 and 116.
    p.scale(size.width() / 81.0, size.height() / 33.0);
    // The half unit on each side makes room for the outline of width 1, whose outer edge then runs
    // exactly along 0, 81 and 33.
    const QRectF bar(0.5, 0.5, 80, 32);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0.0, QColor(252, 253, 255));
    g.setColorAt(0.35, QColor(200, 206, 216));
    g.setColorAt(0.5, QColor(150, 158, 172));
    g.setColorAt(0.65, QColor(196, 202, 212));
    g.setColorAt(1.0, QColor(110, 118, 132));
    p.setPen(QPen(QColor(80, 86, 98), 1));
    p.setBrush(g);
    p.drawRoundedRect(bar, 6, 6);
    // Grooves across the middle.
    for (int i = 0; i < 4; ++i) {
        const double x = 28 + i * 8;
        p.setPen(QPen(QColor(90, 96, 110), 1.2));
        p.drawLine(QPointF(x, 8), QPointF(x, 25));
        p.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
        p.drawLine(QPointF(x + 1.2, 8), QPointF(x + 1.2, 25));
    }
    // A screw at each end.
    for (double x : {11.0, 70.0}) {
        // Half of the 33 units of height is 16.5, and 11 and 70 are equally far from the two ends.
        const QPointF c(x, 16.5);
        QRadialGradient head(c + QPointF(-1.5, -1.5), 6);
        head.setColorAt(0, Qt::white);
        head.setColorAt(1, QColor(120, 128, 140));
        p.setPen(QPen(QColor(70, 76, 88), 0.8));
        p.setBrush(head);
        p.drawEllipse(c, 5, 5);
        p.setPen(QPen(QColor(70, 76, 88), 1.2));
        p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
    }
    return img;
}

} // namespace artwork
