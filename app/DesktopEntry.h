#pragma once
#include <QString>
#include <QStringList>

// A desktop entry (the ".desktop" files through which a Linux desktop knows its programs): the
// command it runs to open a file.
namespace DesktopEntry {

// The program and arguments the entry at entryPath runs to open file: its Exec line split into
// arguments as a desktop does (blanks part them, double quotes keep them whole, a backslash
// escapes in quotes), its field codes filled in (the file for %f, %F, %u and %U, appended when
// the line has none; the entry's name for %c, its path for %k, its icon for %i; "%%" is "%";
// others left out). Empty when the entry cannot be read or has no Exec line.
QStringList commandFor(const QString& entryPath, const QString& file);

// The entry of a desktop-file ID in the first of the applications folders that holds one (the
// desktop's folders, the user's first): its ID is its path below the folder with each "/" made
// a "-", so "kde4-foo.desktop" is "kde4-foo.desktop" or "kde4/foo.desktop" there. "" when none
// holds it, and for an ID that would lead out of the folders.
QString locate(const QString& id, const QStringList& applicationsFolders);

}  // namespace DesktopEntry
