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

// Where a user writes one of these settings by hand, in a sentence: the settings file and the
// line "key=example" to add (on Windows the registry key and the value to add).
QString howToSet(const QString& key, const QString& example);

}  // namespace Settings
