#pragma once
#include "app/files/DocumentFiles.h"

class Workspace;

// The save question asked before anything replaces or puts away what is open: true goes
// on (saved, or the changes given up), false stops and keeps it (the user's save failed,
// after "保存失败！", or the user cancelled its file dialog).
bool querySaveChanges(Workspace& workspace);

// Saves what is open (asNew: under a name asked for) with the wait cursor shown; a failed
// check is reported by the caller with tellSaveFailed(), a failure told with its cause and a
// cancelled file dialog not at all.
DocumentFiles::SaveResult saveWaiting(Workspace& workspace, bool asNew);
void tellSaveFailed();
