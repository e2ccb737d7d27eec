#pragma once
#include "pages/fields/FieldTable.h"

#include <span>

namespace applypage {

// What a new application shows besides empty fields (the apply date, today, is set apart;
// the funding table's amounts are the shared ones of a new document).
std::span<const fields::ControlText> applyDefaults();

}  // namespace applypage
