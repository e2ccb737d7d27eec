#pragma once
#include "pages/fields/GridTable.h"
#include "pages/records/RecordGrid.h"

#include <span>

namespace finishpage {

// The seven record grids: patents, papers, meeting papers, books, unpublished works,
// equipment and later funding.
std::span<const records::RecordGridSpec> recordGrids();
// The record grid of a control name, or of a record element; nullptr when none.
const records::RecordGridSpec* recordGridNamed(const char* control);
const records::RecordGridSpec* recordGridOfTag(const char* tag);

// The grids edited in place: the two budget grids (no headings; every row is an item of
// `budget`, the last row the totals) and the member grid (the leader's team, row 0 the
// headings; its rows hold `researchpeople` from the second item on).
std::span<const fields::GridSpec> editedGrids();

inline constexpr const char* kSourcesGrid = "Gridfinbudget";
inline constexpr const char* kSpendingGrid = "Gridfinbudgetdetail";
inline constexpr const char* kMemberGrid = "Gridfinmember";

// Titles of the budget grids' rows and columns, as the page labels them.
std::span<const char* const> budgetRowTitles(const char* grid);
std::span<const char* const> budgetColumnTitles(const char* grid);

// Rows and columns of the spending grid that the management-fee check reads.
inline constexpr int kFeeRow = 10;          // "管理费"
inline constexpr int kCityPlanColumn = 2;   // the city's approved share
inline constexpr int kCitySpentColumn = 4;  // the city's share actually spent

// The member grid's title column, chosen from a list over the cell.
inline constexpr int kMemberTitleColumn = 2;

// Makes a grid of the page by its control name.
QWidget* makeFinishGrid(const char* control);

}  // namespace finishpage
