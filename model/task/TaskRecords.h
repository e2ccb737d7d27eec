/*
 * Gives the task contract its three record types, which Tasksheet holds as lists. MainTeamer has
 * its own table here, while the two budget records expand tables from the application's header, so
 * an edit there changes the contract as well.
 */
#pragma once
// Record types of the task contract. They mirror the application's but are types of their
// own: the task contract's mainTeamer holds told where the application's holds tage.
#include "model/Schema.h"
#include "model/apply/BudgetElements.h"

namespace task {

// Fourteen texts. The child names are the only difference that matters to a file: reading `tage`
// from a contract would miss the value in `told`.
#define TASK_MAINTEAMER_ELEMENTS(X)                             \
    X(TEXT, tname, Tname)                                       \
    X(TEXT, tidcard, Tidcard)                                   \
    X(TEXT, tsex, Tsex)                                         \
    X(TEXT, told, Told)                                         \
    X(TEXT, tards, Tards)                                       \
    X(TEXT, tdegree, Tdegree)                                   \
    X(TEXT, tfield, Tfield)                                     \
    X(TEXT, tunit, Tunit)                                       \
    X(TEXT, tabroadcoun, Tabroadcoun)                           \
    X(TEXT, tcomedate, Tcomedate)                               \
    X(TEXT, tphone, Tphone)                                     \
    X(TEXT, temail, Temail)                                     \
    X(TEXT, twork, Twork)                                       \
    X(TEXT, ttime, Ttime)

class MainTeamer : public model::Element {
public:
    MODEL_ELEMENTS(TASK_MAINTEAMER_ELEMENTS)
};
using MainTeamerList = model::RecordList<MainTeamer>;

// A separate class from the application's, even with a shared table, so the lists cannot be mixed
// up.
class Feebudget : public model::Element {
public:
    MODEL_ELEMENTS(BUDGET_FEEBUDGET_ELEMENTS)
};
using FeebudgetList = model::RecordList<Feebudget>;

class Budgetdetail : public model::Element {
public:
    MODEL_ELEMENTS(BUDGET_BUDGETDETAIL_ELEMENTS)
};
using BudgetdetailList = model::RecordList<Budgetdetail>;

}  // namespace task
