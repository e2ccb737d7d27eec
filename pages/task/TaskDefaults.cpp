#include "pages/task/TaskDefaults.h"

namespace taskpage {

namespace {

// A new contract starts at version "0" too: it never carries the version of the contract
// shown before it.
constexpr fields::ControlText kDefaults[] = {
    {"EDimburseunit0", "Velmora市科学技术委员会"},
    {"EDimburseaddress", "Velmora市河西区友谊路18号"},
    {"EDyear10", "2015"},
    {"EDyear20", "2016"},
    {"EDyear30", "2017"},
    {"EDyear40", "2018"},
    {"MmEspecialInfo0", "特别说明："},
    {"LVersion2", "0"},
};

}  // namespace

std::span<const fields::ControlText> taskDefaults() { return kDefaults; }

}  // namespace taskpage
