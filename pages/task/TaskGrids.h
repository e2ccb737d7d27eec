#pragma once
#include "pages/fields/GridTable.h"

#include <span>

namespace taskpage {

// The four grids of the task contract page.
std::span<const fields::GridSpec> taskGrids();

}  // namespace taskpage
