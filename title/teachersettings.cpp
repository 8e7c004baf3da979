#include "teachersettings.h"

#include "platform/error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <sodium.h>

namespace title {

namespace {

const QString kPasswordKey = QStringLiteral("teacher/password");
const QString kPhoneKey = QStringLiteral("teacher/phone");

// Stands for the documented default password «кот» where no setting exists.
constexpr char kDefaultPasswordHash[] = "$argon2id$v=19$m=65536,t=2,p=1$KMefEEK4ZdwloeMmn55k/"
                                        "Q$sKdkFFixM+7qwS/yajlyWcux/o0ti4mMtdeQ65qNGDk";

// The dearest hash that is still checked: 1 GiB (in KiB) and 16 passes.
constexpr quint64 kMaxMemoryKiB = 1024 * 1024;
constexpr quint64 kMaxPasses = 16;

// The files that QSettings reads for organisation and application "tolmik",
// in its order: the application's file and then the organisation's, first in
// the user's configuration folder, then in every system-wide one. Each is
// read here on its own, so that a broken one is told apart from a missing
// one, and none is opened before it has been looked at.
QStringList settingsFiles() {
    const QStringList folders =
        QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    QStringList files;
    for (const QStringList& scope : {folders.mid(0, 1), folders.mid(1)}) {
        for (const QString& folder : scope)
            files << folder + QStringLiteral("/tolmik/tolmik.ini");
        for (const QString& folder : scope)
            files << folder + QStringLiteral("/tolmik.ini");
    }
    return files;
}

// QSettings parses a file once and keeps what it read while the file keeps
// its size and time of change, and only that first parse reports a format
// error. The verdict is kept the same way, so that an unchanged broken file
// stays broken at every later look.
bool formatError(const QString& path, bool reportedNow) {
    struct Verdict {
        qint64 size;
        QDateTime modified;
        bool broken;
    };
    static QHash<QString, Verdict> verdicts;
    const QFileInfo info(path);
    bool broken = reportedNow;
    const auto seen = verdicts.constFind(path);
    if (seen != verdicts.cend() && seen->size == info.size() &&
        seen->modified == info.lastModified())
        broken = broken || seen->broken;
    verdicts.insert(path, {info.size(), info.lastModified(), broken});
    return broken;
}

// What a broken setting means for the teacher's page.
QString fault(const QString& problem) {
    return problem + QStringLiteral(" Пока это не исправлено, страница для преподавателя "
                                    "не откроется.");
}

const QString kUnreadableProblem = QStringLiteral(
    "Файл настроек «%1» нельзя прочитать, поэтому настройка «%2» неизвестна. Программа читает "
    "его от имени того, кто её запустил: дайте право читать этот файл всем, кто запускает "
    "программу.");
const QString kFormatProblem = QStringLiteral(
    "Файл настроек «%1» записан с ошибкой (например, в нём есть строка без знака «=» или "
    "раздел без закрывающей скобки «]»), поэтому настройку «%2» прочитать нельзя. Исправьте "
    "файл по образцу из инструкции (README).");

// Why the settings file at `path`, which is there, cannot be opened; empty
// when it can. The text takes the file as %1 and the setting as %2.
QString openingProblem(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("На месте файла настроек «%1» находится папка, поэтому настройку "
                              "«%2» прочитать нельзя. Уберите эту папку или положите на её место "
                              "файл настроек.");
    // A pipe or a device would keep the program waiting for ever.
    if (info.exists() && !info.isFile())
        return QStringLiteral("На месте файла настроек «%1» находится не обычный файл, поэтому "
                              "настройку «%2» прочитать нельзя. Замените его обычным текстовым "
                              "файлом настроек.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kUnreadableProblem;
    return QString();
}

struct Lookup {
    QString file;  // the file that holds the setting or that is broken
    QString value; // the text of the setting, null when no file holds it
    QString fault;
};

// The setting `key` from the first file that holds it. A value written by
// hand without quotes is split at its commas by QSettings: such a list is
// put back together with `separator`.
Lookup lookUp(const QString& key, const QString& separator) {
    for (const QString& path : settingsFiles()) {
        const QFileInfo info(path);
        // A dangling link is no missing file: it fails as one that cannot be read.
        if (!info.exists() && !info.isSymLink())
            continue;
        QString problem = openingProblem(path);
        if (problem.isEmpty()) {
            QSettings file(path, QSettings::IniFormat);
            file.allKeys(); // parses every section, so that a format error anywhere shows
            if (formatError(path, file.status() == QSettings::FormatError))
                problem = kFormatProblem;
            else if (file.status() != QSettings::NoError)
                problem = kUnreadableProblem;
            else if (!file.contains(key))
                continue;
            else {
                const QVariant value = file.value(key);
                if (value.typeId() == QMetaType::QStringList)
                    return {path, value.toStringList().join(separator), QString()};
                return {path, value.toString(), QString()};
            }
        }
        return {path, QString(), fault(problem.arg(path, key))};
    }
    return {};
}

// Why the password hash that `file` holds cannot be used; empty when it can.
QString hashFault(const QString& file, const QByteArray& hash) {
    const HashCheck check = checkPasswordHash(hash);
    if (check == HashCheck::Usable)
        return QString();
    if (check == HashCheck::NotAHash)
        return fault(
            QStringLiteral("Настройка «%1» в файле «%2» не является хешем пароля Argon2. Запишите "
                           "туда хеш пароля в нижнем регистре, сделанный командой argon2 с ключом "
                           "-e (см. README), или удалите её, чтобы действовал пароль по "
                           "умолчанию.")
                .arg(kPasswordKey, file));
    return fault(QStringLiteral("Хеш пароля в настройке «%1» файла «%2» требует на каждую проверку "
                                "больше 1 ГиБ памяти или больше 16 проходов. Сделайте новый хеш "
                                "командой argon2 с ключами -t 2 -m 16 -p 1 (см. README) и "
                                "запишите его туда.")
                     .arg(kPasswordKey, file));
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

HashCheck checkPasswordHash(const QByteArray& hash) {
    initSodium();
    // A string that is too long to be one would be read past its end.
    if (hash.isEmpty() || hash.size() >= qsizetype(crypto_pwhash_STRBYTES))
        return HashCheck::NotAHash;
    // Only a decodable hash has a rehash verdict; any limits serve the question.
    if (crypto_pwhash_str_needs_rehash(hash.constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       crypto_pwhash_MEMLIMIT_INTERACTIVE) == -1)
        return HashCheck::NotAHash;
    // The lanes p only divide the same memory: the work is m times t, so p is
    // left to libsodium's own bounds.
    static const QRegularExpression costs(
        QStringLiteral("^\\$argon2(?:id|i)\\$(?:v=\\d+\\$)?m=(\\d+),t=(\\d+),p=\\d+\\$"));
    const QRegularExpressionMatch m = costs.match(QString::fromLatin1(hash));
    if (!m.hasMatch())
        return HashCheck::NotAHash;
    if (m.captured(1).toULongLong() > kMaxMemoryKiB || m.captured(2).toULongLong() > kMaxPasses)
        return HashCheck::TooCostly;
    return HashCheck::Usable;
}

bool passwordAccepted(const QString& typed, const QByteArray& hash) {
    if (checkPasswordHash(hash) != HashCheck::Usable)
        throw platform::QuizError(
            QStringLiteral("Пароль преподавателя нельзя проверить: его настройка не является "
                           "хешем Argon2 с допустимой стоимостью проверки."));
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

TeacherSettings readTeacherSettings() {
    const Lookup password = lookUp(kPasswordKey, QStringLiteral(","));
    if (!password.fault.isEmpty())
        return {{}, {}, password.fault};
    QByteArray hash = password.value.trimmed().toLatin1();
    if (hash.isEmpty())
        hash = kDefaultPasswordHash;
    else if (const QString f = hashFault(password.file, hash); !f.isEmpty())
        return {{}, {}, f};

    const Lookup phone = lookUp(kPhoneKey, QStringLiteral(", "));
    if (!phone.fault.isEmpty())
        return {{}, {}, phone.fault};
    const QString number = phone.value.trimmed();
    return {hash, number.isEmpty() ? defaultTeacherPhone() : number, QString()};
}

QString defaultTeacherPhone() {
    return QStringLiteral("+7 (000) 000-00-00");
}

} // namespace title
