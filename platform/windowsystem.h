#pragma once
// What the window system is told beyond what Qt tells it.

class QWindow;

namespace platform {

// Qt never hands the window system an empty title: it puts the program's
// name in its place, and the title bar shows it. This tells the window
// system the empty title itself. Call it once the native window exists and
// after every change of the title; it does nothing off X11.
void showEmptyTitle(QWindow* window);

} // namespace platform
