#pragma once
// The whole program: every screen registered with the frame.

namespace app {
class Frame;
void registerScreens(Frame& frame);
} // namespace app
