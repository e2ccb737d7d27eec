#pragma once
#include "pages/fields/StringGrid.h"

#include <QString>
#include <optional>

// Amounts of the completion report's budget grids: read as the user typed them, totalled
// into each grid's last row, and checked before the report is saved.
namespace finishpage {

struct Amount {
    enum State { Empty, Number, NotNumber };
    State state = Empty;
    double value = 0;  // 0 unless a number
};
// "" and blanks are empty; an amount as the budget tables read it ("12.5", "-3", "1,5") is a number.
Amount readAmount(const QString& cell);

// Writes into the totals row, column by column, the sum of the data rows' numbers as the
// budget tables write amounts: empty cells and cells that hold no number are left out, so
// the total shows what can be read.
void totalBudget(fields::StringGrid& grid);

// The first data cell (the totals row left out) that holds text that is no number, row by
// row; none when every cell is empty or a number.
struct Cell {
    int row;
    int column;
};
std::optional<Cell> firstUnreadableCell(const fields::StringGrid& grid);

// The city's management fee may be at most 5 per cent of the city's approved allocation
// (5 per cent exactly passes); an empty fee or total counts as 0.
bool managementFeeWithinLimit(double fee, double cityTotal);

}  // namespace finishpage
