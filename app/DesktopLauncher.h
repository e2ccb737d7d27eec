#pragma once
#include <QString>
#include <functional>

// Asks the desktop to open a file with its associated program (the help files in the
// browser).
namespace DesktopLauncher {

bool open(const QString& path);
// Opens a help page; when the file is missing or the desktop cannot open it, tells the user
// so and names the file.
void openHelp(const QString& path);
// Tests replace the desktop; an empty function restores it.
void setOpenerForTests(std::function<bool(const QString&)> opener);

}  // namespace DesktopLauncher
