#include "variant.h"

#include "error.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Reads a text as a number the way a teacher writes one: optional sign,
// digits, an optional fraction with a full stop. Blanks around are ignored.
bool parseNumber(const QString& text, double& out) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// The operand as a number kind, or a failure that names it.
Variant asNumber(const Variant& v) {
    switch (v.kind()) {
    case Variant::Kind::Empty:
        return Variant::integer(0);
    case Variant::Kind::Text: {
        double d = 0;
        if (!parseNumber(*v.textValue(), d))
            throw QuizError(QStringLiteral("Сложение невозможно: «%1» не является числом.")
                                .arg(*v.textValue()));
        return Variant::real(d);
    }
    default:
        return v;
    }
}

template <class Int> bool fits(long long v) {
    return v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max();
}

// How many significant digits a number is printed with.
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

QString numberText(double v, int significantDigits) {
    if (v == 0)
        return QStringLiteral("0"); // also for -0
    // As "%.15g" prints: no trailing zeros, and the exponent form from 1E+15
    // on and below 1E-04.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, significantDigits);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf)).toUpper();
}

int rank(Variant::Kind k) {
    switch (k) {
    case Variant::Kind::Integer:
        return 0;
    case Variant::Kind::Long:
        return 1;
    case Variant::Kind::Single:
        return 2;
    default:
        return 3;
    }
}

} // namespace

Variant Variant::fromField(const QString& field) {
    const QString t = field.trimmed();
    if (t.isEmpty())
        return Variant::text(field);
    int start = (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
    if (start == t.size())
        return Variant::text(field);
    for (int i = start; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return Variant::text(field);
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (ok && fits<std::int16_t>(v))
        return Variant::integer(static_cast<std::int16_t>(v));
    if (ok && fits<std::int32_t>(v))
        return Variant::longInt(static_cast<std::int32_t>(v));
    // Beyond the range of a double the digits are no number but text.
    const double d = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(d) ? Variant::real(d) : Variant::text(field);
}

bool Variant::isNumber() const {
    const Kind k = kind();
    return k == Kind::Integer || k == Kind::Long || k == Kind::Single || k == Kind::Double;
}

bool Variant::isNumeric() const {
    double ignored = 0;
    return isNumber() || isEmpty() || (isText() && parseNumber(*textValue(), ignored));
}

double Variant::toDouble() const {
    switch (kind()) {
    case Kind::Integer:
        return std::get<std::int16_t>(value_);
    case Kind::Long:
        return std::get<std::int32_t>(value_);
    case Kind::Single:
        return std::get<float>(value_);
    case Kind::Double:
        return std::get<double>(value_);
    default:
        throw QuizError(QStringLiteral("Ожидалось число, а получено «%1».").arg(toText()));
    }
}

int Variant::toIndex() const {
    const double d = isNumber() ? toDouble() : std::nan("");
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 1e9)
        throw QuizError(
            QStringLiteral("Индекс таблицы «%1» не является целым числом.").arg(toText()));
    return static_cast<int>(d);
}

QString Variant::toText() const {
    switch (kind()) {
    case Kind::Empty:
        return QString();
    case Kind::Integer:
    case Kind::Long:
    case Kind::Double:
        return numberText(toDouble(), kDoubleDigits);
    case Kind::Single:
        return numberText(toDouble(), kSingleDigits);
    case Kind::Text:
        return std::get<QString>(value_);
    }
    return QString();
}

bool operator==(const Variant& a, const Variant& b) {
    if (a.isNumber() && b.isNumber())
        return a.toDouble() == b.toDouble();
    if (a.kind() != b.kind())
        return false;
    return a.value_ == b.value_;
}

std::int16_t checkedAdd(std::int16_t a, std::int16_t b) {
    const int sum = int(a) + int(b);
    if (!fits<std::int16_t>(sum))
        throw QuizError(
            QStringLiteral("Переполнение: сумма %1 и %2 не помещается в 16-битное целое.")
                .arg(a)
                .arg(b));
    return static_cast<std::int16_t>(sum);
}

Variant operator+(const Variant& a0, const Variant& b0) {
    const Variant a = asNumber(a0);
    const Variant b = asNumber(b0);
    const int ra = rank(a.kind());
    const int rb = rank(b.kind());
    const int r = std::max(ra, rb);
    // Whole numbers are summed exactly; a sum that leaves its kind's range
    // takes the next wider kind, as a score of large points must.
    if (r <= 1) {
        const long long sum =
            static_cast<long long>(a.toDouble()) + static_cast<long long>(b.toDouble());
        if (r == 0 && fits<std::int16_t>(sum))
            return Variant::integer(static_cast<std::int16_t>(sum));
        if (fits<std::int32_t>(sum))
            return Variant::longInt(static_cast<std::int32_t>(sum));
        return Variant::real(static_cast<double>(sum));
    }
    const double sum = a.toDouble() + b.toDouble();
    // A single mixed with a 32-bit integer loses digits: widen to double.
    if (r == 2 && ra != 1 && rb != 1 && std::fabs(sum) <= std::numeric_limits<float>::max())
        return Variant::single(static_cast<float>(sum));
    if (!std::isfinite(sum))
        throw QuizError(QStringLiteral("Переполнение: сумма %1 и %2 слишком велика.")
                            .arg(a.toText(), b.toText()));
    return Variant::real(sum);
}

QString signedNumberText(const Variant& number) {
    const double v = number.toDouble();
    const QString digits = number.toText();
    return v < 0 ? digits : QStringLiteral(" ") + digits;
}

} // namespace platform
