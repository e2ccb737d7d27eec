/*
 * Converts the user type's stored text to a UserMode and a mode to the state's text, keeping no
 * copy between calls.
 */
#include "app/UserType.h"

#include "platform/Settings.h"

namespace UserType {

QString readStored() {
    const auto value = Settings::userType();
    if (value && !value->isEmpty())
        return *value;
    // modeOf turns this placeholder into None, so writing it makes no choice.
    const QString none = QStringLiteral("null");
    Settings::setUserType(none);
    return none;
}

void store(const QString& value) { Settings::setUserType(value); }

UserMode modeOf(const QString& stored) {
    if (stored == QLatin1String("unit"))
        return UserMode::Unit;
    if (stored == QLatin1String("personal"))
        return UserMode::Personal;
    return UserMode::None;
}

// Not the inverse of modeOf: "Unit" stored as returned here would read back as None.
QString stateText(UserMode mode) {
    switch (mode) {
    case UserMode::Personal: return QStringLiteral("Personal");
    case UserMode::Unit: return QStringLiteral("Unit");
    case UserMode::None: break;
    }
    return {};
}

}  // namespace UserType
