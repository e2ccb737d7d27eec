#pragma once
#include <QString>

// The user's word processor, for editing a companion Word file outside the program.
namespace WordEditor {

// The setting that names it: a program, optionally followed by arguments (quoted where they
// hold blanks); the file is added as the last argument.
inline constexpr const char* kSetting = "WordEditor";

// Opens the file in the word processor of the setting, else in the desktop's program for
// its type. False when neither could be started.
bool open(const QString& file);

}  // namespace WordEditor
