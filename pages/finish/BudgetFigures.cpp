/*
 * Reads budget cells as empty, number or not a number; the totals and the search for an unreadable
 * cell both rest on that reading.
 */
#include "pages/finish/BudgetFigures.h"

#include "model/BudgetChecks.h"
#include "pages/fields/GridTable.h"

#include <algorithm>
#include <cmath>

namespace finishpage {

Amount readAmount(const QString& cell) {
    if (cell.trimmed().isEmpty())
        return {};
    const std::optional<double> value = model::readAmount(cell);
    return value ? Amount{Amount::Number, *value} : Amount{Amount::NotNumber, 0};
}

void totalBudget(fields::StringGrid& grid) {
    const int totals = fields::totalsRow(grid);
    for (int c = 0; c < grid.columnCount(); ++c) {
        double sum = 0;
        // Empty and unreadable cells carry the value 0, so they need no test here.
        for (int r = 0; r < totals; ++r)
            sum += readAmount(grid.cell(r, c)).value;
        grid.setCell(totals, c, model::amountText(sum));
    }
}

std::optional<Cell> firstUnreadableCell(const fields::StringGrid& grid) {
    for (int r = 0; r < fields::totalsRow(grid); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (readAmount(grid.cell(r, c)).state == Amount::NotNumber)
                return Cell{r, c};
    return std::nullopt;
}

// For a total of 100, a fee of 5 gives 100 and passes, while 5.01 gives 100.2 and fails. The
// tolerance grows with the total but never drops below 1e-9.
bool managementFeeWithinLimit(double fee, double cityTotal) {
    // Compared in whole twentieths, with room for the rounding of decimal fractions.
    return fee * 20 <= cityTotal + 1e-9 * std::max(1.0, std::abs(cityTotal));
}

}  // namespace finishpage
