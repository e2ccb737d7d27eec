/*
 * Runs the model's budget rules on the grids of the pages. A grid's texts are copied into a table,
 * the model totals or checks that table, and the cells that differ go back into the grid. A fault
 * found on the way becomes a failure that points at the grid and cell concerned.
 */
#include "pages/fields/BudgetGridChecks.h"

#include "pages/fields/StringGrid.h"

namespace fields {

// Heading rows are copied too, so a row or column of the table is the same row or column of the
// grid.
model::CellTable cellsOf(const StringGrid& grid, const TableName& name) {
    model::CellTable table{QString::fromUtf8(name.title), {}, name.headingRows};
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c)
            row << grid.cell(r, c);
        table.rows << row;
    }
    return table;
}

// Cells with an unchanged text are not set again. The grid's own size bounds the loops, so the
// grid never grows here.
void writeChangedCells(StringGrid& grid, const model::CellTable& cells) {
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c)
            if (grid.cell(r, c) != cells.cell(r, c))
                grid.setCell(r, c, cells.cell(r, c));
}

void totalFundingGrid(StringGrid& funding) {
    model::CellTable cells = cellsOf(funding, kFunding);
    model::totalFunding(cells);
    writeChangedCells(funding, cells);
}

void totalExpenditureGrid(StringGrid& detail) {
    model::CellTable cells = cellsOf(detail, kExpenditure);
    model::totalExpenditure(cells);
    writeChangedCells(detail, cells);
}

// The fault's table is matched by title, the same one cellsOf gave it: a funding fault met while
// checking expenditure passes over the detail grid and names the funding grid. With a negative row
// or an unlisted title, the failure keeps its text but names no control.
std::optional<validity::Failure> failureOf(const std::optional<model::BudgetFault>& fault,
                                           std::initializer_list<TitledGrid> grids) {
    if (!fault)
        return std::nullopt;
    for (const TitledGrid& g : grids)
        if (fault->row >= 0 && fault->table == QString::fromUtf8(g.title))
            return validity::Failure{fault->text, fault->caption, g.grid->objectName(), fault->row, fault->column};
    return validity::Failure{fault->text, fault->caption, QString(), -1, -1};
}

std::optional<validity::Failure> checkFundingGrid(StringGrid& funding) {
    funding.setTag(1);
    model::CellTable cells = cellsOf(funding, kFunding);
    const std::optional<model::BudgetFault> fault = model::checkFunding(cells);
    // Written back before the fault is looked at, so the grid shows the checked table even on
    // failure; the tag stays 1 only without a fault.
    writeChangedCells(funding, cells);
    if (fault)
        funding.setTag(0);
    return failureOf(fault, {{&funding, kFunding.title}});
}

std::optional<validity::Failure> checkExpenditureGrid(StringGrid& detail, const StringGrid& funding, bool limitBasis) {
    detail.setTag(1);
    model::CellTable cells = cellsOf(detail, kExpenditure);
    // Funding goes in as a temporary copy, so only the detail grid is written back.
    const std::optional<model::BudgetFault> fault = model::checkExpenditure(cells, cellsOf(funding, kFunding), limitBasis);
    writeChangedCells(detail, cells);
    if (fault)
        detail.setTag(0);
    return failureOf(fault, {{&detail, kExpenditure.title}, {&funding, kFunding.title}});
}

}  // namespace fields
