#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Asks the desktop to open a file with its associated program (the help files in the
// browser), or which program that is.
namespace DesktopLauncher {

// Where the desktop has xdg-open, it is started and watched for a moment as the word processor
// is (see WatchedStart): false when it cannot start or ends at once with an error.
bool open(const QString& path);
// Opens a help page; when the file is missing or the desktop cannot open it, tells the user
// so and names the file.
void openHelp(const QString& path);
// Tests replace the desktop; an empty function restores it.
void setOpenerForTests(std::function<bool(const QString&)> opener);

// The desktop's program for the type of a file.
struct Program {
    QStringList command;  // the program and its arguments, the file among them; empty for none
    QString entry;        // the desktop entry that names it
};
// Asks the desktop (xdg-mime, looked for in searchFolders, or on the search path when that is
// empty) which program opens files of file's type, and finds its entry as the desktop does (in
// a sub-folder too). None when the desktop names none, does not answer within a few seconds,
// or cannot be asked (no xdg-mime, as on Windows). The answer is waited for with the event
// loop running (the windows repaint and take input): the caller keeps what it asks for from
// the input meanwhile.
Program programFor(const QString& file, const QStringList& searchFolders);

}  // namespace DesktopLauncher
