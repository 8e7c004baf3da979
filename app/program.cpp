/*
 * Gives the frame one factory for each ScreenId; Frame::show() calls it when that slot is empty,
 * and the screen it creates deletes itself on closing.
 */
#include "program.h"

#include "app/frame.h"
#include "results/form4.h"
#include "testing/form2.h"
#include "title/form1.h"
#include "title/form3.h"

namespace app {

void registerScreens(Frame& frame) {
    frame.registerScreen(ScreenId::Form1, [](Frame& f) { return new title::Form1(f); });
    frame.registerScreen(ScreenId::Form2, [](Frame& f) { return new testing::Form2(f); });
    frame.registerScreen(ScreenId::Form3, [](Frame& f) { return new title::Form3(f); });
    frame.registerScreen(ScreenId::Form4, [](Frame& f) { return new results::Form4(f); });
}

} // namespace app
