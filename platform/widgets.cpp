#include "widgets.h"

#include "emf.h"
#include "error.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QtMath>
#include <QTextCursor>

namespace platform {

QFont screenFont(double points, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pointsToPixels(points));
    f.setBold(bold);
    return f;
}

void stackFrontToBack(std::initializer_list<QWidget*> widgets) {
    // raise() puts a widget in front of its siblings: raise from the back.
    for (auto it = std::rbegin(widgets); it != std::rend(widgets); ++it)
        (*it)->raise();
}

namespace {
// A click is a press and a release inside the same control, wherever in it
// they land; `at` is the place of the release in the control's coordinates.
bool releaseInside(QWidget* w, QMouseEvent* e, QPointF at, bool& pressed) {
    const bool was = pressed;
    pressed = false;
    return was && e->button() == Qt::LeftButton && w->rect().contains(at.toPoint());
}

void setColours(QWidget* w, const QColor& text, const QColor& background) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
}
} // namespace

QImage readImage(const QString& path) {
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull())
        throw QuizError(QStringLiteral("Не удалось прочитать рисунок «%1»: %2.")
                            .arg(path, reader.errorString()));
    return img;
}

// --- Picture

Picture::Picture(QWidget* parent, const Twips& place) : QWidget(parent) {
    setGeometry(place.pixels());
    setAttribute(Qt::WA_NoSystemBackground);
}

Picture::~Picture() = default;

void Picture::setPicture(const QString& path) {
    clearPicture();
    if (path.endsWith(QStringLiteral(".emf"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw QuizError(QStringLiteral("Не удалось прочитать метафайл «%1»: %2.")
                                .arg(path, file.errorString()));
        auto svg = std::make_unique<QSvgRenderer>(emfToSvg(file.readAll(), path));
        if (!svg->isValid())
            throw QuizError(
                QStringLiteral("Метафайл «%1» не удалось показать: рисунок пуст.").arg(path));
        vector_ = std::move(svg);
        update();
        return;
    }
    image_ = readImage(path);
    update();
}

void Picture::clearPicture() {
    image_ = QImage();
    vector_.reset();
    update();
}

bool Picture::hasPicture() const { return !image_.isNull() || vector_; }

void Picture::paintPicture(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image_.isNull())
        p.drawImage(rect(), image_);
    else if (vector_)
        vector_->render(&p, QRectF(rect()));
}

QImage Picture::rendered() const {
    QImage out(size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    paintPicture(p);
    return out;
}

void Picture::paintEvent(QPaintEvent*) {
    if (!hasPicture())
        return; // a click area: the artwork shows through
    QPainter p(this);
    paintPicture(p);
}

void Picture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseInside(this, e, e->position(), pressed_))
        emit clicked();
}

// --- Label

Label::Label(QWidget* parent, const Twips& place, const QFont& font, const QColor& colour,
             Qt::Alignment alignment)
    : QLabel(parent) {
    setGeometry(place.pixels());
    setFont(font);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void Label::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseInside(this, e, e->position(), pressed_))
        emit clicked();
}

// --- TextBox

TextBox::TextBox(QWidget* parent, const Twips& place, const QFont& font, const QColor& text,
                 const QColor& background, Qt::Alignment alignment, bool verticalScrollBar)
    : QTextEdit(parent), alignment_(alignment) {
    setGeometry(place.pixels());
    setFont(font);
    setAcceptRichText(false);
    // Tab moves on to the next control; the boxes hold no tabs.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setColours(this, text, background);
    applyAlignment();
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!settingText_)
            text_ = toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    });
    // A box without a scroll bar holds a short answer: it stands in the
    // middle of the box, where a pupil looks for it.
    if (!verticalScrollBar) {
        // The margin above the text shows the box's own background.
        QPalette p = palette();
        p.setColor(QPalette::Window, background);
        setPalette(p);
        setAutoFillBackground(true);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                this, [this](const QSizeF& size) {
                    const int free = height() - 2 * frameWidth() - qCeil(size.height());
                    setViewportMargins(0, qMax(0, free / 2), 0, 0);
                });
    }
}

void TextBox::setText(const QString& text) {
    text_ = text;
    settingText_ = true;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
    applyAlignment();
    settingText_ = false;
}

void TextBox::applyAlignment() {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(alignment_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    // setPlainText keeps the blocks' own alignment: set it on every block.
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(alignment_);
    c.mergeBlockFormat(f);
}

bool TextBox::event(QEvent* e) {
    // A press on the frame or on the margin above a centred text reaches the
    // box itself, not its text area, and a scroll area would pass it on to
    // the screen: it belongs to the box all the same.
    if (isEnabled() && e->type() == QEvent::MouseButtonPress) {
        pressed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        return true;
    }
    if (isEnabled() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (releaseInside(this, m, m->position(), pressed_))
            emit clicked();
        return true;
    }
    return QTextEdit::event(e);
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QTextEdit::mousePressEvent(e);
}

// The text area's events come here in the text area's coordinates.
void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QTextEdit::mouseReleaseEvent(e);
    if (releaseInside(this, e, viewport()->mapTo(this, e->position()), pressed_))
        emit clicked();
}

// --- LineBox

LineBox::LineBox(QWidget* parent, const Twips& place, const QFont& font, const QColor& text,
                 const QColor& background, Qt::Alignment alignment)
    : QLineEdit(parent) {
    setGeometry(place.pixels());
    setFont(font);
    setAlignment(alignment);
    setColours(this, text, background);
}

} // namespace platform
