#include "pages/apply/ApplyDefaults.h"

namespace applypage {

namespace {

// The period and the budget years are fixed by the programme, not by today's date.
constexpr fields::ControlText kDefaults[] = {
    {"EDkind", "青年项目"},   {"EDkind2", "青年项目"}, {"LVersion1", "0"},   {"MEbegindate", "2015-04"},
    {"MEenddate", "2018-03"}, {"EDyear1", "2015"},     {"EDyear2", "2016"}, {"EDyear3", "2017"},
    {"EDyear4", "2018"},
};

}  // namespace

std::span<const fields::ControlText> applyDefaults() { return kDefaults; }

}  // namespace applypage
