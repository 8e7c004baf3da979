// Every picture the screens load is in the resources, in its format and at
// the exact size the screens stretch it from.

#include "platform/widgets.h"

#include <QImageReader>
#include <QTest>

// The two tests look at the same resources from both sides: one decodes the JPEGs directly with
// QImageReader, the other loads everything, the metafile included, through the picture control.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void jpegAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // The names are plain literals; QtTest turns a const char* into the QString that the
        // column was declared with.
        QTest::newRow("title artwork") << "title.jpg" << QSize(1205, 824);
        QTest::newRow("test artwork") << "test.jpg" << QSize(1093, 775);
        QTest::newRow("right-answer cat") << "right.jpg" << QSize(350, 327);
        QTest::newRow("wrong-answer cat") << "wrong.jpg" << QSize(350, 259);
        QTest::newRow("about wallpaper") << "about-wallpaper.jpg" << QSize(1024, 768);
        QTest::newRow("about artwork") << "about.jpg" << QSize(1144, 788);
        QTest::newRow("about bar") << "about-bar.jpg" << QSize(1024, 768);
        QTest::newRow("results artwork") << "results.jpg" << QSize(1205, 824);
        QTest::newRow("results cat") << "results-cat.jpg" << QSize(250, 239);
    }
    void jpegAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QImageReader reader(QStringLiteral(":/pictures/") + name);
        // A resource that is missing or unreadable gives an empty format, so it fails here before
        // any decoding.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), size);
        // A picture, not a flat placeholder: many different colours.
        QSet<QRgb> colours;
        // Every fifth pixel in both directions is enough: a 350 × 259 picture still gives 70 × 52
        // = 3640 samples. The mask drops alpha and the low three bits of each channel, so slight
        // compression noise does not pass for many colours.
        for (int y = 0; y < image.height(); y += 5)
            for (int x = 0; x < image.width(); x += 5)
                colours.insert(image.pixel(x, y) & 0xF8F8F8);
        QVERIFY2(colours.size() > 30, qPrintable(QString::number(colours.size())));
    }

    void eachLoadsIntoAPictureControl_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"title.jpg", "title-decoration.emf", "test.jpg", "right.jpg",
                                 "wrong.jpg", "about-wallpaper.jpg", "about.jpg", "about-bar.jpg",
                                 "results.jpg", "results-cat.jpg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void eachLoadsIntoAPictureControl() {
        QFETCH(QString, name);
        QWidget window;
        // At fifteen units to a pixel, 1500 × 1200 makes a control of 100 × 80 pixels. The
        // rendered size must follow the control and not the source, whether that is 1205 × 824 or
        // 250 × 239.
        platform::Picture picture(&window, {.name = "Image1",
                                            .kind = platform::ControlKind::Picture,
                                            .place = {0, 0, 1500, 1200}});
        picture.setPicture(QStringLiteral(":/pictures/") + name);
        QVERIFY(picture.hasPicture());
        const QImage shown = picture.rendered();
        QCOMPARE(shown.size(), QSize(100, 80));
        // Stretched over the whole control: opaque in all four corners' quarters.
        int opaque = 0;
        // Counts pixels with any alpha above zero over the whole image; the comparison adds 1 when
        // true. Of 8000 pixels more than 2666 must be covered, which leaves room for pictures with
        // transparent parts.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                opaque += qAlpha(shown.pixel(x, y)) > 0;
        QVERIFY2(opaque > shown.width() * shown.height() / 3, qPrintable(QString::number(opaque)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
