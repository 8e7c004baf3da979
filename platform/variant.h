#pragma once
// A tagged value that carries its kind: empty, a 16-bit integer, a 32-bit
// integer, a single or double precision number, or a text. Numbers
// compare and add by value whatever kind holds them; a sum that leaves its
// kind's range takes the next wider kind (16-bit, 32-bit, double). Numbers
// print with at most 15 significant digits (7 for a single), without
// trailing zeros, in the exponent form from 1E+15 on: "0.3", "6.5", "1E+15".

#include <QString>
#include <cstdint>
#include <variant>

namespace platform {

class Variant {
public:
    enum class Kind { Empty, Integer, Long, Single, Double, Text };

    Variant() = default;
    static Variant integer(std::int16_t v) { return Variant(v); }
    static Variant longInt(std::int32_t v) { return Variant(v); }
    static Variant single(float v) { return Variant(v); }
    static Variant real(double v) { return Variant(v); }
    static Variant text(const QString& v) { return Variant(v); }
    // A field as the bank holds it: a whole number becomes the smallest
    // integer kind that holds it (a double beyond 32 bits, text beyond the
    // range of a double), anything else stays text.
    static Variant fromField(const QString& field);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isNumber() const;
    bool isText() const { return kind() == Kind::Text; }
    // A number, or a text that reads as one ("2.5", " 7 "): what an addition accepts.
    bool isNumeric() const;

    // The numeric value; raises for a value that is not a number.
    double toDouble() const;
    // A whole number usable as a table index; raises otherwise.
    int toIndex() const;
    // The plain text form: "13", "-5", "2.5", the text itself, "" for empty.
    QString toText() const;
    const QString* textValue() const { return std::get_if<QString>(&value_); }

    friend bool operator==(const Variant& a, const Variant& b);
    // Raises QuizError when the operands cannot be added or the sum is beyond a double.
    friend Variant operator+(const Variant& a, const Variant& b);

private:
    using Storage =
        std::variant<std::monostate, std::int16_t, std::int32_t, float, double, QString>;
    template <class T>
    explicit Variant(T v)
        : value_(std::move(v)) {}
    Storage value_;
};

// Signed number text: one blank before a number that is not negative, a
// minus sign before a negative one, then the digits (" 13", "-5", " 2.5").
QString signedNumberText(const Variant& number);

// 16-bit integer addition that raises QuizError on overflow.
std::int16_t checkedAdd(std::int16_t a, std::int16_t b);

} // namespace platform
