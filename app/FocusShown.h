#pragma once

// Every window of the program shows where the focus is from the moment it opens. Qt's styles
// draw no focus frame in a window until a Tab was pressed in it, so a focus the program puts
// on a control (a preselected choice, the button a window opens on, the first button of a
// message box) went unseen by the keyboard's user.
namespace FocusShown {

// Watches every window shown from now on; once is enough, later calls do nothing.
void install();

}  // namespace FocusShown
