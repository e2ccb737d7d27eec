#pragma once
#include "model/BudgetChecks.h"
#include "output/checks/ValidityRules.h"

#include <initializer_list>

namespace fields {

class StringGrid;

// The name a grid of amounts goes by in messages, and the heading rows at its top, which its
// messages do not count: the funding's headings stand above the grid.
struct TableName {
    const char* title;
    int headingRows;
};
inline constexpr TableName kFunding{"经费来源表", 0};
inline constexpr TableName kExpenditure{"经费支出表", 1};

// A grid's cells as a table of the budget rules, and the changed cells written back.
model::CellTable cellsOf(const StringGrid& grid, const TableName& name);
void writeChangedCells(StringGrid& grid, const model::CellTable& cells);

// The totals rows, as every change of the grid writes them.
void totalFundingGrid(StringGrid& funding);
void totalExpenditureGrid(StringGrid& detail);

// The checks made on leaving a budget grid and again before a save: each writes the totals
// and leaves its verdict in the grid's tag (1 passed, 0 failed); its first fault, to be
// shown, points at the cell it names (for totals that do not add up, where the correction
// is typed).
std::optional<validity::Failure> checkFundingGrid(StringGrid& funding);
std::optional<validity::Failure> checkExpenditureGrid(StringGrid& detail, const StringGrid& funding, bool limitBasis);

// A grid and the title its cells go by in the budget rules' messages.
struct TitledGrid {
    const StringGrid* grid;
    const char* title;
};
// A fault of the budget rules as a check's failure: one that names a cell points at that
// cell of the grid whose title it gives.
std::optional<validity::Failure> failureOf(const std::optional<model::BudgetFault>& fault,
                                           std::initializer_list<TitledGrid> grids);

}  // namespace fields
