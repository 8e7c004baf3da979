// Saves a picture of every screen in every state a pupil or a teacher sees,
// and of the real dialogs, into a folder: for looking at the screens, and for
// comparing them pixel by pixel before and after a change that should alter
// nothing.
//
//     QT_QPA_PLATFORM=offscreen quiz_screenshots <folder> [question bank]
//
// The clock, the random order and the settings are fixed, so two runs of the
// same build give the same files.

#include "platform/messagebox.h"
#include "platform/qtdialogs.h"
#include "platform/services.h"
#include "program/program.h"
#include "results/form4.h"
#include "support/quiz_test.h"
#include "support/scripted_random.h"
#include "testing/form2.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using app::ScreenId;
using namespace quiztest;

namespace {

QString folder;

void save(QWidget* w, const QString& name) {
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    if (!w->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The real dialogs, each saved once it is up and then answered from a script.
class SavingDialogs : public platform::QtDialogs {
public:
    QStringList texts;
    QList<int> buttons;
    int saved = 0;

    QString inputBox(const QString& prompt, const QString& title, platform::Echo echo) override {
        const QString text = texts.isEmpty() ? QString() : texts.takeFirst();
        whenModal([this, text](QWidget* w) {
            if (auto* edit = w->findChild<QLineEdit*>())
                edit->setText(text);
            save(w, QStringLiteral("dialog-%1-input").arg(++saved));
            w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        return QtDialogs::inputBox(prompt, title, echo);
    }
    int msgBox(const QString& prompt, int style, const QString& title) override {
        const int button = buttons.isEmpty() ? platform::kYes : buttons.takeFirst();
        whenModal([this, button](QWidget* w) {
            save(w, QStringLiteral("dialog-%1-message").arg(++saved));
            auto* box = qobject_cast<platform::MessageBox*>(w);
            box->button(button == platform::kYes ? QDialogButtonBox::Yes : QDialogButtonBox::No)
                ->click();
        });
        return QtDialogs::msgBox(prompt, style, title);
    }
    void warningBox(const QString& title, const QString& message) override {
        whenModal([](QWidget* w) {
            save(w, QStringLiteral("dialog-settings-warning"));
            qobject_cast<platform::MessageBox*>(w)->button(QDialogButtonBox::Ok)->click();
        });
        QtDialogs::warningBox(title, message);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    app::prepareApplication();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [question bank]\n", argv[0]);
        return 2;
    }
    folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(folder);
    const QString bank = argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).absolutePath()
                                  : QStringLiteral(QUIZ_SAMPLE_BANK);

    // In a folder of a fixed name: the warning of broken settings names it.
    QDir settings(QDir::temp().filePath(QStringLiteral("quiz_screenshots_settings")));
    settings.removeRecursively();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath("user")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(settings.filePath("system")));
    platform::setClock([] { return kMoment; });
    platform::setRandom(std::make_unique<ScriptedRandom>());
    auto owned = std::make_unique<SavingDialogs>();
    SavingDialogs* dialogs = owned.get();
    platform::setDialogs(std::move(owned));

    TempCwd cwd;
    if (!QFile::copy(bank, cwd.file(QStringLiteral("wopros2.txt")))) {
        std::fprintf(stderr, "cannot copy %s\n", qPrintable(bank));
        return 1;
    }

    TestFrame frame;
    app::registerScreens(frame);
    frame.show(ScreenId::Form1);
    auto* form1 = shown<title::Form1>(frame, ScreenId::Form1);
    save(form1, QStringLiteral("form1"));

    clickOver(form1->Image1);
    flushDeletes();
    auto* form3 = shown<title::Form3>(frame, ScreenId::Form3);
    save(form3, QStringLiteral("form3-locked"));
    // A password written in the settings as it stands, which keeps the page locked.
    const QString broken = settings.filePath(QStringLiteral("user/tolmik/tolmik.ini"));
    QDir().mkpath(QFileInfo(broken).path());
    writeFile(broken, "[teacher]\npassword=сова\n");
    clickOver(form3->Label1);
    QFile::remove(broken);
    dialogs->texts << QStringLiteral("сова") << QStringLiteral("кот");
    dialogs->buttons << platform::kYes;
    clickOver(form3->Label1);
    save(form3, QStringLiteral("form3-open"));

    dialogs->texts << QStringLiteral("Иванов Пётр") << QStringLiteral("5 «А»");
    clickOver(form3->Image5);
    flushDeletes();
    auto* form2 = shown<exam::Form2>(frame, ScreenId::Form2);
    save(form2, QStringLiteral("form2-question"));
    for (int p = 1; p <= 16; ++p) {
        const int q = form2->order.porjadok(p).toIndex();
        const int right = form2->bank.prawilny(q).toIndex() - 1;
        const bool answerRight = p % 3 != 0;
        clickOver(form2->Text2[answerRight ? right : (right + 1) % 4]);
        if (p <= 3)
            save(form2, QStringLiteral("form2-%1-%2").arg(p).arg(answerRight ? "right" : "wrong"));
        form2->Timer1_Timer();
    }
    save(form2, QStringLiteral("form2-finished"));

    clickOver(form2->Image3);
    flushDeletes();
    auto* form4 = shown<results::Form4>(frame, ScreenId::Form4);
    save(form4, QStringLiteral("form4"));

    // Back on the title screen, a name far too long for any box.
    clickOver(form4->Image2);
    flushDeletes();
    form1 = shown<title::Form1>(frame, ScreenId::Form1);
    QString longName;
    while (longName.size() < 10000)
        longName += QStringLiteral("Очень длинное имя ");
    dialogs->texts << longName << QStringLiteral("5 «А»") << QStringLiteral("Иванов Пётр")
                   << QStringLiteral("5 «А»");
    dialogs->buttons << platform::kNo << platform::kYes;
    clickOver(form1->Image2);
    flushDeletes();
    form2 = shown<exam::Form2>(frame, ScreenId::Form2);

    clickOver(form2->Image1);
    settings.removeRecursively();
    return frame.exits == QList<int>{0} ? 0 : 1;
}
