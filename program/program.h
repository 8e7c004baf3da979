#pragma once
// The whole program: every screen registered with the frame.

namespace app {
class Frame;
void registerScreens(Frame& frame);
// What the program sets up before its first screen: the real dialogs, their
// own buttons in Russian, and the program's icon on every window.
void prepareApplication();
} // namespace app
