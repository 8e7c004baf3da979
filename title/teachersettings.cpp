#include "teachersettings.h"

#include "platform/error.h"

#include <QSettings>
#include <QStringList>
#include <sodium.h>

namespace title {

namespace {

const QString kPasswordKey = QStringLiteral("teacher/password");
const QString kPhoneKey = QStringLiteral("teacher/phone");

// Stands for the documented default password «кот» where no setting exists.
constexpr char kDefaultPasswordHash[] = "$argon2id$v=19$m=65536,t=2,p=1$KMefEEK4ZdwloeMmn55k/"
                                        "Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk";

QSettings userSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tolmik"),
                     QStringLiteral("tolmik"));
}

// A value written by hand without quotes is split at its commas by QSettings
// (an Argon2 hash has two of them): put such a list back together.
QString readSetting(const QString& key, const QString& separator) {
    const QVariant value = userSettings().value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(separator);
    return value.toString();
}

// The file that holds `key`: the user's own one, or the system-wide fallback.
QString fileHolding(const QString& key) {
    QSettings user = userSettings();
    user.setFallbacksEnabled(false);
    if (user.contains(key))
        return user.fileName();
    return QSettings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("tolmik"),
                     QStringLiteral("tolmik"))
        .fileName();
}

void initSodium() {
    static const int status = sodium_init();
    if (status < 0)
        throw platform::QuizError(
            QStringLiteral("Не удалось подготовить библиотеку libsodium к проверке пароля."));
}

// The length of the first character of `s` in UTF-16 units.
qsizetype firstCharLength(const QString& s) {
    if (s.size() >= 2 && s.at(0).isHighSurrogate() && s.at(1).isLowSurrogate())
        return 2;
    return qMin<qsizetype>(1, s.size());
}

} // namespace

std::array<QString, 3> acceptedForms(const QString& held) {
    const qsizetype first = firstCharLength(held);
    return {held, held.toUpper(), held.left(first).toUpper() + held.mid(first)};
}

bool isPasswordHash(const QByteArray& hash) {
    initSodium();
    // A string that is too long to be one would be read past its end.
    if (hash.isEmpty() || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return false;
    // Only a decodable hash has a rehash verdict; any limits serve the question.
    return crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

bool passwordAccepted(const QString& typed, const QByteArray& hash) {
    if (!isPasswordHash(hash))
        throw platform::QuizError(
            QStringLiteral("Пароль преподавателя нельзя проверить: его настройка не является "
                           "хешем Argon2."));
    const QString lower = typed.toLower();
    const std::array<QString, 3> forms = acceptedForms(lower);
    if (typed != forms[0] && typed != forms[1] && typed != forms[2])
        return false;
    QByteArray bytes = lower.toUtf8();
    const bool match = crypto_pwhash_str_verify(hash.constData(), bytes.constData(),
                                                static_cast<unsigned long long>(bytes.size())) == 0;
    sodium_memzero(bytes.data(), static_cast<size_t>(bytes.size()));
    return match;
}

QByteArray teacherPasswordHash() {
    const QByteArray hash = readSetting(kPasswordKey, QStringLiteral(",")).trimmed().toLatin1();
    if (hash.isEmpty())
        return QByteArray(kDefaultPasswordHash);
    if (!isPasswordHash(hash))
        throw platform::QuizError(
            QStringLiteral("Настройка «teacher/password» в файле «%1» не является хешем пароля "
                           "Argon2. Запишите туда хеш пароля в нижнем регистре, сделанный "
                           "командой argon2 с ключом -e, или удалите её, чтобы действовал "
                           "пароль по умолчанию.")
                .arg(fileHolding(kPasswordKey)));
    return hash;
}

QString teacherPhone() {
    const QString phone = readSetting(kPhoneKey, QStringLiteral(", ")).trimmed();
    return phone.isEmpty() ? defaultTeacherPhone() : phone;
}

QString defaultTeacherPhone() {
    return QStringLiteral("+7 (000) 000-00-00");
}

} // namespace title
