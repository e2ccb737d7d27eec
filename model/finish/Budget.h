#pragma once
// The final accounts of the completion report: `feebudget` (sources of funds) and
// `budgetdetail` (items of expenditure) under the single child `budget`. These are
// other records than the application's and the task contract's of the same names.
#include "model/Schema.h"

#include <QStringList>

namespace finish {

// One source of funds; item 7 holds the totals.
class Feebudget : public model::Element {
public:
#define FINISH_FEEBUDGET_ELEMENTS(X) \
    X(TEXT, plan, Plan)               \
    X(TEXT, adjust, Adjust)           \
    X(TEXT, fact, Fact)
    MODEL_ELEMENTS(FINISH_FEEBUDGET_ELEMENTS)
};

// One item of expenditure; item 10 is the management fee, item 13 the totals.
class Budgetdetail : public model::Element {
public:
#define FINISH_BUDGETDETAIL_ELEMENTS(X) \
    X(TEXT, plan, Plan)                  \
    X(TEXT, fact, Fact)                  \
    X(TEXT, plancity, Plancity)          \
    X(TEXT, adjustcity, Adjustcity)      \
    X(TEXT, factcity, Factcity)
    MODEL_ELEMENTS(FINISH_BUDGETDETAIL_ELEMENTS)
};

class Budget : public model::Element {
public:
#define FINISH_BUDGET_ELEMENTS(X)       \
    X(LIST, feebudget, Feebudget)       \
    X(LIST, budgetdetail, Budgetdetail) \
    X(TEXT, minustotal, Minustotal)     \
    X(TEXT, minuscity, Minuscity)       \
    X(TEXT, explain, Explain)
    MODEL_ELEMENTS(FINISH_BUDGET_ELEMENTS)

    // The items carry no label: an item's position is its meaning.
    static constexpr int feebudgetCount = 8;
    static constexpr int budgetdetailCount = 14;

    // The children of item `position` in element order (plan, adjust, fact / plan, fact,
    // plancity, adjustcity, factcity). A position a short file does not reach reads as
    // empty texts instead of failing.
    QStringList feebudgetAt(int position) const;
    QStringList budgetdetailAt(int position) const;
};

}  // namespace finish
