// The completion report's checks: its rules in the order they run and its grid checks. Each
// rule focuses the field it names.
#include "output/checks/KindChecks.h"

namespace validity {

namespace {

constexpr Rule month(const char* control, const char* missing, const char* badFormat) {
    return maskedDate(control, kUntouchedMonth, missing, badFormat);
}

// A row's month, tested only while the row has a name, which starts its messages.
constexpr Rule rowMonth(const char* name, const char* control, const char* missing, const char* badFormat) {
    return month(control, missing, badFormat).forRowNamedBy(name);
}
constexpr Rule graduation(const char* name, const char* control) {
    return rowMonth(name, control, "毕业时间必须填写", "毕业时间格式填写错误");
}
constexpr Rule appraisal(const char* name, const char* control) {
    return rowMonth(name, control, "鉴定日期必须填写", "鉴定日期格式填写错误");
}
constexpr Rule award(const char* name, const char* control) {
    return rowMonth(name, control, "授奖日期必须填写", "授奖日期格式填写错误");
}

// The fixed row groups, each row stored only under its name (the first control).
constexpr RowControl kPersonRow[] = {{"EDfinpersonname"},
                                     {"EDfinpersonold"},
                                     {"MEfinpersontime", kUntouchedMonth},
                                     {"EDfinpersonschool"},
                                     {"CBoxfinpersondegree"}};
constexpr RowControl kFruitRow[] = {{"EDfinfruitname"}, {"EDfinfruitcheckunit"}, {"MEfinfruitdate", kUntouchedMonth}};
constexpr RowControl kAwardRow[] = {
    {"EDfinawardfruit"}, {"CBoxfinawardname"}, {"CBoxfinawardgrade"}, {"MEfinawarddate", kUntouchedMonth}};
constexpr RowControl kExpertRow[] = {{"EDfinexpert"},     {"EDfinexpertold"},  {"CBoxfinexpertards"},
                                     {"EDfinexpertduty"}, {"EDfinexpertunit"}, {"EDfinexpertfield"}};
constexpr NamedRows kPersons{"项目培养人才情况", "姓名", kPersonRow, 5};
constexpr NamedRows kFruits{"鉴定成果", "成果名称", kFruitRow, 3};
constexpr NamedRows kAwards{"获奖成果", "成果名称", kAwardRow, 3};
constexpr NamedRows kExperts{"验收专家组", "姓名", kExpertRow, 12};

constexpr Rule kRules[] = {
    required("EDfinacceptID1", "合同编号"),
    required("EDfintitle1", "项目名称"),
    required("EDfinapplyer1", "项目负责人"),
    required("EDfinmainunit1", "主要完成单位"),
    required("EDfinimburse", "资助金额"),
    required("EDfintelephone", "电话"),
    required("EDfinemail", "E-mail"),
    required("EDfinchargeunit", "主管部门"),
    // A report without its plan category could never be opened again.
    required("CBoxfinsort", "计划类别"),
    month("MEfinbegindate", "起始时间必须填写", "起始时间格式填写错误！"),
    month("MEfinplanenddate", "合同规定完成时间必须填写", "合同规定完成时间格式填写错误！"),
    month("MEfinfactenddate", "实际完成时间必须填写", "实际完成时间格式填写错误！"),
    namedRows(kPersons),
    graduation("EDfinpersonname1", "MEfinpersontime1"),
    graduation("EDfinpersonname2", "MEfinpersontime2"),
    graduation("EDfinpersonname3", "MEfinpersontime3"),
    graduation("EDfinpersonname4", "MEfinpersontime4"),
    graduation("EDfinpersonname5", "MEfinpersontime5"),
    namedRows(kFruits),
    appraisal("EDfinfruitname1", "MEfinfruitdate1"),
    appraisal("EDfinfruitname2", "MEfinfruitdate2"),
    appraisal("EDfinfruitname3", "MEfinfruitdate3"),
    namedRows(kAwards),
    award("EDfinawardfruit1", "MEfinawarddate1"),
    award("EDfinawardfruit2", "MEfinawarddate2"),
    award("EDfinawardfruit3", "MEfinawarddate3"),
    namedRows(kExperts),
};

// The staff: a title from the list, no degree, and every column but the duty filled.
constexpr int kStaffColumns[] = {1, 2, 4, 5};
constexpr MemberGrid kMembers{"Gridfinmember", 2, -1, kStaffColumns};

// The leader's identity number, the staff, then the budget (its amounts and the management fee).
constexpr GridCheck kGridChecks[] = {pageCheck("EDfinapplyerID"), memberCheck(kMembers), pageCheck("Gridfinbudgetdetail")};

}  // namespace

KindChecks finishChecks() { return {DocKind::FinishReporting, kRules, kGridChecks}; }

}  // namespace validity
