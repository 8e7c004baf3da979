#pragma once
// The controls the screens are built of, over Qt widgets, each made from its
// row of a control table: a picture control that stretches its picture to its
// rectangle (without a picture it is a transparent click area), a label and a
// text box that report clicks, and the font stand-in for the fonts the
// screens were designed with.

#include "controlrow.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QWidget>
#include <future>
#include <memory>
#include <span>

class QSvgRenderer;

namespace platform {

// "MS Sans Serif" and "Tahoma" are not on Linux: Liberation Sans has the
// Cyrillic glyphs and close metrics. The size is set in pixels at 96 dpi.
QFont screenFont(const Font& font);

inline QColor colourOf(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// Puts the screen's controls in the stacking order of their rows, the first
// in front; each is found by its name.
void stackFrontToBack(QWidget* screen, std::span<const ControlRow* const> rows);

// Reads a raster picture; raises a QuizError that names the file when it cannot.
QImage readImage(const QString& path);

// Starts decoding a raster picture on a thread of its own, for the first
// picture control that is given it to take: a screen made meanwhile need not
// wait for it before its window is up, only its first paint does. Decoding
// runs nothing else; a picture that cannot be read fails where it is first
// used, as readImage() fails.
void prefetchImage(const QString& path);

// A decoded picture, or why it could not be read.
struct DecodedImage {
    QImage image;
    QString failure;
};

class Picture : public QWidget {
    Q_OBJECT
public:
    // Raises a QuizError when the row's picture cannot be read.
    Picture(QWidget* parent, const ControlRow& row);
    ~Picture() override;
    // A JPEG, PNG or enhanced metafile, usually from the resources. Raises a
    // QuizError when the file cannot be read, or is no well-formed metafile.
    void setPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const;
    // The picture as painted at the control's size (for tests and artwork
    // checks). Raises a QuizError when a metafile cannot be converted.
    QImage rendered() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void paintPicture(QPainter& p) const;
    // The picture, once its decoding ahead has ended; raises a QuizError
    // when it failed.
    const QImage& image() const;
    mutable std::future<DecodedImage> pending_;
    mutable QImage image_;
    QByteArray metafile_;
    QString metafilePath_;
    mutable std::unique_ptr<QSvgRenderer> vector_; // the metafile, once it is painted
    bool pressed_ = false;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const ControlRow& row);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

// A multi-line text box. Its text keeps CR LF line ends as set; what the user
// types reads back with CR LF too. A click anywhere on it, its frame and
// margins included, is reported; Tab moves on to the next control.
class TextBox : public QTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const ControlRow& row);
    QString text() const { return text_; }
    void setText(const QString& text);

signals:
    void clicked();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void applyAlignment();
    QString text_;
    Qt::Alignment alignment_;
    bool settingText_ = false;
    bool pressed_ = false;
};

// A one-line text box.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    LineBox(QWidget* parent, const ControlRow& row);
};

} // namespace platform
