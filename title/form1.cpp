#include "form1.h"

#include "app/layout.h"

namespace title {

Form1::Form1(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form1, QString(),
             platform::twipsSize(layout::form1::kClientWidth, layout::form1::kClientHeight)) {}

void Form1::load() { centre(); }

void Form1::unload() { frame().release(app::ScreenId::Form1); }

} // namespace title
