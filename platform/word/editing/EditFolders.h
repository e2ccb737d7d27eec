#pragma once
#include <QStringList>

// Where the private folders of edits in the word processor lie, so that a start after a killed
// program finds every one of them.
namespace word::EditFolders {

// The folders a new edit's private folder may go in, in the order tried: the system's
// temporary folder, then a folder of the user's data (for a temporary folder that is missing
// or takes no file). The first of a missing temporary folder is named as the system names it.
QStringList forNewEdit();

// Every folder an edit of this program may lie in: those above, and the program's folder and
// the folder it was started from, where an earlier version put the edit of a start whose
// temporary folder was missing.
QStringList all();

}  // namespace word::EditFolders
