#pragma once
#include "pages/fields/FieldTable.h"
#include "pages/fields/GridTable.h"

#include <span>

namespace checkapplypage {

// Every control of the acceptance and closure application page, panel by panel in the
// order of the page.
std::span<const fields::FieldRow> checkApplyFields();

// The document list: one document handed in a row, from row 1; column 0 numbers the rows
// that name a document, column 1 is the name (a row is stored when it has one), column 2
// the document's pages.
std::span<const fields::GridSpec> checkApplyGrids();
inline constexpr int kNumberColumn = 0;
inline constexpr int kNameColumn = 1;
inline constexpr int kPagesColumn = 2;

}  // namespace checkapplypage
