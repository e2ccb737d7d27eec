#pragma once

class QTableView;

namespace fields {

// The rows of a grid whose cells hold texts of several lines grow and shrink with them, so that
// every line a cell holds is on the screen, its long lines wrapped at the column's width: what
// the file holds is what the clerk sees. A row is never lower than the grid's usual row.
void showEveryLine(QTableView& grid);

}  // namespace fields
