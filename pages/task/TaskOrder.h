#pragma once
#include <span>

namespace taskpage {

// The elements of a task contract in the one order in which the page reads them from a
// document and writes them into one. Reading creates an absent element, so a loaded
// contract gains the elements it lacked in this order; a saved contract holds exactly
// these, in this order. Repeated elements are named by their tag.
std::span<const char* const> elementOrder();

}  // namespace taskpage
