#pragma once
#include <QString>

// The user type chosen on the start form and kept in the settings.
enum class UserMode { None, Personal, Unit };

namespace UserType {

// The stored text; an absent or empty value is stored as "null" and read as such, so the
// first read on a machine creates the entry.
QString readStored();
void store(const QString& value);

// "personal" and "unit", exactly; anything else (also "Unit") is no choice.
UserMode modeOf(const QString& stored);

// The state's text of a mode: "Personal", "Unit" or "".
QString stateText(UserMode mode);

}  // namespace UserType
