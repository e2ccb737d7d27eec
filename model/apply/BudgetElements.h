#pragma once
// Elements of the two budget records, the same in the application and the task contract
// (each unit still declares its own types with them).

#define BUDGET_FEEBUDGET_ELEMENTS(X)                            \
    X(TEXT, budgetsum, Budgetsum)                               \
    X(TEXT, aunit, Aunit)                                       \
    X(TEXT, bunit, Bunit)                                       \
    X(TEXT, cunit, Cunit)                                       \
    X(TEXT, dunit, Dunit)

#define BUDGET_BUDGETDETAIL_ELEMENTS(X)                         \
    X(TEXT, budgetmoney, Budgetmoney)                           \
    X(TEXT, finance, Finance)                                   \
    X(TEXT, computeby, Computeby)
