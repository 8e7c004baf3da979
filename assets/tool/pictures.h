#pragma once
// Every picture of the program, drawn in code. The screens' artwork takes the
// places of its buttons and panels from the same table of control places as
// the screens themselves.

#include <QByteArray>
#include <QImage>

namespace artwork {

QImage titleArtwork();
QImage testArtwork();
QImage aboutArtwork();
QImage aboutWallpaper();
QImage aboutBar();
QImage resultsArtwork();

QImage rightCat();
QImage wrongCat();
QImage resultsCat();

// The title screen's small decoration, as an enhanced metafile.
QByteArray titleDecoration();

} // namespace artwork
