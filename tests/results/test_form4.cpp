#include "app/layout.h"
#include "platform/codec.h"
#include "platform/services.h"
#include "results/form4.h"
#include "support/journal_faults.h"
#include "support/quiz_test.h"
#include "support/scripted_dialogs.h"
#include "support/stand_in.h"
#include "testing/modul1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <map>

using app::ScreenId;
using namespace quiztest;
using platform::Variant;
using results::Form4;

Q_DECLARE_METATYPE(platform::Variant)

namespace {

// The title screen is a stand-in: the results screen only shows it.
void registerScreens(app::Frame& f) {
    registerStandIn(f, ScreenId::Form1);
    f.registerScreen(ScreenId::Form4, [](app::Frame& fr) { return new Form4(fr); });
}

int titlesShown() {
    return screenEvents().count("load Form1");
}

Form4* visit(app::Frame& f) {
    f.show(ScreenId::Form4);
    return static_cast<Form4*>(f.instance(ScreenId::Form4));
}

void setRecord(const Variant& fio, const QString& klass, const Variant& ochki, std::int16_t werno) {
    Модуль1::fio = fio;
    Модуль1::klass = klass;
    Модуль1::ochki = ochki;
    Модуль1::werno = werno;
}

QString journal() {
    return platform::decodeWindows1251(readFile(QStringLiteral("Res.txt")));
}

QString lineOf(const QString& fio, const QString& klass, const QString& moment,
               const QString& score) {
    return fio + u'\t' + klass + u'\t' + moment + QStringLiteral("\tочки:  ") + score +
           QStringLiteral("\r\n");
}

// Reads the journal at the moment a results screen is first displayed.
class ShowWatch : public QObject {
public:
    QStringList journalAtShow;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && qobject_cast<Form4*>(o))
            journalAtShow << journal();
        return false;
    }
};

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

class TestForm4 : public QObject {
    Q_OBJECT
private slots:
    void init() {
        clearScreenEvents();
        platform::setClock([] { return kMoment; });
        setRecord(Variant::text("Иванов Пётр"), QStringLiteral("5А"), Variant::integer(86), 16);
        Модуль1::data = QDateTime();
    }
    void cleanup() { platform::setClock(nullptr); }

    void showsTheRecordAndJournalsIt_data() {
        QTest::addColumn<Variant>("fio");
        QTest::addColumn<QString>("klass");
        QTest::addColumn<Variant>("ochki");
        QTest::addColumn<int>("werno");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("journalName");
        QTest::newRow("full marks")
            << Variant::text("Иванов Пётр") << "5А" << Variant::integer(86) << 16 << " 86"
            << "16"
            << "Иванов Пётр";
        QTest::newRow("left before any answer")
            << Variant::text("Оля") << "6Б" << Variant::integer(0) << 0 << " 0"
            << "0"
            << "Оля";
        QTest::newRow("left early after some answers")
            << Variant::text("Оля") << "6Б" << Variant::integer(23) << 4 << " 23"
            << "4"
            << "Оля";
        QTest::newRow("a negative score from the bank")
            << Variant::text("Оля") << "6Б" << Variant::integer(-5) << 1 << "-5"
            << "1"
            << "Оля";
        QTest::newRow("empty name and class")
            << Variant::text("") << "" << Variant::integer(12) << 2 << " 12"
            << "2"
            << "";
        QTest::newRow("markup shows as typed")
            << Variant::text("<b>Оля</b>") << "5&amp;" << Variant::integer(3) << 1 << " 3"
            << "1"
            << "<b>Оля</b>";
        QTest::newRow("a pasted line break: as typed on screen, a blank in the journal")
            << Variant::text("Иванов\nПётр") << "5А" << Variant::integer(8) << 1 << " 8"
            << "1"
            << "Иванов Пётр";
    }
    void showsTheRecordAndJournalsIt() {
        QFETCH(Variant, fio);
        QFETCH(QString, klass);
        QFETCH(Variant, ochki);
        QFETCH(int, werno);
        QFETCH(QString, score);
        QFETCH(QString, count);
        QFETCH(QString, journalName);
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        setRecord(fio, klass, ochki, static_cast<std::int16_t>(werno));

        Form4* s = visit(f);
        QVERIFY(s && s->isVisible());
        QVERIFY(s->windowState() & Qt::WindowMaximized);
        QCOMPARE(s->Label6->text(), fio.toText());
        QCOMPARE(s->Label7->text(), klass);
        QCOMPARE(s->Label5->text(), score);
        QCOMPARE(s->Label9->text(), count);
        QCOMPARE(s->Text3->text(), kMomentText);
        QCOMPARE(Модуль1::data, kMoment);
        for (QLabel* label : {s->Label6, s->Label7})
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(journal(), lineOf(journalName, klass, kMomentText, ochki.toText()));
        QVERIFY(f.exits.isEmpty());
    }

    void theMomentKeepsItsTimeOfDay() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        const QDateTime moment(QDate(2027, 3, 4), QTime(8, 7, 6, 500));
        platform::setClock([moment] { return moment; });
        Form4* s = visit(f);
        QCOMPARE(Модуль1::data, moment); // stored whole, not cut to the day
        QCOMPARE(s->Text3->text(), QStringLiteral("04.03.2027 08:07:06"));
    }

    void theLineIsInTheJournalBeforeTheScreenIsDisplayed() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        ShowWatch watch;
        qApp->installEventFilter(&watch);
        visit(f);
        qApp->removeEventFilter(&watch);
        QCOMPARE(watch.journalAtShow, QStringList{lineOf("Иванов Пётр", "5А", kMomentText, "86")});
    }

    void closingLeadsBackToTheTitle_data() {
        QTest::addColumn<bool>("byTestArea");
        QTest::newRow("the test area") << true;
        QTest::newRow("the window's close button") << false;
    }
    void closingLeadsBackToTheTitle() {
        QFETCH(bool, byTestArea);
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        QPointer<Form4> s = visit(f);
        if (byTestArea)
            clickOver(s->Image2);
        else
            s->close();
        QCOMPARE(titlesShown(), 1);
        QVERIFY(f.instance(ScreenId::Form1) && f.instance(ScreenId::Form1)->isVisible());
        QVERIFY(!f.instance(ScreenId::Form4));
        flushDeletes();
        QVERIFY(s.isNull());
        QVERIFY(f.exits.isEmpty());
        QCOMPARE(journal(), lineOf("Иванов Пётр", "5А", kMomentText, "86"));
    }

    void theExitAreaEndsAtOnceAndTheLineRemains() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        QPointer<Form4> s = visit(f);
        clickOver(s->Image1);
        QCOMPARE(f.exits, QList<int>{0});
        QCOMPARE(titlesShown(), 0);
        QVERIFY(s.isNull() || !s->isVisible());
        flushDeletes();
        QVERIFY(s.isNull());
        QCOMPARE(journal(), lineOf("Иванов Пётр", "5А", kMomentText, "86"));
    }

    void typingIntoTheDateBoxChangesNothing() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        Form4* s = visit(f);
        QVERIFY(s->Text3->isEnabled() && !s->Text3->isReadOnly());
        s->Text3->setFocus();
        QTest::keyClick(s->Text3, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s->Text3, QStringLiteral("01.01.2000 00:00:00"));
        QCOMPARE(s->Text3->text(), QStringLiteral("01.01.2000 00:00:00"));
        QCOMPARE(Модуль1::data, kMoment);
        clickOver(s->Image2);
        QCOMPARE(Модуль1::data, kMoment);
        QCOMPARE(journal(), lineOf("Иванов Пётр", "5А", kMomentText, "86"));
    }

    void twoVisitsShowAndJournalTheirOwnMoments() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        QPointer<Form4> first = visit(f);
        clickOver(first->Image2);
        flushDeletes();
        QVERIFY(first.isNull());

        const QDateTime later = kMoment.addSecs(20 * 60 + 1);
        platform::setClock([later] { return later; });
        setRecord(Variant::text("Оля"), QStringLiteral("6Б"), Variant::integer(41), 9);
        Form4* second = visit(f);
        QCOMPARE(second->Text3->text(), QStringLiteral("21.12.2026 14:25:10"));
        QCOMPARE(second->Label5->text(), QStringLiteral(" 41"));
        QCOMPARE(Модуль1::data, later);
        QCOMPARE(journal(), lineOf("Иванов Пётр", "5А", kMomentText, "86") +
                                lineOf("Оля", "6Б", "21.12.2026 14:25:10", "41"));
    }

    void aJournalThatCannotBeWrittenStopsTheProgram_data() { addJournalFaultRows(); }
    void aJournalThatCannotBeWrittenStopsTheProgram() {
        QFETCH(bool, folder);
        QFETCH(QString, reason);
        TempCwd dir;
        QVERIFY(plantJournalFault(folder, dir.path()));
        ScopedDialogs d;
        TestFrame f;
        registerScreens(f);
        ShowWatch watch;
        qApp->installEventFilter(&watch);
        f.show(ScreenId::Form4);
        qApp->removeEventFilter(&watch);

        QCOMPARE(d->errors().size(), 1);
        const QString message = d->errors().first();
        QVERIFY2(message.contains(QDir(dir.path()).absoluteFilePath("Res.txt")),
                 qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
        QVERIFY2(message.contains("Иванов Пётр\t5А\t" + kMomentText + "\tочки:  86"),
                 qPrintable(message));
        QCOMPARE(f.exits, QList<int>{1});
        QVERIFY(watch.journalAtShow.isEmpty()); // never displayed
        QVERIFY(!f.instance(ScreenId::Form4));
        QCOMPARE(titlesShown(), 0);
        QCOMPARE(QFileInfo(dir.file("Res.txt")).isDir(), folder);
    }

    void isNotCentred() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        Form4* s = visit(f);
        // Restored, it stands where the window system puts a new window...
        QWidget plain;
        plain.resize(s->normalGeometry().size());
        plain.showMaximized();
        QCOMPARE(s->normalGeometry().topLeft(), plain.normalGeometry().topLeft());
        // ...which is not the centre.
        Form4 centred(f);
        centred.centre();
        QVERIFY(centred.pos() != s->normalGeometry().topLeft());
    }

    // The click areas and the labels let the artwork show through.
    void theArtworkShowsThroughAreasAndLabels() {
        TempCwd dir;
        TestFrame f;
        registerScreens(f);
        Form4* s = visit(f);
        const QImage screen = s->grab().toImage();
        const QImage artwork = s->Image3->rendered();
        const QList<QPoint> throughAreasAndLabels{
            s->Image2->geometry().center(), s->Image1->geometry().center(),
            s->Label4->geometry().bottomRight() - QPoint(2, 2),
            s->Label7->geometry().bottomRight() - QPoint(2, 2)};
        for (const QPoint& p : throughAreasAndLabels)
            QVERIFY2(distance(screen.pixel(p), artwork.pixel(p - s->Image3->pos())) <= 8,
                     qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    }
};

QTEST_MAIN(TestForm4)
#include "test_form4.moc"
