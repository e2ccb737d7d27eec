#include "pages/fields/CellChoice.h"

#include "pages/fields/ChangeFilters.h"
#include "pages/fields/EditAtEnd.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/SelectionLook.h"
#include "pages/fields/StringGrid.h"
#include "pages/fields/TypedText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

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
    completeListedText(this, ListedDeletion::KeepsBeginning, [this] { tellRefused(); });
    installEventFilter(this);  // after the completion's own watch, so Escape comes here first
    view()->installEventFilter(this);  // after the popup's own watch, so typing comes here first
    // Connected after the completion of the listed items: the cell takes the completed text.
    const auto changed = [this] {
        if (onUserChange)
            visit_.own(onUserChange);
        writeCell();
    };
    connect(this, &QComboBox::textActivated, this, changed);
    connect(lineEdit(), &QLineEdit::textEdited, this, changed);
    // Written while the focus moves: the click that leaves may move the grid's current cell.
    whenLeftAtOnce(this, [this] { leave(); });
    // A choice the grid's Ctrl+Z took back (or Ctrl+Y made again) is followed as a choice made here.
    connect(grid_, &StringGrid::cellEditFinished, this, [this](int row, int column) {
        if (column != column_)
            return;
        if (onCellChanged)
            onCellChanged(row);
        if (onLeft)
            onLeft();
    });
    hide();
}

void CellChoice::openAt(int row) {
    row_ = row;
    const QString text = grid_->cell(row, column_);
    opened_ = text;
    visit_.begin(grid_->modifiedMark());
    setCurrentIndex(findText(text, Qt::MatchFixedString));  // the arrows move on from the cell's item
    setEditText(text.trimmed().isEmpty() ? QString() : text);
    lineEdit()->selectAll();  // a key typed replaces the choice, as in a typed cell
    setGeometry(grid_->visualItemRect(grid_->item(row, column_)));
    show();
    raise();
    setFocus(Qt::OtherFocusReason);  // the clerk's move into the cell, by a key or a click
}

bool CellChoice::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && row_ >= 0) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (view()->isVisible())
                break;  // the open list takes Enter for its highlighted item
            const int row = row_;
            grid_->setFocus(Qt::OtherFocusReason);  // the clerk's; leaving writes the cell and puts the list away
            grid_->setCurrentCell(row, column_);
            grid_->moveOnFromEdit(*key);
            return true;
        }
        default: break;
        }
    }
    return QComboBox::event(event);
}

void CellChoice::tellRefused() {
    QApplication::beep();
    if (view()->isVisible())
        return;
    const QLineEdit* line = lineEdit();
    beforeItems_ = Selection{line->selectionStart(), line->selectionLength(), line->cursorPosition()};
    showPopup();  // the items it takes, the one it shows highlighted
}

void CellChoice::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    const std::optional<Selection> kept = std::exchange(beforeItems_, std::nullopt);
    if (!kept || event->reason() != Qt::PopupFocusReason || !isVisible())
        return;
    if (kept->start < 0) {
        lineEdit()->setCursorPosition(kept->cursor);
        return;
    }
    const int anchor = kept->cursor == kept->start ? kept->start + kept->length : kept->start;
    lineEdit()->setSelection(anchor, kept->cursor - anchor);
}

bool CellChoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && view()->isVisible()) {
        const bool typing =
            (event->type() == QEvent::KeyPress && !typedCharacter(*static_cast<QKeyEvent*>(event)).isEmpty()) ||
            (event->type() == QEvent::InputMethod && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty());
        if (typing) {
            hidePopup();
            QCoreApplication::sendEvent(this, event);
            return true;
        }
    }
    if (watched == this && event->type() == QEvent::KeyPress && row_ >= 0 && !view()->isVisible()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) {
            giveBack();
            return true;
        }
        if (isEditKey(key)) {
            editAtEnd(this);  // a list open on entry is opened to edit as F2 on the cell opens it
            return true;
        }
        // With nothing typed here to take back, Ctrl+Z takes back the grid's last change, as from
        // any cell: the list goes with nothing chosen. What was typed here (the list writes its
        // cell on every change) is taken back first.
        const bool typed = grid_->cell(row_, column_) != opened_;
        if (grid_->steps().stepFromEdit(key, *lineEdit(), typed, [this] { giveBack(); }))
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CellChoice::giveBack() {
    setEditText(opened_);
    const int row = row_;
    grid_->setFocus(Qt::OtherFocusReason);  // the clerk's; leaving writes the cell and puts the list away
    makeCurrentAlone(*grid_, grid_->model()->index(row, column_));  // a Ctrl+Z's Ctrl may be held
    visit_.givenBack();
}

void CellChoice::finish() {
    if (row_ < 0 || !isVisible())
        return;
    const int row = row_;
    grid_->setFocus(Qt::OtherFocusReason);  // leaving writes the cell and puts the list away
    makeCurrentAlone(*grid_, grid_->model()->index(row, column_));
}

void CellChoice::writeCell() {
    const QString text = currentText();
    if (row_ >= 0 && grid_->cell(row_, column_) != text) {
        grid_->setCell(row_, column_, text);
        if (onCellChanged)
            visit_.own([this] { onCellChanged(row_); });
    }
}

void CellChoice::dismiss() {
    row_ = -1;  // first: hiding moves the focus, which leaves the list
    // The focus leaving the hidden list would take its text for the user's choice.
    const QSignalBlocker quiet(this);
    hide();
    setCurrentIndex(-1);
    setEditText(QString());
}

void CellChoice::leave() {
    if (!isVisible() || row_ < 0)
        return;
    hide();
    // A beginning that a deletion left is no choice: the cell keeps what it held.
    const bool chosen = currentText().isEmpty() || isListed(this, currentText());
    if (!chosen)
        setEditText(opened_);
    writeCell();
    if (!chosen)
        visit_.givenBack();
    grid_->steps().noteChange(row_, column_, opened_);  // a step for the grid's Ctrl+Z
    setCurrentIndex(-1);
    setEditText(QString());
    if (onLeft)
        onLeft();
}

}  // namespace fields
