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

namespace {
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;
} // namespace

Form4::Form4(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form4, QStringLiteral("Form4"),
             twipsSize(L::kClientWidth, L::kClientHeight)) {
    Image3 = new Picture(this, L::Image3);
    Image3->setPicture(QStringLiteral(":/pictures/results.jpg"));

    Label1 = new Label(this, L::Label1, screenFont(13.5), kNavy, kLeft);
    Label1->setText(QStringLiteral("ФИО: "));
    Label6 = new Label(this, L::Label6, screenFont(12), kMaroon, kLeft);
    Label2 = new Label(this, L::Label2, screenFont(12), kNavy, kLeft);
    Label2->setText(QStringLiteral("Класс"));
    Label7 = new Label(this, L::Label7, screenFont(12), kMaroon, kLeft);
    Label3 = new Label(this, L::Label3, screenFont(12), kNavy, kCentred);
    Label3->setText(QStringLiteral("Дата"));
    Text3 = new LineBox(this, L::Text3, screenFont(12), kMaroon, kLightGrey);
    Label8 = new Label(this, L::Label8, screenFont(13.5), kNavy, kLeft);
    Label8->setText(QStringLiteral("Очки"));
    Label5 = new Label(this, L::Label5, screenFont(24), kRed, kCentred);
    Label5->setText(QStringLiteral("Label5"));
    Label4 = new Label(this, L::Label4, screenFont(13.5), kNavy, kCentred);
    Label4->setText(QStringLiteral("Правильных ответов"));
    Label9 = new Label(this, L::Label9, screenFont(24), kRed, kCentred);
    Label9->setText(QStringLiteral("Label9"));

    Image4 = new Picture(this, L::Image4);
    Image4->setPicture(QStringLiteral(":/pictures/results-cat.jpg"));
    Image2 = new Picture(this, L::Image2);
    Image2->setToolTip(QStringLiteral("Начать тест сначала"));
    Image1 = new Picture(this, L::Image1);
    Image1->setToolTip(QStringLiteral("Выход из программы"));

    stackFrontToBack({Text3, Label9, Label5, Image4, Image1, Image2, Label8, Label7, Label6, Label4,
                      Label3, Label2, Label1, Image3});

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image2, &Picture::clicked, [this] { Image2_Click(); });
}

// Unlike the other screens, this one is not centred: restored, it stands
// where the window system first put it.
void Form4::load() {
    Label6->setText(Модуль1::fio.toText());
    Label7->setText(Модуль1::klass);
    Label5->setText(signedNumberText(Модуль1::ochki));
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
