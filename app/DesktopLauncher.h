#pragma once
#include <QString>
#include <functional>

// Asks the desktop to open a file with its associated program (the help files in the
// browser). The result is not reported to the user: a missing file shows nothing of ours.
namespace DesktopLauncher {

bool open(const QString& path);
// Tests replace the desktop; an empty function restores it.
void setOpenerForTests(std::function<bool(const QString&)> opener);

}  // namespace DesktopLauncher
