/*
 * Tab keys from the grid and from a cell's editor both reach tabKey, which reads direction and
 * Ctrl and passes them to tab. That makes the next cell isStop_ accepts current before reached_ is
 * told, or calls leave_ when there is none.
 */
#include "pages/fields/CellTabs.h"

#include <QAbstractItemDelegate>
#include <QKeyEvent>
#include <QTableView>

namespace fields {

namespace {

bool isTab(const QKeyEvent& key) { return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab; }

}  // namespace

QModelIndex CellTabs::nextStop(int row, int column, bool forward) const {
    const QAbstractItemModel* model = view_.model();
    const int columns = model->columnCount(view_.rootIndex());
    const int cells = model->rowCount(view_.rootIndex()) * columns;
    // Cells are numbered in reading order: with 4 columns, row 1, column 3 is 7, so forward starts
    // at 8, which is row 2, column 0.
    for (int at = row * columns + column + (forward ? 1 : -1); at >= 0 && at < cells; at += forward ? 1 : -1)
        if (isStop_(at / columns, at % columns))
            return model->index(at / columns, at % columns, view_.rootIndex());
    return {};
}

void CellTabs::tab(bool forward, bool leave, bool fromEditor) const {
    QModelIndex next;
    if (!leave && view_.tabKeyNavigation()) {
        // Without a current cell, from before the first cell (after the last).
        const QModelIndex current = view_.currentIndex();
        const int rows = view_.model()->rowCount(view_.rootIndex());
        // Forward, row 0 and column -1 give -1, so the search starts at cell 0; backward, the row
        // past the end gives the cell count, so it starts at the last cell.
        next = current.isValid() ? nextStop(current.row(), current.column(), forward)
                                 : nextStop(forward ? 0 : rows, forward ? -1 : 0, forward);
    }
    if (!next.isValid()) {
        leave_(forward);
        return;
    }
    view_.setCurrentIndex(next);
    reached_(next, fromEditor);
}

bool CellTabs::tabInEditor(QAbstractItemDelegate& delegate, QWidget* editor, const QKeyEvent& key) const {
    if (!isTab(key))
        return false;
    // The view's own step would wrap round to the headings.
    emit delegate.commitData(editor);
    emit delegate.closeEditor(editor, QAbstractItemDelegate::NoHint);
    return tabKey(key, true);
}

bool CellTabs::tabKey(const QKeyEvent& key, bool fromEditor) const {
    if (!isTab(key))
        return false;
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    tab(forward, key.modifiers() & Qt::ControlModifier, fromEditor);
    return true;
}

}  // namespace fields
