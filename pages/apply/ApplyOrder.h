#pragma once
#include <span>

namespace applypage {

// The elements of an application in the order the page reads them from a document.
// Reading creates an absent element, so this is also the order in which a loaded
// document gains the elements it lacked. Repeated elements are named by their tag.
std::span<const char* const> loadOrder();

// The order in which the page writes them: the element order of every saved application.
std::span<const char* const> storeOrder();

}  // namespace applypage
