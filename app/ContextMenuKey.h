#pragma once

// Shift+F10 opens the context menu of the control with the focus, wherever the menu key does
// (a field, a memo, a list's edit, a grid cell being typed in, a dialog's field). Windows turns
// Shift+F10 into the menu key itself, and the program never sees the key; other desktops leave
// it to the program.
namespace ContextMenuKey {

// Listens to every window from now on; once is enough, later calls do nothing.
void install();

}  // namespace ContextMenuKey
