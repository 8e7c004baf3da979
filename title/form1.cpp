/*
 * Builds the title screen and turns clicks on its pictures into the next step. Two handlers only
 * record a choice and close the screen; unload then acts on it, while the third ends the program
 * directly.
 */
#include "form1.h"

#include "app/layout.h"

namespace title {

using namespace platform;
namespace L = layout::form1;

Form1::Form1(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form1, L::kWindow) {
    Image3 = new Picture(this, L::Image3);
    Label1 = new Label(this, L::Label1);
    Image2 = new Picture(this, L::Image2);
    Image1 = new Picture(this, L::Image1);
    Image4 = new Picture(this, L::Image4);
    Image5 = new Picture(this, L::Image5);
    // Needs the controls to exist, so it follows their creation.
    stackFrontToBack(this, L::kControls);

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image2, &Picture::clicked, [this] { Image2_Click(); });
    bind(Image4, &Picture::clicked, [this] { Image4_Click(); });
}

void Form1::load() {
    centre();
}

void Form1::Image1_Click() {
    wybor = 1;
    closeScreen();
}

void Form1::Image2_Click() {
    wybor = 2;
    closeScreen();
}

void Form1::Image4_Click() {
    frame().endAtOnce();
}

void Form1::unload() {
    frame().release(app::ScreenId::Form1);
    // If the screen closes with the choice still 0, neither branch runs and no screen follows.
    if (wybor == 1)
        frame().show(app::ScreenId::Form3);
    if (wybor == 2)
        frame().show(app::ScreenId::Form2);
}

} // namespace title
