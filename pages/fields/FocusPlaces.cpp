/*
 * Puts the focus where the program wants it and readies the control for the next key. Moves go
 * through the router's programMoveTo, so no settled leave reactions or checks follow. A grid's
 * cell is chosen before the move, since the router's followers run during the focus change; text
 * is selected after it.
 */
#include "pages/fields/FocusPlaces.h"

#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>

namespace fields {

void focusForCorrection(QWidget* control, int row, int column) {
    // The default -1, or row 3 of a three-row grid, fails the bounds test and leaves the current
    // cell alone.
    if (auto* grid = qobject_cast<QTableWidget*>(control);
        grid && row >= 0 && column >= 0 && row < grid->rowCount() && column < grid->columnCount())
        grid->setCurrentCell(row, column);
    FocusRouter::instance().programMoveTo(control);
    // What is typed next replaces what the check refused.
    if (auto* masked = qobject_cast<MaskedEdit*>(control))
        masked->setCursorPosition(0);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* picker = qobject_cast<DatePicker*>(control))
        picker->selectYear();
}

void chooseEntryCell(QWidget* control, bool forward) {
    if (auto* grid = qobject_cast<StringGrid*>(control))
        grid->makeEntryCellCurrent(forward);
}

void focusAtEntry(QWidget* control) {
    chooseEntryCell(control, true);
    FocusRouter::instance().programMoveTo(control);
    selectAtEntry(control);  // what is typed next replaces the field's text, as after Tab
}

void selectAtEntry(QWidget* control) {
    // A combo box without a line edit matches no case here and stays as it is.
    if (auto* picker = qobject_cast<DatePicker*>(control))
        picker->selectYear();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* memo = qobject_cast<GbkMemo*>(control))
        memo->keepTextAtEntry();
}

void giveFocusBackOnClose(QDialog* dialog) {
    // Read before the dialog shows and takes the focus; the pointer turns null if the widget is
    // deleted meanwhile.
    const QPointer<QWidget> opener = QApplication::focusWidget();
    // Single shot, so a dialog shown again does not also return to an earlier opener.
    QObject::connect(
        dialog, &QDialog::finished, dialog,
        [dialog, opener] {
            // Activation goes first, because a widget gets the keys only once its window is
            // active.
            if (QWidget* under = dialog->parentWidget())
                under->window()->activateWindow();
            if (opener && opener->isVisible())
                FocusRouter::instance().programMoveTo(opener);
        },
        Qt::SingleShotConnection);
}

}  // namespace fields
