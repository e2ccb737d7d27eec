// The application's checks: its rules in the order they run, the byte limits of its grids,
// and its grid checks.
#include "output/checks/KindChecks.h"

#include "model/IdentityNumber.h"

namespace validity {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kNumber = QStringLiteral("EDIDcard");
const QString kRequired = QStringLiteral("必填项");

// Neither box ticked: a resident's number of 15 or 18 bytes, blanks counted; otherwise a
// certificate or passport number of any form.
std::optional<Failure> identityNumber(const PageValues& page) {
    const QString number = page.text(kNumber);
    if (!page.isChecked(QStringLiteral("CHBsoldier")) && !page.isChecked(QStringLiteral("CHBforeigner"))) {
        if (!model::hasResidentLength(number))
            return Failure{QStringLiteral("身份证号码填写错误！"), kRequired, kNumber};
    } else if (isBlank(number)) {
        return Failure{QStringLiteral("证件编号或护照号必填！"), kRequired, kNumber};
    }
    return std::nullopt;
}

// A resident's number of the right length whose birth month cannot be read: no digits where
// they stand (an 18th character may be an "X"). Tested also whenever the number is left.
std::optional<Failure> residentDigits(const PageValues& page) {
    if (page.isChecked(QStringLiteral("CHBsoldier")) || page.isChecked(QStringLiteral("CHBforeigner")) ||
        model::birthFromNumber(page.text(kNumber)).status != model::BirthFromNumber::NotDigits)
        return std::nullopt;
    return Failure{QStringLiteral("身份证号码不正确！"), QStringLiteral("身份证号码"), kNumber};
}

// A youth project's applicant is at most 35, and one of 35 is born after June. An age or a
// birth month that cannot be read fails as badly typed, never as too old.
std::optional<Failure> youthAge(const PageValues& page) {
    const Failure tooOld{QStringLiteral("青年项目申请人年龄不能大于35,您不能申请"), QStringLiteral("提示"), kNumber};
    bool read = false;
    const int age = trimmed(page.text(QStringLiteral("EDApplyerAge"))).toInt(&read);
    if (!read)
        return Failure{QStringLiteral("年龄格式填写错误！"), kRequired, kNumber};
    if (age != 35)
        return age > 35 ? std::optional(tooOld) : std::nullopt;
    const int month = page.text(QStringLiteral("MEbirthday")).mid(5, 2).toInt(&read);
    if (!read)
        return Failure{QStringLiteral("出生年月必须按格式填写"), kRequired, kNumber};
    return month <= 6 ? std::optional(tooOld) : std::nullopt;
}

// At least two of the applicant's four telephone numbers; a blank counts as a number. The
// first one missing takes the number typed next, not one already given.
std::optional<Failure> phoneCount(const PageValues& page) {
    QStringList missing;
    for (const char* phone : {"EDhomephone", "EDunitphone", "EDmobile", "EDlabphone"})
        if (page.text(u(phone)).isEmpty())
            missing << u(phone);
    if (missing.size() > 2)
        return Failure{QStringLiteral("申请人联系电话请您最少填两项。"), kRequired, missing.first()};
    return std::nullopt;
}

constexpr ColumnLimit kAbroadLimits[] = {
    {0, 50, "的留学国别过长，请检查"},
    {1, 20, "的出国日期过长，请检查"},
    {2, 20, "的回国日期过长，请检查"},
    {3, 300, "的出国事由过长，请检查"},
};
constexpr ColumnLimit kCounitLimits[] = {
    {0, 300, "的全称过长，请检查"},   {1, 300, "的单位地址过长，请检查"}, {2, 20, "的邮编过长，请检查"},
    {3, 50, "的联系人过长，请检查"},  {4, 20, "的电话过长，请检查"},     {5, 50, "的电子信箱过长，请检查"},
    {7, 50, "的上级单位过长，请检查"}, {8, 100, "的主要承担任务过长，请检查"},
};
constexpr ColumnLimit kPersonLimits[] = {
    {0, 50, "的姓名过长，请检查"},      {3, 4, "的年龄过长，请检查"},         {6, 50, "的从事专业过长，请检查"},
    {7, 50, "的工作单位过长，请检查"},  {8, 50, "的留学国别过长，请检查"},     {9, 50, "的回国年度过长，请检查"},
    {10, 20, "的电话过长，请检查"},     {11, 50, "的电子邮箱过长，请检查"},    {12, 500, "的项目分工过长，请检查"},
    {13, 100, "的每年工作时间过长，请检查"},
};
constexpr ColumnLimit kEquipLimits[] = {
    {0, 2, "的序号过长，请检查"},   {1, 300, "的仪器设备及其他资产名称过长，请检查"}, {2, 50, "的单位过长，请检查"},
    {3, 4, "的数量过长，请检查"},   {4, 8, "的单价过长，请检查"},                     {5, 8, "的拨款资助资金过长，请检查"},
    {6, 300, "的备注过长，请检查"},
};
constexpr ColumnLimit kOtherNatureLimits[] = {
    {0, 30, "过长，请检查", "项目编号"},
    {1, 100, "的项目名称过长，请检查", "项目名称"},
    {2, 40, "的项目起止年月填写过长，请检查", "项目起止年月"},
    {4, 40, "的项目资助经费填写过长，请检查", "项目资助经费"},
    {6, 100, "的项目进展完成情况填写过长，请检查", "项目进展完成情况"},
};
constexpr ColumnLimit kOtherProjectLimits[] = {
    {0, 100, "填写过长，请检查", "项目来源"},
    {1, 100, "的名称填写过长，请检查", "项目名称"},
    {2, 40, "的起止年月填写过长，请检查", "项目起止年月"},
    {4, 40, "的资助经费填写过长，请检查", "项目资助经费"},
    {6, 100, "的进展完成情况填写过长，请检查", "项目进展完成情况"},
};

constexpr GridLengths kAbroad{"GridAbroad", "留学国别", "提示", kAbroadLimits};
constexpr GridLengths kCounit{"GridCounitCondition", "合作单位", "提示", kCounitLimits};
constexpr GridLengths kPerson{"GridPerson", "项目组成员", "提示", kPersonLimits};
// The last row is the totals row.
constexpr GridLengths kEquip{"GridEquipDetail", "购置仪器设备及其他资产明细表序号", "提示", kEquipLimits, 1};
constexpr GridLengths kOtherNature{"GridOtherNature", "第十四项项目编号", "", kOtherNatureLimits};
constexpr GridLengths kOtherProject{"GridOtherProject", "第十五项项目来源", "", kOtherProjectLimits};

constexpr Rule kMemberLengths = lengths(kPerson);
constexpr Rule kNumberDigits = code(&residentDigits);

constexpr Rule kRules[] = {
    required("EDtitle", "项目名称"),
    required("EDchargedept", "主管部门"),
    maskedDate("FMEapplydate", kUntouchedDate, "申请时间必须填写！", "申请时间格式填写错误！"),
    required("EDenglishtitle", "项目英文名称"),
    required("CBoxproperty", "项目性质"),
    required("EDcoWith", "合作国家").whileTicked("CHBCorperate"),
    required("EDguidename", "指南代码名称"),
    required("EDguideID", "指南代码"),
    required("EDsubject1", "所属学科"),
    required("EDsubject1_code1", "所属学科代码"),
    required("EDapplyer", "姓名"),
    required("CBoxsex", "性别"),
    code(&identityNumber),
    kNumberDigits,
    // The birth month has no message of its own for an untouched edit.
    maskedDate("MEbirthday", kUntouchedFreeMonth, "出生年月必须按格式填写", "出生年月必须按格式填写").focusing("EDIDcard"),
    // The age edit is never enabled: the number it is computed from takes the focus.
    required("EDApplyerAge", "年龄").focusing("EDIDcard"),
    code(&youthAge).whileTextIs("EDkind", "青年项目"),
    required("CBoxdegree", "学位"),
    required("CBoxards", "职称"),
    required("CBoxfolk", "民族"),
    maskedDate("EDdegreeyear", kUntouchedYear, "毕业年份必须填写", "毕业年份格式填写错误！"),
    required("EDdegreecollege", "毕业院校"),
    required("EDmajorfield", "研究领域"),
    required("EDpassword", "登录密码"),
    code(&phoneCount),
    required("EDunitName", "单位全称"),
    required("EDunitadd", "单位地址"),
    required("EDunitpostcode", "所在单位邮编"),
    required("EDlinkman", "所在单位联系人"),
    required("EDlinkphone", "所在单位联系人电话"),
    required("CBoxunitproperty", "单位性质"),
    required("EDchargeunit", "上级单位"),
    required("EDunitID", "上级单位代码"),
    required("EDkeywords1", "关键字最少一个"),
    required("Mmcontent", "主要研究内容"),
    required("Mmproduction", "预期成果及完成形式"),
    filled("MMGainFruit", "请填写可获得的成果。"),
    filled("MMTechnicTarget", "请填写技术指标。"),
    budgetYear("EDyear1"),
    budgetYear("EDyear2"),
    budgetYear("EDyear3"),
    lengths(kAbroad),
    lengths(kCounit),
    kMemberLengths,
    lengths(kEquip),
    lengths(kOtherNature),
    lengths(kOtherProject),
};

constexpr MemberGrid kMembers{"GridPerson", 4, 5, kMemberColumns};

constexpr GridCheck kGridChecks[] = {pageCheck("Gridbudget"), pageCheck("Gridbudgetdetail"), pageCheck("GridEquipDetail"),
                                     memberCheck(kMembers)};

}  // namespace

KindChecks applyChecks() { return {DocKind::Apply, kRules, kGridChecks}; }

const Rule& applyMemberLengths() { return kMemberLengths; }

const Rule& applyNumberDigits() { return kNumberDigits; }

}  // namespace validity
