#pragma once
#include "pages/fields/GridTable.h"

#include <span>

namespace applypage {

// The ten grids of the application page.
std::span<const fields::GridSpec> applyGrids();
const fields::GridSpec& gridSpec(const char* control);
// The grid holding items of this repeated element, or nullptr.
const fields::GridSpec* gridOfTag(const char* tag);

// The first field of the equipment item that the totals row stores.
inline constexpr const char* kEquipTotals = "合计";

}  // namespace applypage
