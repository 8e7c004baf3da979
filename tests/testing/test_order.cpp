/*
 * Checks that exam::drawOrder fills an Order with the numbers 1 to 16 in some order, and that
 * exam::drawnNumber maps one random fraction to one number. ScriptedRandom feeds chosen fractions
 * and records seeds and draws, while StandardRandom under a fixed clock gives whole orders that
 * can be compared. The clock is shared by the whole program, so a test that sets it puts it back
 * with an empty function.
 */
#include "support/scripted_random.h"
#include "testing/order.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace quiztest;

namespace {
QList<int> entries(const exam::Order& o) {
    QList<int> out;
    for (int p = 1; p <= 16; ++p)
        out << o.porjadok(p).toIndex();
    return out;
}
} // namespace

class TestOrder : public QObject {
    Q_OBJECT
private slots:
    void aPermutationOfOneToSixteen() {
        platform::StandardRandom random;
        exam::Order o;
        exam::drawOrder(o, random);
        QList<int> sorted = entries(o);
        std::sort(sorted.begin(), sorted.end());
        QList<int> expected;
        for (int n = 1; n <= 16; ++n)
            expected << n;
        QCOMPARE(sorted, expected);
        for (int p = 17; p <= 30; ++p)
            QVERIFY(o.porjadok(p).isEmpty());
        QCOMPARE(int(o.porjadok(1).kind()), int(platform::Variant::Kind::Single));
    }

    void aNumberAlreadyDrawnIsDroppedAndItsDrawUsedUp() {
        ScriptedRandom random;
        // The expected number is floor(r * 16) + 1, so 4.5/16 and 4.2/16 both give 5. The repeat
        // takes no position, which puts 3 second, and sixteen entries then need at least 17 draws.
        random.values << 4.5 / 16 << 4.2 / 16 << 2.5 / 16; // 5, 5, 3
        exam::Order o;
        exam::drawOrder(o, random);
        QCOMPARE(entries(o).mid(0, 2), (QList<int>{5, 3}));
        QVERIFY(random.taken >= 17);
    }

    void drawnNumbersAtTheEnds_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("drawn");
        QTest::newRow("r = 0") << 0.0 << 1;
        // The largest double below 1 must still give 16; rounding up would give 17, outside the
        // range.
        QTest::newRow("r just below 1") << std::nextafter(1.0, 0.0) << 16;
        QTest::newRow("r just below a sixteenth") << std::nextafter(1.0 / 16, 0.0) << 1;
        QTest::newRow("r a sixteenth") << 1.0 / 16 << 2;
    }
    void drawnNumbersAtTheEnds() {
        QFETCH(double, r);
        QFETCH(int, drawn);
        ScriptedRandom random;
        random.values << r;
        QCOMPARE(exam::drawnNumber(random).toIndex(), drawn);
    }

    void seededFromTheTimeOfDay() {
        platform::setClock([] { return QDateTime(QDate(2026, 12, 21), QTime(10, 0, 30, 500)); });
        ScriptedRandom random;
        exam::Order o;
        exam::drawOrder(o, random);
        // Reset before the check: a failing QCOMPARE returns at once and would leave later tests
        // on the fixed time.
        platform::setClock({});
        // 10 * 3600 + 30 + 0.5 = 36030.5 seconds since midnight, which a float holds exactly.
        QCOMPARE(random.seeds, QList<float>{36030.5f});
    }

    void theSameSeedGivesTheSameOrder() {
        platform::setClock([] { return QDateTime(QDate(2026, 12, 21), QTime(9, 15, 0)); });
        platform::StandardRandom a, b;
        exam::Order first, second;
        exam::drawOrder(first, a);
        exam::drawOrder(second, b);
        platform::setClock([] { return QDateTime(QDate(2026, 12, 21), QTime(9, 15, 1)); });
        platform::StandardRandom c;
        exam::Order third;
        exam::drawOrder(third, c);
        platform::setClock({});
        QCOMPARE(entries(first), entries(second));
        QVERIFY(entries(first) != entries(third));
    }
};

QTEST_APPLESS_MAIN(TestOrder)
#include "test_order.moc"
