#pragma once
#include <span>

namespace applypage {

// What a new application shows besides empty fields (the apply date, today, is set apart).
struct DefaultValue {
    const char* control;
    const char* value;
};
std::span<const DefaultValue> applyDefaults();

// Gridbudget: the city's funding row and the totals row start with the same five amounts.
inline constexpr int kBudgetTotalsRow = 0;
inline constexpr int kCityFundingRow = 2;
std::span<const char* const> cityFundingAmounts();

}  // namespace applypage
