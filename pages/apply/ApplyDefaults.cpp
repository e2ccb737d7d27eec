#include "pages/apply/ApplyDefaults.h"

namespace applypage {

namespace {

// The period and the budget years are fixed by the programme, not by today's date.
constexpr DefaultValue kDefaults[] = {
    {"EDkind", "青年项目"},   {"EDkind2", "青年项目"}, {"LVersion1", "0"},   {"MEbegindate", "2015-04"},
    {"MEenddate", "2018-03"}, {"EDyear1", "2015"},     {"EDyear2", "2016"}, {"EDyear3", "2017"},
    {"EDyear4", "2018"},
};

constexpr const char* kCityFunding[] = {"6", "5", "0", "1", "0"};

}  // namespace

std::span<const DefaultValue> applyDefaults() { return kDefaults; }

std::span<const char* const> cityFundingAmounts() { return kCityFunding; }

}  // namespace applypage
