#include "platform/Settings.h"

#include <QSettings>

namespace {

const QString kOrganization = QStringLiteral("Velmora科委系统");
const QString kUserTypeKey = QStringLiteral("USERType");

const QString kProgramSettings = QStringLiteral("Sorvane");

}  // namespace

namespace Settings {

std::optional<QString> userType() {
    QSettings s(QSettings::UserScope, kOrganization, kUserTypeKey);
    if (!s.contains(kUserTypeKey))
        return std::nullopt;
    return s.value(kUserTypeKey).toString();
}

void setUserType(const QString& value) {
    QSettings s(QSettings::UserScope, kOrganization, kUserTypeKey);
    s.setValue(kUserTypeKey, value);
    s.sync();
}

QVariant value(const QString& key, const QVariant& fallback) {
    QSettings s(QSettings::UserScope, kOrganization, kProgramSettings);
    return s.value(key, fallback);
}

void setValue(const QString& key, const QVariant& value) {
    QSettings s(QSettings::UserScope, kOrganization, kProgramSettings);
    s.setValue(key, value);
    s.sync();
}

}  // namespace Settings
