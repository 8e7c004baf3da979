/*
 * Builds the results screen from its layout rows and carries one visit through it. load() copies
 * the pupil's record from the Модуль1 globals into the controls, writes only the date back, and
 * passes those same globals on to the journal. The click areas end the program through the frame
 * or close the screen; unload() releases it and shows Form1.
 */
#include "form4.h"

#include "app/layout.h"
#include "journal.h"
#include "platform/datetext.h"
#include "platform/services.h"
#include "platform/variant.h"
#include "testing/modul1.h"

namespace results {

using namespace platform;
namespace L = layout::form4;

Form4::Form4(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form4, L::kWindow) {
    Image3 = new Picture(this, L::Image3);
    Label1 = new Label(this, L::Label1);
    Label6 = new Label(this, L::Label6);
    Label2 = new Label(this, L::Label2);
    Label7 = new Label(this, L::Label7);
    Label3 = new Label(this, L::Label3);
    Text3 = new LineBox(this, L::Text3);
    Label8 = new Label(this, L::Label8);
    Label5 = new Label(this, L::Label5);
    Label4 = new Label(this, L::Label4);
    Label9 = new Label(this, L::Label9);
    Image4 = new Picture(this, L::Image4);
    Image2 = new Picture(this, L::Image2);
    Image1 = new Picture(this, L::Image1);
    // Looks the controls up by object name among the direct children, so every control must exist
    // by now.
    stackFrontToBack(this, L::kControls);

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image2, &Picture::clicked, [this] { Image2_Click(); });
}

// Unlike the other screens, this one is not centred: restored, it stands
// where the window system first put it.
void Form4::load() {
    Label6->setText(Модуль1::fio.toText());
    Label7->setText(Модуль1::klass);
    // The label keeps a place for the sign, " 13" or "-5"; the journal line gets the plain "13".
    Label5->setText(signedNumberText(Модуль1::ochki));
    // Read once, so the box and the journal line carry the same moment.
    Модуль1::data = now();
    Text3->setText(dateText(Модуль1::data));
    Text3->setCursorPosition(0); // a text longer than the box shows its start, the date
    Label9->setText(QString::number(Модуль1::werno));
    appendJournalLine(Модуль1::fio, Модуль1::klass, Модуль1::data, Модуль1::ochki);
}

void Form4::Image1_Click() {
    frame().endAtOnce();
}

void Form4::Image2_Click() {
    closeScreen();
}

void Form4::unload() {
    frame().release(app::ScreenId::Form4);
    frame().show(app::ScreenId::Form1);
}

} // namespace results
