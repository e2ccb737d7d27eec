#include "pages/fields/CellChoice.h"

#include "pages/fields/ChangeFilters.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/StringGrid.h"

#include <QLineEdit>

namespace fields {

CellChoice::CellChoice(StringGrid* grid, int column, const QString& name, std::span<const char* const> items)
    : QComboBox(grid->viewport()), grid_(grid), column_(column) {
    setObjectName(name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    liftLengthLimit(lineEdit());
    for (const char* item : items)
        addItem(QString::fromUtf8(item));
    setCurrentIndex(-1);
    completeListedText(this);
    // Connected after the completion of the listed items: the cell takes the completed text.
    const auto changed = [this] {
        if (onUserChange)
            onUserChange();
        writeCell();
    };
    connect(this, &QComboBox::textActivated, this, changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, changed);
    // Written while the focus moves: the click that leaves may move the grid's current cell.
    whenLeftAtOnce(this, [this] { leave(); });
    hide();
}

void CellChoice::openAt(int row) {
    row_ = row;
    const QString text = grid_->cell(row, column_);
    setCurrentIndex(findText(text, Qt::MatchFixedString));  // the arrows move on from the cell's item
    setEditText(text.trimmed().isEmpty() ? QString() : text);
    setGeometry(grid_->visualItemRect(grid_->item(row, column_)));
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void CellChoice::writeCell() {
    const QString text = currentText();
    if (row_ >= 0 && grid_->cell(row_, column_) != text) {
        grid_->setCell(row_, column_, text);
        if (onCellChanged)
            onCellChanged(row_);
    }
}

void CellChoice::dismiss() {
    row_ = -1;  // first: hiding moves the focus, which leaves the list
    hide();
    setCurrentIndex(-1);
    setEditText(QString());
}

void CellChoice::leave() {
    if (!isVisible() || row_ < 0)
        return;
    hide();
    writeCell();
    setCurrentIndex(-1);
    setEditText(QString());
    if (onLeft)
        onLeft();
}

}  // namespace fields
