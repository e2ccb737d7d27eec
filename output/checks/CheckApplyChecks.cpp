// The acceptance and closure application's checks: required fields and a period that may be
// left out but names months that exist, each focusing its control; the application has no
// grid checks.
#include "output/checks/KindChecks.h"

namespace validity {

namespace {

constexpr Rule kRules[] = {
    required("EDfinatitle", "项目名称"),
    required("EDfinaunitID", "项目编号"),
    required("EDfinaunit", "承担单位"),
    required("EDfinaapplyer", "负责人姓名"),
    required("EDfinacounit", "协作单位"),
    required("EDfinatelephone", "联系电话"),
    required("CBfinacheckform", "验收形式"),
    optionalDate("MEfinabegindate", kUntouchedFreeMonth, "起始时间格式填写错误！"),
    optionalDate("MEfinaenddate", kUntouchedFreeMonth, "终止时间格式填写错误！"),
};

}  // namespace

KindChecks checkapplyChecks() { return {DocKind::CheckApply, kRules, {}}; }

}  // namespace validity
