/*
 * Encodes drawing calls as little-endian metafile records and joins them into one byte array. Each
 * create, select, delete or shape call builds a record body and passes it to record(), which adds
 * the type and size and counts it. The records wait in memory because the header, which comes
 * first, holds totals known only at the end. So finish() must be the last call and made once: it
 * appends the end record to the same buffer.
 */
#include "emfwriter.h"

#include <QtEndian>

namespace artwork {

namespace {

enum : quint32 {
    EMR_HEADER = 1,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_ROUNDRECT = 44,
    EMR_POLYGON16 = 86,
};

constexpr quint32 kSignature = 0x464D4520; // " EMF"
constexpr int kDeviceWidth = 1024, kDeviceHeight = 768;
constexpr int kDeviceWidthMm = 320, kDeviceHeightMm = 240; // 0.3125 mm a pixel

void put32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
void putI32(QByteArray& out, qint32 v) {
    put32(out, quint32(v));
}
void put16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void putRect(QByteArray& out, const QRect& r) {
    // RECTL is inclusive-inclusive.
    putI32(out, r.left());
    putI32(out, r.top());
    putI32(out, r.right());
    putI32(out, r.bottom());
}
// Red goes into the lowest byte and alpha is dropped: QColor(74, 42, 18) becomes 0x00122A4A.
quint32 colorRef(const QColor& c) {
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

} // namespace

EmfWriter::EmfWriter(QSize size)
    : size_(size) {
    QByteArray body;
    put32(body, 1); // MM_TEXT: a logical unit is a device pixel
    record(EMR_SETMAPMODE, body);
}

// The size field counts its own 8 bytes of type and size too, so a 16-byte brush body gives 24.
// Record sizes must be multiples of 4, so a new kind of body has to be padded to that.
void EmfWriter::record(quint32 type, const QByteArray& body) {
    put32(records_, type);
    put32(records_, quint32(8 + body.size()));
    records_.append(body);
    ++count_;
}

// Pens and brushes share one run of handle numbers, and a deleted number is not used again. Seven
// creates therefore give handles 1 to 7.
quint32 EmfWriter::createBrush(const QColor& colour) {
    const quint32 h = nextHandle_++;
    maxHandle_ = qMax(maxHandle_, h);
    QByteArray body;
    put32(body, h);
    put32(body, 0); // BS_SOLID
    put32(body, colorRef(colour));
    put32(body, 0); // no hatch
    record(EMR_CREATEBRUSHINDIRECT, body);
    return h;
}

quint32 EmfWriter::createPen(const QColor& colour, int width) {
    const quint32 h = nextHandle_++;
    maxHandle_ = qMax(maxHandle_, h);
    QByteArray body;
    put32(body, h);
    put32(body, 0); // PS_SOLID
    putI32(body, width);
    // The width field is a point whose y part has no meaning, but it must still be there to keep
    // the colour at its offset.
    putI32(body, 0);
    put32(body, colorRef(colour));
    record(EMR_CREATEPEN, body);
    return h;
}

void EmfWriter::selectObject(quint32 handle) {
    QByteArray body;
    put32(body, handle);
    record(EMR_SELECTOBJECT, body);
}

void EmfWriter::deleteObject(quint32 handle) {
    QByteArray body;
    put32(body, handle);
    record(EMR_DELETEOBJECT, body);
}

void EmfWriter::rectangle(const QRect& box) {
    QByteArray body;
    putRect(body, box);
    record(EMR_RECTANGLE, body);
}

void EmfWriter::roundRect(const QRect& box, QSize corner) {
    QByteArray body;
    putRect(body, box);
    putI32(body, corner.width());
    putI32(body, corner.height());
    record(EMR_ROUNDRECT, body);
}

void EmfWriter::ellipse(const QRect& box) {
    QByteArray body;
    putRect(body, box);
    record(EMR_ELLIPSE, body);
}

// Each point counts as a 1 by 1 rectangle, whose right and bottom equal the point itself, so the
// union gives inclusive bounds. The points (19,13), (42,22), (42,97), (19,94) give 19, 13, 42, 97.
// Coordinates must fit in signed 16 bits.
void EmfWriter::polygon(const QList<QPoint>& points) {
    QRect bounds;
    for (const QPoint& p : points)
        bounds = bounds.united(QRect(p, QSize(1, 1)));
    QByteArray body;
    putRect(body, bounds);
    put32(body, quint32(points.size()));
    for (const QPoint& p : points) {
        put16(body, quint16(qint16(p.x())));
        put16(body, quint16(qint16(p.y())));
    }
    record(EMR_POLYGON16, body);
}

QByteArray EmfWriter::finish() {
    QByteArray eof;
    put32(eof, 0);  // no palette entries
    put32(eof, 16); // offset of the (absent) palette
    put32(eof, 20); // this record's size, repeated at its end
    // This has to come before the header is built, because the header's byte and record totals
    // include the end record.
    record(EMR_EOF, eof);

    constexpr quint32 kHeaderSize = 108;
    const QRect bounds(QPoint(0, 0), size_);
    QByteArray header;
    put32(header, EMR_HEADER);
    put32(header, kHeaderSize);
    putRect(header, bounds.adjusted(0, 0, -1, -1));
    // The frame is in hundredths of a millimetre, also inclusive.
    const int frameRight = (size_.width() * kDeviceWidthMm * 100) / kDeviceWidth - 1;
    // Multiplying first leaves a single truncation at the end: a height of 98 gives 2352000 / 768
    // = 3062, and less 1 is 3061.
    const int frameBottom = (size_.height() * kDeviceHeightMm * 100) / kDeviceHeight - 1;
    putI32(header, 0);
    putI32(header, 0);
    putI32(header, frameRight);
    putI32(header, frameBottom);
    put32(header, kSignature);
    put32(header, 0x10000); // version
    put32(header, quint32(kHeaderSize + records_.size()));
    // The header is a record as well but does not pass through record(), hence the extra one.
    put32(header, count_ + 1);
    put16(header, quint16(maxHandle_ + 1)); // the table counts the reserved slot 0
    put16(header, 0);
    put32(header, 0); // no description
    put32(header, 0);
    put32(header, 0); // no palette
    putI32(header, kDeviceWidth);
    putI32(header, kDeviceHeight);
    putI32(header, kDeviceWidthMm);
    putI32(header, kDeviceHeightMm);
    put32(header, 0); // no pixel format
    put32(header, 0);
    put32(header, 0); // no OpenGL
    // The same device size once more, now in micrometres.
    putI32(header, kDeviceWidthMm * 1000);
    putI32(header, kDeviceHeightMm * 1000);
    // A field added or removed above must change kHeaderSize too, since the size was already
    // written into the header.
    Q_ASSERT(header.size() == qsizetype(kHeaderSize));
    return header + records_;
}

} // namespace artwork
