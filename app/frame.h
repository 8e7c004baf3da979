#pragma once
// The screen frame. The program is four screens shown one at a time, each in
// a slot of its own. Showing a screen fills an empty slot with a fresh
// instance, runs its load handler and only then displays it maximised.
// Closing a screen runs its unload handler inside the close request: the
// handler releases the slot and shows the next screen, whose load handler
// (with its dialogs) therefore runs while the closing screen is still on
// display. Ending at once runs no unload handler at all.
//
// Every handler that Qt calls runs through guard(): a failure shows one error
// box and ends the program with a non-zero status, and no exception ever
// reaches Qt's event loop.

#include "platform/controlrow.h"
#include "platform/error.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <exception>
#include <functional>
#include <vector>

namespace app {

enum class ScreenId { Form1, Form2, Form3, Form4 };

class Frame;

class Screen : public QWidget {
    Q_OBJECT
public:
    // A screen as its window row gives it: title and design size; its
    // background picture once readBackground() has read it.
    Screen(Frame& frame, ScreenId id, const platform::WindowRow& window);
    Screen(Frame& frame, ScreenId id, const QString& title, QSize designClientSize);

    ScreenId id() const { return id_; }
    Frame& frame() const { return frame_; }

    // The load handler: runs once per instance, before it is displayed.
    virtual void load() {}
    // The unload handler: releases the slot, then shows the next screen.
    virtual void unload() = 0;

    // Asks for this screen to be closed, as the window's close button does.
    void closeScreen();
    // Moves the window to the centre of its screen (the restored place).
    void centre();
    // Lets go of the decoded pictures of a closing screen, which stays on
    // display as it was while the next screen loads.
    void dropPictures();

    // Connects a control's signal to a handler that runs through the guard.
    template <class Sender, class Signal, class Handler>
    void bind(Sender* sender, Signal signal, Handler handler);

protected:
    // Reads the window row's background picture, drawn at the window's top
    // left under every control. Called once the controls are made, the
    // large pictures last.
    void readBackground();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Frame& frame_;
    ScreenId id_;
    QString backgroundPath_;
    QImage background_;
    QPoint backgroundAt_;
    bool closing_ = false;
};

class Frame {
public:
    using Factory = std::function<Screen*(Frame&)>;

    Frame();
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    void registerScreen(ScreenId id, Factory factory);

    // Shows a screen by id: creates and loads an instance if its slot is empty.
    void show(ScreenId id);
    // Empties a screen's slot; the instance lives on, displayed as it was but
    // without its decoded pictures, until its close ends.
    void release(ScreenId id);
    // The instance in a slot, or nullptr.
    Screen* instance(ScreenId id) const;

    // Ends the program at once: no unload handler runs, nothing is written.
    void endAtOnce(int exitCode = 0);
    // Shows the failure and ends the program with status 1.
    void fail(const QString& message);
    bool ended() const { return ended_; }
    int exitCode() const { return exitCode_; }

    // How the program ends; QCoreApplication::exit unless a test replaces it.
    void setExitHook(std::function<void(int)> hook);

    // Runs a handler. Does nothing once the program has ended.
    template <class F> void guard(F&& handler) {
        if (ended_)
            return;
        try {
            handler();
        } catch (const platform::QuizError& e) {
            fail(e.message());
        } catch (const std::exception& e) {
            fail(QStringLiteral("Непредвиденная ошибка: %1").arg(QString::fromLocal8Bit(e.what())));
        } catch (...) {
            fail(QStringLiteral("Непредвиденная ошибка."));
        }
    }

    // Destroys what is left of the screens once the event loop has returned.
    void destroyAll();

private:
    friend class Screen;
    void screenClosed(Screen* s);
    void adopt(Screen* s);
    void teardown(int exitCode);

    std::array<Factory, 4> factories_{};
    std::array<QPointer<Screen>, 4> slots_{};
    std::vector<QPointer<Screen>> live_;
    std::vector<QPointer<Screen>> dying_;
    std::function<void(int)> exitHook_;
    std::function<void(const QString&)> previousReporter_;
    QObject context_; // for what waits in the event loop, and dies with the frame
    bool ended_ = false;
    int exitCode_ = 0;
};

template <class Sender, class Signal, class Handler>
void Screen::bind(Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, this, [this, handler] { frame_.guard(handler); });
}

} // namespace app
