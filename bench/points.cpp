// Prints where the middle of every control of the control table lies, in
// pixels from the top left of its screen's client area, one control a line:
//
//     Form1.Image2 120 536 180 572
//
// (left, top, then the middle), for the scripts that click on the real
// program as a pupil would.

#include "app/layout.h"

#include <cstdio>
#include <span>

namespace {

void print(const char* screen, std::span<const platform::ControlRow* const> rows) {
    for (const platform::ControlRow* row : rows) {
        const QRect r = row->place.pixels();
        std::printf("%s.%s %d %d %d %d\n", screen, row->name, r.left(), r.top(), r.center().x(),
                    r.center().y());
    }
}

} // namespace

int main() {
    print("Form1", layout::form1::kControls);
    print("Form2", layout::form2::kControls);
    print("Form3", layout::form3::kControls);
    print("Form4", layout::form4::kControls);
    return 0;
}
