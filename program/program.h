#pragma once
// The whole program: every screen registered with the frame.

#include <thread>

namespace app {
class Frame;
void registerScreens(Frame& frame);
// What the program sets up before its first screen: the real dialogs, their
// own buttons in Russian, the screens' font for them, and the program's icon
// on every window.
void prepareApplication();
// Fills the font database on a thread of its own while the first screen is
// made, which is no sooner needed than at that screen's first paint. It
// runs no handler and cannot fail; the thread is joined when it is let go.
std::jthread warmFontDatabase();
// Starts decoding the title screen's artwork while the program sets up.
void prefetchFirstScreen();
} // namespace app
