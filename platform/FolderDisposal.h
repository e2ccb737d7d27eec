#pragma once
#include <QString>

// Removes folders the program has put aside, whole, on a thread of its own: an open of a
// large list need not wait while the files of the document it replaces are deleted. A
// folder handed over belongs to nobody else; nothing reads or writes it afterwards.
namespace FolderDisposal {

void dispose(const QString& folder);
// Returns once every folder handed over so far is gone (the program's end waits too).
void waitForAll();

}  // namespace FolderDisposal
