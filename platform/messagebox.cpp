#include "messagebox.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextEdit>
#include <QtMath>

namespace platform {

namespace {

QStyle::StandardPixmap pixmapOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

} // namespace

MessageBox::MessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                       QDialogButtonBox::StandardButtons buttons)
    : icon_(icon) {
    setWindowTitle(title);

    auto* iconLabel = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(pixmapOf(icon), nullptr, this).pixmap(iconSize));

    // A text box that looks like a label: no frame, no background of its
    // own, nothing to type into; a text taller than the screen scrolls.
    text_ = new QTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::NoTextInteraction);
    text_->setFocusPolicy(Qt::NoFocus);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->document()->setDocumentMargin(0);
    QPalette palette = text_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    text_->setPalette(palette);
    text_->setPlainText(text);

    buttons_ = new QDialogButtonBox(buttons, this);
    connect(buttons_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
        answer_ = buttons_->standardButton(b);
        accept();
    });
    if (QPushButton* first = defaultButton())
        first->setDefault(true);

    // Laid out as a plain message box lays out its icon, text and buttons.
    auto* grid = new QGridLayout(this);
    grid->addWidget(iconLabel, 0, 0, 2, 1, Qt::AlignTop);
    grid->addItem(new QSpacerItem(7, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, 1, 2, 1);
    grid->addWidget(text_, 0, 2);
    grid->addWidget(buttons_, 2, 0, 1, 3);
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

QString MessageBox::text() const {
    return text_->toPlainText();
}

QDialogButtonBox::StandardButtons MessageBox::standardButtons() const {
    return buttons_->standardButtons();
}

QPushButton* MessageBox::button(QDialogButtonBox::StandardButton which) const {
    return buttons_->button(which);
}

QPushButton* MessageBox::defaultButton() const {
    for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Yes, QDialogButtonBox::Ok})
        if (QPushButton* p = button(b))
            return p;
    return nullptr;
}

QDialogButtonBox::StandardButton MessageBox::ask() {
    // Escape and the window's close button answer No, or OK where there is
    // no No.
    answer_ = standardButtons().testFlag(QDialogButtonBox::No) ? QDialogButtonBox::No
                                                               : QDialogButtonBox::Ok;
    fitToScreen();
    exec();
    return answer_;
}

void MessageBox::fitToScreen() {
    const QRect screenArea = screen()->availableGeometry();
    // The fonts are known once the style has been applied.
    ensurePolished();
    text_->ensurePolished();
    // Each line whole as long as it is short, wrapped at a message box's
    // usual width otherwise.
    const QFontMetrics metrics(text_->font());
    int longest = 0;
    for (const QString& line : text_->toPlainText().split(u'\n'))
        longest = qMax(longest, metrics.horizontalAdvance(line));
    const int width = qMin(longest + 1, qMin(screenArea.width() / 2, 500));
    text_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    text_->setLineWrapColumnOrWidth(width);
    const int height = qCeil(text_->document()->documentLayout()->documentSize().height());
    // Room for the title bar, the buttons and the margins is left over.
    const int room = screenArea.height() * 2 / 3;
    if (height <= room) {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text_->setFixedSize(width, height);
    } else {
        text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text_->setFixedSize(width + text_->verticalScrollBar()->sizeHint().width(), room);
    }
}

} // namespace platform
