/*
 * Checks how a value that may be a number, a text or empty compares, adds, is read from a field
 * and is written out, and with it the bounds of tables, Russian plural forms and the conversion of
 * twips and points to pixels. Each slot ending in _data fills a table, and Qt Test runs the slot
 * of the same name without the ending once for each row, which fetches the columns by name. The
 * slots share no state, so they may run in any order. Refused operations are expected to throw
 * QuizError.
 */
#include "platform/error.h"
#include "platform/plural.h"
#include "platform/table.h"
#include "platform/twips.h"
#include "platform/variant.h"

#include <QTest>

using platform::QuizError;
using platform::Variant;

// Makes Variant known to Qt's meta-type system, so that it can be the type of a test column. It
// stands outside any namespace and ahead of the first addColumn<Variant>().
Q_DECLARE_METATYPE(platform::Variant)

class TestVariant : public QObject {
    Q_OBJECT
private slots:
    void equality_data() {
        QTest::addColumn<Variant>("a");
        QTest::addColumn<Variant>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("integer and single of one value")
            << Variant::integer(3) << Variant::single(3.0f) << true;
        QTest::newRow("long and double of one value")
            << Variant::longInt(70000) << Variant::real(70000.0) << true;
        QTest::newRow("different values") << Variant::integer(2) << Variant::integer(3) << false;
        // Equality does not read text as a number, whereas addition does: " 2.5 " adds as 2.5
        // below.
        QTest::newRow("text never equals a number")
            << Variant::text("3") << Variant::integer(3) << false;
        QTest::newRow("texts by characters")
            << Variant::text("кот") << Variant::text("кот") << true;
        QTest::newRow("empty never equals a number") << Variant() << Variant::single(1.0f) << false;
        // Guards against comparing in the narrower kind, where 2.5 would be cut to 2 and match.
        QTest::newRow("single with a fraction")
            << Variant::single(2.5f) << Variant::integer(2) << false;
    }
    void equality() {
        QFETCH(Variant, a);
        QFETCH(Variant, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        // Compared both ways round, since the operands may be of different kinds and the result
        // must not depend on their order.
        QCOMPARE(b == a, equal);
    }

    void addition_data() {
        QTest::addColumn<Variant>("a");
        QTest::addColumn<Variant>("b");
        // The kind is kept as an int, and the sum as a double whatever its kind, so that one table
        // serves all the combinations.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("sum");
        using K = Variant::Kind;
        QTest::newRow("integers stay integer")
            << Variant::integer(80) << Variant::integer(8) << int(K::Integer) << 88.0;
        QTest::newRow("integer and long")
            << Variant::integer(1) << Variant::longInt(40000) << int(K::Long) << 40001.0;
        QTest::newRow("integer and single")
            << Variant::integer(1) << Variant::single(0.5f) << int(K::Single) << 1.5;
        // A single keeps 24 significant bits and so cannot hold every 32-bit whole number; the sum
        // goes to double even where, as here, a single would do.
        QTest::newRow("long and single widen to double")
            << Variant::longInt(40000) << Variant::single(0.5f) << int(K::Double) << 40000.5;
        QTest::newRow("numeric text adds by value")
            << Variant::integer(4) << Variant::text(" 2.5 ") << int(K::Double) << 6.5;
        // The empty value adds 0 and leaves the kind to the other operand, so the sum stays
        // Integer.
        QTest::newRow("empty counts as zero")
            << Variant() << Variant::integer(5) << int(K::Integer) << 5.0;
        QTest::newRow("negative points")
            << Variant::integer(3) << Variant::integer(-5) << int(K::Integer) << -2.0;
        // A sum that leaves its kind's range takes the next wider kind.
        QTest::newRow("16-bit sum widens to 32 bits")
            << Variant::integer(30000) << Variant::integer(5000) << int(K::Long) << 35000.0;
        QTest::newRow("16-bit underflow widens")
            << Variant::integer(-32768) << Variant::integer(-1) << int(K::Long) << -32769.0;
        QTest::newRow("32-bit sum widens to double")
            << Variant::longInt(2147483647) << Variant::integer(1) << int(K::Double)
            << 2147483648.0;
        // Written as a subtraction because 2147483648 does not fit an int, so its negation would
        // not be an int literal.
        QTest::newRow("32-bit underflow widens")
            << Variant::longInt(-2147483647 - 1) << Variant::longInt(-1) << int(K::Double)
            << -2147483649.0;
        // The sum, about 6e38, is past a single's limit of about 3.4e38. The expected value
        // doubles the rounded float 3e38f, since 6e38 written as a double would differ from it by
        // more than the comparison allows.
        QTest::newRow("single beyond its range widens")
            << Variant::single(3e38f) << Variant::single(3e38f) << int(K::Double)
            << double(3e38f) * 2;
    }
    void addition() {
        QFETCH(Variant, a);
        QFETCH(Variant, b);
        QFETCH(int, kind);
        QFETCH(double, sum);
        const Variant r = a + b;
        QCOMPARE(int(r.kind()), kind);
        QCOMPARE(r.toDouble(), sum);
    }

    void additionFailures_data() {
        QTest::addColumn<Variant>("a");
        QTest::addColumn<Variant>("b");
        // The sum would be 3e308, past the largest double of about 1.8e308, and there is no wider
        // kind to take it.
        QTest::newRow("beyond a double") << Variant::real(1.5e308) << Variant::real(1.5e308);
        QTest::newRow("text that is no number") << Variant::integer(0) << Variant::text("пять");
    }
    void additionFailures() {
        QFETCH(Variant, a);
        QFETCH(Variant, b);
        QVERIFY_THROWS_EXCEPTION(QuizError, a + b);
    }

    void checkedAddOfPlainIntegers() {
        QCOMPARE(platform::checkedAdd(15, 1), 16);
        // Unlike the sum of two Variants, which widens, this addition is bound to 16 bits: 32768
        // throws.
        QVERIFY_THROWS_EXCEPTION(QuizError, platform::checkedAdd(32767, 1));
    }

    // A whole number takes the narrowest kind that holds it: 3 is Integer, 40000 is Long and
    // 5000000000 is Double. Anything else stays Text with its characters unchanged.
    void fields_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        using K = Variant::Kind;
        QTest::newRow("small whole number") << "3" << int(K::Integer) << "3";
        QTest::newRow("signed") << "-7" << int(K::Integer) << "-7";
        QTest::newRow("beyond 16 bits") << "40000" << int(K::Long) << "40000";
        QTest::newRow("beyond 32 bits") << "5000000000" << int(K::Double) << "5000000000";
        // A 1 with 400 zeros is all digits, yet 1e400 is too large for a double, so it has to stay
        // text rather than become infinity.
        const QString huge = "1" + QString(400, u'0');
        QTest::newRow("beyond a double stays text") << huge << int(K::Text) << huge;
        QTest::newRow("fraction stays text") << "2.5" << int(K::Text) << "2.5";
        QTest::newRow("word") << "пять" << int(K::Text) << "пять";
        QTest::newRow("empty") << "" << int(K::Text) << "";
        QTest::newRow("sign alone") << "-" << int(K::Text) << "-";
        QTest::newRow("digits and letters") << "3а" << int(K::Text) << "3а";
    }
    void fields() {
        QFETCH(QString, field);
        QFETCH(int, kind);
        QFETCH(QString, text);
        const Variant v = Variant::fromField(field);
        QCOMPARE(int(v.kind()), kind);
        QCOMPARE(v.toText(), text);
    }

    // A number that is not negative has a blank where the minus would be, so 13 gives " 13" and -5
    // gives "-5".
    void signedText_data() {
        QTest::addColumn<Variant>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << Variant::integer(0) << " 0";
        QTest::newRow("positive") << Variant::integer(13) << " 13";
        QTest::newRow("negative") << Variant::integer(-5) << "-5";
        QTest::newRow("single whole") << Variant::single(16.0f) << " 16";
        QTest::newRow("fraction kept") << Variant::real(6.5) << " 6.5";
        QTest::newRow("negative fraction") << Variant::real(-0.25) << "-0.25";
        // The sum in binary is 0.30000000000000004; rounding to 15 significant digits brings back
        // 0.3.
        QTest::newRow("no floating-point noise") << Variant::real(0.1 + 0.1 + 0.1) << " 0.3";
        QTest::newRow("15 significant digits") << Variant::real(2.0 / 3.0) << " 0.666666666666667";
        QTest::newRow("a single has 7") << Variant::single(2.0f / 3.0f) << " 0.6666667";
        QTest::newRow("largest without exponent")
            << Variant::real(999999999999999.0) << " 999999999999999";
        // 1E+15 would need 16 digits written out, one more than the 15 kept, while the row before
        // it just fits.
        QTest::newRow("huge in exponent form") << Variant::real(1e15) << " 1E+15";
        QTest::newRow("huge with digits")
            << Variant::real(123456789012345678.0) << " 1.23456789012346E+17";
        QTest::newRow("tiny in exponent form") << Variant::real(-0.00001) << "-1E-05";
        // Negative zero has its sign bit set but is not below zero, so it gets the blank and no
        // minus.
        QTest::newRow("negative zero") << Variant::real(-0.0) << " 0";
        QTest::newRow("widened 16-bit sum")
            << Variant::integer(30000) + Variant::integer(5000) << " 35000";
    }
    void signedText() {
        QFETCH(Variant, number);
        QFETCH(QString, text);
        QCOMPARE(platform::signedNumberText(number), text);
    }

    void russianCounts_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        // The last two digits decide first: 11 to 14 take the third form. Otherwise a last digit
        // of 1 takes the first form, 2 to 4 the second and the rest the third. So 21 goes with 1,
        // but 111 ends in 11 and goes with 5.
        for (int n : {1, 21, 101, 1001})
            QTest::addRow("%d", n) << n << QString::number(n) + " полный вопрос";
        for (int n : {2, 3, 4, 22, 34, 102})
            QTest::addRow("%d", n) << n << QString::number(n) + " полных вопроса";
        for (int n : {0, 5, 11, 12, 14, 15, 20, 111, 112, 1048576})
            QTest::addRow("%d", n) << n << QString::number(n) + " полных вопросов";
    }
    void russianCounts() {
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(platform::countOf(n, "полный вопрос", "полных вопроса", "полных вопросов"), text);
    }

    void tableBounds() {
        platform::Table<Variant, 1, 30> t;
        t(1) = Variant::integer(1);
        t(30) = Variant::integer(30);
        QCOMPARE(t(30).toText(), QStringLiteral("30"));
        // Both ends of the range, 1 and 30, are valid indexes; the neighbours 0 and 31 throw
        // instead of reaching outside the table.
        QVERIFY_THROWS_EXCEPTION(QuizError, t(0));
        QVERIFY_THROWS_EXCEPTION(QuizError, t(31));
        platform::Table2<QString, 1, 30, 1, 4> two;
        // The first index is valid here, so it is the second, outside 1 to 4, that must throw.
        QVERIFY_THROWS_EXCEPTION(QuizError, two(1, 5));
    }

    void indexes() {
        QCOMPARE(Variant::single(9.0f).toIndex(), 9);
        // An index is not rounded: a single serves only when it is whole. Text is refused even
        // when it spells a number.
        QVERIFY_THROWS_EXCEPTION(QuizError, Variant::single(9.5f).toIndex());
        QVERIFY_THROWS_EXCEPTION(QuizError, Variant::text("9").toIndex());
    }

    void twips() {
        QCOMPARE(platform::twipsToPixels(15), 1);
        QCOMPARE(platform::twipsToPixels(-240), -16);
        // At 15 twips to a pixel, 240 gives 16, 14640 gives 976 and 11175 gives 745. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE((platform::Twips{240, 0, 14640, 11175}.pixels()), QRect(16, 0, 976, 745));
        QCOMPARE(platform::twipsSize(11475, 9105), QSize(765, 607));
        // Points grow by 4/3: 13.5 becomes 18.
        QCOMPARE(platform::pointsToPixels(13.5), 18);
    }
};

// Runs without an application object, as nothing tested here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestVariant)
#include "test_variant.moc"
