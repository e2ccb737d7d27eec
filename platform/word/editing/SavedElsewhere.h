#pragma once
#include <QDateTime>
#include <QStringList>
#include <functional>

// Where a word processor's "Save As" of an edit's copy may have gone other than beside the copy:
// its dialog may start in the user's home folder (or documents folder) for a file of the
// temporary folder, and the clerk keeps the name it proposes there.
namespace word::SavedElsewhere {

// The folders looked in: the home folder, and the documents folder where it is another.
QStringList folders();
// Those of them a file can be saved in: writable, on a disk neither read-only nor full.
QStringList foldersTakingFiles();

// The Word (Rich Text included) and ODF files in those folders (not in their sub-folders)
// written since `since` that carry the edit's mark (saved from its copy: see EditMark), full
// paths, the latest first; none without a mark. A word processor's lock files are none of them.
// It reads a folder's every name, which may take a while in a home of many files: callers keep
// it off the window's thread.
QStringList filesSince(const QDateTime& since, const QString& mark);
// Runs hook as each search begins, on the thread it runs on: tests hold a search there.
void setBeforeSearchForTests(std::function<void()> hook);

// True for the name of a Word (Rich Text included) or ODF file, by its extension.
bool isDocument(const QString& path);

// True when the file holds what its name says (a Word 97 file its signature, a Word package a
// complete one, an ODF text its kind); false for any other file, or one that cannot be read.
bool holdsWhatItsNameSays(const QString& path);

}  // namespace word::SavedElsewhere
