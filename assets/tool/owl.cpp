/*
 * Paints the owl in fixed coordinates, 300 wide and 420 high, which are scaled to the caller's
 * box. Nothing is clipped or erased; the overlaps come purely from painting back to front, from
 * the ground shadow and books through wings, body and face to the open book, feet and cap. Moving
 * a block therefore changes what covers what. Several left-hand shapes are drawn a second time
 * through a mirror transform, and the helpers for books and eyes work in the same coordinates.
 */
#include "owl.h"

#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace artwork {

namespace {

// The painter is moved to the middle of r before turning, so the book tilts about its own centre;
// a positive tilt, in degrees, is clockwise.
void book(QPainter& p, const QRectF& r, const QColor& cover, double tilt) {
    p.save();
    p.translate(r.center());
    p.rotate(tilt);
    const QRectF b(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    // Pages show as a cream strip along the front edge.
    p.setPen(QPen(cover.darker(160), 2.5));
    p.setBrush(cover);
    p.drawRoundedRect(b, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 232));
    p.drawRect(QRectF(b.left() + 10, b.top() + 5, b.width() - 20, b.height() * 0.28));
    p.setPen(QPen(QColor(200, 190, 160), 1));
    for (int i = 1; i < 3; ++i) {
        const double y = b.top() + 5 + b.height() * 0.28 * i / 3;
        p.drawLine(QPointF(b.left() + 12, y), QPointF(b.right() - 12, y));
    }
    // Spine bands.
    p.setPen(Qt::NoPen);
    p.setBrush(cover.lighter(140));
    p.drawRect(QRectF(b.left() + 22, b.top() + b.height() * 0.45, 12, b.height() * 0.5));
    p.drawRect(QRectF(b.right() - 34, b.top() + b.height() * 0.45, 12, b.height() * 0.5));
    p.restore();
}

// For lookX from -1 (left) to 1 (right) the iris reaches at most about 0.84 r from the centre, so
// it stays within the white. At r 36 and lookX -0.5 it moves 3.24 to the left. Pen and brush are
// left changed, so the caller sets its own afterwards.
void eye(QPainter& p, QPointF c, double r, double lookX) {
    p.setPen(QPen(QColor(90, 56, 28), 3));
    QRadialGradient white(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(226, 232, 240));
    p.setBrush(white);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    const QPointF iris = c + QPointF(lookX * r * 0.18, r * 0.08);
    QRadialGradient amber(iris, r * 0.66);
    amber.setColorAt(0, QColor(255, 214, 70));
    amber.setColorAt(1, QColor(230, 140, 20));
    p.setBrush(amber);
    p.drawEllipse(iris, r * 0.64, r * 0.64);
    p.setBrush(QColor(30, 20, 16));
    p.drawEllipse(iris, r * 0.36, r * 0.36);
    p.setBrush(Qt::white);
    p.drawEllipse(iris + QPointF(-r * 0.16, -r * 0.18), r * 0.13, r * 0.13);
    p.drawEllipse(iris + QPointF(r * 0.16, r * 0.14), r * 0.06, r * 0.06);
}

} // namespace

void drawOwl(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // Width and height scale separately, so a box that is not in the ratio 300 to 420 stretches
    // the owl. Pen widths scale along with the shapes.
    p.scale(box.width() / 300.0, box.height() / 420.0);

    // Ground shadow and the books.
    glow(p, QPointF(150, 408), 150, 14, QColor(0, 40, 20, 70));
    // The stack is painted from the bottom up, and before tilting each book reaches 2 units into
    // the one below (312 + 46 = 358 against 356), so no gap shows.
    book(p, QRectF(20, 356, 260, 50), QColor(40, 110, 200), 0);
    book(p, QRectF(34, 312, 232, 46), QColor(220, 60, 60), -2);
    book(p, QRectF(48, 272, 206, 42), QColor(250, 176, 40), 1.5);

    const QColor brown(150, 96, 52), darkBrown(96, 58, 28), tan(238, 208, 160);

    // Wings behind the body.
    p.setPen(QPen(darkBrown, 3));
    p.setBrush(QColor(122, 76, 38));
    QPainterPath wingL;
    wingL.moveTo(70, 130);
    wingL.cubicTo(10, 160, 10, 250, 50, 280);
    wingL.cubicTo(70, 250, 80, 200, 90, 160);
    wingL.closeSubpath();
    p.drawPath(wingL);
    // Maps x to 300 - x, a reflection about the owl's middle line at 150: the wing's start at 70
    // lands on 230.
    QTransform mirror(-1, 0, 0, 1, 300, 0);
    p.drawPath(mirror.map(wingL));

    // Feathers on the wings.
    p.setPen(QPen(QColor(80, 46, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each feather starts 6 units further right than the one above but ends only 4 further, so
    // they narrow from 34 to 32 to 30 as the wing tapers.
    for (int i = 0; i < 3; ++i) {
        QPainterPath f(QPointF(30 + i * 6, 190 + i * 26));
        f.quadTo(QPointF(48 + i * 6, 200 + i * 26), QPointF(64 + i * 4, 180 + i * 26));
        p.drawPath(f);
        p.drawPath(mirror.map(f));
    }
    // The feather pen replaced the outline pen, which the body and ear tufts need again.
    p.setPen(QPen(darkBrown, 3));

    // Body.
    QRadialGradient fur(QPointF(130, 150), 170);
    fur.setColorAt(0, brown.lighter(125));
    fur.setColorAt(1, brown.darker(115));
    p.setBrush(fur);
    QPainterPath body;
    // Each curve on the right has a partner on the left with x replaced by 300 - x, such as 262
    // and 38. Change them in pairs to keep the body symmetrical.
    body.moveTo(150, 40);
    body.cubicTo(250, 40, 262, 150, 250, 200);
    body.cubicTo(240, 250, 220, 278, 150, 280);
    body.cubicTo(80, 278, 60, 250, 50, 200);
    body.cubicTo(38, 150, 50, 40, 150, 40);
    p.drawPath(body);

    // Ear tufts.
    p.setBrush(brown.darker(108));
    QPainterPath tuft;
    tuft.moveTo(70, 82);
    tuft.lineTo(52, 18);
    tuft.quadTo(96, 44, 112, 60);
    tuft.closeSubpath();
    p.drawPath(tuft);
    p.drawPath(mirror.map(tuft));

    // Belly with scalloped feathers.
    p.setPen(Qt::NoPen);
    p.setBrush(tan);
    p.drawEllipse(QPointF(150, 210), 70, 66);
    p.setPen(QPen(QColor(190, 140, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row < 4; ++row) {
        const double y = 175 + row * 22;
        // Rows of three start at 126 and rows of four at 114, half a step of 24 apart, so the
        // scallops are staggered like tiles.
        const int n = row % 2 ? 4 : 3;
        const double w = 24;
        const double x0 = 150 - (n - 1) * w / 2;
        for (int i = 0; i < n; ++i) {
            const QRectF arc(x0 + i * w - 9, y - 6, 18, 12);
            // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock, so
            // 200 to 340 degrees is the lower part of the ellipse.
            p.drawArc(arc, 200 * 16, 140 * 16);
        }
    }

    // Facial disc: two light rounds meeting over the beak.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 226, 190));
    p.drawEllipse(QPointF(110, 118), 50, 48);
    p.drawEllipse(QPointF(190, 118), 50, 48);
    // Both eyes get the same lookX rather than mirrored values, so they look in one direction
    // instead of squinting.
    eye(p, QPointF(110, 118), 36, -0.5);
    eye(p, QPointF(190, 118), 36, -0.5);

    // Brows, raised: a curious, friendly look.
    p.setPen(QPen(darkBrown, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(78, 70, 64, 30), 30 * 16, 120 * 16);
    p.drawArc(QRectF(158, 70, 64, 30), 30 * 16, 120 * 16);

    // Beak.
    p.setPen(QPen(QColor(170, 90, 10), 2));
    p.setBrush(QColor(250, 160, 30));
    QPainterPath beak;
    beak.moveTo(138, 140);
    beak.quadTo(150, 132, 162, 140);
    beak.quadTo(156, 166, 150, 176);
    beak.quadTo(144, 166, 138, 140);
    p.drawPath(beak);

    // Open book held in the wings.
    p.save();
    // The origin is now at the book's spine, so the right page is the left one with x negated,
    // without the offset of 300 used above.
    p.translate(150, 236);
    p.setPen(QPen(QColor(120, 20, 40), 3));
    p.setBrush(QColor(200, 40, 70));
    QPainterPath cover;
    cover.moveTo(-86, -22);
    cover.quadTo(-40, -36, 0, -20);
    cover.quadTo(40, -36, 86, -22);
    cover.lineTo(90, 34);
    cover.quadTo(40, 22, 0, 38);
    cover.quadTo(-40, 22, -90, 34);
    cover.closeSubpath();
    p.drawPath(cover);
    p.setPen(QPen(QColor(180, 170, 150), 1.5));
    p.setBrush(QColor(255, 252, 240));
    QPainterPath left, right;
    left.moveTo(-80, -20);
    left.quadTo(-40, -32, -2, -16);
    left.lineTo(-2, 30);
    left.quadTo(-40, 16, -82, 26);
    left.closeSubpath();
    p.drawPath(left);
    p.drawPath(QTransform(-1, 0, 0, 1, 0, 0).map(left));
    p.setPen(QPen(QColor(120, 140, 190), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i) {
        const double y = -12 + i * 10;
        // Each line of text sinks 2 units towards the spine, on both pages, to follow the sag of
        // the paper.
        p.drawLine(QPointF(-70, y + 2), QPointF(-14, y + 4));
        p.drawLine(QPointF(14, y + 4), QPointF(70, y + 2));
    }
    p.restore();
    // Wing tips holding the book's edges.
    p.setPen(QPen(darkBrown, 3));
    p.setBrush(QColor(122, 76, 38));
    // The centres 64 and 236 are the cover's upper corners, 150 - 86 and 150 + 86. The tips must
    // be painted after the book to seem to grip it.
    p.drawEllipse(QPointF(64, 240), 18, 26);
    p.drawEllipse(QPointF(236, 240), 18, 26);

    // Feet on the top book.
    p.setPen(QPen(QColor(180, 100, 10), 2));
    p.setBrush(QColor(250, 170, 40));
    // Three toes 11 units apart make a foot: the left one has them at 107, 118 and 129.
    for (double x : {118.0, 182.0})
        for (int t = -1; t <= 1; ++t)
            p.drawEllipse(QPointF(x + t * 11, 281), 7, 9);

    // Mortarboard with a golden tassel.
    p.setPen(QPen(QColor(10, 10, 30), 2));
    p.setBrush(QColor(40, 44, 70));
    // The cap's band is painted before the board, which then hides its upper part.
    p.drawRect(QRectF(112, 40, 76, 22));
    QPainterPath board;
    board.moveTo(150, 6);
    board.lineTo(236, 30);
    board.lineTo(150, 54);
    board.lineTo(64, 30);
    board.closeSubpath();
    p.setBrush(QColor(52, 58, 92));
    p.drawPath(board);
    p.setPen(QPen(QColor(250, 200, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(150, 30), QPointF(220, 44));
    p.drawLine(QPointF(220, 44), QPointF(222, 78));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(QPointF(222, 84), 7, 10);

    p.restore();
}

} // namespace artwork
