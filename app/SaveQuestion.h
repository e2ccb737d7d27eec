#pragma once

class Workspace;

// The save question asked before anything replaces or puts away what is open: true goes
// on (saved, or the changes given up), false stops and keeps it (the user's save failed,
// after "保存失败！").
bool querySaveChanges(Workspace& workspace);
