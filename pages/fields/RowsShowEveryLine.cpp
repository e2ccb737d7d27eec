/*
 * Keeps each row as high as its content by refitting the changed or inserted rows, and the whole
 * grid when a column's width changes.
 */
#include "pages/fields/RowsShowEveryLine.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace fields {

namespace {

// Both ends are inclusive; an empty grid passes 0 and -1, and the loop does nothing.
void fitRows(QTableView& grid, int first, int last) {
    const int lowest = grid.verticalHeader()->defaultSectionSize();
    bool changed = false;
    for (int row = first; row <= last; ++row) {
        // The hint is public only in the base class, hence the cast. With a usual height of 24, a
        // hint of 54 gives 54 and one of 18 gives 24.
        const int height = std::max(lowest, static_cast<const QAbstractItemView&>(grid).sizeHintForRow(row));
        if (grid.rowHeight(row) != height) {
            grid.setRowHeight(row, height);
            changed = true;
        }
    }
    if (changed)
        grid.updateGeometry();  // the grid shows all its rows: the page makes room
}

}  // namespace

void showEveryLine(QTableView& grid) {
    grid.setWordWrap(true);
    // The grid must already have its model, since the connections are made to it.
    QAbstractItemModel* model = grid.model();
    const auto fitAll = [&grid] { fitRows(grid, 0, grid.model()->rowCount() - 1); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, &grid,
                     [&grid](const QModelIndex& from, const QModelIndex& to) { fitRows(grid, from.row(), to.row()); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &grid,
                     [&grid](const QModelIndex&, int first, int last) { fitRows(grid, first, last); });
    // A column's new width wraps its lines anew.
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionResized, &grid, fitAll);
    fitAll();
}

}  // namespace fields
