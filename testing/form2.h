#pragma once
// The test screen. Its load handler registers the pupil, resets the score,
// reads the question bank, draws the order and shows the first question; a
// click on an answer box is judged and scored, and Timer1 moves on to the
// next question two seconds later.

#include "app/frame.h"
#include "bank.h"
#include "order.h"
#include "platform/variant.h"
#include "platform/widgets.h"
#include "registration.h"

#include <QTimer>
#include <array>

namespace exam {

class Form2 : public app::Screen {
    Q_OBJECT
public:
    explicit Form2(app::Frame& frame);

    void load() override;
    void unload() override;

    // Puts the question at a position of the order on the screen.
    void wopros(const platform::Variant& position);

    void Text2_Click(int index); // an answer
    void Timer1_Timer();         // the end of the feedback pause
    void Image1_Click();         // exit area
    void Image3_Click();         // results area

    // The answer box of a control-array index, bounds checked.
    platform::TextBox* text2(int index) const;

    // Controls, front to back as they are stacked.
    platform::TextBox* Text3;
    QTimer* Timer1;
    std::array<platform::TextBox*, 4> Text2;
    platform::Picture* Image5;
    platform::Picture* Image4;
    platform::Label* Label3;
    platform::Label* Label2;
    platform::Picture* Image3;
    platform::Picture* Image1;
    platform::Label* Label1;
    platform::Picture* Image2;

    // Form-level state.
    Registration registration;
    Bank bank;
    Order order;
    platform::Variant nomer;   // the current position, 1 to 16; 17 when finished
    platform::Variant wybrano; // the number of the box last clicked
};

} // namespace exam
