// Renders every picture of the program into the directory given as the only
// argument: the JPEG artwork and pictures, and the title screen's metafile.

#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>
#include <functional>

namespace {

// A failure is reported with the file's name and returned, not thrown, so the caller can go on
// with the other pictures.
bool saveJpeg(const QDir& dir, const QString& name, const QImage& image) {
    QImageWriter writer(dir.filePath(name), "jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(true);
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) {
        QTextStream(stderr) << name << ": " << writer.errorString() << '\n';
        return false;
    }
    return true;
}

} // namespace

// Exit code 2 means wrong arguments, 1 that something could not be created or written, 0 that all
// went well.
int main(int argc, char** argv) {
    // The application object must exist before fonts are used, and the pictures draw text with
    // them.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: quiz_artwork <output directory>\n";
        return 2;
    }
    QDir dir(args.at(1));
    // This creates the directory itself with missing parents, and also succeeds when it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << args.at(1) << '\n';
        return 1;
    }

    // The table holds functions, not images, so each picture is drawn only when its turn to be
    // saved comes.
    const std::pair<const char*, std::function<QImage()>> jpegs[] = {
        {"title.jpg", artwork::titleArtwork},
        {"test.jpg", artwork::testArtwork},
        {"right.jpg", artwork::rightCat},
        {"wrong.jpg", artwork::wrongCat},
        {"about-wallpaper.jpg", artwork::aboutWallpaper},
        {"about.jpg", artwork::aboutArtwork},
        {"about-bar.jpg", artwork::aboutBar},
        {"results.jpg", artwork::resultsArtwork},
        {"results-cat.jpg", artwork::resultsCat},
    };
    bool ok = true;
    // saveJpeg() stands left of the && so that an earlier failure does not skip the later
    // pictures.
    for (const auto& [name, draw] : jpegs)
        ok = saveJpeg(dir, QString::fromLatin1(name), draw()) && ok;

    QFile emf(dir.filePath(QStringLiteral("title-decoration.emf")));
    if (!emf.open(QIODevice::WriteOnly) || emf.write(artwork::titleDecoration()) < 0) {
        QTextStream(stderr) << "title-decoration.emf: " << emf.errorString() << '\n';
        ok = false;
    }
    return ok ? 0 : 1;
}
