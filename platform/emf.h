#pragma once
// Enhanced metafiles reach the picture control as SVG: libemf2svg translates
// the records and QSvgRenderer paints the result at any size.

#include <QByteArray>
#include <QString>

namespace platform {

// Raises a QuizError that names `name` when the bytes are not a well-formed
// enhanced metafile.
void checkEmf(const QByteArray& emf, const QString& name);

// The SVG document of the metafile `emf`. Raises a QuizError that names `name`
// when the bytes are not a well-formed enhanced metafile or cannot be converted.
QByteArray emfToSvg(const QByteArray& emf, const QString& name);

} // namespace platform
