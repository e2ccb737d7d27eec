// The annual execution report's checks: its rules in the order they run, each focusing the
// field it names, then its grid check: the papers' citations by others must be countable.
#include "output/checks/KindChecks.h"

namespace validity {

namespace {

// The added researchers' rows, each stored only under its name (the first control), opened by
// the people change.
constexpr RowControl kMemberRow[] = {{"EDMidAddname"}, {"CBoxMidAddSex"},    {"EDMidAddage"},   {"EDMidAddunit"},
                                     {"EDMidAddID"},   {"CBoxMidAddDegree"}, {"CBoxMidAddArds"}};
constexpr NamedRows kMembers{"增加的主要研究人员", "姓名", kMemberRow, 6, "CBMidPeopleVary"};

constexpr Rule kRules[] = {
    required("CBoxMidYear1", "年份"),
    required("CBoxMidYear2", "年份"),
    required("EDMidID", "合同编号"),
    required("EDMidName", "项目名称"),
    required("CBoxMidKind", "计划类别"),
    maskedDate("MEMidBegindate", kUntouchedMonth, "起始日期必须填写！", "起始日期格式填写错误！"),
    maskedDate("MEMidEnddate", kUntouchedMonth, "终止日期必须填写", "终止日期格式填写错误！"),
    required("EDMidApplyer", "项目负责人"),
    required("EDMidUnit", "主承担单位"),
    namedRows(kMembers),
    required("MMMidEffect", "项目本年度取得的显著成效"),
};

constexpr GridCheck kGridChecks[] = {pageCheck("GridMidPaper")};

}  // namespace

KindChecks midChecks() { return {DocKind::MidCheck, kRules, kGridChecks}; }

}  // namespace validity
