#pragma once
// The controls the screens are built of, over Qt widgets: a picture control
// that stretches its picture to its rectangle (without a picture it is a
// transparent click area), a label and a text box that report clicks, and the
// font stand-in for the fonts the screens were designed with.

#include "twips.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <initializer_list>
#include <memory>

class QSvgRenderer;

namespace platform {

// "MS Sans Serif" and "Tahoma" are not on Linux: Liberation Sans has the
// Cyrillic glyphs and close metrics. The size is set in pixels at 96 dpi.
QFont screenFont(double points, bool bold = true);

// Named colours of the screens.
inline const QColor kNavy{0, 0, 128};
inline const QColor kMaroon{128, 0, 0};
inline const QColor kRed{192, 0, 0};
inline const QColor kLightGrey{224, 224, 224};

// Puts the widgets in the given stacking order, the first in front.
void stackFrontToBack(std::initializer_list<QWidget*> widgets);

// Reads a raster picture; raises a QuizError that names the file when it cannot.
QImage readImage(const QString& path);

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent, const Twips& place);
    ~Picture() override;
    // A JPEG, PNG or enhanced metafile, usually from the resources. Raises a
    // QuizError when the file cannot be read.
    void setPicture(const QString& path);
    void clearPicture();
    bool hasPicture() const;
    // The picture as painted at the control's size (for tests and artwork checks).
    QImage rendered() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void paintPicture(QPainter& p) const;
    QImage image_;
    std::unique_ptr<QSvgRenderer> vector_;
    bool pressed_ = false;
};

class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const Twips& place, const QFont& font, const QColor& colour,
          Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);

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
    TextBox(QWidget* parent, const Twips& place, const QFont& font, const QColor& text,
            const QColor& background, Qt::Alignment alignment, bool verticalScrollBar);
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
    LineBox(QWidget* parent, const Twips& place, const QFont& font, const QColor& text,
            const QColor& background, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
};

} // namespace platform
