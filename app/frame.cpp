#include "frame.h"

#include "platform/dialogs.h"
#include "platform/twips.h"
#include "platform/widgets.h"
#include "platform/windowsystem.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace app {

namespace {
int slotIndex(ScreenId id) {
    return static_cast<int>(id);
}
} // namespace

// --- Screen

Screen::Screen(Frame& frame, ScreenId id, const QString& title, QSize designClientSize)
    : frame_(frame)
    , id_(id) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(designClientSize);
}

Screen::Screen(Frame& frame, ScreenId id, const platform::WindowRow& window)
    : Screen(frame, id, QString::fromUtf8(window.title),
             platform::twipsSize(window.clientWidth, window.clientHeight)) {
    backgroundPath_ = QString::fromUtf8(window.background);
}

void Screen::closeScreen() {
    close();
}

void Screen::centre() {
    const QScreen* display = screen();
    if (!display)
        return;
    const QRect area = display->geometry();
    const float twips = platform::kTwipsPerPixel;
    // Single-precision arithmetic in twips; a negative place is passed on.
    const float screenWidth = area.width() * twips;
    const float windowWidth = frameGeometry().width() * twips;
    const float screenHeight = area.height() * twips;
    const float windowHeight = frameGeometry().height() * twips;
    const float top = (screenHeight - windowHeight) / 2.0f;
    const float left = (screenWidth - windowWidth) / 2.0f;
    move(area.x() + qRound(left / twips), area.y() + qRound(top / twips));
}

void Screen::dropPictures() {
    // No paint event reaches it any more: the window system's requests to
    // show it again are answered from the window's backing store.
    setUpdatesEnabled(false);
    background_ = QImage();
    for (platform::Picture* p : findChildren<platform::Picture*>())
        p->clearPicture();
}

void Screen::readBackground() {
    if (backgroundPath_.isEmpty())
        return;
    const QImage whole = platform::readImage(backgroundPath_);
    // Only what the opaque controls leave uncovered is ever painted: the
    // rest of the picture is not kept.
    QRegion shown(whole.rect());
    for (const platform::Picture* p : findChildren<platform::Picture*>(Qt::FindDirectChildrenOnly))
        if (p->testAttribute(Qt::WA_OpaquePaintEvent))
            shown -= p->geometry();
    backgroundAt_ = shown.boundingRect().topLeft();
    background_ = whole.copy(shown.boundingRect());
    update();
}

void Screen::paintEvent(QPaintEvent*) {
    if (background_.isNull())
        return;
    QPainter p(this);
    p.drawImage(backgroundAt_, background_);
}

bool Screen::event(QEvent* event) {
    // Each instance has a native window of its own, made when it is first
    // shown; what the window system asks of it passes eventFilter().
    if (event->type() == QEvent::WinIdChange && windowHandle()) {
        windowHandle()->installEventFilter(this);
        if (windowTitle().isEmpty())
            platform::showEmptyTitle(windowHandle());
    }
    return QWidget::event(event);
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
    if (watched != windowHandle())
        return QWidget::eventFilter(watched, event);
    if (closing_ && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    // Without its pictures the screen is not painted again: when the window
    // system asks for it, a dialog having moved over it, the window's backing
    // store still holds it as it was last shown.
    if (!updatesEnabled() && event->type() == QEvent::Expose) {
        if (QBackingStore* store = backingStore())
            store->flush(QRegion(rect()), windowHandle());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Screen::closeEvent(QCloseEvent* event) {
    event->accept();
    // The unload shows the next screen, whose load (with its dialogs) runs
    // while this one is still displayed. Qt would take the window down at
    // once on a second request from the window system, such as a click on
    // the close button meanwhile: eventFilter() refuses that request.
    closing_ = true;
    frame_.guard([this] { unload(); });
    // A pending tick dies with the screen.
    for (QTimer* t : findChildren<QTimer*>())
        t->stop();
    frame_.screenClosed(this);
}

// --- Frame

Frame::Frame()
    : exitHook_([](int code) { QCoreApplication::exit(code); }) {
    // A failure in a paint event is shown once the paint has ended.
    previousReporter_ = platform::setFailureReporter([this](const QString& message) {
        QTimer::singleShot(0, &context_, [this, message] { fail(message); });
    });
}

Frame::~Frame() {
    platform::setFailureReporter(std::move(previousReporter_));
    destroyAll();
}

void Frame::registerScreen(ScreenId id, Factory factory) {
    factories_[slotIndex(id)] = std::move(factory);
}

void Frame::setExitHook(std::function<void(int)> hook) {
    exitHook_ = std::move(hook);
}

Screen* Frame::instance(ScreenId id) const {
    return slots_[slotIndex(id)].data();
}

void Frame::adopt(Screen* s) {
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    live_.emplace_back(s);
}

void Frame::show(ScreenId id) {
    if (ended_)
        return;
    QPointer<Screen>& slot = slots_[slotIndex(id)];
    if (!slot) {
        const Factory& make = factories_[slotIndex(id)];
        if (!make)
            return; // a screen this build does not have
        // Building a screen reads its pictures; that can fail like its load.
        guard([&] {
            Screen* s = make(*this);
            slot = s;
            adopt(s);
            s->load();
        });
        if (ended_)
            return; // the screen failed: it is never displayed
    }
    slot->showMaximized();
    slot->activateWindow();
}

void Frame::release(ScreenId id) {
    QPointer<Screen>& slot = slots_[slotIndex(id)];
    if (slot)
        slot->dropPictures();
    slot = nullptr;
}

void Frame::screenClosed(Screen* s) {
    live_.erase(std::remove(live_.begin(), live_.end(), s), live_.end());
    if (ended_)
        return;
    // The closing screen's slot is empty by now; if no other is filled, no
    // screen is left and the program ends.
    const bool anyLeft = std::any_of(slots_.begin(), slots_.end(),
                                     [](const QPointer<Screen>& p) { return !p.isNull(); });
    if (!anyLeft)
        endAtOnce(0);
}

void Frame::endAtOnce(int exitCode) {
    if (ended_)
        return;
    ended_ = true;
    teardown(exitCode);
}

void Frame::fail(const QString& message) {
    if (ended_)
        return;
    // From here on no handler runs, also while the error box waits.
    ended_ = true;
    platform::dialogs().errorBox(QStringLiteral("Ошибка"), message);
    teardown(1);
}

void Frame::teardown(int exitCode) {
    exitCode_ = exitCode;
    for (const QPointer<Screen>& s : live_) {
        if (s) {
            s->hide();
            s->deleteLater();
            dying_.push_back(s);
        }
    }
    live_.clear();
    slots_.fill(nullptr);
    if (exitHook_)
        exitHook_(exitCode);
}

void Frame::destroyAll() {
    for (const QPointer<Screen>& s : live_)
        delete s.data();
    for (const QPointer<Screen>& s : dying_)
        delete s.data();
    live_.clear();
    dying_.clear();
    slots_.fill(nullptr);
}

} // namespace app
