/*
 * Paints the 1205 × 824 picture shown at the `Image3` place of form4, from back to front, and
 * returns it as an image. The bar, the ovals and the buttons take their places from the layout
 * table through a `Placement`, so they follow their controls. The confetti, the heading and the
 * cup stand at fixed picture pixels and have to be moved by hand when the layout changes.
 */
#include "pictures.h"

#include "app/layout.h"
#include "paint.h"

#include <QLinearGradient>
#include <QRandomGenerator>

namespace artwork {

namespace {

// A golden cup on a stand.
void trophy(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The cup is drawn in a space of 200 × 240 units and scaled to `box`. A box of 170 × 204 gives
    // 0.85 on both axes; other proportions would stretch the cup and its pen widths.
    p.translate(box.topLeft());
    p.scale(box.width() / 200.0, box.height() / 240.0);
    QLinearGradient gold(0, 0, 200, 0);
    gold.setColorAt(0, QColor(230, 160, 20));
    gold.setColorAt(0.35, QColor(255, 236, 120));
    gold.setColorAt(0.6, QColor(250, 200, 40));
    gold.setColorAt(1, QColor(200, 120, 10));
    const QPen edge(QColor(150, 90, 10), 3);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    // Handles.
    p.setPen(QPen(QColor(210, 140, 20), 12, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 90 to 270
    // degrees is the left half, 270 to 450 the right.
    p.drawArc(QRectF(10, 24, 60, 70), 90 * 16, 180 * 16);
    p.drawArc(QRectF(130, 24, 60, 70), 270 * 16, 180 * 16);
    p.setPen(edge);
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(36, 16);
    cup.lineTo(164, 16);
    cup.cubicTo(164, 110, 130, 140, 108, 148);
    cup.lineTo(108, 176);
    cup.lineTo(92, 176);
    cup.lineTo(92, 148);
    cup.cubicTo(70, 140, 36, 110, 36, 16);
    cup.closeSubpath();
    p.drawPath(cup);
    p.drawRoundedRect(QRectF(62, 174, 76, 18), 4, 4);
    p.setBrush(QColor(120, 70, 40));
    p.drawRoundedRect(QRectF(44, 192, 112, 40), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 226, 120));
    p.drawRoundedRect(QRectF(70, 204, 60, 16), 3, 3);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(60, 30, 18, 70));
    p.setPen(QPen(QColor(180, 110, 10), 2));
    p.setBrush(QColor(255, 250, 200));
    p.drawPath(star(QPointF(100, 70), 26, 11));
    p.restore();
}

// The generator restarts from `seed` on each call, so the pieces do not change from run to run.
// Only the centres are kept inside `area`: a strip can reach over its edge by nearly 8 pixels.
void confetti(QPainter& p, const QRectF& area, int count, quint32 seed) {
    const QColor colours[] = {QColor(236, 72, 64), QColor(250, 176, 40), QColor(60, 180, 80),
                              QColor(40, 140, 230), QColor(150, 90, 220)};
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + random.bounded(area.width()),
                        area.top() + random.bounded(area.height()));
        // The bound is exclusive, giving 0 to 4, and must match the length of `colours`.
        QColor colour = colours[random.bounded(5)];
        colour.setAlpha(170);
        p.setBrush(colour);
        // Saved for each piece, or the shifts and turns would add up from one piece to the next.
        p.save();
        p.translate(c);
        // Half a turn is enough, as a strip looks the same after 180 degrees.
        p.rotate(random.bounded(180));
        if (random.bounded(2))
            p.drawRoundedRect(QRectF(-7, -3, 14, 6), 2, 2);
        else
            p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
        p.restore();
    }
    p.restore();
}

} // namespace

QImage resultsArtwork() {
    namespace f = layout::form4;
    const QSize size(1205, 824);
    const Placement at(f::Image3.place, size);
    // A new image's pixels are uninitialised. The gradient fills `inner` and the frame covers the
    // 24-pixel border round it, so neither may be dropped without a fill in its place.
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QRectF inner(24, 24, size.width() - 48, size.height() - 48);
    QLinearGradient warm(inner.topLeft(), inner.bottomLeft());
    warm.setColorAt(0, QColor(255, 244, 196));
    warm.setColorAt(1, QColor(255, 226, 200));
    p.fillRect(inner, warm);
    glow(p, QPointF(900, 360), 420, 340, QColor(255, 255, 255, 150));

    // Confetti only where no control stands.
    confetti(p, QRectF(660, 40, 480, 120), 40, 1);
    confetti(p, QRectF(40, 210, 560, 70), 26, 2);
    confetti(p, QRectF(880, 650, 260, 140), 14, 3);

    rainbowWord(p, QStringLiteral("Твои итоги"), QPointF(70, 150), 96);

    // One wide bar behind the name row and the class and date row.
    {
        QRectF rows = QRectF(f::Label1.place.pixels())
                          .united(QRectF(f::Label6.place.pixels()))
                          .united(QRectF(f::Label2.place.pixels()))
                          .united(QRectF(f::Text3.place.pixels()));
        // The margins of 12 and 10 are added in screen pixels before mapping, so they are scaled
        // together with the rows.
        const QRectF bar = at.mapPixels(rows.adjusted(-12, -10, 12, 10));
        blankPanel(p, roundedBox(bar, at.sy(18), at.sy(18)), 6);
    }

    blankOval(p, superellipseAround(at.map(f::Label5.place), kOval, at.sx(5), at.sy(5)));
    blankOval(p, superellipseAround(at.map(f::Label9.place), kOval, at.sx(5), at.sy(5)));

    // The cat's oval: a rim round the picture that covers the middle of it.
    {
        // The exponent 4 must be the same in both calls: a box worked out for 4 but drawn with a
        // smaller exponent would cut into the picture's corners.
        const QRectF cat = superellipseAround(at.map(f::Image4.place), 4, at.sx(14), at.sy(14));
        blankPanel(p, superellipse(cat, 4), 10);
    }

    trophy(p, QRectF(930, 560, 170, 204));

    constexpr double kButtonMargin = 4;
    ovalButton(p, at.grown(f::Image2.place, kButtonMargin), greenButton(), QStringLiteral("ЗАНОВО"),
               34);
    ovalButton(p, at.grown(f::Image1.place, kButtonMargin), redButton(), QStringLiteral("ВЫХОД"),
               34);

    // Painted last, to cover whatever reaches into the border.
    silverFrame(p, QRectF(0, 0, size.width(), size.height()), inner, 24);
    return img;
}

} // namespace artwork
