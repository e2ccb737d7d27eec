#pragma once
#include "app/files/DocumentFiles.h"

class Workspace;

// The save question asked before anything replaces or puts away what is open: true goes
// on (saved, or the changes given up), false stops and keeps it (the field being typed in was
// stopped by its check, the user backed out of the question by Escape or the box's close
// button, or the user's save was stopped by a check or failed, which each told in its box, or
// the user cancelled its file dialog). The command must act on it.
[[nodiscard]] bool querySaveChanges(Workspace& workspace);

// Saves what is open (asNew: under a name asked for) with the wait cursor shown. Anything but
// a save has been told, in one box: a check's message, a failure's cause with "保存失败！",
// nothing for a cancelled file dialog.
DocumentFiles::SaveResult saveWaiting(Workspace& workspace, bool asNew);
