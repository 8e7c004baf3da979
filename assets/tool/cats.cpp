/*
 * Paints three cartoon cats in code and returns each as an image. Each public function passes a
 * size and a scene function to supersampled(), which runs the scene on an enlarged canvas and
 * shrinks the result. A scene paints from back to front in fixed coordinates of the final picture,
 * so the order of its calls decides what covers what. Scenes build the face with Head and share
 * helpers for ears, whiskers and highlights. These all work on one painter and leave their own pen
 * and brush set, so a scene sets its own again before the next shape that needs them.
 */
#include "pictures.h"

#include "paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <functional>
#include <vector>

namespace artwork {

namespace {

// The cats are drawn at twice their size and scaled down, for smooth edges.
constexpr int kSupersample = 2;

// Runs `draw` on a canvas kSupersample times as large in each direction, then shrinks it to
// `size`. The scene must fill the same width and height as `size`: a smaller scene leaves a white
// margin, a larger one is cropped.
QImage supersampled(QSize size, const std::function<void(QPainter&)>& draw) {
    QImage big(size * kSupersample, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs a fill before a scene paints over it.
    big.fill(Qt::white);
    {
        // The painter lives in its own block so that it is destroyed, and painting on the image
        // has ended, before the image is scaled.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        // Lets the scenes think in final pixels. Pen widths grow too: a 3.2 outline is 6.4 wide
        // here and comes back to 3.2 after the shrink.
        p.scale(kSupersample, kSupersample);
        draw(p);
    }
    // Both sides shrink by the same factor, so ignoring the aspect ratio distorts nothing. The
    // smooth mode blends neighbouring pixels; a fast one would lose the gain from the larger
    // canvas.
    return big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A head is described by its right half, from the crown down to the chin, in
// units where the head spans -1..1 both ways; the left half is its mirror.
struct Segment {
    // True for a cubic through control points c1 and c2, false for a straight line. Lines read
    // only `end`, which is why the scenes leave the other two points empty. A segment has no start
    // of its own: it begins where the one before it ended, or at the crown.
    bool curve;
    QPointF c1, c2, end;
};

// Maps head units to scene coordinates, so one style of outline serves heads of different size and
// place, and ears can be pinned to the same head.
class Head {
public:
    Head(QPointF centre, double halfWidth, double halfHeight)
        : c_(centre)
        , w_(halfWidth)
        , h_(halfHeight) {}
    // u grows to the right and v downwards. With centre (175, 150) and half sizes 120 and 96,
    // at(0, -0.94) is (175, 59.76). Values beyond 1 are allowed and used: fur tufts at u = 1.10
    // stick out 132 units from the centre.
    QPointF at(double u, double v) const { return c_ + QPointF(u * w_, v * h_); }
    // Builds the closed face from the right half alone. The crown and the end of the last segment
    // must both have x = 0, as they do in the scenes here. Otherwise the left half would not start
    // where the right half stops, and the mirror image would be skewed at the chin or the crown.
    QPainterPath outline(QPointF crown, const std::vector<Segment>& right) const {
        QPainterPath path(at(crown.x(), crown.y()));
        for (const Segment& s : right) {
            if (s.curve)
                path.cubicTo(at(s.c1.x(), s.c1.y()), at(s.c2.x(), s.c2.y()),
                             at(s.end.x(), s.end.y()));
            else
                path.lineTo(at(s.end.x(), s.end.y()));
        }
        // Back up the left side: each segment mirrored and reversed.
        for (int i = int(right.size()) - 1; i >= 0; --i) {
            // The index is a signed int so that the loop can count down past 0 and stop; an
            // unsigned one would wrap round.
            const Segment& s = right[size_t(i)];
            // Walking a segment backwards ends at its start, which is the end of the segment
            // before it, or the crown for the first one. For the same reason the cubic below takes
            // c2 before c1.
            const QPointF start = i > 0 ? right[size_t(i) - 1].end : crown;
            auto m = [&](QPointF q) { return at(-q.x(), q.y()); };
            if (s.curve)
                path.cubicTo(m(s.c2), m(s.c1), m(start));
            else
                path.lineTo(m(start));
        }
        path.closeSubpath();
        return path;
    }
    QPointF centre() const { return c_; }
    double halfWidth() const { return w_; }
    double halfHeight() const { return h_; }

private:
    QPointF c_;
    double w_, h_;
};

// An ear as a rounded triangle: base from `a` to `b`, tip at `tip`.
QPainterPath ear(QPointF a, QPointF tip, QPointF b) {
    QPainterPath e(a);
    // The sides stop 14% short of the tip, and a curve with the tip as its control point joins
    // them. That rounds the point, so the drawn ear stays a little below `tip`.
    const QPointF nearTipA = tip + (a - tip) * 0.14;
    const QPointF nearTipB = tip + (b - tip) * 0.14;
    // The control point is the middle of the side, pushed at right angles by 6% of the distance
    // from `a` to the tip. The curve itself moves by half of that, giving the side a slight bow.
    e.quadTo((a + nearTipA) / 2 + QPointF(-(tip - a).y(), (tip - a).x()) * 0.06, nearTipA);
    e.quadTo(tip, nearTipB);
    // Here the control point is the exact middle of the side, so this curve is a straight line.
    e.quadTo((b + nearTipB) / 2, b);
    e.closeSubpath();
    return e;
}

// Draws the outer ear with outline, then a smaller one without outline inside it, then the tufts.
// Call it before the head is painted: the base points lie on or inside the head, and the face then
// hides the lower edge of the ear.
void drawEar(QPainter& p, QPointF a, QPointF tip, QPointF b, const QBrush& fur, const QColor& inner,
             const QPen& outline) {
    p.setPen(outline);
    p.setBrush(fur);
    p.drawPath(ear(a, tip, b));
    const QPointF mid = (a + b) / 2;
    // Each inner base point moves 28% of the way to the middle of the base and 12% of the way to
    // the tip, and the inner tip drops by 20%. This leaves a rim of fur on all sides at any ear
    // size.
    const QPointF ia = a + (mid - a) * 0.28 + (tip - a) * 0.12;
    const QPointF ib = b + (mid - b) * 0.28 + (tip - b) * 0.12;
    const QPointF it = tip + (mid - tip) * 0.2;
    // The gradient runs from the inner tip to the middle of the outer base, darker at the tip and
    // paler towards the head.
    QLinearGradient pink(it, mid);
    pink.setColorAt(0, inner.darker(110));
    pink.setColorAt(1, inner.lighter(112));
    p.setPen(Qt::NoPen);
    p.setBrush(pink);
    p.drawPath(ear(ia, it, ib));
    // Tufts of fur in the ear.
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // The hairs start 30%, 50% and 70% along the inner base and point at the inner tip. The
        // middle one covers 55% of the way there and its neighbours 45%.
        const QPointF base = ia + (ib - ia) * (0.3 + 0.2 * i);
        p.drawLine(base, base + (it - base) * (0.45 + 0.1 * (i % 2)));
    }
}

// Draws a fan of three whiskers from `root`. `side` is -1 for left and 1 for right, and a larger
// `lift` tilts the whole fan upwards.
void whiskers(QPainter& p, QPointF root, double length, double side, double lift,
              const QColor& colour) {
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = -1; i <= 1; ++i) {
        const QPointF start = root + QPointF(0, i * 6);
        // y grows downwards, so a negative factor rises. With length 92 and lift 0.12 the ends lie
        // 31.3 above, 11 above and 9.2 below their starts. With lift 0.24 even the lowest whisker
        // rises slightly, as its factor is 0.22 - 0.24.
        const QPointF end = start + QPointF(side * length, (i * 0.22 - lift) * length);
        QPainterPath w(start);
        // Raising the control point above the middle by 8% of the length makes each whisker arch
        // instead of running straight.
        w.quadTo((start + end) / 2 + QPointF(0, -length * 0.08), end);
        p.drawPath(w);
    }
}

// Leaves the painter with no pen and a white brush, so a shape drawn next without setting them
// would come out white and without an outline.
void highlight(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
}

// Draws a star with four points. All four curves use the centre as control point, which pulls the
// sides inwards between the points.
void sparkle(QPainter& p, QPointF c, double r, const QColor& colour) {
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

const QColor kInk(52, 40, 48);

// --- The right-answer cat: white with dark spots, grinning round a daisy.

void rightCatScene(QPainter& p) {
    // Must match the size that rightCat() passes in. All positions below are plain numbers in this
    // 350 by 327 space, so a new size means moving the shapes as well.
    const QRectF all(0, 0, 350, 327);
    QRadialGradient sun(QPointF(175, 150), 260);
    sun.setColorAt(0, QColor(255, 250, 210));
    sun.setColorAt(0.6, QColor(226, 246, 190));
    sun.setColorAt(1, QColor(170, 224, 150));
    p.fillRect(all, sun);
    // Rays of joy.
    p.save();
    // Moves the origin to the hub of the rays so that rotate() turns about it. The save and
    // restore around this keep the turn from reaching the rest of the scene.
    p.translate(175, 160);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 80));
    for (int i = 0; i < 16; ++i) {
        // Rotations add up, so each pass turns a further 22.5 degrees and the same upright ray is
        // drawn 16 times round the circle. A ray is only about 7 degrees wide, which leaves gaps
        // between them.
        p.rotate(360.0 / 16);
        QPainterPath ray;
        ray.moveTo(0, 0);
        // The corners of the picture are at most about 242 units from the hub, so rays 260 long
        // end outside it and their flat ends are not seen.
        ray.lineTo(-16, -260);
        ray.lineTo(16, -260);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();
    sparkle(p, QPointF(40, 48), 14, QColor(255, 210, 40));
    sparkle(p, QPointF(316, 60), 11, QColor(255, 210, 40));
    sparkle(p, QPointF(300, 120), 7, Qt::white);
    sparkle(p, QPointF(52, 128), 8, Qt::white);

    const QPen outline(kInk, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QColor spot(70, 66, 82);

    // Body and front paws.
    QPainterPath body;
    body.moveTo(78, 327);
    body.cubicTo(76, 270, 110, 236, 175, 236);
    body.cubicTo(240, 236, 274, 270, 272, 327);
    body.closeSubpath();
    QLinearGradient bodyFur(0, 236, 0, 327);
    bodyFur.setColorAt(0, QColor(236, 234, 244));
    bodyFur.setColorAt(1, Qt::white);
    p.setPen(outline);
    p.setBrush(bodyFur);
    p.drawPath(body);
    p.save();
    // The clip belongs to the saved painter state. Without the restore below, the paws and the
    // whole head would be cut to the shape of the body.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(QPointF(236, 300), 26, 20);
    p.drawEllipse(QPointF(110, 286), 14, 11);
    p.restore();
    for (double x : {128.0, 222.0}) {
        p.setPen(outline);
        p.setBrush(Qt::white);
        // These ellipses reach down to y = 338, past the picture's edge at 327, so the paws look
        // cut off by the frame.
        p.drawEllipse(QPointF(x, 318), 30, 20);
        p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x - 9, 306), QPointF(x - 9, 316));
        p.drawLine(QPointF(x + 9, 306), QPointF(x + 9, 316));
    }

    // The ears and the outline are placed through this object and follow it if it moves. The eyes,
    // mouth, nose and spots use fixed coordinates and do not, so a change here means shifting them
    // by hand.
    const Head head(QPointF(175, 150), 120, 96);
    const QPainterPath face =
        head.outline({0, -0.94}, {{true, {0.45, -0.97}, {0.82, -0.78}, {0.92, -0.36}},
                                  {true, {0.98, -0.12}, {1.02, 0.04}, {1.07, 0.18}},
                                  {false, {}, {}, {0.93, 0.27}},
                                  {false, {}, {}, {1.10, 0.41}},
                                  {false, {}, {}, {0.90, 0.50}},
                                  {false, {}, {}, {0.99, 0.64}},
                                  {false, {}, {}, {0.73, 0.67}},
                                  {true, {0.56, 0.90}, {0.26, 1.0}, {0, 1.0}}});

    // Gradient positions are scene coordinates, not relative to the shape being filled. The face
    // and the right ear therefore share one light source at the upper left.
    QRadialGradient fur(QPointF(150, 110), 150);
    fur.setColorAt(0, Qt::white);
    fur.setColorAt(0.7, QColor(244, 243, 250));
    fur.setColorAt(1, QColor(214, 212, 228));

    // Ears: the left one dark, the right one white.
    QRadialGradient darkFur(QPointF(100, 60), 60);
    darkFur.setColorAt(0, spot.lighter(130));
    darkFur.setColorAt(1, spot);
    drawEar(p, head.at(-0.86, -0.42), QPointF(70, 18), head.at(-0.3, -0.88), darkFur,
            QColor(250, 170, 190), outline);
    drawEar(p, head.at(0.86, -0.42), QPointF(280, 18), head.at(0.3, -0.88), fur,
            QColor(250, 170, 190), outline);

    p.setPen(outline);
    p.setBrush(fur);
    p.drawPath(face);

    // Spots, kept inside the head.
    p.save();
    // The clip does real work here: the eye patch runs to about x = 57 where the face ends near x
    // = 65, and the shade under the jaw reaches far below the chin. The face must be painted
    // first, as its fur would cover the spots.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    QRadialGradient patch(QPointF(115, 115), 70);
    patch.setColorAt(0, spot.lighter(125));
    patch.setColorAt(1, spot);
    p.setBrush(patch);
    QPainterPath eyePatch;
    eyePatch.moveTo(60, 90);
    eyePatch.cubicTo(80, 60, 150, 64, 158, 104);
    eyePatch.cubicTo(164, 140, 140, 168, 110, 166);
    eyePatch.cubicTo(78, 162, 48, 122, 60, 90);
    p.drawPath(eyePatch);
    p.setBrush(spot);
    p.drawEllipse(QPointF(204, 64), 13, 9);
    p.drawEllipse(QPointF(240, 76), 7, 6);
    p.drawEllipse(QPointF(270, 170), 18, 22);
    // A soft shade under the jaw.
    p.setBrush(QColor(120, 110, 150, 40));
    p.drawEllipse(QPointF(175, 262), 110, 30);
    p.restore();

    // Rosy cheeks.
    glow(p, QPointF(110, 186), 28, 16, QColor(255, 130, 150, 120));
    glow(p, QPointF(240, 186), 28, 16, QColor(255, 130, 150, 120));

    // Eyes, squeezed from below by the grin.
    for (int side : {-1, 1}) {
        // The eyes sit 46 units either side of x = 175, at 129 and 221. Multiplying an x offset by
        // `side` mirrors it; offsets without `side` stay the same for both eyes.
        const QPointF c(175 + side * 46, 138);
        QPainterPath eyeShape;
        eyeShape.addEllipse(c, 23, 26);
        QPainterPath cheek;
        cheek.moveTo(c + QPointF(-40, 40));
        cheek.lineTo(c + QPointF(-40, 8));
        // At its middle the curve is 1 unit below the eye's centre (8/4 - 6/2 + 8/4), so nearly
        // the whole lower half of the eye is removed. The shape is 80 wide against the eye's 46,
        // so no sliver is left at the sides.
        cheek.quadTo(c + QPointF(0, -6), c + QPointF(40, 8));
        cheek.lineTo(c + QPointF(40, 40));
        cheek.closeSubpath();
        const QPainterPath open = eyeShape.subtracted(cheek);
        p.setPen(Qt::NoPen);
        QRadialGradient iris(c + QPointF(-4, -6), 26);
        iris.setColorAt(0, QColor(190, 240, 110));
        iris.setColorAt(0.6, QColor(110, 190, 60));
        iris.setColorAt(1, QColor(50, 120, 40));
        p.setBrush(iris);
        p.drawPath(open);
        p.save();
        // Keeps the pupil and the highlights from spilling over the raised lower lid.
        p.setClipPath(open);
        p.setBrush(QColor(24, 20, 28));
        p.drawEllipse(c + QPointF(side * 2, -2), 11, 15);
        // These offsets ignore `side`, so the light falls from the same direction in both eyes.
        highlight(p, c + QPointF(-7, -12), 6);
        highlight(p, c + QPointF(6, -1), 2.8);
        p.restore();
        // Lids: a strong line on top, the happy curve below.
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        // The lid and brow paths are open curves; with a brush set, drawPath() would fill the area
        // between each curve and its chord.
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. This
        // one runs from 20 to 160 degrees, over the top of the eye.
        p.drawArc(QRectF(c.x() - 23, c.y() - 26, 46, 52), 20 * 16, 140 * 16);
        QPainterPath lower(c + QPointF(-24, 8));
        // Has the same height at its middle as the cheek curve above, 1 unit below the centre, so
        // the line lies on the cut edge there.
        lower.quadTo(c + QPointF(0, -6), c + QPointF(24, 8));
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(lower);
        // An eyelash flick at the outer corner.
        p.drawLine(c + QPointF(side * 21, -14), c + QPointF(side * 30, -20));
        // Brows raised in glee.
        QPainterPath brow(c + QPointF(-side * 14, -40));
        brow.quadTo(c + QPointF(side * 4, -52), c + QPointF(side * 20, -42));
        // The left brow lies on the dark eye patch, where ink would hardly show, so it is drawn in
        // a pale colour.
        p.setPen(QPen(side < 0 ? QColor(235, 235, 240) : kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(brow);
    }

    // The grin: a wide crescent with teeth and tongue.
    QPainterPath mouth(QPointF(116, 196));
    mouth.quadTo(QPointF(175, 226), QPointF(234, 196));
    mouth.cubicTo(QPointF(232, 236), QPointF(204, 262), QPointF(175, 262));
    mouth.cubicTo(QPointF(146, 262), QPointF(118, 236), QPointF(116, 196));
    mouth.closeSubpath();
    p.setPen(outline);
    p.setBrush(QColor(120, 30, 50));
    p.drawPath(mouth);
    p.save();
    // Lets the tongue and teeth be drawn larger than the mouth and trimmed to its curve. The
    // tongue's ellipse, for one, reaches y = 294 while the mouth ends at 262.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 110, 130));
    p.drawEllipse(QPointF(175, 268), 40, 26);
    p.setBrush(Qt::white);
    // The upper edge is hidden behind the lip: in the middle it lies at y = 207, while the mouth
    // begins at 211. The lower edge lies at 223, so 12 units of teeth show there.
    QPainterPath teeth(QPointF(110, 190));
    teeth.quadTo(QPointF(175, 224), QPointF(240, 190));
    teeth.lineTo(QPointF(240, 206));
    teeth.quadTo(QPointF(175, 240), QPointF(110, 206));
    teeth.closeSubpath();
    p.drawPath(teeth);
    // Two little fangs at the corners of the teeth.
    for (double x : {138.0, 212.0}) {
        // Turns x into a fraction of the mouth's width, which runs from 116 to 234. The next line
        // puts it on a curve that is 200 at the corners and 230 in the middle. For x = 138, t is
        // 0.186 and top is about 218.2; x = 212 gives the same, as both lie 37 from the centre.
        const double t = (x - 116) / 118;
        const double top = 200 + 4 * 30 * t * (1 - t);
        QPainterPath fang(QPointF(x - 6, top));
        fang.lineTo(QPointF(x + 6, top));
        // The tip leans 2 units towards the middle of the mouth on either side.
        fang.lineTo(QPointF(x + (x < 175 ? 2 : -2), top + 13));
        fang.closeSubpath();
        p.drawPath(fang);
    }
    p.setPen(QPen(QColor(214, 210, 224), 1.2));
    p.setBrush(Qt::NoBrush);
    // Follows the lower edge of the teeth just above it: 222 against 223 in the middle.
    QPainterPath gumLine(QPointF(112, 205));
    gumLine.quadTo(QPointF(175, 239), QPointF(238, 205));
    p.drawPath(gumLine);
    p.restore();

    // The daisy's stem, held in the teeth at the right corner of the grin.
    p.setPen(QPen(QColor(40, 120, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath stem(QPointF(186, 218));
    stem.quadTo(QPointF(240, 222), QPointF(286, 252));
    p.drawPath(stem);
    p.setPen(QPen(QColor(30, 90, 30), 1.5));
    p.setBrush(QColor(90, 180, 70));
    QPainterPath leaf(QPointF(246, 230));
    leaf.quadTo(QPointF(250, 206), QPointF(272, 204));
    leaf.quadTo(QPointF(268, 226), QPointF(246, 230));
    p.drawPath(leaf);
    // The upper teeth close over the stem.
    p.save();
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(180, 205, 30, 8));
    p.restore();
    daisy(p, QPointF(296, 262), 36, 12);

    // Muzzle, nose and whiskers over the top of the grin.
    p.setPen(QPen(kInk, 2.4));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(156, 190), 22, 15);
    p.drawEllipse(QPointF(194, 190), 22, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Covers the lines where the two muzzle ellipses overlap, so that they read as one shape. It
    // has to come after both ellipses and before the dots and the nose.
    p.drawRect(QRectF(150, 178, 50, 26));
    p.setBrush(QColor(120, 110, 130));
    for (double x : {146.0, 156.0, 194.0, 204.0})
        p.drawEllipse(QPointF(x, 190 + (int(x) % 20 == 6 ? 4 : 0)), 1.8, 1.8);
    QPainterPath nose(QPointF(162, 172));
    nose.quadTo(QPointF(175, 166), QPointF(188, 172));
    nose.quadTo(QPointF(186, 184), QPointF(175, 188));
    nose.quadTo(QPointF(164, 184), QPointF(162, 172));
    QLinearGradient noseFill(175, 166, 175, 188);
    noseFill.setColorAt(0, QColor(255, 160, 180));
    noseFill.setColorAt(1, QColor(220, 90, 120));
    p.setPen(QPen(kInk, 2));
    p.setBrush(noseFill);
    p.drawPath(nose);
    highlight(p, QPointF(170, 172), 2.5);
    // The roots sit on the outer edges of the muzzle, 156 - 22 = 134 and 194 + 22 = 216. The right
    // set is shorter and ends at x = 294.
    whiskers(p, QPointF(134, 192), 92, -1, 0.12, kInk);
    whiskers(p, QPointF(216, 192), 78, 1, 0.12, kInk);
}

// --- The wrong-answer cat: a ginger tabby, eyes wide with astonishment.

void wrongCatScene(QPainter& p) {
    // Must match the size in wrongCat(), which is less tall than the right-answer picture.
    const QRectF all(0, 0, 350, 259);
    QRadialGradient cool(QPointF(175, 120), 240);
    cool.setColorAt(0, QColor(236, 244, 255));
    cool.setColorAt(1, QColor(170, 196, 240));
    p.fillRect(all, cool);
    // A burst of surprise behind the head.
    p.save();
    p.translate(175, 120);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    for (int i = 0; i < 12; ++i) {
        p.rotate(30);
        QPainterPath ray;
        // These rays are wide near the hub and run to a point, the reverse of the other cat's.
        // Their blunt ends, 40 units out, are later hidden by the head, and the points, 240 out,
        // fall outside the picture.
        ray.moveTo(-10, -40);
        ray.lineTo(0, -240);
        ray.lineTo(10, -40);
        ray.closeSubpath();
        p.drawPath(ray);
    }
    p.restore();

    const QColor ginger(248, 160, 70), stripe(212, 104, 34), cream(255, 240, 218);
    const QColor ink(96, 44, 16);
    const QPen outline(ink, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Shoulders.
    QPainterPath body;
    body.moveTo(96, 259);
    body.cubicTo(96, 226, 124, 208, 175, 208);
    body.cubicTo(226, 208, 254, 226, 254, 259);
    body.closeSubpath();
    p.setPen(outline);
    p.setBrush(ginger.darker(108));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(cream);
    p.drawEllipse(QPointF(175, 252), 40, 30);

    const Head head(QPointF(175, 132), 112, 90);
    // Set up before the ears because they and the face use the same gradient.
    QRadialGradient fur(QPointF(150, 90), 150);
    fur.setColorAt(0, ginger.lighter(118));
    fur.setColorAt(0.75, ginger);
    fur.setColorAt(1, ginger.darker(118));

    // Ears pricked straight up in alarm.
    drawEar(p, head.at(-0.88, -0.38), QPointF(76, 6), head.at(-0.28, -0.9), fur,
            QColor(250, 176, 170), outline);
    drawEar(p, head.at(0.88, -0.38), QPointF(274, 6), head.at(0.28, -0.9), fur,
            QColor(250, 176, 170), outline);

    const QPainterPath face =
        head.outline({0, -0.95}, {{true, {0.46, -0.98}, {0.84, -0.78}, {0.93, -0.34}},
                                  {true, {0.99, -0.10}, {1.03, 0.06}, {1.08, 0.2}},
                                  {false, {}, {}, {0.95, 0.28}},
                                  {false, {}, {}, {1.12, 0.42}},
                                  {false, {}, {}, {0.92, 0.52}},
                                  {false, {}, {}, {1.0, 0.66}},
                                  {false, {}, {}, {0.74, 0.7}},
                                  {true, {0.56, 0.92}, {0.28, 1.0}, {0, 1.0}}});
    p.setPen(outline);
    p.setBrush(fur);
    p.drawPath(face);

    p.save();
    // The forehead stripes start at y = 40, above the crown at 46.5, and the cream muzzle reaches
    // below the chin at 222. The clip cuts both to the face.
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    // The tabby's M on the forehead.
    for (int i = -1; i <= 1; ++i) {
        QPainterPath s;
        const double x = 175 + i * 22;
        s.moveTo(x - 7, 40);
        // The stripes end at y = 76, 84 and 76, the middle one lowest. Both sides bend towards the
        // same control point on the stripe's axis, so each narrows quickly to a thin point.
        s.quadTo(x, 74, x, 84 - std::abs(i) * 8);
        s.quadTo(x, 74, x + 7, 40);
        s.closeSubpath();
        p.drawPath(s);
    }
    // Cheek stripes, both sides.
    for (int side : {-1, 1}) {
        for (int i = 0; i < 3; ++i) {
            QPainterPath s;
            const double y = 130 + i * 18;
            // Stripes start 124 units from the middle, about where the cheek ends, and taper to a
            // point 44 units further in. The factor `side` makes them run inwards on both cheeks.
            const double edge = 175 + side * 124;
            s.moveTo(edge, y - 6);
            s.quadTo(edge - side * 30, y, edge - side * 44, y + 2);
            s.quadTo(edge - side * 30, y + 5, edge, y + 8);
            s.closeSubpath();
            p.drawPath(s);
        }
    }
    p.setBrush(cream);
    p.drawEllipse(QPointF(175, 200), 62, 34);
    p.restore();

    // Brows flung high above the eyes.
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::RoundCap));
    // Keeps the open brow curves from being filled with the cream brush set for the muzzle.
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPainterPath brow(QPointF(175 + side * 20, 66));
        brow.quadTo(QPointF(175 + side * 44, 44), QPointF(175 + side * 70, 58));
        p.drawPath(brow);
    }

    // Wide round eyes with tiny pupils.
    for (int side : {-1, 1}) {
        const QPointF c(175 + side * 44, 116);
        QRadialGradient white(c + QPointF(-8, -10), 40);
        white.setColorAt(0, Qt::white);
        white.setColorAt(1, QColor(220, 228, 240));
        p.setPen(QPen(ink, 3.5));
        p.setBrush(white);
        p.drawEllipse(c, 31, 34);
        // The iris sits 2 units outwards and 2 down from the middle of the eye. With a radius of
        // 12 inside a white of 31 by 34 it stays well clear of the rim, so no clip is needed,
        // unlike the squeezed eyes of the other cat.
        const QPointF iris = c + QPointF(side * 2, 2);
        QRadialGradient amber(iris, 13);
        amber.setColorAt(0, QColor(200, 230, 90));
        amber.setColorAt(1, QColor(90, 150, 40));
        p.setPen(QPen(QColor(50, 80, 20), 1.5));
        p.setBrush(amber);
        p.drawEllipse(iris, 12, 12);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 16, 12));
        p.drawEllipse(iris, 4.5, 5.5);
        highlight(p, iris + QPointF(-4, -5), 3);
        highlight(p, c + QPointF(-14, -16), 5);
    }

    // Nose and the little "o" of a gasp.
    QPainterPath nose(QPointF(164, 166));
    nose.quadTo(QPointF(175, 161), QPointF(186, 166));
    nose.quadTo(QPointF(183, 176), QPointF(175, 179));
    nose.quadTo(QPointF(167, 176), QPointF(164, 166));
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor(236, 110, 120));
    p.drawPath(nose);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(175, 179), QPointF(175, 186));
    p.setPen(outline);
    p.setBrush(QColor(110, 30, 40));
    // The gasp spans y = 188 to 220 and so fits between the line under the nose and the chin at
    // 222. The tongue below is small enough to lie inside it without a clip.
    p.drawEllipse(QPointF(175, 204), 12, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 130));
    p.drawEllipse(QPointF(175, 213), 8, 5);

    // The steeper lift of 0.24 raises all three whiskers. The paws are painted afterwards and
    // cover the parts they cross.
    whiskers(p, QPointF(140, 188), 88, -1, 0.24, ink);
    whiskers(p, QPointF(210, 188), 88, 1, 0.24, ink);

    // Paws clapped to the cheeks.
    for (int side : {-1, 1}) {
        p.save();
        p.translate(175 + side * 118, 196);
        // A positive angle turns clockwise on screen. The left paw gets +18 and the right one -18,
        // so the tops of both lean in towards the face. The paw is drawn round the origin, so it
        // turns about its own middle.
        p.rotate(side * -18);
        p.setPen(outline);
        p.setBrush(ginger);
        p.drawEllipse(QPointF(0, 0), 24, 30);
        p.setBrush(cream);
        p.drawEllipse(QPointF(0, -14), 20, 14);
        p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-7, -26), QPointF(-7, -16));
        p.drawLine(QPointF(7, -26), QPointF(7, -16));
        p.restore();
    }

    // Startle marks and a drop of cold sweat.
    p.setPen(QPen(QColor(230, 60, 50), 4, Qt::SolidLine, Qt::RoundCap));
    // The marks are mirrored about x = 175 by hand: the x values of matching points add up to 350,
    // as in 30 and 320. Keep that sum when moving one.
    p.drawLine(QPointF(30, 48), QPointF(48, 62));
    p.drawLine(QPointF(22, 80), QPointF(44, 84));
    p.drawLine(QPointF(320, 48), QPointF(302, 62));
    p.drawLine(QPointF(328, 80), QPointF(306, 84));
    p.save();
    // Shifts the drop and its highlight together, so its tip at (258, 70) appears at (278, 48).
    p.translate(20, -22);
    QPainterPath drop(QPointF(258, 70));
    drop.cubicTo(QPointF(266, 84), QPointF(272, 92), QPointF(266, 99));
    drop.cubicTo(QPointF(260, 105), QPointF(248, 100), QPointF(250, 90));
    drop.cubicTo(QPointF(251, 84), QPointF(256, 78), QPointF(258, 70));
    p.setPen(QPen(QColor(40, 110, 200), 2));
    p.setBrush(QColor(150, 210, 255));
    p.drawPath(drop);
    highlight(p, QPointF(256, 92), 2.5);
    p.restore();
}

// --- The results cat: a blue-grey scholar in round glasses beside a globe.

void globe(QPainter& p, QPointF c, double r) {
    // Stand first: base and the arc of the meridian.
    p.setPen(QPen(QColor(90, 52, 24), 2));
    p.setBrush(QColor(150, 92, 48));
    p.drawRoundedRect(QRectF(c.x() - r * 0.7, c.y() + r * 1.55, r * 1.4, r * 0.28), 6, 6);
    // The post runs from 1.1 r to 1.6 r and so overlaps the top of the base at 1.55 r, leaving no
    // gap between them.
    p.drawRect(QRectF(c.x() - r * 0.1, c.y() + r * 1.1, r * 0.2, r * 0.5));
    QRadialGradient sea(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    sea.setColorAt(0, QColor(150, 210, 255));
    sea.setColorAt(1, QColor(30, 100, 200));
    p.setPen(QPen(QColor(20, 60, 130), 2));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    p.save();
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    // Holds the land and the grid lines to the ball. The grid ellipses touch its edge, where the
    // clip cuts off the outer half of their stroke.
    p.setClipPath(ball);
    p.setPen(QPen(QColor(40, 110, 40), 1.5));
    p.setBrush(QColor(110, 196, 90));
    QPainterPath land;
    land.moveTo(c + QPointF(-r * 0.7, -r * 0.5));
    land.cubicTo(c + QPointF(-r * 0.3, -r * 0.9), c + QPointF(r * 0.5, -r * 0.8),
                 c + QPointF(r * 0.8, -r * 0.3));
    land.cubicTo(c + QPointF(r * 0.6, -r * 0.1), c + QPointF(r * 0.2, -r * 0.2),
                 c + QPointF(0, 0.05 * r));
    land.cubicTo(c + QPointF(-r * 0.2, r * 0.3), c + QPointF(-r * 0.5, -r * 0.1),
                 c + QPointF(-r * 0.7, -r * 0.5));
    p.drawPath(land);
    QPainterPath south;
    south.moveTo(c + QPointF(-r * 0.1, r * 0.25));
    south.cubicTo(c + QPointF(r * 0.3, r * 0.2), c + QPointF(r * 0.4, r * 0.5),
                  c + QPointF(r * 0.15, r * 0.9));
    south.cubicTo(c + QPointF(-r * 0.05, r * 0.7), c + QPointF(-r * 0.2, r * 0.5),
                  c + QPointF(-r * 0.1, r * 0.25));
    p.drawPath(south);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    p.setBrush(Qt::NoBrush);
    // A flat and a narrow ellipse, both centred on the ball, stand for lines of latitude and
    // longitude.
    p.drawEllipse(c, r, r * 0.32);
    p.drawEllipse(c, r * 0.45, r);
    p.restore();
    glow(p, c + QPointF(-r * 0.4, -r * 0.45), r * 0.35, r * 0.25, QColor(255, 255, 255, 170));
    // The brass meridian ring.
    p.setPen(QPen(QColor(180, 130, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at -70 degrees, near the bottom, and sweeps 220 degrees anticlockwise over the right
    // side and the top to 150 degrees, so the ring stays open at the lower left. The thin bright
    // arc after it follows the same path and gives the metal its shine; change both together.
    p.drawArc(QRectF(c.x() - r * 1.15, c.y() - r * 1.15, r * 2.3, r * 2.3), -70 * 16, 220 * 16);
    p.setPen(QPen(QColor(250, 210, 90), 1.6));
    p.drawArc(QRectF(c.x() - r * 1.15, c.y() - r * 1.15, r * 2.3, r * 2.3), -70 * 16, 220 * 16);
}

void resultsCatScene(QPainter& p) {
    // Must match the size in resultsCat().
    const QRectF all(0, 0, 250, 239);
    QRadialGradient warm(QPointF(110, 100), 200);
    warm.setColorAt(0, QColor(255, 252, 236));
    warm.setColorAt(1, QColor(250, 222, 180));
    p.fillRect(all, warm);
    // A table top.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 140, 90));
    p.drawRect(QRectF(0, 206, 250, 33));
    p.setBrush(QColor(226, 176, 120));
    // Overlaps the top of the darker board from y = 206 to 210 and adds 4 units above it, forming
    // a lighter edge along the table.
    p.drawRect(QRectF(0, 202, 250, 8));

    // Comes before the cat so that the paw drawn at the end can lie over the base of the stand.
    globe(p, QPointF(190, 110), 44);

    const QColor grey(150, 164, 186), dark(96, 108, 132), ink(44, 48, 70);
    const QPen outline(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QRadialGradient fur(QPointF(80, 70), 120);
    fur.setColorAt(0, grey.lighter(125));
    fur.setColorAt(0.8, grey);
    fur.setColorAt(1, dark);

    // Body sitting on the table, with a tail round the side.
    p.setPen(outline);
    p.setBrush(fur);
    // Painted before the body, which then covers the root of the tail.
    QPainterPath tail(QPointF(40, 204));
    tail.cubicTo(QPointF(4, 204), QPointF(0, 170), QPointF(16, 150));
    tail.cubicTo(QPointF(22, 146), QPointF(28, 152), QPointF(24, 158));
    tail.cubicTo(QPointF(14, 176), QPointF(20, 192), QPointF(44, 192));
    tail.closeSubpath();
    p.drawPath(tail);
    QPainterPath body;
    body.moveTo(30, 206);
    body.cubicTo(24, 160, 44, 128, 84, 128);
    body.cubicTo(124, 128, 144, 160, 138, 206);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 240, 248));
    p.drawEllipse(QPointF(84, 172), 26, 30);

    const Head head(QPointF(84, 88), 62, 52);
    drawEar(p, head.at(-0.86, -0.4), QPointF(30, 20), head.at(-0.26, -0.9), fur,
            QColor(240, 170, 190), outline);
    drawEar(p, head.at(0.86, -0.4), QPointF(138, 20), head.at(0.26, -0.9), fur,
            QColor(240, 170, 190), outline);
    const QPainterPath face =
        head.outline({0, -0.95}, {{true, {0.46, -0.98}, {0.84, -0.78}, {0.93, -0.34}},
                                  {true, {0.99, -0.10}, {1.03, 0.06}, {1.08, 0.22}},
                                  {false, {}, {}, {0.94, 0.32}},
                                  {false, {}, {}, {1.06, 0.48}},
                                  {false, {}, {}, {0.82, 0.62}},
                                  {true, {0.60, 0.92}, {0.28, 1.0}, {0, 1.0}}});
    p.setPen(outline);
    p.setBrush(fur);
    p.drawPath(face);
    p.save();
    p.setClipPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    for (int i = -1; i <= 1; ++i) {
        QPainterPath s;
        const double x = 84 + i * 12;
        s.moveTo(x - 4, 36);
        // The forehead stripes end at y = 53, 58 and 53 and begin at 36, above the crown at 38.6,
        // so the clip trims their tops.
        s.quadTo(x, 54, x, 58 - std::abs(i) * 5);
        s.quadTo(x, 54, x + 4, 36);
        s.closeSubpath();
        p.drawPath(s);
    }
    p.setBrush(QColor(236, 240, 248));
    p.drawEllipse(QPointF(84, 118), 32, 18);
    p.restore();
    glow(p, QPointF(52, 110), 13, 8, QColor(255, 140, 160, 110));
    glow(p, QPointF(116, 110), 13, 8, QColor(255, 140, 160, 110));

    // Kind, knowing eyes: bright and a little narrowed.
    for (int side : {-1, 1}) {
        const QPointF c(84 + side * 24, 88);
        QPainterPath eyeShape;
        eyeShape.addEllipse(c, 10, 11);
        QPainterPath lid;
        // Removes the top 3 units of the eye: the ellipse begins 11 above its centre, and this box
        // reaches down to 8 above. The lid line drawn at 7 above, 2.6 thick, covers the straight
        // cut.
        lid.addRect(QRectF(c.x() - 14, c.y() - 14, 28, 6));
        const QPainterPath open = eyeShape.subtracted(lid);
        p.setPen(Qt::NoPen);
        QRadialGradient iris(c, 11);
        iris.setColorAt(0, QColor(255, 220, 90));
        iris.setColorAt(1, QColor(220, 150, 30));
        p.setBrush(iris);
        p.drawPath(open);
        p.setBrush(QColor(24, 20, 28));
        // Moves each pupil 1 unit towards the nose, where the other two cats' pupils sit slightly
        // outwards.
        p.drawEllipse(c + QPointF(side * -1, 1), 4.5, 7);
        highlight(p, c + QPointF(-3, -2), 2.6);
        p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - 10, c.y() - 7), QPointF(c.x() + 10, c.y() - 7));
    }

    // Round glasses with a shine on each lens.
    p.setPen(QPen(QColor(60, 40, 30), 3.4));
    // The lens fill is mostly transparent, so the eyes painted before it show through with a faint
    // tint. Drawing the glasses first would put the eyes on top of the lenses.
    p.setBrush(QColor(220, 240, 255, 60));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(84 + side * 24, 88), 19, 18);
    p.setBrush(Qt::NoBrush);
    // The lenses' inner edges are at x = 79 and 89, so the bridge starts 2 units inside each rim
    // and joins without a gap. The side arms start at the outer edges, 41 and 127.
    QPainterPath bridge(QPointF(77, 86));
    bridge.quadTo(QPointF(84, 80), QPointF(91, 86));
    p.drawPath(bridge);
    p.drawLine(QPointF(41, 84), QPointF(28, 80));
    p.drawLine(QPointF(127, 84), QPointF(140, 80));
    p.setPen(QPen(QColor(255, 255, 255, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1})
        p.drawArc(QRectF(84 + side * 24 - 13, 75, 26, 26), 100 * 16, 50 * 16);

    // Nose, a contented smile and whiskers.
    QPainterPath nose(QPointF(78, 106));
    nose.quadTo(QPointF(84, 103), QPointF(90, 106));
    nose.quadTo(QPointF(88, 112), QPointF(84, 114));
    nose.quadTo(QPointF(80, 112), QPointF(78, 106));
    p.setPen(QPen(ink, 1.6));
    p.setBrush(QColor(236, 120, 140));
    p.drawPath(nose);
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile(QPointF(70, 118));
    // Two sagging curves meet at (84, 116), just under the tip of the nose at 114.
    smile.quadTo(QPointF(77, 126), QPointF(84, 116));
    smile.quadTo(QPointF(91, 126), QPointF(98, 118));
    p.drawPath(smile);
    whiskers(p, QPointF(60, 114), 46, -1, 0.1, ink);
    whiskers(p, QPointF(108, 114), 46, 1, 0.1, ink);

    // A red bow tie, and a paw resting on the globe's stand.
    p.setPen(QPen(QColor(120, 20, 30), 1.8));
    p.setBrush(QColor(220, 50, 60));
    // Two triangles in one path share the point (84, 142). The round knot is drawn over that point
    // with the same pen and brush.
    QPainterPath bow;
    bow.moveTo(84, 142);
    bow.lineTo(64, 132);
    bow.lineTo(64, 154);
    bow.closeSubpath();
    bow.moveTo(84, 142);
    bow.lineTo(104, 132);
    bow.lineTo(104, 154);
    bow.closeSubpath();
    p.drawPath(bow);
    p.drawEllipse(QPointF(84, 142), 6, 6);
    p.setPen(outline);
    // Pen and brush are set before the save, so they still hold after the restore for the two paws
    // drawn there.
    p.setBrush(fur);
    p.save();
    // Places and tilts the foreleg. Its right end, 20 units along the turned axis, lands at about
    // (165, 182), which is where the paw at (166, 183) covers it.
    p.translate(146, 176);
    p.rotate(18);
    p.drawRoundedRect(QRectF(-30, -10, 50, 20), 10, 10);
    p.restore();
    p.drawEllipse(QPointF(166, 183), 13, 10);
    p.drawEllipse(QPointF(62, 204), 16, 10);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(164, 176), QPointF(165, 182));
    p.drawLine(QPointF(171, 177), QPointF(172, 183));
    p.drawLine(QPointF(58, 198), QPointF(58, 204));
    p.drawLine(QPointF(66, 198), QPointF(66, 204));
}

} // namespace

// The size is the same as the scene's own background rectangle, and the two have to be changed
// together. The image is painted afresh on every call, so a caller that needs it often may want to
// keep the result.
QImage rightCat() {
    return supersampled(QSize(350, 327), rightCatScene);
}
QImage wrongCat() {
    return supersampled(QSize(350, 259), wrongCatScene);
}
QImage resultsCat() {
    return supersampled(QSize(250, 239), resultsCatScene);
}

} // namespace artwork
