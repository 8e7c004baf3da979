// The title screen's decoration is an enhanced metafile: it is read record by
// record, converted and painted; damaged metafiles are refused with a message
// that names the file instead of reaching the converter.

#include "platform/emf.h"
#include "platform/error.h"
#include "platform/widgets.h"
#include "support/quiz_test.h"

#include <QFile>
#include <QSvgRenderer>
#include <QTest>
#include <QtEndian>

namespace {

// Returns an empty array if the resource cannot be opened, so a missing decoration shows up as a
// failed size check rather than an error here.
QByteArray decoration() {
    QFile f(QStringLiteral(":/pictures/title-decoration.emf"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Metafile fields are little-endian whatever the host is. There is no bounds check: four bytes
// must exist from `at` onwards.
quint32 word(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The non-const data() detaches the implicitly shared array, so patching a copy leaves the array
// it was copied from unchanged.
void put(QByteArray& b, qsizetype at, quint32 v) {
    qToLittleEndian(v, b.data() + at);
}

} // namespace

// The first three tests follow the same resource from raw records through SVG to painted pixels,
// so the earliest failure shows which stage broke. The refusal tests go through the picture
// control, since the message and the control's state afterwards both matter.
class TestMetafile : public QObject {
    Q_OBJECT
private slots:
    void theDecorationIsARealMetafile() {
        const QByteArray emf = decoration();
        // QVERIFY leaves the test on failure, which keeps the fixed header offsets read below
        // inside the data.
        QVERIFY(emf.size() > 108);
        QCOMPARE(word(emf, 0), 1u);           // EMR_HEADER first
        QCOMPARE(word(emf, 40), 0x464D4520u); // " EMF"
        QCOMPARE(word(emf, 48), quint32(emf.size()));
        // Walk the records: the count in the header holds, drawing records
        // are there, and the last one is EMR_EOF.
        QSet<quint32> types;
        quint32 records = 0, last = 0;
        for (qsizetype at = 0; at < emf.size(); ++records) {
            last = word(emf, at);
            types.insert(last);
            const quint32 size = word(emf, at + 4);
            // A record begins with its type and its size, so 8 bytes is the minimum. A size of
            // zero would also keep the walk at the same place for ever.
            QVERIFY(size >= 8 && size % 4 == 0);
            at += size;
            QVERIFY(at <= emf.size());
        }
        // The header itself counts as a record: the first pass of the loop starts at offset 0.
        QCOMPARE(records, word(emf, 52));
        QCOMPARE(last, 14u);
        for (quint32 drawing : {37u /*SELECTOBJECT*/, 39u /*CREATEBRUSHINDIRECT*/, 42u /*ELLIPSE*/,
                                86u /*POLYGON16*/})
            QVERIFY2(types.contains(drawing), qPrintable(QString::number(drawing)));
    }

    void convertsToSvgWithItsShapes() {
        const QByteArray svg = platform::emfToSvg(decoration(), QStringLiteral("decoration"));
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("<ellipse"));
        QVERIFY(svg.contains("<path"));
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QVERIFY(!renderer.defaultSize().isEmpty());
    }

    void paintsAtTheControlsSize() {
        // The decoration's own place on the title screen: 57 × 49 pixels.
        QWidget window;
        // The place is given in units of fifteen to a pixel: 855 / 15 = 57 and 735 / 15 = 49.
        platform::Picture picture(&window, {.name = "Image1",
                                            .kind = platform::ControlKind::Picture,
                                            .place = {12000, 9960, 855, 735}});
        picture.setPicture(QStringLiteral(":/pictures/title-decoration.emf"));
        QVERIFY(picture.hasPicture());
        const QImage shown = picture.rendered();
        QCOMPARE(shown.size(), QSize(57, 49));
        int painted = 0;
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                // Only fully opaque pixels count, so blended edges add neither area nor colours.
                // The mask drops alpha and the low four bits of each channel, which puts close
                // shades into one bucket.
                if (qAlpha(c) == 255) {
                    ++painted;
                    colours.insert(c & 0xF0F0F0);
                }
            }
        // 57 × 49 is 2793 pixels and a quarter rounds down to 698, so at least 699 must be opaque.
        QVERIFY2(painted > shown.width() * shown.height() / 4,
                 qPrintable(QString::number(painted)));
        QVERIFY(colours.size() >= 4); // door, doorway, leaf, knob, arrow
        // The green arrow points right: its tip is in the right half.
        const QRgb tip = shown.pixel(50, 27);
        QVERIFY2(qGreen(tip) > qRed(tip) + 60, qPrintable(QString::number(tip, 16)));
    }

    void clearingForgetsTheMetafile() {
        QWidget window;
        platform::Picture picture(
            &window,
            {.name = "Image1", .kind = platform::ControlKind::Picture, .place = {0, 0, 855, 735}});
        picture.setPicture(QStringLiteral(":/pictures/title-decoration.emf"));
        picture.clearPicture();
        QVERIFY(!picture.hasPicture());
    }

    // Each row pairs the bytes with a phrase the message must contain. A row has to be damaged in
    // one respect only, or another check could refuse it first with a different phrase.
    void damagedMetafileIsRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("fault");
        const QByteArray good = decoration();
        QTest::newRow("empty") << QByteArray() << QStringLiteral("слишком короткий");
        // Repeated to 160 bytes, longer than the 108-byte header, so that the missing header is
        // the fault and not the length.
        QTest::newRow("a JPEG under the wrong name")
            << QByteArray("\xFF\xD8\xFF\xE0").repeated(40) << QStringLiteral("нет заголовка");
        // The record type in the first word stays valid; the signature alone is overwritten.
        QByteArray signature = good;
        put(signature, 40, 0x20202020);
        QTest::newRow("no signature") << signature << QStringLiteral("нет заголовка");
        // The length stored at offset 48 still gives the full size, which the halved data no
        // longer reaches.
        QTest::newRow("cut in the middle")
            << good.left(good.size() / 2) << QStringLiteral("обрезан");
        QByteArray noEnd = good.left(good.size() - 20);
        // The stored length is brought into line with the shortened data; otherwise this row would
        // look like a truncated file instead of one lacking its end record.
        put(noEnd, 48, quint32(noEnd.size()));
        QTest::newRow("no end record") << noEnd << QStringLiteral("нет записи конца");
        QByteArray badSize = good;
        // A multiple of four and above the minimum, so the size is wrong only because it runs past
        // the end of the data.
        put(badSize, 108 + 4, 0x7FFFFFF0); // the record after the header
        QTest::newRow("record longer than the file") << badSize << QStringLiteral("неверную длину");
        QByteArray oddSize = good;
        // 10 passes the minimum of 8 and fits in the file, but 10 % 4 is 2.
        put(oddSize, 108 + 4, 10);
        QTest::newRow("record size not a multiple of four")
            << oddSize << QStringLiteral("неверную длину");
    }
    void damagedMetafileIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, fault);
        quiztest::TempCwd cwd;
        const QString path = cwd.file(QStringLiteral("broken.emf"));
        quiztest::writeFile(path, bytes);
        QWidget window;
        platform::Picture picture(
            &window,
            {.name = "Image1", .kind = platform::ControlKind::Picture, .place = {0, 0, 855, 735}});
        try {
            // Must throw: a normal return reaches QFAIL. An exception of another type is not
            // caught here and does not count as a refusal.
            picture.setPicture(path);
            QFAIL("a damaged metafile was accepted");
        } catch (const platform::QuizError& e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
            QVERIFY2(e.message().contains(fault), qPrintable(e.message()));
        }
        // The control was empty before the call, and a refused file must not leave it claiming a
        // picture.
        QVERIFY(!picture.hasPicture());
    }

    void missingMetafileNamesTheFile() {
        quiztest::TempCwd cwd;
        // Nothing is written to this path, so the load fails before there are contents to judge,
        // and only the path is looked for in the message.
        const QString path = cwd.file(QStringLiteral("absent.emf"));
        QWidget window;
        platform::Picture picture(
            &window,
            {.name = "Image1", .kind = platform::ControlKind::Picture, .place = {0, 0, 855, 735}});
        try {
            picture.setPicture(path);
            QFAIL("a missing metafile was accepted");
        } catch (const platform::QuizError& e) {
            QVERIFY2(e.message().contains(path), qPrintable(e.message()));
        }
    }
};

// QTEST_MAIN creates the QApplication that the QWidget objects in these tests need.
QTEST_MAIN(TestMetafile)
#include "test_metafile.moc"
