/*
 * Tests the introduction screen and the teacher's page that a password opens on it. A click on
 * Label1 starts the sequence of dialogs, which is answered in one of two ways: ScopedDialogs takes
 * queued inputs and buttons and records what was asked, while ScopedQtDialogs lets the real
 * windows open and whenModal handles them. Password and telephone come from settings files kept in
 * a sandbox, with defaults where nothing is set. Answers must be in place before the click, since
 * the dialogs run inside it.
 */
#include "platform/messagebox.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "support/settings_sandbox.h"
#include "support/stand_in.h"
#include "title/form3.h"

#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using app::ScreenId;
using namespace quiztest;

namespace {

using Form3 = Recording<title::Form3>;

// Compared as a whole with the text box, so the double space, the \r\n and the punctuation are all
// part of what is expected.
const QString kIntroduction = QStringLiteral(
    "Эта программа предназначена для учащихся 5-6 классов. Проверьте свой уровень интеллекта. Вам "
    "будет предложено 16 вопросов. На каждый вопрос даётся 4 ответа. Выберите верный ответ с "
    "помощью мышки. За каждый верный ответ вы получаете от 3 до 8  очков в зависимости от "
    "сложности вопроса. Максимальное количество очков - 86. Для просмотра результатов щёлкните "
    "по кнопке ИТОГИ.\r\nЖелаем УСПЕХОВ!");

// The teacher's instructions up to the telephone number that ends them.
const QString kInstructions = QStringLiteral(
    "Инструкция для преподавателя: \r\n"
    "файл с вопросами wopros2.txt находится в текущем каталоге с программой Толмик. Его можно "
    "открыть в БЛОКНОТЕ, редактировать  или заменить вопросы. ВАЖНО: обратите внимание на "
    "стуктуру файла wopros2.txt. Сначала следует ввести вопрос, затем 4 варианта ответов (каждый "
    "с новой строки), затем номер правильного ответа, затем количество баллов за этот вопрос. "
    "Текст не должен содержать запятых. Можно заменить запятые знаком подчеркивания или точкой с "
    "запятой.  Файл должен содержать не менее 16 вопросов, иначе при чтении из файла возникнет "
    "ошибка. Для контроля результаты тестирования выводятся также в текстовый файл Res.txt в "
    "текущий каталог. Старые записи из этого файла можно просто удалять или удалить весь файл. "
    "При каждом запуске программы при щелчке по кнопке ИТОГИ файл Res.txt будет снова создан. "
    "Вопросы выдаются в случайном порядке. За каждый правильный ответ даётся от 3 до 8 очков (см. "
    "файл wopros2.txt). По всем вопросам и с замечаниями обращайтесь к Тарвецкой, Ларвинский "
    "педагогический колледж, тел. ");

// Ends the instructions as long as the settings hold no teacher/phone. Keeping it apart from
// kInstructions lets the tests join the same text to another number.
const QString kDefaultPhone = QStringLiteral("+7 (000) 000-00-00");

void registerScreens(TestFrame& f) {
    f.registerScreen(ScreenId::Form3, [](app::Frame& fr) { return new Form3(fr); });
    registerStandIn(f, ScreenId::Form2);
}

// Needs registerScreens to have run on the same frame, as the cast trusts its factory. After the
// form is closed the pointer is no longer good once the deletes are flushed, hence the QPointer in
// tests that look at it afterwards.
Form3* shownForm3(TestFrame& f) {
    f.show(ScreenId::Form3);
    return static_cast<Form3*>(f.instance(ScreenId::Form3));
}

// Returns when the whole exchange of dialogs is over, so a test can check the outcome on the next
// line.
void clickLabel1(Form3* form) {
    clickOver(form->Label1);
}

// The echo is part of the test, so a prompt with the right words that showed the typed letters
// would not pass.
bool isPasswordPrompt(const Asked& a) {
    return a.kind == Asked::Input && a.prompt == "Ввести пароль" && a.title == "Контроль" &&
           a.echo == platform::Echo::Hidden;
}

// The style is one number made by adding the icon and button flags, so a wrong icon and a wrong
// set of buttons both make the comparison fail.
bool isWrongPasswordBox(const Asked& a) {
    return a.kind == Asked::Message && a.prompt == "Неверно! Желаете повторить?" &&
           a.title == "Пароль" && a.style == platform::kWarningIcon + platform::kYesNo;
}

// isHidden() asks about the box itself and does not depend on whether its window is on screen.
// Both halves must hold for a locked page, so !isLocked() is already true when just one has
// changed; aTypedPassword checks them one by one.
bool isLocked(Form3* form) {
    return form->Label1->isEnabled() && form->Text2->isHidden();
}

} // namespace

class TestForm3 : public QObject {
    Q_OBJECT
    std::optional<SettingsSandbox> sandbox;

private slots:
    // QtTest calls this once before the first test, and the sandbox then lasts as long as the test
    // object. It has to exist before init and the tests use its files.
    void initTestCase() { sandbox.emplace(); }
    // Runs before each test and each data row. Without it, a password, telephone or broken file
    // written by one row would still be there for the next.
    void init() {
        clearScreenEvents();
        SettingsSandbox::clear();
    }

    void theIntroductionAndTheLockedPage() {
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Form3"));
        QVERIFY(form->windowState() & Qt::WindowMaximized);
        QCOMPARE(form->Text1->text(), kIntroduction);
        QVERIFY(form->Text1->isVisible());
        QVERIFY(form->Text2->isHidden());
        QVERIFY(form->Label1->isEnabled());
        // The starting state that other tests build on: parol is filled by a password prompt and
        // powtor by an answer to the wrong-password box.
        QVERIFY(form->parol.isEmpty());
        QVERIFY(form->powtor.isEmpty());
        QCOMPARE(screenEvents(), QStringList{});
    }

    void whatTheMouseRestsOn_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("next button") << "Image5";
        QTest::newRow("exit button") << "Image1";
        QTest::newRow("teacher's entry") << "Label1";
        QTest::newRow("introduction") << "Text1";
    }
    void whatTheMouseRestsOn() {
        QFETCH(QString, control);
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        showWhole(form);
        // Looks the control up by its object name, so the names in the data rows must match those
        // set in the form. geometry() is relative to the parent, which fits childAt on the form
        // for controls placed directly on it.
        auto* wanted = form->findChild<QWidget*>(control);
        // What lies under the middle of the control is the control itself
        // (or, for a text box, the part of it that shows the text).
        QWidget* under = form->childAt(wanted->geometry().center());
        QVERIFY(under == wanted || wanted->isAncestorOf(under));
    }

    void leavingLeadsToTheTest_data() {
        QTest::addColumn<bool>("byNextArea");
        QTest::newRow("next area") << true;
        QTest::newRow("close button") << false;
    }
    void leavingLeadsToTheTest() {
        QFETCH(bool, byNextArea);
        TestFrame f;
        registerScreens(f);
        QPointer<Form3> form = shownForm3(f);
        if (byNextArea)
            clickOver(form->Image5);
        else
            form->close();
        // Both ways out must give the same events: the next area may not skip the unload, and the
        // close button may not end the program.
        QCOMPARE(screenEvents(),
                 (QStringList{"unload Form3", "load Form2", "displayed during load: Form3"}));
        QVERIFY(!f.instance(ScreenId::Form3));
        flushDeletes();
        QVERIFY(form.isNull());
        QVERIFY(f.exits.isEmpty());
    }

    void theExitAreaEndsAtOnce() {
        TestFrame f;
        registerScreens(f);
        QPointer<Form3> form = shownForm3(f);
        clickOver(form->Image1);
        QCOMPARE(f.exits, QList<int>{0});
        // Unlike the close button, the exit area bypasses unloading, so no event is recorded and
        // Form2 is not loaded.
        QCOMPARE(screenEvents(), QStringList{}); // no unload, no test screen
        flushDeletes();
        QVERIFY(form.isNull());
    }

    // The label between them takes no focus: Tab goes from one box to the other.
    void tabMovesBetweenTheBoxes() {
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // Keyboard focus belongs to the active window, so the test waits for activation; otherwise
        // focusWidget() could be null and the Tab checks would fail for no fault of the form.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        d->inputs << "кот";
        // The page is opened first because the hidden Text2 could not take the focus.
        clickLabel1(form);
        form->Text1->setFocus();
        QTest::keyClick(form->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Text2);
        QTest::keyClick(form->Text2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->Text1);
        // Checks that Tab moved the focus only. A text box that took the key as input would have
        // gained a tab character, or lost its text if it was selected.
        QCOMPARE(form->Text1->text(), kIntroduction);
        QVERIFY(form->Text2->text().startsWith(kInstructions));
    }

    void aSecondVisitIsFresh() {
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        QPointer<Form3> first = shownForm3(f);
        d->inputs << "кот";
        clickLabel1(first);
        QVERIFY(!isLocked(first));
        first->Text1->setFocus();
        // Changes the introduction, so that a second visit which reused the old form or its text
        // would be noticed.
        typeText(first->Text1, "каракули");
        QVERIFY(first->Text1->text() != kIntroduction);
        first->close();
        flushDeletes();
        QVERIFY(first.isNull());

        Form3* second = shownForm3(f);
        QCOMPARE(second->Text1->text(), kIntroduction);
        QVERIFY(isLocked(second));
        QVERIFY(second->parol.isEmpty());
        d->inputs << "Кот";
        clickLabel1(second);
        // One prompt per visit: having opened the page once does not carry over, so the second
        // form asks again at index 1.
        QCOMPARE(d->asked.size(), 2);
        QVERIFY(isPasswordPrompt(d->asked[1]));
        QVERIFY(!isLocked(second));
    }

    // The rows fix the rule for case: the word passes as held, wholly in upper case, or with just
    // its first letter in upper case. Other mixtures fail, so this is not a comparison that
    // ignores case, and blanks are not trimmed.
    void aTypedPassword_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("as held") << "кот" << true;
        QTest::newRow("all upper case") << "КОТ" << true;
        QTest::newRow("first letter upper case") << "Кот" << true;
        QTest::newRow("last letter upper case") << "коТ" << false;
        QTest::newRow("first two upper case") << "КОт" << false;
        QTest::newRow("middle letter upper case") << "кОт" << false;
        QTest::newRow("a blank before") << " кот" << false;
        QTest::newRow("a blank after") << "кот " << false;
        QTest::newRow("empty, as a cancel gives") << "" << false;
        // Looks the same on screen as the first row, but the middle letter is another character,
        // so it must be refused.
        QTest::newRow("a Latin o") << "кoт" << false;
        QTest::newRow("another word") << "пёс" << false;
        QTest::newRow("the password twice") << "коткот" << false;
    }
    void aTypedPassword() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        d->inputs << typed;
        // A refused word brings up the box that offers another try, which needs an answer. An
        // accepted word brings no second dialog, so nothing is queued for it.
        if (!opens)
            d->buttons << platform::kNo;
        clickLabel1(form);
        // value(0) gives a default entry if nothing was asked, so the check fails normally instead
        // of reading past the end of the list.
        QVERIFY(isPasswordPrompt(d->asked.value(0)));
        // The field keeps the text just as typed, case and blanks included, whether or not it was
        // accepted.
        QCOMPARE(form->parol.toText(), typed);
        if (opens) {
            QCOMPARE(d->asked.size(), 1);
            QVERIFY(!form->Label1->isEnabled());
            QVERIFY(form->Text2->isVisible());
            QCOMPARE(form->Text2->text(), kInstructions + kDefaultPhone);
            QVERIFY(form->powtor.isEmpty());
        } else {
            QCOMPARE(d->asked.size(), 2);
            QVERIFY(isWrongPasswordBox(d->asked[1]));
            QVERIFY(isLocked(form));
            // powtor keeps the last answer as a digit in text form: "7" after No, "6" after Yes.
            // It stays empty when the first word is right, since the box is then not shown.
            QCOMPARE(form->powtor, QStringLiteral("7"));
        }
        QVERIFY(d->errors().isEmpty());
        QVERIFY(f.exits.isEmpty());
    }

    void yesAsksAgainAndNoLeavesItLocked() {
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // Three wrong inputs answered by Yes, Yes and No give six dialogs: prompts at the even
        // indexes, boxes at the odd ones.
        d->inputs << "кит"
                  << "КоТ"
                  << "";
        d->buttons << platform::kYes << platform::kYes << platform::kNo;
        clickLabel1(form);
        QCOMPARE(d->asked.size(), 6);
        for (int i = 0; i < 6; i += 2) {
            QVERIFY(isPasswordPrompt(d->asked[i]));
            QVERIFY(isWrongPasswordBox(d->asked[i + 1]));
        }
        QVERIFY(isLocked(form));
        QCOMPARE(form->powtor, QStringLiteral("7"));
        // Holds the last input, not the first: each prompt replaces what the one before had
        // stored.
        QCOMPARE(form->parol.toText(), QString());

        // A later click starts again from the password.
        d->inputs << "пёс"
                  << "КОТ";
        d->buttons << platform::kYes;
        clickLabel1(form);
        // Six from the first click plus prompt, box and prompt from this one make nine.
        QCOMPARE(d->asked.size(), 9);
        QVERIFY(isPasswordPrompt(d->asked[6]));
        QVERIFY(isWrongPasswordBox(d->asked[7]));
        QVERIFY(isPasswordPrompt(d->asked[8]));
        QVERIFY(!isLocked(form));
        // The "6" comes from the Yes that led to the last prompt; opening the page does not clear
        // it.
        QCOMPARE(form->powtor, QStringLiteral("6"));
        QCOMPARE(form->Text2->text(), kInstructions + kDefaultPhone);
    }

    void onceOpenTheEntryDoesNothing() {
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        d->inputs << "кот";
        clickLabel1(form);
        QVERIFY(!isLocked(form));
        form->Text2->setText(form->Text2->text() + "!"); // would show if the page were rebuilt
        // The page is open and Label1 disabled, so these clicks must neither ask anything nor
        // write the instructions again over the added mark.
        clickLabel1(form);
        clickLabel1(form);
        QCOMPARE(d->asked.size(), 1); // no dialog: a scripted one would have failed the test
        QCOMPARE(form->Text2->text(), kInstructions + kDefaultPhone + "!");
        QCOMPARE(screenEvents(), QStringList{});
    }

    void thePasswordOfTheSettings() {
        // The setting holds a hash and not the word itself. The hash is made of the word in lower
        // case, and the spellings tried below are checked against it.
        SettingsSandbox::setUser("teacher/password", QString::fromLatin1(quickHash("ёрш")));
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // The first word, which opens the page when nothing is set, is refused once the settings
        // name another. The second has its last letter in upper case and fails too, and the third
        // passes: three prompts and two boxes, five dialogs.
        d->inputs << "кот"
                  << "ёрШ"
                  << "Ёрш";
        d->buttons << platform::kYes << platform::kYes;
        clickLabel1(form);
        QCOMPARE(d->asked.size(), 5);
        QVERIFY(!isLocked(form));
    }

    void thePhoneOfTheSettingsEndsTheText() {
        SettingsSandbox::setUser("teacher/phone", "8 (812) 123-45-67");
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // Only the telephone is set here, so the default password still opens the page: the two
        // settings don't depend on each other.
        d->inputs << "кот";
        clickLabel1(form);
        QCOMPARE(form->Text2->text(), kInstructions + "8 (812) 123-45-67");
    }

    // Broken settings are told before any password is asked for; the page
    // stays locked, and the program goes on.
    void brokenSettingsKeepThePageLocked_data() {
        QTest::addColumn<bool>("inSystemFile");
        QTest::addColumn<QByteArray>("text"); // empty for a folder in the file's place
        QTest::addColumn<QString>("secret");
        QTest::newRow("a plain-text password")
            << false << QByteArray("[teacher]\npassword=сова\n") << "сова";
        QTest::newRow("not a hash")
            << false << QByteArray("[teacher]\npassword=kot123\n") << "kot123";
        // The m field of an argon2 hash counts KiB, so 4194304 / 1048576 = 4 GiB. The row expects
        // such a hash to be reported as a broken setting, like one that can't be read.
        QTest::newRow("a memory cost of 4 GiB")
            << false
            << QByteArray("[teacher]\npassword=\"$argon2id$v=19$m=4194304,t=2,p=1$"
                          "KMefEEK4ZdwloeMmn55k/Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk\"\n")
            << "KMefEEK4";
        QTest::newRow("a line without =")
            << true << QByteArray("[teacher]\npassword сова\n") << "сова";
        QTest::newRow("a folder in place of the system file") << true << QByteArray() << "";
    }
    void brokenSettingsKeepThePageLocked() {
        QFETCH(bool, inSystemFile);
        QFETCH(QByteArray, text);
        QFETCH(QString, secret);
        const QString file =
            inSystemFile ? SettingsSandbox::systemFile() : SettingsSandbox::userFile();
        // mkpath makes a folder at the very path where the settings file belongs, so something
        // exists there that can't be read as a file. QVERIFY expands to a single statement, so the
        // else still belongs to this if without braces.
        if (text.isEmpty())
            QVERIFY(QDir().mkpath(file));
        else
            SettingsSandbox::write(file, text);
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // No answers are scripted: a password dialog would fail the test.
        clickLabel1(form);
        clickLabel1(form); // and the second try finds it as broken
        // One warning for each click and no password prompt. The second click must read the
        // settings again and not fall back on the default password.
        QCOMPARE(d->asked.size(), 2);
        for (const Asked& a : d->asked) {
            QCOMPARE(a.kind, Asked::Warning);
            QCOMPARE(a.title, QStringLiteral("Пароль преподавателя"));
            // The message has to name both the file and the key, so that the reader knows what to
            // mend and where.
            QVERIFY2(a.prompt.contains("«" + file + "»") && a.prompt.contains("«teacher/password»"),
                     qPrintable(a.prompt));
            // Every string contains the empty one, so the folder row, which has no secret, must
            // skip this check or it would fail.
            if (!secret.isEmpty())
                QVERIFY2(!a.prompt.contains(secret), qPrintable(a.prompt));
        }
        QVERIFY(isLocked(form));
        QVERIFY(form->parol.isEmpty());
        QVERIFY(f.exits.isEmpty());
        QCOMPARE(screenEvents(), QStringList{});

        // Once the file is mended, the next click asks for the password.
        SettingsSandbox::clear();
        d->inputs << "кот";
        clickLabel1(form);
        // Indexes 0 and 1 are the two warnings, so the prompt is at 2. That it appears at all
        // shows the earlier failure was not remembered.
        QVERIFY(isPasswordPrompt(d->asked.value(2)));
        QVERIFY(!isLocked(form));
    }

    // The real box: a warning with OK only, in plain text.
    void theRealWarningBox() {
        ScopedQtDialogs real;
        SettingsSandbox::writeUser("[teacher]\npassword=<b>сова</b>\n");
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        QStringList seen;
        // Must be set up before the click: clickLabel1 does not return while the box is open, so
        // the handler is what closes it.
        whenModal([&seen](QWidget* w) {
            auto* box = qobject_cast<platform::MessageBox*>(w);
            // A window of another kind is noted and closed. Leaving it open would hang the click,
            // while the single note makes the size check below fail.
            if (!box) {
                seen << "unexpected " + w->windowTitle();
                w->close();
                return;
            }
            seen << box->windowTitle() << box->text();
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->standardButtons(),
                     QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok));
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        clickLabel1(form);
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], QStringLiteral("Пароль преподавателя"));
        QVERIFY2(seen[1].contains(SettingsSandbox::userFile()), qPrintable(seen[1]));
        QVERIFY(!seen[1].contains("сова"));
        QVERIFY(isLocked(form));
        QVERIFY(f.exits.isEmpty());
        // No window may be left over that would block the form or the tests that follow.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The program's own dialogs, answered by typing and pressing their buttons.
    void theRealDialogs() {
        ScopedQtDialogs real;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);

        // One entry per dialog, in the order they opened. The defaults let input entries leave out
        // the icon and message entries the echo mode.
        struct Seen {
            QString kind, title, prompt, field;
            QLineEdit::EchoMode echo = QLineEdit::Normal;
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            bool yesIsDefault = false;
        };
        QList<Seen> seen;
        // Types `text` into an input dialog and presses OK.
        auto typeAndAccept = [&seen](QWidget* w, const QString& text) {
            Seen s{"input", w->windowTitle(), {}, {}};
            auto* dialog = qobject_cast<QInputDialog*>(w);
            auto* field = w->findChild<QLineEdit*>();
            auto* buttons = w->findChild<QDialogButtonBox*>();
            if (!dialog || !field || !buttons) {
                seen << Seen{"unexpected", w->windowTitle(), {}, {}};
                w->close();
                return;
            }
            // Everything is read before typing starts, so `field` shows what the dialog opened
            // with and not what the test puts in.
            s.prompt = dialog->labelText();
            s.field = field->text();
            s.echo = field->echoMode();
            seen << s;
            field->setFocus();
            typeText(field, text);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        };
        auto press = [&seen](QWidget* w, QDialogButtonBox::StandardButton which) {
            auto* box = qobject_cast<platform::MessageBox*>(w);
            if (!box) {
                seen << Seen{"unexpected", w->windowTitle(), {}, {}};
                w->close();
                return;
            }
            Seen s{"message", box->windowTitle(), box->text(), {}};
            s.icon = box->icon();
            // Compares the buttons themselves, so a box with no default button, or with No as the
            // default, gives false.
            s.yesIsDefault = box->defaultButton() == box->button(QDialogButtonBox::Yes);
            seen << s;
            QTest::mouseClick(box->button(which), Qt::LeftButton);
        };

        // Each handler sets up the next before it dismisses its own dialog, because the button
        // press leads straight on to the following one. They therefore run from the outside in: a
        // wrong word, then Yes, then a spelling that is accepted.
        whenModal([&](QWidget* w) {
            whenModal([&](QWidget* w) {
                whenModal([&](QWidget* w) { typeAndAccept(w, "Кот"); });
                press(w, QDialogButtonBox::Yes);
            });
            typeAndAccept(w, "кОТ");
        });
        clickLabel1(form);

        QCOMPARE(seen.size(), 3);
        // The two prompts stand on either side of the box at index 1, and the second must look
        // just like the first.
        for (int i : {0, 2}) {
            QCOMPARE(seen[i].kind, QStringLiteral("input"));
            QCOMPARE(seen[i].title, QStringLiteral("Контроль"));
            QCOMPARE(seen[i].prompt, QStringLiteral("Ввести пароль"));
            QCOMPARE(seen[i].field, QString()); // also after Yes: the field starts empty
            QCOMPARE(seen[i].echo, QLineEdit::Password);
        }
        QCOMPARE(seen[1].kind, QStringLiteral("message"));
        QCOMPARE(seen[1].title, QStringLiteral("Пароль"));
        QCOMPARE(seen[1].prompt, QStringLiteral("Неверно! Желаете повторить?"));
        QCOMPARE(seen[1].icon, QMessageBox::Warning);
        QVERIFY(seen[1].yesIsDefault);
        QCOMPARE(form->parol.toText(), QStringLiteral("Кот"));
        // The page opened on the second word, and the Yes given before it is still stored.
        QCOMPARE(form->powtor, QStringLiteral("6"));
        QVERIFY(!isLocked(form));
        QCOMPARE(form->Text2->text(), kInstructions + kDefaultPhone);
    }

    void theRealCancelIsRefused() {
        ScopedQtDialogs real;
        TestFrame f;
        registerScreens(f);
        Form3* form = shownForm3(f);
        // Set by the handlers, so that the test can tell the expected cancel and No from windows
        // that were merely closed.
        bool cancelled = false, answeredNo = false;
        whenModal([&](QWidget* w) {
            // Set up before the cancel below, which is treated like a wrong password and so brings
            // up the box to be answered with No.
            whenModal([&](QWidget* w) {
                if (auto* box = qobject_cast<platform::MessageBox*>(w)) {
                    answeredNo = true;
                    QTest::mouseClick(box->button(QDialogButtonBox::No), Qt::LeftButton);
                } else {
                    w->close();
                }
            });
            auto* buttons = w->findChild<QDialogButtonBox*>();
            // The typed word would open the page if it were used, so the page staying locked shows
            // that the cancel discards it.
            if (auto* field = w->findChild<QLineEdit*>())
                typeText(field, "кот"); // typed, then thrown away by the cancel
            if (qobject_cast<QInputDialog*>(w) && buttons) {
                cancelled = true;
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            } else {
                w->close();
            }
        });
        clickLabel1(form);
        QVERIFY(cancelled);
        QVERIFY(answeredNo);
        QVERIFY(isLocked(form));
        // A cancel stores an empty text in parol, the same as the empty row of aTypedPassword.
        QCOMPARE(form->parol.toText(), QString());
        QCOMPARE(form->powtor, QStringLiteral("7"));
    }
};

QTEST_MAIN(TestForm3)
#include "test_form3.moc"
