#pragma once
// The drawing vocabulary shared by the four screens' artwork: one look of
// silver frames, glossy oval buttons and blank cream ovals, and the mapping
// from a control's place on the screen to the pixels of a stretched picture.

#include "platform/twips.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace artwork {

// Where a picture of `pictureSize` pixels is stretched on the screen, and so
// where each control of that screen falls on the picture.
class Placement {
public:
    Placement(const platform::Twips& shownAt, QSize pictureSize);
    QSize pictureSize() const { return picture_; }
    // The control's rectangle in picture pixels.
    QRectF map(const platform::Twips& control) const;
    // A rectangle given in screen pixels, in picture pixels.
    QRectF mapPixels(const QRectF& screen) const;
    // A distance on the screen, in picture pixels along x and y.
    double sx(double screenPixels) const;
    double sy(double screenPixels) const;
    // `control` grown by `screenPixels` on every side, in picture pixels.
    QRectF grown(const platform::Twips& control, double screenPixels) const;

private:
    QRect shownAt_;
    QSize picture_;
};

// A superellipse |x/a|^n + |y/b|^n = 1 filling `box`: n = 2 is an ellipse,
// larger n comes closer to a rectangle.
QPainterPath superellipse(const QRectF& box, double n);

// The box of a superellipse of exponent n whose outline passes `margin`
// outside the corners of `inner`, so that all of `inner` lies inside it.
QRectF superellipseAround(const QRectF& inner, double n, double marginX, double marginY);

// The toolkit's window background, seen around the pictures.
inline const QColor kWindowGrey{239, 239, 239};

// The exponent of every oval button and blank oval.
inline constexpr double kOval = 3.0;

struct ButtonStyle {
    QColor face;
    QColor rim;
};
ButtonStyle greenButton();
ButtonStyle redButton();
ButtonStyle blueButton();
ButtonStyle orangeButton();

// A raised glossy oval filling `box`, with its caption in white letters
// outlined in the rim colour. `letterHeight` is the caption's pixel size.
void ovalButton(QPainter& p, const QRectF& box, const ButtonStyle& style, const QString& caption,
                double letterHeight);

// A blank cream oval with a silver rim filling `box`, for a label to stand on.
void blankOval(QPainter& p, const QRectF& box);
// The same as a rounded panel, for text boxes and rows of labels.
void blankPanel(QPainter& p, const QPainterPath& shape, double rim);

// A metallic frame: `outer` minus the rounded `inner`, brushed silver with a
// bevel on both edges. Outside its rounded corners lies `corners`, the colour
// of the window behind the picture.
void silverFrame(QPainter& p, const QRectF& outer, const QRectF& inner, double radius,
                 const QColor& corners = kWindowGrey);
// A brushed-silver fill of `shape`, light at the top.
QBrush silverBrush(const QRectF& over);

// Text as a path, so that it can be outlined and shadowed.
QPainterPath textPath(const QString& text, const QFont& font, QPointF baselineStart);
// Centres `path` in `box`.
QPainterPath centred(const QPainterPath& path, const QRectF& box);
// Fills `path` with `fill`, outlined by `outline` of `width`, over a soft shadow.
void outlinedText(QPainter& p, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                  double width, QPointF shadow = {3, 4});

QFont roundFont(double pixelSize, bool bold = true);

// A soft round blob of light, for gloss and glow.
void glow(QPainter& p, const QPointF& centre, double radiusX, double radiusY, const QColor& colour);

} // namespace artwork

namespace artwork {
// A white daisy with a yellow heart.
void daisy(QPainter& p, const QPointF& centre, double radius, double rotation = 0);
// A fluffy white cloud filling roughly `box`.
void cloud(QPainter& p, const QRectF& box);
// A five-pointed star.
QPainterPath star(const QPointF& centre, double outer, double inner, double rotation = -90);
// A word in big letters, each in its own bright colour and a little tilted,
// starting at `baseline`.
void rainbowWord(QPainter& p, const QString& word, QPointF baseline, double size);
} // namespace artwork

namespace artwork {
// A raised glossy bar with rounded ends filling `box`.
void raisedBar(QPainter& p, const QRectF& box, const QColor& colour);
// A rounded rectangle with its own corner radius at the top and at the bottom.
QPainterPath roundedBox(const QRectF& box, double topRadius, double bottomRadius);
} // namespace artwork
