#include "form2.h"

#include "app/layout.h"

namespace testing {

using namespace platform;
namespace L = layout::form2;

Form2::Form2(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form2, QStringLiteral("Form2"),
             twipsSize(L::kClientWidth, L::kClientHeight)) {
    Image2 = new Picture(this, L::Image2);
    Image2->setPicture(QStringLiteral(":/pictures/test.jpg"));

    Label1 = new Label(this, L::Label1, screenFont(18), kMaroon);
    for (int n = 0; n < 4; ++n)
        Text2[n] = new TextBox(this, L::Text2[n], screenFont(12), kNavy, kLightGrey,
                               Qt::AlignHCenter, false);
    Image4 = new Picture(this, L::Image4);
    Image4->setPicture(QStringLiteral(":/pictures/right.jpg"));
    Image4->hide();
    Image5 = new Picture(this, L::Image5);
    Image5->setPicture(QStringLiteral(":/pictures/wrong.jpg"));
    Image5->hide();
    Label2 = new Label(this, L::Label2, screenFont(18), kMaroon);
    Label3 = new Label(this, L::Label3, screenFont(24), kMaroon);
    Text3 = new TextBox(this, L::Text3, screenFont(13.5), kMaroon, kLightGrey, Qt::AlignHCenter,
                        false);
    Text3->hide();
    Image1 = new Picture(this, L::Image1);
    Image1->setToolTip(QStringLiteral("Выход из программы"));
    Image3 = new Picture(this, L::Image3);
    Image3->setToolTip(QStringLiteral("Ваши результаты"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);

    stackFrontToBack({Text3, Text2[3], Text2[2], Text2[1], Text2[0], Image5, Image4, Label3, Label2,
                      Image3, Image1, Label1, Image2});
    setTabOrder(Text2[0], Text2[1]);
    setTabOrder(Text2[1], Text2[2]);
    setTabOrder(Text2[2], Text2[3]);
    setTabOrder(Text2[3], Text3);

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image3, &Picture::clicked, [this] { Image3_Click(); });
}

void Form2::load() {
    centre();
    registerPupil(registration);
    resetScores();
}

void Form2::Image1_Click() { frame().endAtOnce(); }

void Form2::Image3_Click() { closeScreen(); }

void Form2::unload() {
    frame().release(app::ScreenId::Form2);
    frame().show(app::ScreenId::Form4);
}

} // namespace testing
