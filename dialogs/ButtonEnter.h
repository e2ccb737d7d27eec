#pragma once

class QPushButton;

namespace dialogs {

// Enter on the button when it has the focus presses it, as Space does. A button that is no
// default of its dialog ignores Enter otherwise, and the key went up to the dialog.
void pressOnEnter(QPushButton* button);

}  // namespace dialogs
