/*
 * Reads and writes the user's settings through a QSettings made afresh in each call, so no state
 * is kept between calls. The user type has a store of its own; the other settings share the
 * program's.
 */
#include "platform/Settings.h"

#include <QSettings>

namespace {

const QString kOrganization = QStringLiteral("Velmora科委系统");
const QString kUserTypeKey = QStringLiteral("USERType");

const QString kProgramSettings = QStringLiteral("Sorvane");

}  // namespace

namespace Settings {

std::optional<QString> userType() {
    // The same text serves as the application name, which picks the store, and as the key within
    // it.
    QSettings s(QSettings::UserScope, kOrganization, kUserTypeKey);
    if (!s.contains(kUserTypeKey))
        return std::nullopt;
    return s.value(kUserTypeKey).toString();
}

void setUserType(const QString& value) {
    QSettings s(QSettings::UserScope, kOrganization, kUserTypeKey);
    s.setValue(kUserTypeKey, value);
    // Writes the change out now instead of leaving it to a later moment.
    s.sync();
}

QVariant value(const QString& key, const QVariant& fallback) {
    QSettings s(QSettings::UserScope, kOrganization, kProgramSettings);
    return s.value(key, fallback);
}

QString howToSet(const QString& key, const QString& example) {
    // Made only to learn where the settings lie; nothing is read from it.
    const QSettings s(QSettings::UserScope, kOrganization, kProgramSettings);
#ifdef Q_OS_WIN
    return QStringLiteral("在注册表项“%1”下添加字符串值“%2”，数据为“%3”").arg(s.fileName(), key, example);
#else
    // Qt keeps keys without a group under [General] in its INI format.
    return QStringLiteral("在设置文件“%1”的 [General] 一节中加入一行（没有这一节时，先加入一行 [General]）：\n%2=%3")
        .arg(s.fileName(), key, example);
#endif
}

void setValue(const QString& key, const QVariant& value) {
    QSettings s(QSettings::UserScope, kOrganization, kProgramSettings);
    s.setValue(key, value);
    s.sync();
}

}  // namespace Settings
