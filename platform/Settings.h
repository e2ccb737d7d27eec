#pragma once
#include <QString>
#include <QVariant>
#include <optional>

// The program's persistent settings (the registry on Windows, a per-user file under
// $XDG_CONFIG_HOME on Linux). The user type lives under "Software/Velmora科委系统/USERType",
// value "USERType", as the funding body's installations expect.
namespace Settings {

// The stored user type text ("personal", "unit", "null", ...), or nothing when absent.
std::optional<QString> userType();
void setUserType(const QString& value);

// Other settings of the program (e.g. "WordProtectPassword", "WordEditor").
QVariant value(const QString& key, const QVariant& fallback = {});
void setValue(const QString& key, const QVariant& value);

}  // namespace Settings
