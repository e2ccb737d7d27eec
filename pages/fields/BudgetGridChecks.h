#pragma once
#include "model/BudgetChecks.h"

namespace fields {

class StringGrid;

// The names the budget grids go by in messages.
inline constexpr const char* kFundingTitle = "经费来源表";
inline constexpr const char* kExpenditureTitle = "经费支出表";

// A grid's cells as a table of the budget rules, and the changed cells written back.
model::CellTable cellsOf(const StringGrid& grid, const char* title);
void writeChangedCells(StringGrid& grid, const model::CellTable& cells);

// The totals rows, as every change of the grid writes them.
void totalFundingGrid(StringGrid& funding);
void totalExpenditureGrid(StringGrid& detail);

// The checks made on leaving a budget grid and again before a save: each writes the totals,
// shows the first fault it finds and leaves its verdict in the grid's tag (1 passed, 0 failed).
bool checkFundingGrid(StringGrid& funding);
bool checkExpenditureGrid(StringGrid& detail, const StringGrid& funding, bool limitBasis);

// Shows a fault of the budget rules, when there is one; true when there was none.
bool reportBudgetFault(const std::optional<model::BudgetFault>& fault);

}  // namespace fields
