#pragma once
// Stand-ins for the screens that the code under test shows or hands over to,
// and a record of what they, and the screens a test watches, saw. Every
// event is one line: "load Form2", "unload Form1", and at a load each other
// screen still on display, "displayed during load: Form1".

#include "app/frame.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace quiztest {

// "Form1" to "Form4", as the screens are named.
QString screenName(app::ScreenId id);

// The events of the stand-ins and of the recorded screens, in order, across
// instances.
QStringList& screenEvents();
// Forgets the events and numbers the stand-ins from 1 again.
void clearScreenEvents();

class StandIn : public app::Screen {
public:
    // What a test has a stand-in do or record during its load, after the
    // load's own events.
    using Hook = std::function<void(StandIn&)>;

    // Its unload releases its slot and shows `next`, if any.
    StandIn(app::Frame& frame, app::ScreenId id, std::optional<app::ScreenId> next = std::nullopt,
            Hook duringLoad = {}, QSize size = {300, 200});

    // The other screens on display, as Qt lists its windows.
    QList<app::Screen*> othersDisplayed() const;

    // How many stand-ins were made since the events were cleared; each has
    // its place among them as its serial number.
    static int made();
    const int serial;

    void load() override;
    void unload() override;

private:
    std::optional<app::ScreenId> next_;
    Hook duringLoad_;
};

// Fills a slot of the frame with a fresh stand-in at every showing.
void registerStandIn(app::Frame& frame, app::ScreenId id,
                     std::optional<app::ScreenId> next = std::nullopt,
                     StandIn::Hook duringLoad = {});

// A real screen with its unload recorded before it runs.
template <class Form> class Recording : public Form {
public:
    using Form::Form;
    void unload() override {
        screenEvents() << QStringLiteral("unload ") + screenName(this->id());
        Form::unload();
    }
};

} // namespace quiztest
