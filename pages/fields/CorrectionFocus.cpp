/*
 * Gives a control the focus, then places the cursor or selection by the control's type.
 */
#include "pages/fields/CorrectionFocus.h"

#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"

#include <QTableWidget>

namespace fields {

void focusForCorrection(QWidget* control, int row, int column) {
    control->setFocus(Qt::OtherFocusReason);
    // Any other widget just keeps the focus, as does a grid whose row or column lies outside the
    // table.
    if (auto* masked = qobject_cast<MaskedEdit*>(control))
        masked->setCursorPosition(0);
    else if (auto* picker = qobject_cast<DatePicker*>(control))
        picker->selectYear();
    else if (auto* grid = qobject_cast<QTableWidget*>(control); grid && row >= 0 && column >= 0 &&
                                                                   row < grid->rowCount() && column < grid->columnCount())
        grid->setCurrentCell(row, column);
}

}  // namespace fields
