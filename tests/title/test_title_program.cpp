// The title and about screens as the program registers them.

#include "program/program.h"
#include "support/quiz_test.h"
#include "support/settings_sandbox.h"
#include "title/form1.h"
#include "title/form3.h"

#include <QTest>

using app::ScreenId;
using namespace quiztest;

// Follows one path through the registered screens, from the title by way of the about screen to
// the end of the program.
class TestTitleProgram : public QObject {
    Q_OBJECT
    std::optional<SettingsSandbox> sandbox;

private slots:
    void initTestCase() { sandbox.emplace(); }

    void theAboutChoiceOpensTheAboutScreen() {
        TempCwd cwd;
        TestFrame f;
        app::registerScreens(f);
        f.show(ScreenId::Form1);
        auto* form1 = qobject_cast<title::Form1*>(f.instance(ScreenId::Form1));
        QVERIFY(form1);
        // The click sets the choice to 1 and closes the title screen, whose unload handler then
        // shows Form3.
        clickOver(form1->Image1);
        auto* form3 = qobject_cast<title::Form3*>(f.instance(ScreenId::Form3));
        QVERIFY(form3);
        QVERIFY(form3->isVisible());
        QVERIFY(form3->Text1->text().startsWith(QStringLiteral("Эта программа")));
        QVERIFY(form3->Text1->text().endsWith(QStringLiteral("\r\nЖелаем УСПЕХОВ!")));
        clickOver(form3->Image1);
        // One exit with code 0, and no more.
        QCOMPARE(f.exits, QList<int>{0});
        // Form2 belongs to the other choice and must not have been created on the way.
        QVERIFY(!f.instance(ScreenId::Form2));
    }
};

// Real widgets are shown and clicked, so this needs the full application object.
QTEST_MAIN(TestTitleProgram)
#include "test_title_program.moc"
