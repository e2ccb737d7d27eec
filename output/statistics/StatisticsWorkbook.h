#pragma once
// The spreadsheet of the statistics window: a workbook of two forms, sheet 1 the project
// list and sheet 2 the statistics table, the one shown filled from the window's grid; the
// other form stays hidden, so that a print holds no empty form.
#include "model/BudgetChecks.h"
#include "platform/Sheet.h"

namespace statistics {

enum class TableKind { ProjectList, Statistics };

// grid holds the window's texts as [row][column], row 0 its header row. The institution's
// name and the date go where the form has them (B4 and F4 of the list, C3 and N3 of the
// statistics); the list's projects from row 6 with the totals right below them, the
// statistics' counts in B6:Q9.
sheet::Workbook statisticsWorkbook(TableKind kind, const model::CellTable& grid, const QString& institution,
                                   const QString& date);

}  // namespace statistics
