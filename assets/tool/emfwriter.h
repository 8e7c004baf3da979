#pragma once
// Writes an enhanced metafile record by record: enough of the format for the
// small vector decoration of the title screen (pens, brushes, ellipses,
// rectangles and polygons in logical units that equal device pixels).

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace artwork {

class EmfWriter {
public:
    // `size` is the picture's size in device pixels.
    explicit EmfWriter(QSize size);

    // Object handles are numbered from 1; each create returns the new one.
    quint32 createBrush(const QColor& colour);
    quint32 createPen(const QColor& colour, int width);
    void selectObject(quint32 handle);
    void deleteObject(quint32 handle);

    void rectangle(const QRect& box);
    void roundRect(const QRect& box, QSize corner);
    void ellipse(const QRect& box);
    void polygon(const QList<QPoint>& points);

    // The whole file, header first and end-of-file record last.
    QByteArray finish();

private:
    void record(quint32 type, const QByteArray& body);

    QSize size_;
    QByteArray records_;
    quint32 count_ = 0;
    quint32 nextHandle_ = 1;
    quint32 maxHandle_ = 0;
};

} // namespace artwork
