#pragma once
// The results screen. Its load handler shows the pupil record that the test
// filled, stamps it with the moment of the visit and appends the journal
// line, all before the window is first displayed. Closing it, by its test
// area or by the window frame, leads back to the title screen; its exit area
// ends the program with the line already in the journal.

#include "app/frame.h"
#include "platform/widgets.h"

namespace results {

class Form4 : public app::Screen {
    Q_OBJECT
public:
    explicit Form4(app::Frame& frame);

    void load() override;
    void unload() override;

    void Image1_Click(); // exit area
    void Image2_Click(); // test area

    // Controls, front to back as they are stacked.
    platform::LineBox* Text3;
    platform::Label* Label9;
    platform::Label* Label5;
    platform::Picture* Image4;
    platform::Picture* Image1;
    platform::Picture* Image2;
    platform::Label* Label8;
    platform::Label* Label7;
    platform::Label* Label6;
    platform::Label* Label4;
    platform::Label* Label3;
    platform::Label* Label2;
    platform::Label* Label1;
    platform::Picture* Image3;
};

} // namespace results
