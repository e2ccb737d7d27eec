#pragma once
#include <QString>
#include <QStringList>

// The user's word processor, for editing a companion Word file outside the program.
namespace WordEditor {

// The setting that names it: a program, optionally followed by arguments (quoted where they
// hold blanks); the file is added as the last argument.
inline constexpr const char* kSetting = "WordEditor";

// Opens the file in the word processor of the setting; without one, in a word processor
// installed under its usual command name, else in the program the desktop names for its type,
// started as the others are. Throws AppError, saying why and what to do, unless a word
// processor that can show the file was started: none is found (a LibreOffice without a display
// backend counts as none; the desktop is then not asked either, as it would hand the file to
// that one), the one found could not be started, or it ended at once with an error (what it
// printed is told). LibreOffice is started so that it restores nothing of an earlier session.
// The start is watched for a moment with the event loop running (see WatchedStart), as is the
// question to the desktop.
enum class [[nodiscard]] Started {
    Running,   // the word processor runs, showing the file
    HandedOn,  // it ended at once with status 0, as a second start does that hands its file to
               // a word processor already running: the file may show there, or nowhere
};
Started open(const QString& file);

// The installed word processor found by its usual command names: the program and its
// arguments before the file; empty when none is found. A LibreOffice that shows no window is
// passed over.
QStringList installedCommand();

// Tests search these folders in place of the system's search path; an empty list restores it.
void setSearchFoldersForTests(const QStringList& folders);

}  // namespace WordEditor
