#include "pages/finish/BudgetFigures.h"

#include "pages/fields/GridTable.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace finishpage {

Amount readAmount(const QString& cell) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return {};
    if (!decimal.match(text).hasMatch())
        return {Amount::NotNumber, 0};
    return {Amount::Number, text.toDouble()};
}

QString formatAmount(double amount) {
    return amount == 0 ? QStringLiteral("0") : QString::number(amount, 'g', 15);
}

void totalBudget(fields::StringGrid& grid) {
    const int totals = fields::totalsRow(grid);
    for (int c = 0; c < grid.columnCount(); ++c) {
        double sum = 0;
        for (int r = 0; r < totals; ++r)
            sum += readAmount(grid.cell(r, c)).value;
        grid.setCell(totals, c, formatAmount(sum));
    }
}

std::optional<Cell> firstUnreadableCell(const fields::StringGrid& grid) {
    for (int r = 0; r < fields::totalsRow(grid); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (readAmount(grid.cell(r, c)).state == Amount::NotNumber)
                return Cell{r, c};
    return std::nullopt;
}

bool managementFeeWithinLimit(double fee, double cityTotal) {
    // Compared in whole twentieths, with room for the rounding of decimal fractions.
    return fee * 20 <= cityTotal + 1e-9 * std::max(1.0, std::abs(cityTotal));
}

}  // namespace finishpage
