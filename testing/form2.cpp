/*
 * Runs one test on a single screen. Once load has prepared everything, clicks and Timer1 take
 * turns: Text2_Click judges an answer and starts the pause, and Timer1_Timer ends it and either
 * calls wopros or closes the test. nomer is a position in the order, not a row of the bank, so
 * order.porjadok must translate it before the bank is read.
 */
#include "form2.h"

#include "app/layout.h"
#include "modul1.h"
#include "platform/error.h"

namespace exam {

using namespace platform;
namespace L = layout::form2;

Form2::Form2(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form2, L::kWindow) {
    Image2 = new Picture(this, L::Image2);
    Label1 = new Label(this, L::Label1);
    for (int n = 0; n < 4; ++n) {
        Text2[n] = new TextBox(this, L::Text2[n]);
        bind(Text2[n], &TextBox::clicked, [this, n] { Text2_Click(n); });
    }
    Image4 = new Picture(this, L::Image4);
    Image5 = new Picture(this, L::Image5);
    Label2 = new Label(this, L::Label2);
    Label3 = new Label(this, L::Label3);
    Text3 = new TextBox(this, L::Text3);
    Image1 = new Picture(this, L::Image1);
    Image3 = new Picture(this, L::Image3);

    Timer1 = new QTimer(this);
    Timer1->setInterval(L::kTimer1Interval);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse one may be 5 % off

    stackFrontToBack(this, L::kControls);
    setTabOrder(Text2[0], Text2[1]);
    setTabOrder(Text2[1], Text2[2]);
    setTabOrder(Text2[2], Text2[3]);
    setTabOrder(Text2[3], Text3);

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image3, &Picture::clicked, [this] { Image3_Click(); });
    bind(Timer1, &QTimer::timeout, [this] { Timer1_Timer(); });
}

TextBox* Form2::text2(int index) const {
    if (index < 0 || index > 3)
        throw QuizError(QStringLiteral("Номер поля ответа %1 вне границ (0…3).").arg(index));
    return Text2[static_cast<std::size_t>(index)];
}

void Form2::load() {
    centre();
    registerPupil(registration);
    resetScores();
    readBank(kBankFile, bank, nomer);
    drawOrder(order, platform::random());
    // readBank counted with nomer and left it at 17, so it starts again here.
    nomer = Variant::integer(1);
    wopros(nomer);
}

void Form2::wopros(const Variant& position) {
    for (int n = 0; n <= 3; ++n)
        text2(n)->setEnabled(true);
    // The pupil sees the position, while the texts come from the row: if entry 1 of the order
    // holds 9, question 9 appears as number 1.
    const int r = order.porjadok(position.toIndex()).toIndex();
    Label1->setText(signedNumberText(position) + QStringLiteral(". ") + bank.tekst(r).toText());
    for (int n = 0; n <= 3; ++n)
        text2(n)->setText(bank.otwet(r, n + 1));
}

void Form2::Text2_Click(int index) {
    wybrano = Variant::integer(static_cast<std::int16_t>(index + 1));
    // All four boxes are locked until wopros enables them again, so that a second click during the
    // pause cannot score twice.
    for (int n = 0; n <= 3; ++n)
        text2(n)->setEnabled(false);
    const int q = order.porjadok(nomer.toIndex()).toIndex();
    if (bank.prawilny(q) == wybrano) {
        Label2->setText(QString::fromUtf8(L::kRight));
        Image4->show();
        Модуль1::ochki = Модуль1::ochki + bank.bally(q);
        Модуль1::werno = checkedAdd(Модуль1::werno, 1);
    } else {
        Label2->setText(QString::fromUtf8(L::kWrong));
        Image5->show();
    }
    Label3->setText(signedNumberText(Модуль1::ochki));
    Timer1->start();
}

void Form2::Timer1_Timer() {
    Label2->setText(QString());
    Image4->hide();
    Image5->hide();
    nomer = nomer + Variant::integer(1);
    // Position 16 is still asked; at 17 wopros is not called, so the answer boxes stay disabled.
    if (nomer.toDouble() < kQuestions + 1) {
        wopros(nomer);
    } else {
        Text3->show();
        Text3->setText(QString::fromUtf8(L::kClosingPrompt));
    }
    Timer1->stop();
}

// Ends the program without running unload, so the results screen does not appear.
void Form2::Image1_Click() {
    frame().endAtOnce();
}

void Form2::Image3_Click() {
    closeScreen();
}

void Form2::unload() {
    // Empties the slot first, so that a later show of Form2 builds a fresh screen instead of
    // reusing this one.
    frame().release(app::ScreenId::Form2);
    frame().show(app::ScreenId::Form4);
}

} // namespace exam
