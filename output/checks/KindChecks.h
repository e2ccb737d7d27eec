#pragma once
#include "model/DocumentState.h"
#include "output/checks/MemberGridCheck.h"
#include "output/checks/ValidityRules.h"

// The checks of each document kind, run before a save, an upload, a conversion and a Word
// export, and by the check command: first the validity rules, and only when they pass the
// grid checks. A kind is checked by adding its tables here; the pages run them.
namespace validity {

// One step of a kind's grid checks, which run in order until one finds a fault: the check a
// page makes when the user leaves a control (a budget grid, the equipment grid, the leader's
// identity number), named by that control, or a member grid's check. Every check a page makes
// when the clerk leaves a control that takes typing is one of them (or one of the rules), so a
// save never passes a value such a check refused. The fault brings its field or cell into view
// with the focus, wherever the page was.
struct GridCheck {
    const char* pageCheck = nullptr;
    const MemberGrid* members = nullptr;
};
constexpr GridCheck pageCheck(const char* control) { return {control, nullptr}; }
constexpr GridCheck memberCheck(const MemberGrid& grid) { return {nullptr, &grid}; }

struct KindChecks {
    DocKind kind;
    std::span<const Rule> rules;
    std::span<const GridCheck> gridChecks;
};

// What the application and the task contract share: a budget year of the budget table (the
// fourth is never tested), and the member grid's columns a member must fill.
constexpr Rule budgetYear(const char* control) {
    return maskedDate(control, kUntouchedYear, "预算表中年份必须填写", "预算表中年份格式填写错误！");
}
inline constexpr int kMemberColumns[] = {1, 2, 3, 4, 5, 6, 7};

// The checks of a kind; nullptr while the kind has none (its documents cannot pass a check).
const KindChecks* checksOf(DocKind kind);

// The kinds' tables (one unit each).
KindChecks applyChecks();
KindChecks taskChecks();
KindChecks midChecks();
KindChecks checkapplyChecks();
KindChecks finishChecks();

// The application's member-grid limits, tested also whenever that grid loses the focus.
const Rule& applyMemberLengths();
// The application's test of a resident's identity number for digits, tested also whenever the
// number is left.
const Rule& applyNumberDigits();

}  // namespace validity
