#pragma once

// Every window of the program shows where the focus is from the moment it opens. Qt's styles
// draw no focus frame in a window until a Tab was pressed in it, so a focus the program puts
// on a control (a preselected choice, the button a window opens on, the first button of a
// message box) went unseen by the keyboard's user.
//
// And every control marks the focus so that a glance tells it: the program's style is Fusion
// with a mark where Fusion draws none that can be seen. A box with a scroll area (a memo, a
// grid, a list, a tree) is framed as a focused edit is, a grid also while its cell's editor
// holds the focus, and that editor is framed as a spreadsheet's current cell; a flat button (a
// page button) is drawn as a focused button, a tool bar's button framed, a button holding the
// focus is framed inside its edge (the default button wears Fusion's focus frame without it), and
// a menu bar holding the keys draws its current title as chosen.
//
// And no other control looks current beside it: a view or a text box the keys are not in shows
// its selection muted.
namespace FocusShown {

// Gives the application that style and watches every window shown from now on; once is
// enough, later calls do nothing.
void install();

}  // namespace FocusShown
