/*
 * Supplies the shared drawing tools: scaling from screen rectangles to picture pixels, path
 * builders, and painters for buttons, panels, frames, text and ornaments. The path builders only
 * return shapes, which the painters then fill in layers from back to front. Captions, for
 * instance, go from textPath() through centred() to outlinedText(), and buttons and oval panels
 * start from superellipse(). The painters restore the painter's state, so they can be called in
 * any order, with later ones covering earlier ones.
 */
#include "paint.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <cmath>

namespace artwork {

// Keeps the screen rectangle where the picture is shown and the picture's own size; their ratio is
// the scale. The shown width and height are divisors later, so they must not be zero.
Placement::Placement(const platform::Twips& shownAt, QSize pictureSize)
    : shownAt_(shownAt.pixels())
    , picture_(pictureSize) {}

// A picture 1200 wide shown 400 wide has a factor of 3, so 10 screen pixels become 30. The
// vertical factor is separate and may differ.
double Placement::sx(double screenPixels) const {
    return screenPixels * picture_.width() / shownAt_.width();
}
double Placement::sy(double screenPixels) const {
    return screenPixels * picture_.height() / shownAt_.height();
}

// Positions are first made relative to where the picture is shown, while sizes are only scaled.
// With the picture shown at x 100 and a factor of 3, screen x 150 becomes 150 and a width of 20
// becomes 60.
QRectF Placement::mapPixels(const QRectF& screen) const {
    return QRectF(sx(screen.x() - shownAt_.x()), sy(screen.y() - shownAt_.y()), sx(screen.width()),
                  sy(screen.height()));
}

QRectF Placement::map(const platform::Twips& control) const {
    return mapPixels(QRectF(control.pixels()));
}

// The margin is added before scaling, so it is in screen pixels: 2 at a factor of 3 adds 6 picture
// pixels on each side. A negative margin shrinks the rectangle.
QRectF Placement::grown(const platform::Twips& control, double screenPixels) const {
    return mapPixels(QRectF(control.pixels())
                         .adjusted(-screenPixels, -screenPixels, screenPixels, screenPixels));
}

// Traces the curve |x/a|^n + |y/b|^n = 1 as a polygon. With n = 2 it is a plain ellipse; larger
// values push it out towards the corners of the box. n must be above zero.
QPainterPath superellipse(const QRectF& box, double n) {
    const QPointF c = box.center();
    const double a = box.width() / 2, b = box.height() / 2;
    const double e = 2.0 / n;
    QPainterPath path;
    constexpr int kSteps = 480;
    // The loop stops one step short of the full turn, since that point would repeat the first;
    // closeSubpath() joins the ends.
    for (int i = 0; i < kSteps; ++i) {
        const double t = 2 * M_PI * i / kSteps;
        const double ct = std::cos(t), st = std::sin(t);
        // The power is taken of the absolute value and the sign put back afterwards, because a
        // negative base with a fractional exponent gives NaN.
        const QPointF pt(c.x() + a * std::copysign(std::pow(std::abs(ct), e), ct),
                         c.y() + b * std::copysign(std::pow(std::abs(st), e), st));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Finds the box of a superellipse that passes through the corners of `inner`, then widens it by
// the margins on each side. At a corner both terms of the curve must be one half, which makes each
// half-axis 2^(1/n) times the half-side. With n = 2, an inner width of 100 needs about 141.4. The
// same n must be used to draw the curve, or the corners will not fit.
QRectF superellipseAround(const QRectF& inner, double n, double marginX, double marginY) {
    const double k = std::pow(2.0, 1.0 / n);
    const double a = inner.width() / 2 * k + marginX;
    const double b = inner.height() / 2 * k + marginY;
    const QPointF c = inner.center();
    return QRectF(c.x() - a, c.y() - b, 2 * a, 2 * b);
}

ButtonStyle greenButton() {
    return {QColor(58, 190, 84), QColor(22, 110, 44)};
}
ButtonStyle redButton() {
    return {QColor(236, 78, 70), QColor(140, 28, 30)};
}
ButtonStyle blueButton() {
    return {QColor(64, 140, 236), QColor(24, 64, 150)};
}
ButtonStyle orangeButton() {
    return {QColor(250, 156, 32), QColor(160, 82, 10)};
}

QFont roundFont(double pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Qt accepts only pixel sizes above zero, so a tiny size such as 0.3, which rounds to 0,
    // becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

// Text as a path can be measured, moved and stroked like any other shape. The point is the left
// end of the baseline, so the letters rise above it to smaller y.
QPainterPath textPath(const QString& text, const QFont& font, QPointF baselineStart) {
    QPainterPath path;
    path.addText(baselineStart, font, text);
    return path;
}

// Centres the drawn outline itself, not the font's line height, so a caption without descenders
// does not sit too high.
QPainterPath centred(const QPainterPath& path, const QRectF& box) {
    const QRectF r = path.boundingRect();
    return path.translated(box.center() - r.center());
}

// A stroke lies half inside and half outside its path, so the pen is twice the wanted width and
// the fill, painted last, covers the inner half. The order of the steps therefore matters. A null
// shadow offset leaves the shadow out, and a width of zero the outline.
void outlinedText(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  double width, QPointF shadow) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (!shadow.isNull()) {
        p.setPen(QPen(QColor(0, 0, 0, 60), width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(path.translated(shadow));
    }
    if (width > 0) {
        p.setPen(QPen(outline, width * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void glow(QPainter& p, const QPointF& centre, double radiusX, double radiusY,
          const QColor& colour) {
    p.save();
    p.translate(centre);
    // The gradient is a circle of radiusX that this scaling flattens into an ellipse: radii 150
    // and 14 give a vertical factor of about 0.093. radiusX must not be zero.
    p.scale(1.0, radiusY / radiusX);
    QRadialGradient g(QPointF(0, 0), radiusX);
    g.setColorAt(0, colour);
    QColor edge = colour;
    edge.setAlpha(0);
    // The end stop is the same colour with no opacity, so the light dies out just at the ellipse's
    // edge and leaves no visible border.
    g.setColorAt(1, edge);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    p.restore();
}

// Paints shadow, rim, face, gloss and caption over one another. letterHeight is the font's pixel
// size and acts as an upper limit, since a long caption is set smaller. An empty caption leaves
// the button blank.
void ovalButton(QPainter& p, const QRectF& box, const ButtonStyle& style, const QString& caption,
                double letterHeight) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // A soft shadow close under the button, so that it stands up from the page
    // without darkening the page around it.
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(superellipse(box.translated(0, box.height() * 0.03), kOval));

    const QPainterPath outer = superellipse(box, kOval);
    // The whole shape is filled with the rim colour; the smaller face painted over it leaves only
    // a ring showing.
    p.setBrush(style.rim);
    p.drawPath(outer);

    // A button 100 high gets a rim of 6, while one 40 high would get 2.4 and is raised to 3.
    const double rim = qMax(3.0, box.height() * 0.06);
    const QRectF faceBox = box.adjusted(rim, rim, -rim, -rim);
    QLinearGradient face(faceBox.topLeft(), faceBox.bottomLeft());
    face.setColorAt(0.0, style.face.lighter(135));
    face.setColorAt(0.45, style.face);
    face.setColorAt(1.0, style.face.darker(118));
    p.setBrush(face);
    p.drawPath(superellipse(faceBox, kOval));

    // Gloss on the upper half, clear of the rim so that the button's own
    // colour rings it all round.
    const QRectF glossBox(faceBox.left() + faceBox.width() * 0.14,
                          faceBox.top() + faceBox.height() * 0.1, faceBox.width() * 0.72,
                          faceBox.height() * 0.4);
    QLinearGradient gloss(glossBox.topLeft(), glossBox.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 130));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawPath(superellipse(glossBox, kOval));

    if (!caption.isEmpty()) {
        // Condensed letters stay big on the narrow buttons.
        QFont f(QStringLiteral("DejaVu Sans Condensed"));
        f.setStyleHint(QFont::SansSerif);
        f.setBold(true);
        f.setPixelSize(qRound(letterHeight));
        QPainterPath text = textPath(caption, f, QPointF(0, 0));
        // Keep the caption inside the face whatever its length.
        const double room = faceBox.width() * 0.82;
        // Text width grows nearly in step with font size, so one proportional correction is
        // enough, and truncating errs on the small side. With a face 200 wide the room is 164; a
        // caption 200 wide at size 60 drops to 49.
        if (text.boundingRect().width() > room) {
            f.setPixelSize(qMax(1, int(letterHeight * room / text.boundingRect().width())));
            text = textPath(caption, f, QPointF(0, 0));
        }
        // The outline is taken from the font's final size, so it thins along with a shrunken
        // caption: size 49 gives 4.41.
        const double outline = qMax(1.5, f.pixelSize() * 0.09);
        outlinedText(p, centred(text, faceBox), Qt::white, style.rim, outline,
                     QPointF(0, outline * 0.9));
    }
    p.restore();
}

// Works for any closed shape. The silver fills all of it, and the cream laid on top leaves silver
// only along the edge.
void blankPanel(QPainter& p, const QPainterPath& shape, double rim) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = shape.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(shape.translated(0, rim * 0.6));
    p.setBrush(silverBrush(box));
    p.drawPath(shape);

    // The cream inside: the shape shrunk by the rim width.
    QPainterPathStroker stroker;
    // The stroke runs along the edge with half its width on either side, so a rim of 5 needs a
    // stroke of 10. A shape narrower than twice the rim has no inside left.
    stroker.setWidth(rim * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath inside = shape.subtracted(stroker.createStroke(shape));
    QRadialGradient cream(box.center(), qMax(box.width(), box.height()) * 0.6);
    cream.setColorAt(0, QColor(255, 253, 242));
    cream.setColorAt(1, QColor(255, 244, 210));
    p.setBrush(cream);
    p.drawPath(inside);
    // A thin inner shade under the top rim, as if the panel were sunk in.
    p.setBrush(Qt::NoBrush);
    // The pen follows the entire inner outline and never gets thinner than one pixel.
    p.setPen(QPen(QColor(150, 130, 90, 90), qMax(1.0, rim * 0.35)));
    p.drawPath(inside);
    p.restore();
}

void blankOval(QPainter& p, const QRectF& box) {
    // A box 100 high has a rim of 7; below a height of about 43 the minimum of 3 applies.
    blankPanel(p, superellipse(box, kOval), qMax(3.0, box.height() * 0.07));
}

// The gradient is fixed to the coordinates of `over`, so it fits only shapes drawn within that
// rectangle. The quick change from 0.50 to 0.55 looks like a horizon reflected in metal.
QBrush silverBrush(const QRectF& over) {
    QLinearGradient g(over.topLeft(), over.bottomLeft());
    g.setColorAt(0.00, QColor(250, 251, 253));
    g.setColorAt(0.30, QColor(214, 219, 226));
    g.setColorAt(0.50, QColor(176, 183, 194));
    g.setColorAt(0.55, QColor(196, 202, 210));
    g.setColorAt(1.00, QColor(238, 241, 245));
    return g;
}

// Paints only between the two rectangles, apart from the last bevel line, which reaches one pixel
// into `inner`. What is already drawn inside otherwise stays.
void silverFrame(QPainter& p, const QRectF& outer, const QRectF& inner, double radius,
                 const QColor& corners) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath o, i;
    o.addRoundedRect(outer, radius, radius);
    i.addRoundedRect(inner, radius * 0.7, radius * 0.7);
    // The ring is a path with a hole, so both the metal and the translucent sheen can fill it
    // without touching the picture inside.
    const QPainterPath ring = o.subtracted(i);

    // Outside the rounded corners the window's own background shows.
    {
        QPainterPath box;
        box.addRect(outer);
        p.setPen(Qt::NoPen);
        p.setBrush(corners);
        // Subtracting the rounded shape leaves just the four corner pieces to fill with the
        // background colour.
        p.drawPath(box.subtracted(o));
    }

    // Metal: diagonal bands of light and shade.
    QLinearGradient g(outer.topLeft(), outer.bottomRight());
    const QColor light(246, 248, 251), mid(196, 202, 211), dark(140, 148, 160);
    g.setColorAt(0.00, light);
    g.setColorAt(0.18, mid);
    g.setColorAt(0.32, light);
    g.setColorAt(0.50, dark);
    g.setColorAt(0.62, mid);
    g.setColorAt(0.80, light);
    g.setColorAt(1.00, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ring);

    // A sheen across the frame, top light and bottom shade.
    QLinearGradient sheen(outer.topLeft(), outer.bottomLeft());
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    sheen.setColorAt(1, QColor(40, 50, 70, 60));
    p.setBrush(sheen);
    p.drawPath(ring);

    // Bevels: a dark line outside, light then dark lines at the inner edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 104, 118), 2));
    // A line is centred on its path, so a pen of 2 moved in by 1 stays wholly within the outer
    // edge.
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.drawRoundedRect(outer.adjusted(4, 4, -4, -4), radius * 0.9, radius * 0.9);
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    // This 3 pixel line covers 1.5 to 4.5 pixels outside the inner edge, which leaves room for the
    // dark line drawn next.
    p.drawRoundedRect(inner.adjusted(-3, -3, 3, 3), radius * 0.75, radius * 0.75);
    p.setPen(QPen(QColor(90, 98, 112), 2));
    p.drawRoundedRect(inner, radius * 0.7, radius * 0.7);
    p.restore();
}

} // namespace artwork

namespace artwork {

// Petals reach from 0.2 to 1.0 of the radius, and the heart of 0.32, painted last, hides their
// inner ends. `rotation` is in degrees.
void daisy(QPainter& p, const QPointF& centre, double radius, double rotation) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(rotation);
    p.setPen(QPen(QColor(200, 200, 214), qMax(0.8, radius * 0.04)));
    p.setBrush(Qt::white);
    constexpr int kPetals = 12;
    for (int i = 0; i < kPetals; ++i) {
        // Saving and restoring around each petal makes its angle count from the flower's own
        // rotation. Otherwise the turns of 30 degrees would add up.
        p.save();
        p.rotate(360.0 * i / kPetals);
        p.drawEllipse(QRectF(radius * 0.2, -radius * 0.17, radius * 0.8, radius * 0.34));
        p.restore();
    }
    QRadialGradient heart(QPointF(-radius * 0.1, -radius * 0.1), radius * 0.4);
    heart.setColorAt(0, QColor(255, 236, 90));
    heart.setColorAt(1, QColor(240, 170, 20));
    p.setPen(QPen(QColor(200, 130, 10), qMax(0.8, radius * 0.04)));
    p.setBrush(heart);
    p.drawEllipse(QPointF(0, 0), radius * 0.32, radius * 0.32);
    p.restore();
}

// The four ellipses together touch all sides of the box, but the shadow hangs below it by 8
// percent of its height.
void cloud(QPainter& p, const QRectF& box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double w = box.width(), h = box.height();
    QPainterPath c;
    c.addEllipse(QRectF(box.left(), box.top() + h * 0.35, w * 0.45, h * 0.65));
    c.addEllipse(QRectF(box.left() + w * 0.22, box.top(), w * 0.42, h * 0.85));
    c.addEllipse(QRectF(box.left() + w * 0.5, box.top() + h * 0.15, w * 0.36, h * 0.75));
    c.addEllipse(QRectF(box.left() + w * 0.66, box.top() + h * 0.4, w * 0.34, h * 0.6));
    // With the default odd-even rule the overlaps would become holes. The rule has to be set
    // before simplified(), which merges the ellipses into one outline.
    c.setFillRule(Qt::WindingFill);
    const QPainterPath shape = c.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 160, 200, 45));
    p.drawPath(shape.translated(0, h * 0.08));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 238, 250));
    p.setBrush(g);
    p.drawPath(shape);
    p.restore();
}

// Ten corners 36 degrees apart alternate between the two radii, starting with an outer one. At
// rotation 0 the first tip points right; since y grows downwards, angles run clockwise and -90
// points it up.
QPainterPath star(const QPointF& centre, double outer, double inner, double rotation) {
    QPainterPath s;
    for (int i = 0; i < 10; ++i) {
        const double a = qDegreesToRadians(rotation + i * 36.0);
        const double r = i % 2 ? inner : outer;
        const QPointF pt = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    return s;
}

// The program's name, each letter in its own colour and a little tilted.
void rainbowWord(QPainter& p, const QString& name, QPointF baseline, double size) {
    const QColor colours[] = {QColor(236, 72, 64),  QColor(250, 150, 30), QColor(60, 180, 80),
                              QColor(40, 140, 230), QColor(150, 90, 220), QColor(240, 80, 150)};
    // Both tables hold six entries and are indexed by i % 6, so the seventh letter looks like the
    // first. A change in length must be made in both and in the index.
    const double tilts[] = {-5, 3, -3, 4, -4, 3};
    const QFont f = roundFont(size);
    const QFontMetricsF m(f);
    double x = baseline.x();
    for (int i = 0; i < name.size(); ++i) {
        const QString letter = name.mid(i, 1);
        // Letters are measured one at a time, so kerning between neighbours plays no part.
        const double advance = m.horizontalAdvance(letter);
        p.save();
        // The origin moves to about the middle of the letter so that it tilts in place. The glyph
        // is then shifted back by the same amounts: at size 100 it goes 35 up here and 35 down
        // below, so an untilted letter rests on the baseline.
        p.translate(x + advance / 2, baseline.y() - size * 0.35);
        p.rotate(tilts[i % 6]);
        const QPainterPath glyph = textPath(letter, f, QPointF(-advance / 2, size * 0.35));
        const QColor c = colours[i % 6];
        QLinearGradient fill(0, -size * 0.5, 0, size * 0.4);
        fill.setColorAt(0, c.lighter(140));
        fill.setColorAt(1, c.darker(110));
        // outlinedText() restores the painter when it ends, so pen, brush and antialiasing are set
        // anew for the inner line.
        outlinedText(p, glyph, fill, QColor(32, 40, 96), size * 0.07, QPointF(4, 6));
        // A white inner line makes the letters look like sweets.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 150), size * 0.018));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        p.restore();
        x += advance * 1.02;
    }
}

} // namespace artwork

namespace artwork {

// Runs clockwise from the top left, with radius t for the two top corners and r for the two bottom
// ones. Neither 2 * t nor 2 * r may exceed the width, nor t + r the height, or the sides would
// double back.
QPainterPath roundedBox(const QRectF& b, double t, double r) {
    QPainterPath path;
    path.moveTo(b.left() + t, b.top());
    path.lineTo(b.right() - t, b.top());
    // An arc is given by the box of its full circle, and a negative sweep goes clockwise. Each
    // start angle matches the end of the line before it: with a right edge at 100 and t = 10, the
    // line stops at 90 and the circle spans 80 to 100.
    path.arcTo(QRectF(b.right() - 2 * t, b.top(), 2 * t, 2 * t), 90, -90);
    path.lineTo(b.right(), b.bottom() - r);
    path.arcTo(QRectF(b.right() - 2 * r, b.bottom() - 2 * r, 2 * r, 2 * r), 0, -90);
    path.lineTo(b.left() + r, b.bottom());
    path.arcTo(QRectF(b.left(), b.bottom() - 2 * r, 2 * r, 2 * r), 270, -90);
    path.lineTo(b.left(), b.top() + t);
    path.arcTo(QRectF(b.left(), b.top(), 2 * t, 2 * t), 180, -90);
    path.closeSubpath();
    return path;
}

// Layers a shadow, a dark edge, the face and a gloss. The shadow falls 3 pixels below the box, so
// the caller needs that much space under it.
void raisedBar(QPainter& p, const QRectF& box, const QColor& colour) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double r = box.height() * 0.32;
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(box.translated(0, 3), r, r);
    p.setBrush(colour.darker(150));
    p.drawRoundedRect(box, r, r);
    const QRectF face = box.adjusted(3, 3, -3, -3);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(120));
    p.setBrush(g);
    // The face is inset by 3, so its corners get a smaller radius than the edge's to keep the
    // border roughly even around them.
    p.drawRoundedRect(face, r - 2, r - 2);
    // The gloss fades out at the middle of the face, about where its shape ends: on a face 40 high
    // that shape reaches 2 + 18 = 20.
    QLinearGradient gloss(face.topLeft(), QPointF(face.left(), face.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawRoundedRect(
        QRectF(face.left() + 6, face.top() + 2, face.width() - 12, face.height() * 0.45), r * 0.6,
        r * 0.6);
    p.restore();
}

} // namespace artwork
