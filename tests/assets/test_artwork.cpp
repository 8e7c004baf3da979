// The artwork is one picture per screen with its buttons and panels drawn on
// it, and the controls lie over it at fixed places. Here each screen's
// artwork is laid on a large client area exactly as its picture control
// stretches it, and every click area must find its drawn button under it and
// every label and text box its blank panel.

#include "app/layout.h"
#include "platform/widgets.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>

namespace {

using platform::Twips;

// The client area of a maximised window, larger than every artwork.
QImage composed(const QString& picture, const Twips& at) {
    QImage client(1280, 1024, QImage::Format_RGB32);
    client.fill(QColor(239, 239, 239));
    QWidget window;
    platform::Picture artwork(
        &window, {.name = "artwork", .kind = platform::ControlKind::Picture, .place = at});
    artwork.setPicture(picture);
    QPainter p(&client);
    p.drawImage(artwork.geometry().topLeft(), artwork.rendered());
    return client;
}

// The pixels of `outer` that are not in `inner`.
QList<QRgb> pixelsOf(const QImage& image, const QRect& outer, const QRect& inner = QRect()) {
    QList<QRgb> out;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            if (!inner.contains(x, y) && image.rect().contains(x, y))
                out.append(image.pixel(x, y));
    return out;
}

QRgb median(QList<QRgb> pixels) {
    auto channel = [&](int shift) {
        QList<int> v;
        v.reserve(pixels.size());
        for (QRgb c : pixels)
            v.append(int((c >> shift) & 0xFF));
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return qRgb(channel(16), channel(8), channel(0));
}

double distance(QRgb a, QRgb b) {
    const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return std::sqrt(r * r + g * g + bl * bl);
}

// The share of `pixels` nearer to `like` than to `unlike`.
double shareLike(const QList<QRgb>& pixels, QRgb like, QRgb unlike) {
    if (pixels.isEmpty())
        return 0;
    int n = 0;
    for (QRgb c : pixels)
        n += distance(c, like) < distance(c, unlike);
    return double(n) / pixels.size();
}

// The share of `pixels` within `tolerance` of `colour`.
double shareNear(const QList<QRgb>& pixels, QRgb colour, double tolerance) {
    if (pixels.isEmpty())
        return 0;
    int n = 0;
    for (QRgb c : pixels)
        n += distance(c, colour) <= tolerance;
    return double(n) / pixels.size();
}

QString hex(QRgb c) {
    return QString::number(c & 0xFFFFFF, 16).rightJustified(6, u'0');
}

// The colour of every blank panel and oval: cream.
const QRgb kCream = qRgb(255, 249, 226);

struct Screen {
    const char* picture;
    Twips at;
};
const Screen kTitle{layout::form1::Image3.picture, layout::form1::Image3.place};
const Screen kTest{layout::form2::Image2.picture, layout::form2::Image2.place};
const Screen kAbout{layout::form3::Image6.picture, layout::form3::Image6.place};
const Screen kResults{layout::form4::Image3.picture, layout::form4::Image3.place};

const QImage& screenImage(const Screen& s) {
    static QHash<QString, QImage> cache;
    const QString key = QString::fromLatin1(s.picture);
    if (!cache.contains(key))
        cache.insert(key, composed(key, s.at));
    return cache[key];
}

} // namespace

Q_DECLARE_METATYPE(Twips)

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    // A click area lies on its drawn button: the button's colour fills the
    // middle of the area and reaches each of its edges, while a ring a little
    // outside the area is the page around the button. Moving the button by a
    // few pixels either way breaks one of the two.
    void clickAreaOnItsButton_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Twips>("area");
        QTest::newRow("title: test") << 0 << layout::form1::Image2.place;
        QTest::newRow("title: about") << 0 << layout::form1::Image1.place;
        QTest::newRow("title: exit") << 0 << layout::form1::Image4.place;
        QTest::newRow("test: exit") << 1 << layout::form2::Image1.place;
        QTest::newRow("test: results") << 1 << layout::form2::Image3.place;
        QTest::newRow("about: next") << 2 << layout::form3::Image5.place;
        QTest::newRow("about: exit") << 2 << layout::form3::Image1.place;
        QTest::newRow("results: test") << 3 << layout::form4::Image2.place;
        QTest::newRow("results: exit") << 3 << layout::form4::Image1.place;
    }
    void clickAreaOnItsButton() {
        QFETCH(int, screen);
        QFETCH(Twips, area);
        const Screen screens[] = {kTitle, kTest, kAbout, kResults};
        const QImage& image = screenImage(screens[screen]);
        const QRect r = area.pixels();

        const QRect middle(r.x() + r.width() / 4, r.y() + r.height() / 4, r.width() / 2,
                           r.height() / 2);
        const QList<QRgb> ring =
            pixelsOf(image, r.adjusted(-14, -14, 14, 14), r.adjusted(-8, -8, 8, 8));
        const QRgb face = median(pixelsOf(image, middle));
        const QRgb page = median(ring);
        QVERIFY2(distance(face, page) > 60,
                 qPrintable(QStringLiteral("button %1 on page %2").arg(hex(face), hex(page))));

        const double inMiddle = shareLike(pixelsOf(image, middle), face, page);
        QVERIFY2(inMiddle >= 0.6, qPrintable(QString::number(inMiddle)));

        // The middle third of each edge, 1 to 5 pixels inside the area.
        const int w3 = r.width() / 3, h3 = r.height() / 3;
        const QRect edges[] = {
            QRect(r.left() + w3, r.top() + 1, w3, 5),
            QRect(r.left() + w3, r.bottom() - 5, w3, 5),
            QRect(r.left() + 1, r.top() + h3, 5, h3),
            QRect(r.right() - 5, r.top() + h3, 5, h3),
        };
        for (const QRect& e : edges) {
            const double share = shareLike(pixelsOf(image, e), face, page);
            QVERIFY2(share >= 0.9,
                     qPrintable(QStringLiteral("edge %1,%2: %3").arg(e.x()).arg(e.y()).arg(share)));
        }

        const double ringLike = shareLike(ring, face, page);
        QVERIFY2(ringLike <= 0.05, qPrintable(QStringLiteral("ring %1").arg(ringLike)));
    }

    // A label or text box stands wholly on the cream of its blank panel.
    void controlOnItsBlankPanel_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Twips>("control");
        QTest::newRow("title: Label1 on its oval") << 0 << layout::form1::Label1.place;
        QTest::newRow("test: question line") << 1 << layout::form2::Label1.place;
        QTest::newRow("test: verdict on its oval") << 1 << layout::form2::Label2.place;
        QTest::newRow("test: score on its oval") << 1 << layout::form2::Label3.place;
        QTest::newRow("about: Пароль on its oval") << 2 << layout::form3::Label1.place;
        QTest::newRow("about: Text1 on the upper oval") << 2 << layout::form3::Text1.place;
        QTest::newRow("about: Text2 on the lower oval") << 2 << layout::form3::Text2.place;
        QTest::newRow("results: Label1 on the bar") << 3 << layout::form4::Label1.place;
        QTest::newRow("results: Label6 on the bar") << 3 << layout::form4::Label6.place;
        QTest::newRow("results: Label2 on the bar") << 3 << layout::form4::Label2.place;
        QTest::newRow("results: Label7 on the bar") << 3 << layout::form4::Label7.place;
        QTest::newRow("results: Label3 on the bar") << 3 << layout::form4::Label3.place;
        QTest::newRow("results: Text3 on the bar") << 3 << layout::form4::Text3.place;
        QTest::newRow("results: score on its oval") << 3 << layout::form4::Label5.place;
        QTest::newRow("results: count on its oval") << 3 << layout::form4::Label9.place;
        QTest::newRow("results: the cat on its oval") << 3 << layout::form4::Image4.place;
    }
    void controlOnItsBlankPanel() {
        QFETCH(int, screen);
        QFETCH(Twips, control);
        const Screen screens[] = {kTitle, kTest, kAbout, kResults};
        const QImage& image = screenImage(screens[screen]);
        const QRect r = control.pixels().adjusted(1, 1, -1, -1);
        const QList<QRgb> under = pixelsOf(image, r);
        const double cream = shareNear(under, kCream, 36);
        QVERIFY2(
            cream >= 0.99,
            qPrintable(
                QStringLiteral("%1 of it on cream, median %2").arg(cream).arg(hex(median(under)))));
        // Along each edge too, where a panel a little too small or out of
        // place would first show its rim.
        const QRect c = control.pixels();
        const QRect edges[] = {
            QRect(c.left() + 4, c.top() + 1, c.width() - 8, 2),
            QRect(c.left() + 4, c.bottom() - 2, c.width() - 8, 2),
            QRect(c.left() + 1, c.top() + 4, 2, c.height() - 8),
            QRect(c.right() - 2, c.top() + 4, 2, c.height() - 8),
        };
        for (const QRect& e : edges) {
            const double share = shareNear(pixelsOf(image, e), kCream, 36);
            QVERIFY2(share >= 0.97,
                     qPrintable(QStringLiteral("edge %1,%2: %3").arg(e.x()).arg(e.y()).arg(share)));
        }
        // The panel shows round the control: its edge is not the control's edge.
        const QList<QRgb> round =
            pixelsOf(image, control.pixels().adjusted(-2, -2, 2, 2), control.pixels());
        const double roundCream = shareNear(round, kCream, 60);
        QVERIFY2(roundCream >= 0.5, qPrintable(QString::number(roundCream)));
    }

    // The captions the program draws straight on the artwork stand on a calm,
    // light page, so that dark blue or maroon letters read well.
    void captionOnALightPage_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Twips>("control");
        QTest::newRow("results: Очки") << 3 << layout::form4::Label8.place;
        QTest::newRow("results: Правильных ответов") << 3 << layout::form4::Label4.place;
    }
    void captionOnALightPage() {
        QFETCH(int, screen);
        QFETCH(Twips, control);
        const Screen screens[] = {kTitle, kTest, kAbout, kResults};
        const QList<QRgb> under = pixelsOf(screenImage(screens[screen]), control.pixels());
        int light = 0;
        for (QRgb c : under)
            light += qGray(c) >= 200;
        QVERIFY2(light >= under.size() * 0.97, qPrintable(QString::number(light)));
    }

    // Each answer box lies on its raised bar, and the bar shows on every side
    // of it.
    void answerBoxOnItsBar_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Text2(%1)").arg(i))) << i;
    }
    void answerBoxOnItsBar() {
        QFETCH(int, index);
        const QImage& image = screenImage(kTest);
        const QRect r = layout::form2::Text2[index].place.pixels();
        const QRgb page =
            median(pixelsOf(image, r.adjusted(-24, -24, 24, 24), r.adjusted(-18, -18, 18, 18)));
        const QList<QRgb> under = pixelsOf(image, r.adjusted(1, 1, -1, -1));
        const QRgb bar = median(under);
        QVERIFY2(distance(bar, page) > 60, qPrintable(hex(bar) + " on " + hex(page)));
        const double onBar = 1.0 - shareNear(under, page, 40);
        QVERIFY2(onBar >= 0.97, qPrintable(QString::number(onBar)));
        // 2 to 5 pixels outside the box on each side: still the bar.
        const QRect sides[] = {
            QRect(r.left() + 10, r.top() - 5, r.width() - 20, 3),
            QRect(r.left() + 10, r.bottom() + 3, r.width() - 20, 3),
            QRect(r.left() - 5, r.top() + 10, 3, r.height() - 20),
            QRect(r.right() + 3, r.top() + 10, 3, r.height() - 20),
        };
        for (const QRect& s : sides) {
            const double share = 1.0 - shareNear(pixelsOf(image, s), page, 40);
            QVERIFY2(share >= 0.95,
                     qPrintable(QStringLiteral("side %1,%2: %3").arg(s.x()).arg(s.y()).arg(share)));
        }
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
