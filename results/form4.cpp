#include "form4.h"

#include "app/layout.h"

namespace results {

Form4::Form4(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form4, QStringLiteral("Form4"),
             platform::twipsSize(layout::form4::kClientWidth, layout::form4::kClientHeight)) {}

void Form4::unload() {
    frame().release(app::ScreenId::Form4);
    frame().show(app::ScreenId::Form1);
}

} // namespace results
