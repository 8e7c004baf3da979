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
    case Variant::Kind::Date:
        throw QuizError(QStringLiteral("Сложение невозможно: дата не является числом."));
    default:
        return v;
    }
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
    if (ok && v >= std::numeric_limits<std::int16_t>::min() &&
        v <= std::numeric_limits<std::int16_t>::max())
        return Variant::integer(static_cast<std::int16_t>(v));
    if (ok && v >= std::numeric_limits<std::int32_t>::min() &&
        v <= std::numeric_limits<std::int32_t>::max())
        return Variant::longInt(static_cast<std::int32_t>(v));
    return Variant::real(QLocale::c().toDouble(t));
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
        throw QuizError(QStringLiteral("Индекс таблицы «%1» не является целым числом.").arg(toText()));
    return static_cast<int>(d);
}

QString numberText(double v) {
    if (v == std::floor(v) && std::fabs(v) < 1e15)
        return QString::number(static_cast<qlonglong>(v));
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
}

QString Variant::toText() const {
    switch (kind()) {
    case Kind::Empty:
        return QString();
    case Kind::Integer:
    case Kind::Long:
    case Kind::Double:
        return numberText(toDouble());
    case Kind::Single: {
        const float f = std::get<float>(value_);
        if (f == std::floor(f))
            return numberText(f);
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, f);
        return QString::fromLatin1(buf, static_cast<int>(res.ptr - buf));
    }
    case Kind::Date:
        return std::get<QDateTime>(value_).toString(Qt::ISODate);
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
    if (sum < std::numeric_limits<std::int16_t>::min() ||
        sum > std::numeric_limits<std::int16_t>::max())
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
    if (r == 0)
        return Variant::integer(checkedAdd(std::get<std::int16_t>(a.value_),
                                           std::get<std::int16_t>(b.value_)));
    if (r == 1) {
        const long long sum = static_cast<long long>(a.toDouble()) + static_cast<long long>(b.toDouble());
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max())
            throw QuizError(
                QStringLiteral("Переполнение: сумма %1 и %2 не помещается в 32-битное целое.")
                    .arg(a.toText(), b.toText()));
        return Variant::longInt(static_cast<std::int32_t>(sum));
    }
    // A single mixed with a 32-bit integer loses digits: widen to double.
    if (r == 2 && ra != 1 && rb != 1)
        return Variant::single(static_cast<float>(a.toDouble() + b.toDouble()));
    return Variant::real(a.toDouble() + b.toDouble());
}

QString signedNumberText(const Variant& number) {
    const double v = number.toDouble();
    const QString digits = number.toText();
    return v < 0 ? digits : QStringLiteral(" ") + digits;
}

} // namespace platform
