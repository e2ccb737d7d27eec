#pragma once
#include <QModelIndex>
#include <functional>

class QAbstractItemDelegate;
class QKeyEvent;
class QTableView;
class QWidget;

namespace fields {

// Tab and Shift+Tab in a grid of cells, whatever grid: they go from cell to cell over the
// grid's tab stops (the cells the user may edit) in reading order; on the last stop (the first)
// the focus goes on to the control after (before) the grid. Ctrl+Tab and Ctrl+Shift+Tab leave
// from any cell. Tab from a cell being edited ends the edit and opens the next cell's.
class CellTabs {
public:
    using Stop = std::function<bool(int row, int column)>;
    // Moves the focus past the grid, past the view's own Tab between cells.
    using Leave = std::function<void(bool forward)>;
    // The cell Tab moved onto, from an editor just closed or from the cell itself.
    using Reached = std::function<void(const QModelIndex& cell, bool fromEditor)>;

    CellTabs(QTableView& view, Stop isStop, Leave leave, Reached reached)
        : view_(view), isStop_(std::move(isStop)), leave_(std::move(leave)), reached_(std::move(reached)) {}

    // The first stop after (before) the cell in reading order; (row, -1) stands before a row.
    QModelIndex nextStop(int row, int column, bool forward) const;
    // Tab (forward) or Shift+Tab from the current cell, or from its editor just closed; with
    // leave (Ctrl) the focus goes on past the grid.
    void tab(bool forward, bool leave, bool fromEditor) const;
    // A key in a cell's editor: Tab or Shift+Tab (with Ctrl or not) ends the edit, the text
    // taken, and goes on as from the cell. False for every other key.
    bool tabInEditor(QAbstractItemDelegate& delegate, QWidget* editor, const QKeyEvent& key) const;
    // Tab or Shift+Tab (with Ctrl or not) pressed on the grid itself, or ending an edit made over
    // the current cell: true when handled.
    bool tabKey(const QKeyEvent& key, bool fromEditor) const;

private:
    QTableView& view_;
    Stop isStop_;
    Leave leave_;
    Reached reached_;
};

}  // namespace fields
