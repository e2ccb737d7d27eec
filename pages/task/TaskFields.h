#pragma once
#include "pages/fields/FieldTable.h"

#include <span>

namespace taskpage {

// Every control of the task contract page, panel by panel in the order of the page.
std::span<const fields::FieldRow> taskFields();

// The panels the page buttons show, from "首页" on (the second half of "第1页" has none).
std::span<const char* const> pageButtonPanels();

}  // namespace taskpage
