#pragma once
#include <span>

namespace finishpage {

// The root's elements in the order the page reads them from a document and writes them
// into a new one: the element order of every saved report. A record list, a row group,
// `budget`, `researchpeople`, `expert`, `ExpertCensor`, `SimpleTable` and `jgstr` each
// stand for all they hold; `filelist` stands for `filelistother` too.
std::span<const char* const> finishOrder();

}  // namespace finishpage
