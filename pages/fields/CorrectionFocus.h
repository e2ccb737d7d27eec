#pragma once

class QWidget;

namespace fields {

// Puts the focus into a control a check named, ready for the correction typed next, whether
// the focus comes into it or was there already (given back by the message box): a masked
// field's cursor at its first position, a date picker's year chosen, a grid's cell named by
// the check (row, column; -1 for none) current.
void focusForCorrection(QWidget* control, int row = -1, int column = -1);

}  // namespace fields
