#pragma once

class Workspace;

// The save question asked before anything replaces or puts away what is open: true goes
// on (saved, or the changes given up), false stops and keeps it (the user's save failed,
// after "保存失败！").
bool querySaveChanges(Workspace& workspace);

// Saves what is open (asNew: under a name asked for) with the wait cursor shown; false after
// a failure, which the caller reports with tellSaveFailed().
bool saveWaiting(Workspace& workspace, bool asNew);
void tellSaveFailed();
