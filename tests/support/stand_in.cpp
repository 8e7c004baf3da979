#include "stand_in.h"

#include <QApplication>

namespace quiztest {

namespace {
int standInsMade = 0;
} // namespace

QString screenName(app::ScreenId id) {
    return QStringLiteral("Form%1").arg(int(id) + 1);
}

QStringList& screenEvents() {
    static QStringList events;
    return events;
}

void clearScreenEvents() {
    screenEvents().clear();
    standInsMade = 0;
}

StandIn::StandIn(app::Frame& frame, app::ScreenId id, std::optional<app::ScreenId> next,
                 Hook duringLoad, QSize size)
    : Screen(frame, id, screenName(id), size)
    , serial(++standInsMade)
    , next_(next)
    , duringLoad_(std::move(duringLoad)) {}

int StandIn::made() {
    return standInsMade;
}

QList<app::Screen*> StandIn::othersDisplayed() const {
    QList<app::Screen*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            if (auto* s = qobject_cast<app::Screen*>(w))
                out << s;
    return out;
}

void StandIn::load() {
    screenEvents() << QStringLiteral("load ") + screenName(id());
    // The screen that leads here must still be displayed while this one loads.
    for (app::Screen* s : othersDisplayed())
        screenEvents() << QStringLiteral("displayed during load: ") + screenName(s->id());
    if (duringLoad_)
        duringLoad_(*this);
}

void StandIn::unload() {
    screenEvents() << QStringLiteral("unload ") + screenName(id());
    // next_ and frame() are used after the release, so this object has to outlive that call.
    frame().release(id());
    if (next_)
        frame().show(*next_);
}

void registerStandIn(app::Frame& frame, app::ScreenId id, std::optional<app::ScreenId> next,
                     StandIn::Hook duringLoad) {
    frame.registerScreen(
        id, [id, next, duringLoad](app::Frame& f) { return new StandIn(f, id, next, duringLoad); });
}

} // namespace quiztest
