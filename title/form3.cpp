/*
 * Shows a fixed introduction when the screen loads and, once a password is accepted, a second text
 * with instructions for the teacher. The constructor builds the controls and binds the clicks of
 * two pictures and a label to their handlers. The label's handler reads the settings, asks for the
 * password until it is accepted or the user gives up, and then fills the second text box.
 * Unloading hands over to Form2.
 */
#include "form3.h"

#include "app/layout.h"
#include "platform/dialogs.h"
#include "teachersettings.h"

namespace title {

using namespace platform;
namespace L = layout::form3;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

const QString kIntroduction1 = QStringLiteral(
    "Эта программа предназначена для учащихся 5-6 классов. Проверьте свой уровень интеллекта. "
    "Вам будет предложено 16 вопросов. На каждый вопрос даётся 4 ответа. Выберите верный ответ "
    "с помощью мышки. За каждый верный ответ вы получаете от 3 до 8  очков в зависимости от "
    "сложности вопроса.");
// The leading space matters: load() joins this straight onto the first part, which ends in a full
// stop.
const QString kIntroduction2 = QStringLiteral(
    " Максимальное количество очков - 86. Для просмотра результатов щёлкните по кнопке ИТОГИ.");
const QString kWishes = QStringLiteral("Желаем УСПЕХОВ!");

const QString kHeading = QStringLiteral("Инструкция для преподавателя: ");
const QString kInstructions1 = QStringLiteral(
    "файл с вопросами wopros2.txt находится в текущем каталоге с программой Толмик. Его можно "
    "открыть в БЛОКНОТЕ, редактировать  или заменить вопросы. ВАЖНО: обратите внимание на "
    "стуктуру файла wopros2.txt. ");
const QString kInstructions2 = QStringLiteral(
    "Сначала следует ввести вопрос, затем 4 варианта ответов (каждый с новой строки), затем "
    "номер правильного ответа, затем количество баллов за этот вопрос. Текст не должен "
    "содержать запятых. Можно заменить запятые знаком подчеркивания или точкой с запятой. ");
const QString kInstructions3 = QStringLiteral(
    " Файл должен содержать не менее 16 вопросов, иначе при чтении из файла возникнет ошибка. "
    "Для контроля результаты тестирования выводятся также в текстовый файл Res.txt в текущий "
    "каталог.");
const QString kInstructions4 = QStringLiteral(
    " Старые записи из этого файла можно просто удалять или удалить весь файл. При каждом "
    "запуске программы при щелчке по кнопке ИТОГИ файл Res.txt будет снова создан.");
// Ends open on purpose, as Label1_Click() puts the telephone number from the settings right after
// it.
const QString kInstructions5 = QStringLiteral(
    " Вопросы выдаются в случайном порядке. За каждый правильный ответ даётся от 3 до 8 очков "
    "(см. файл wopros2.txt). По всем вопросам и с замечаниями обращайтесь к Тарвецкой, "
    "Ларвинский педагогический колледж, тел. ");

} // namespace

Form3::Form3(app::Frame& frame)
    : Screen(frame, app::ScreenId::Form3, L::kWindow) {
    // The small bar first: it is scaled once from a picture as large as the
    // artwork, and the two large ones need not wait in memory meanwhile.
    Image3 = new Picture(this, L::Image3);
    Image6 = new Picture(this, L::Image6);
    Image5 = new Picture(this, L::Image5);
    Image1 = new Picture(this, L::Image1);
    Label1 = new Label(this, L::Label1);
    Text1 = new TextBox(this, L::Text1);
    Text2 = new TextBox(this, L::Text2);

    readBackground();
    // Qt puts later children above earlier ones, and the creation order above follows picture
    // loading, so the stacking is set separately once every control exists.
    stackFrontToBack(this, L::kControls);
    // The two calls form one chain, Text1, Label1, Text2, and must stay in this order.
    setTabOrder(Text1, Label1);
    setTabOrder(Label1, Text2);

    bind(Image1, &Picture::clicked, [this] { Image1_Click(); });
    bind(Image5, &Picture::clicked, [this] { Image5_Click(); });
    bind(Label1, &Label::clicked, [this] { Label1_Click(); });
}

void Form3::load() {
    centre();
    Text1->setText(kIntroduction1);
    Text1->setText(Text1->text() + kIntroduction2 + kCrLf + kWishes);
}

void Form3::Image5_Click() {
    closeScreen();
}

void Form3::Image1_Click() {
    frame().endAtOnce();
}

void Form3::Label1_Click() {
    // Broken settings keep the page locked: a password that cannot be checked
    // is never asked for, and the default one does not stand in for it.
    const TeacherSettings settings = readTeacherSettings();
    // With a fault the hash comes back empty, and passwordAccepted() would raise a QuizError on
    // it.
    if (!settings.fault.isEmpty()) {
        dialogs().warningBox(QStringLiteral("Пароль преподавателя"), settings.fault);
        return;
    }
    // Every try is checked against the settings read above; an edited file counts from the next
    // click on the label.
    for (;;) {
        parol = Variant::text(dialogs().inputBox(QStringLiteral("Ввести пароль"),
                                                 QStringLiteral("Контроль"), Echo::Hidden));
        // For example, "мир", "МИР" and "Мир" are all checked as "мир", while "мИр" is refused
        // before any hashing. A trailing space makes the password wrong.
        if (passwordAccepted(parol.toText(), settings.passwordHash))
            break;
        powtor = QString::number(dialogs().msgBox(QStringLiteral("Неверно! Желаете повторить?"),
                                                  kWarningIcon + kYesNo, QStringLiteral("Пароль")));
        // Any answer but yes leaves the label enabled, so the teacher can start again.
        if (powtor.toInt() != kYes)
            return;
    }
    Label1->setEnabled(false);
    Text2->show();
    // Replaces whatever the box held; the lines below read the text back and append to it.
    Text2->setText(kHeading + kCrLf + kInstructions1);
    Text2->setText(Text2->text() + kInstructions2);
    Text2->setText(Text2->text() + kInstructions3);
    Text2->setText(Text2->text() + kInstructions4);
    Text2->setText(Text2->text() + kInstructions5 + settings.phone);
}

void Form3::unload() {
    frame().release(app::ScreenId::Form3);
    // frame() is called on this object after release(), so the screen must outlive that call.
    frame().show(app::ScreenId::Form2);
}

} // namespace title
