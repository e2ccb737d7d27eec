#pragma once
#include "pages/fields/FieldTable.h"

#include <span>

namespace taskpage {

// What a new task contract shows besides empty fields (the funding table's amounts are the
// shared ones of a new document).
std::span<const fields::ControlText> taskDefaults();

}  // namespace taskpage
