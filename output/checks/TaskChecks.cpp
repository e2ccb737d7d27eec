// The task contract's checks: its rules in the order they run and its grid checks. Each
// rule focuses the field it names.
#include "output/checks/KindChecks.h"

namespace validity {

namespace {

constexpr Rule kRules[] = {
    required("EDtitle0", "项目名称"),
    required("EDEnglishtitle0", "英文名称"),
    required("EDchargeaddress", "主管部门地址"),
    maskedDate("MEbegindate0", kUntouchedMonth, "起始年月必须填写！", "起始年月格式填写错误！"),
    maskedDate("MEenddate0", kUntouchedMonth, "终止年月必须填写！", "终止年月格式填写错误！"),
    maskedDate("MEbegindate00", kUntouchedMonth, "起始年月必须填写！", "起始年月格式填写错误！"),
    maskedDate("MEenddate00", kUntouchedMonth, "终止年月必须填写！", "终止年月格式填写错误！"),
    required("EDimburseunit0", "资助单位"),
    required("EDunit0", "承担单位"),
    required("EDapplyer0", "项目负责人"),
    required("EDaddress0", "单位地址"),
    required("EDpostcode0", "邮政编码"),
    required("EDchargedept0", "主管部门"),
    budgetYear("EDyear10"),
    budgetYear("EDyear20"),
    budgetYear("EDyear30"),
};

// The members' columns as the application's, filled by the conversion.
constexpr MemberGrid kMembers{"GridPerson0", 4, 5, kMemberColumns};

constexpr GridCheck kGridChecks[] = {pageCheck("Gridbudget0"), pageCheck("Gridbudgetdetail0"), memberCheck(kMembers)};

}  // namespace

KindChecks taskChecks() { return {DocKind::Task, kRules, kGridChecks}; }

}  // namespace validity
