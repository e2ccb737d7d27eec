#pragma once
#include "pages/fields/FieldTable.h"

#include <span>

namespace taskpage {

// Every control of the task contract page, panel by panel in the order of the page.
std::span<const fields::FieldRow> taskFields();

}  // namespace taskpage
