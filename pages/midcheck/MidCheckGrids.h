#pragma once
#include "pages/records/RecordGrid.h"

#include <span>

namespace midcheckpage {

// The five record grids of the page: patents, papers, meeting papers, books, other funding.
std::span<const records::RecordGridSpec> midCheckGrids();
// The grid of a control name, or nullptr.
const records::RecordGridSpec* gridSpec(const char* control);
// The grid holding the items of this record element, or nullptr.
const records::RecordGridSpec* gridOfTag(const char* tag);

}  // namespace midcheckpage
