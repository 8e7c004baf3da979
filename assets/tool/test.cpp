#include "pictures.h"

#include "app/layout.h"
#include "owl.h"
#include "paint.h"

#include <QLinearGradient>
#include <QRandomGenerator>

namespace artwork {

namespace {

// Soft rounds and little stars in lighter and darker blue: a pattern that
// stays quiet behind the questions and answers.
void patternedPanel(QPainter& p, const QRectF& area) {
    QLinearGradient base(area.topLeft(), area.bottomRight());
    base.setColorAt(0, QColor(196, 222, 255));
    base.setColorAt(1, QColor(212, 200, 250));
    p.fillRect(area, base);
    p.save();
    p.setClipRect(area);
    p.setPen(Qt::NoPen);
    const double step = 46;
    int row = 0;
    for (double y = area.top() + 10; y < area.bottom(); y += step * 0.87, ++row) {
        for (double x = area.left() + (row % 2 ? step / 2 : 0); x < area.right(); x += step) {
            if ((int(x / step) + row) % 3 == 0) {
                p.setBrush(QColor(255, 255, 255, 70));
                p.drawPath(star(QPointF(x, y), 9, 4));
            } else {
                p.setBrush(QColor(255, 255, 255, 55));
                p.drawEllipse(QPointF(x, y), 6, 6);
            }
        }
    }
    p.restore();
}

} // namespace

QImage testArtwork() {
    namespace f = layout::form2;
    const QSize size(1093, 775);
    const Placement at(f::Image2.place, size);
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The top strip of the picture is above the window: the frame is thicker there.
    const QRectF inner(26, 44, size.width() - 52, size.height() - 70);
    patternedPanel(p, inner);
    silverFrame(p, QRectF(0, 0, size.width(), size.height()), inner, 24);

    // A calm light band for the question.
    {
        const QRectF q = at.grown(f::Label1.place, 10);
        blankPanel(p, roundedBox(q, at.sy(18), at.sy(18)), 5);
    }

    // A stage for the cat who tells right from wrong.
    {
        const QRectF cat = at.map(f::Image4.place).united(at.map(f::Image5.place));
        glow(p, cat.center(), cat.width() * 0.9, cat.height() * 0.85, QColor(255, 255, 255, 170));
    }

    // The four answer bars.
    const QColor bars[] = {QColor(246, 196, 36), QColor(80, 190, 90), QColor(236, 96, 150),
                           QColor(30, 170, 200)};
    for (int i = 0; i < 4; ++i)
        raisedBar(p, at.grown(f::Text2[i].place, 9), bars[i]);

    blankOval(p, superellipseAround(at.map(f::Label2.place), kOval, at.sx(5), at.sy(5)));

    // Along the bottom: exit, results, then the points heading with its oval.
    constexpr double kButtonMargin = 4;
    ovalButton(p, at.grown(f::Image1.place, kButtonMargin), redButton(), QStringLiteral("ВЫХОД"),
               30);
    ovalButton(p, at.grown(f::Image3.place, kButtonMargin), orangeButton(), QStringLiteral("ИТОГИ"),
               32);
    const QRectF score = superellipseAround(at.map(f::Label3.place), kOval, at.sx(5), at.sy(5));
    blankOval(p, score);
    const QRectF prompt = at.map(f::Text3.place);
    const QRectF heading(prompt.right() + 6, score.top(), score.left() - prompt.right() - 16,
                         score.height());
    outlinedText(p, centred(textPath(QStringLiteral("Очки"), roundFont(36), {}), heading),
                 QColor(128, 0, 0), Qt::white, 3.5, QPointF(2, 3));

    // Толмик keeps the score company in the corner.
    drawOwl(p, QRectF(936, 566, 110, 154));
    return img;
}

} // namespace artwork
