#pragma once
// The title screen, where the program starts and where the results screen
// returns. Its three click areas over the drawn buttons choose the test, the
// about screen or the end; the choice waits in `wybor` until the unload
// handler hands over to the chosen screen.

#include "app/frame.h"
#include "platform/widgets.h"

#include <cstdint>

namespace title {

class Form1 : public app::Screen {
    Q_OBJECT
public:
    explicit Form1(app::Frame& frame);

    void load() override;
    void unload() override;

    void Image1_Click(); // about area
    void Image2_Click(); // test area
    void Image4_Click(); // exit area

    // Controls, front to back as they are stacked.
    platform::Label* Label1;
    platform::Picture* Image4;
    platform::Picture* Image2;
    platform::Picture* Image1;
    platform::Picture* Image3;
    platform::Picture* Image5;

    // The choice: 1 about, 2 test, 0 none yet.
    std::int16_t wybor = 0;
};

} // namespace title
