#pragma once

class QPushButton;

namespace fields {

// Enter on the button when it has the focus presses it, as Space does. A button that is no
// default of a dialog ignores Enter otherwise, and the key went up to the window.
void pressOnEnter(QPushButton* button);

}  // namespace fields
