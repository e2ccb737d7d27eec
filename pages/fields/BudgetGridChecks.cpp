#include "pages/fields/BudgetGridChecks.h"

#include "pages/fields/StringGrid.h"
#include "platform/Dialogs.h"

namespace fields {

model::CellTable cellsOf(const StringGrid& grid, const char* title) {
    model::CellTable table{QString::fromUtf8(title), {}};
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row << grid.cell(r, c);
        table.rows << row;
    }
    return table;
}

void writeChangedCells(StringGrid& grid, const model::CellTable& cells) {
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (grid.cell(r, c) != cells.cell(r, c))
                grid.setCell(r, c, cells.cell(r, c));
}

void totalFundingGrid(StringGrid& funding) {
    model::CellTable cells = cellsOf(funding, kFundingTitle);
    model::totalFunding(cells);
    writeChangedCells(funding, cells);
}

void totalExpenditureGrid(StringGrid& detail) {
    model::CellTable cells = cellsOf(detail, kExpenditureTitle);
    model::totalExpenditure(cells);
    writeChangedCells(detail, cells);
}

bool reportBudgetFault(const std::optional<model::BudgetFault>& fault) {
    if (!fault)
        return true;
    Dialogs::inform(fault->text, fault->caption);
    return false;
}

bool checkFundingGrid(StringGrid& funding) {
    funding.setTag(1);
    model::CellTable cells = cellsOf(funding, kFundingTitle);
    const std::optional<model::BudgetFault> fault = model::checkFunding(cells);
    writeChangedCells(funding, cells);
    if (!reportBudgetFault(fault))
        funding.setTag(0);
    return funding.tag() != 0;
}

bool checkExpenditureGrid(StringGrid& detail, const StringGrid& funding, bool limitBasis) {
    detail.setTag(1);
    model::CellTable cells = cellsOf(detail, kExpenditureTitle);
    const std::optional<model::BudgetFault> fault = model::checkExpenditure(cells, cellsOf(funding, kFundingTitle), limitBasis);
    writeChangedCells(detail, cells);
    if (!reportBudgetFault(fault))
        detail.setTag(0);
    return detail.tag() != 0;
}

}  // namespace fields
