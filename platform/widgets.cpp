#include "widgets.h"

#include "emf.h"
#include "error.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QtMath>
#include <future>
#include <map>

namespace platform {

QFont screenFont(const Font& font) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pointsToPixels(font.points));
    f.setBold(font.bold);
    return f;
}

void stackFrontToBack(QWidget* screen, std::span<const ControlRow* const> rows) {
    // raise() puts a widget in front of its siblings: raise from the back.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (QWidget* w =
                screen->findChild<QWidget*>(QLatin1String((*it)->name), Qt::FindDirectChildrenOnly))
            w->raise();
}

namespace {
// A click is a press and a release inside the same control, wherever in it
// they land; `at` is the place of the release in the control's coordinates.
bool releaseInside(QWidget* w, QMouseEvent* e, QPointF at, bool& pressed) {
    const bool was = pressed;
    pressed = false;
    return was && e->button() == Qt::LeftButton && w->rect().contains(at.toPoint());
}

// What every control takes from its row: its name, place, tooltip and whether it shows.
void applyRow(QWidget* w, const ControlRow& row) {
    w->setObjectName(QLatin1String(row.name));
    w->setGeometry(row.place.pixels());
    if (*row.tooltip)
        w->setToolTip(QString::fromUtf8(row.tooltip));
    if (!row.visible)
        w->hide();
}

// A text box's font and colours.
void applyText(QWidget* w, const ControlRow& row) {
    w->setFont(screenFont(row.font));
    QPalette p = w->palette();
    p.setColor(QPalette::Text, colourOf(row.colour));
    p.setColor(QPalette::Base, colourOf(row.background.value_or(Rgb{255, 255, 255})));
    w->setPalette(p);
}
} // namespace

namespace {

DecodedImage decode(const QString& path) {
    QImageReader reader(path);
    DecodedImage out{reader.read(), QString()};
    if (out.image.isNull())
        out.failure = QStringLiteral("Не удалось прочитать рисунок «%1»: %2.")
                          .arg(path, reader.errorString());
    // Three bytes a pixel instead of four: a quarter less memory for the
    // large pictures, painted the same.
    else if (!out.image.hasAlphaChannel())
        out.image.convertTo(QImage::Format_RGB888);
    return out;
}

QImage imageOf(DecodedImage&& decoded) {
    if (decoded.image.isNull())
        throw QuizError(decoded.failure);
    return std::move(decoded.image);
}

// The pictures being decoded ahead, until a control takes them. Only the
// user-interface thread touches the list.
std::map<QString, std::future<DecodedImage>>& prefetched() {
    static std::map<QString, std::future<DecodedImage>> pictures;
    return pictures;
}

} // namespace

QImage readImage(const QString& path) {
    return imageOf(decode(path));
}

void prefetchImage(const QString& path) {
    prefetched()[path] = std::async(std::launch::async, decode, path);
}

// --- Picture

Picture::Picture(QWidget* parent, const ControlRow& row)
    : QWidget(parent) {
    applyRow(this, row);
    setAttribute(Qt::WA_NoSystemBackground);
    // The artwork covers its whole place: what lies under it, the screen's
    // background or a control behind it, is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent, row.opaque);
    if (*row.picture)
        setPicture(QString::fromUtf8(row.picture));
    // Drawn once at the control's size as the screen would paint it, it
    // paints the same from then on. Smooth scaling samples by the place on
    // the window it draws to, so it is drawn at that place.
    if (row.keepShownSize && !image().isNull()) {
        // From the picture as decoded, four bytes a pixel, as it was painted.
        image_.convertTo(QImage::Format_RGB32);
        const QPoint at = geometry().topLeft();
        QImage shown(at.x() + width(), at.y() + height(), QImage::Format_RGB32);
        QPainter p(&shown);
        p.translate(at);
        paintPicture(p);
        p.end();
        image_ = shown.copy(QRect(at, size()));
    }
}

Picture::~Picture() = default;

void Picture::setPicture(const QString& path) {
    clearPicture();
    if (path.endsWith(QStringLiteral(".emf"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw QuizError(QStringLiteral("Не удалось прочитать метафайл «%1»: %2.")
                                .arg(path, file.errorString()));
        // Checked now, converted when it is first painted: a picture that
        // something opaque covers never is.
        const QByteArray bytes = file.readAll();
        checkEmf(bytes, path);
        metafile_ = bytes;
        metafilePath_ = path;
    } else if (auto ahead = prefetched().extract(path)) {
        pending_ = std::move(ahead.mapped());
    } else {
        image_ = readImage(path);
    }
    update();
}

const QImage& Picture::image() const {
    if (pending_.valid())
        image_ = imageOf(pending_.get());
    return image_;
}

void Picture::clearPicture() {
    if (pending_.valid())
        pending_.wait();
    pending_ = {};
    image_ = QImage();
    metafile_.clear();
    vector_.reset();
    update();
}

bool Picture::hasPicture() const {
    return pending_.valid() || !image_.isNull() || !metafile_.isEmpty();
}

void Picture::paintPicture(QPainter& p) const {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!image().isNull()) {
        p.drawImage(rect(), image_);
    } else if (!metafile_.isEmpty()) {
        if (!vector_) {
            auto svg = std::make_unique<QSvgRenderer>(emfToSvg(metafile_, metafilePath_));
            if (!svg->isValid())
                throw QuizError(QStringLiteral("Метафайл «%1» не удалось показать: рисунок пуст.")
                                    .arg(metafilePath_));
            vector_ = std::move(svg);
        }
        vector_->render(&p, QRectF(rect()));
    }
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
    try {
        paintPicture(p);
    } catch (const QuizError& e) {
        reportFailure(e.message());
    }
}

void Picture::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseInside(this, e, e->position(), pressed_))
        emit clicked();
}

// --- Label

Label::Label(QWidget* parent, const ControlRow& row)
    : QLabel(parent) {
    applyRow(this, row);
    setFont(screenFont(row.font));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(row.alignment);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colourOf(row.colour));
    setPalette(p);
    setText(QString::fromUtf8(row.caption));
}

void Label::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    if (releaseInside(this, e, e->position(), pressed_))
        emit clicked();
}

// --- TextBox

TextBox::TextBox(QWidget* parent, const ControlRow& row)
    : QTextEdit(parent)
    , alignment_(row.alignment) {
    applyRow(this, row);
    applyText(this, row);
    setAcceptRichText(false);
    // Tab moves on to the next control; the boxes hold no tabs.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(row.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    applyAlignment();
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!settingText_)
            text_ = toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    });
    // A box without a scroll bar holds a short answer: it stands in the
    // middle of the box, where a pupil looks for it.
    if (!row.scrollBar) {
        // The margin above the text shows the box's own background.
        QPalette p = palette();
        p.setColor(QPalette::Window, palette().color(QPalette::Base));
        setPalette(p);
        setAutoFillBackground(true);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
                this, [this](const QSizeF& size) {
                    const int free = height() - 2 * frameWidth() - qCeil(size.height());
                    setViewportMargins(0, qMax(0, free / 2), 0, 0);
                });
    }
    if (*row.caption)
        setText(QString::fromUtf8(row.caption));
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

LineBox::LineBox(QWidget* parent, const ControlRow& row)
    : QLineEdit(parent) {
    applyRow(this, row);
    applyText(this, row);
    setAlignment(row.alignment);
    setText(QString::fromUtf8(row.caption));
}

} // namespace platform
