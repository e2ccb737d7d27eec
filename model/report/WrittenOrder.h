#pragma once
// The order in which a page's store first touches the children of an element. A store
// writes into an empty document and every element is created where it is first touched,
// so a page that stores by such a table writes its children in this order.
#include <span>

namespace report {

enum class Occurs {
    Once,      // always written, exactly once
    Optional,  // written at most once, only when the page has something to say
    Repeated,  // list items: none or more, side by side
};

struct WrittenElement {
    const char* name;
    Occurs occurs;
};

using WrittenOrder = std::span<const WrittenElement>;

}  // namespace report
