#pragma once

class QDialog;

namespace dialogs {

// Once the dialog closes, the keyboard goes on where it was when the dialog opened: the window
// under it is activated again (not every window system hands the activation back to the
// window under a closed dialog) and the widget that had the focus, if still shown, gets it
// back. Called just before the dialog is shown.
void giveFocusBackOnClose(QDialog* dialog);

}  // namespace dialogs
