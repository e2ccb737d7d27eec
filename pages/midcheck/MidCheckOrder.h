#pragma once
#include <span>

namespace midcheckpage {

// The elements of an annual report in the order the page reads them from a document
// (reading creates an absent element). Record elements are named by their tag.
std::span<const char* const> loadOrder();

// The order in which the page writes them: the element order of every saved report
// (`do` and `fruit` only when a choice is made, the meeting papers after the counts).
std::span<const char* const> storeOrder();

}  // namespace midcheckpage
