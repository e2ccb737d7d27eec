// The validity rules of every document kind against the forms' tables:
// each step's message, caption and focus, their order, and the edges of each rule form.
#include "CheckSupport.h"
#include "output/checks/KindChecks.h"

#include <span>

using namespace checktest;
using validity::Failure;

namespace {

// The caption most steps expect. Steps with another one, such as "提示" for the age limit and the
// overlong grid cells, spell it out in their row.
const char* const kRequired = "必填项";

// A complete application as far as its rules read it. The fourth budget year is not given:
// the rules never read it.
CheckPage completeApplication() {
    // This page has to pass all of the application's rules, because the step tests spoil one thing
    // at a time and read the first failure. A value here that failed by itself would hide whatever
    // step comes after it.
    CheckPage page;
    // The ticked CHBCorperate makes EDcoWith compulsory, so the step that empties the country can
    // fail; unticked, an empty country passes. With the soldier and foreigner boxes off, EDIDcard
    // is tested as a resident's number and not merely for being filled in.
    page.boxes = {{u("CHBCorperate"), true}, {u("CHBsoldier"), false}, {u("CHBforeigner"), false}};
    // Several values sit away from a limit so that a step can cross it. The age of 30 is below the
    // youth project's 35, and all four phones are given, so emptying two still passes and emptying
    // three fails. The birth month is not compared with the identity number: the edge cases change
    // it to 1979-07 beside this number and still expect a pass.
    page.set({
        {"EDtitle", "城市供水管网水质预警"}, {"EDchargedept", "教委"}, {"FMEapplydate", "2014-09-30"},
        {"EDenglishtitle", "Early warning"}, {"CBoxproperty", "A.应用基础研究"}, {"EDcoWith", "德国"},
        {"EDguidename", "水安全"}, {"EDguideID", "D0203"}, {"EDsubject1", "环境科学"}, {"EDsubject1_code1", "610"},
        {"EDapplyer", "李明"}, {"CBoxsex", "男"}, {"EDIDcard", "120101198405123016"}, {"MEbirthday", "1984-05"},
        {"EDApplyerAge", "30"}, {"EDkind", "青年项目"}, {"CBoxdegree", "博士学位"}, {"CBoxards", "副教授"},
        {"CBoxfolk", "汉族"}, {"EDdegreeyear", "2011"}, {"EDdegreecollege", "海滨大学"}, {"EDmajorfield", "水环境"},
        {"EDpassword", "pw"}, {"EDhomephone", "1"}, {"EDunitphone", "2"}, {"EDmobile", "3"}, {"EDlabphone", "4"},
        {"EDunitName", "理工大学"}, {"EDunitadd", "学府路"}, {"EDunitpostcode", "300072"}, {"EDlinkman", "张华"},
        {"EDlinkphone", "5"}, {"CBoxunitproperty", "A.高校"}, {"EDchargeunit", "教委"}, {"EDunitID", "400"},
        {"EDkeywords1", "管网"}, {"Mmcontent", "内容"}, {"Mmproduction", "成果"}, {"MMGainFruit", "成果"},
        {"MMTechnicTarget", "指标"}, {"EDyear1", "2015"}, {"EDyear2", "2016"}, {"EDyear3", "2017"},
    });
    // Rows count from 0, so three rows give the indexes 0 to 2. The steps spoil rows 1 and 2, and
    // row 2 as the last one shows that these grids are tested to their end, unlike the equipment
    // grid.
    for (const char* grid : {"GridAbroad", "GridCounitCondition", "GridPerson", "GridOtherNature", "GridOtherProject"})
        page.rows.insert(u(grid), 3);
    // Four rows put the totals at index 3. "123" is already too long for column 0 of row 1, while
    // the twelve bytes of "合计合计合计" in the same column of row 3 must pass.
    page.rows.insert(u("GridEquipDetail"), 4);  // the last row holds the totals
    // The texts fill columns 0 to 3: name, identity number, sex and age. The length messages quote
    // column 0, which is why the tests that spoil row 1 expect "项目组成员王芳". Row 2 stays without a
    // name for the step that spoils its name cell.
    page.setRow(u("GridPerson"), 1, {u("王芳"), u("120101198701011244"), u("女"), u("27")});
    return page;
}

// The start and end months stand in two pairs of controls, ending in 0 and in 00, and each of the
// four has its own rule. Filling one pair does not satisfy the other. The task's rules pass
// without any box or grid being set up.
CheckPage completeTask() {
    CheckPage page;
    page.set({
        {"EDtitle0", "城市供水管网水质预警"}, {"EDEnglishtitle0", "Early warning"}, {"EDchargeaddress", "育才路1号"},
        {"MEbegindate0", "2015-04"}, {"MEenddate0", "2018-03"}, {"MEbegindate00", "2015-04"}, {"MEenddate00", "2018-03"},
        {"EDimburseunit0", "科委"}, {"EDunit0", "理工大学"}, {"EDapplyer0", "李明"}, {"EDaddress0", "学府路8号"},
        {"EDpostcode0", "300072"}, {"EDchargedept0", "教委"}, {"EDyear10", "2015"}, {"EDyear20", "2016"},
        {"EDyear30", "2017"},
    });
    return page;
}

// The baseline for the annual report: a row for an added researcher may stay wholly empty even
// while the box that opens the rows is ticked, so the six rows below must not cause a failure.
CheckPage completeAnnualReport() {
    CheckPage page;
    page.set({
        {"CBoxMidYear1", "2015"}, {"CBoxMidYear2", "2016"}, {"EDMidID", "QN2015-0042"}, {"EDMidName", "管网水质预警"},
        {"CBoxMidKind", "Sorvane计划青年基金项目"}, {"MEMidBegindate", "2015-04"}, {"MEMidEnddate", "2018-03"},
        {"EDMidApplyer", "李明"}, {"EDMidUnit", "理工大学"}, {"MMMidEffect", "建成示范区监测网络。"},
    });
    // No researcher added, though the rows are open.
    page.boxes.insert(u("CBMidPeopleVary"), true);
    // Gives all 42 controls of the rows (six rows of seven) an explicit empty text. A step can
    // then put a value into one control and know that it is the sole reason its row counts as
    // filled without a name.
    for (int row = 1; row <= 6; ++row)
        for (const char* stem : {"EDMidAddname", "CBoxMidAddSex", "EDMidAddage", "EDMidAddunit", "EDMidAddID",
                                 "CBoxMidAddDegree", "CBoxMidAddArds"})
            page.set(u(stem) + QString::number(row), QString());
    return page;
}

// The two dates cover both ways the optional period may pass: the start keeps its untouched mask
// and the end is a whole month. Elsewhere the untouched mask starts with a "2"; here it is blank
// up to the dash.
CheckPage completeAcceptance() {
    CheckPage page;
    page.set({
        {"EDfinatitle", "管网水质预警"}, {"EDfinaunitID", "QN2015-0042"}, {"EDfinaunit", "理工大学"},
        {"EDfinaapplyer", "李明"}, {"EDfinacounit", "水务院"}, {"EDfinatelephone", "022-27401234"},
        {"CBfinacheckform", "会议评审验收"}, {"MEfinabegindate", "    -  "}, {"MEfinaenddate", "2016-12"},
    });
    return page;
}

// Every person, appraised result and award row named and dated; the first and fourth experts.
CheckPage completeCompletion() {
    CheckPage page;
    // The row groups of the form, with their number of rows and the stems of their controls. The
    // first stem in each group is the one that names the row: a row with values but nothing in
    // that control is reported.
    const struct {
        int rows;
        std::initializer_list<const char*> stems;
    } groups[] = {
        {5, {"EDfinpersonname", "EDfinpersonold", "MEfinpersontime", "EDfinpersonschool", "CBoxfinpersondegree"}},
        {3, {"EDfinfruitname", "EDfinfruitcheckunit", "MEfinfruitdate"}},
        {3, {"EDfinawardfruit", "CBoxfinawardname", "CBoxfinawardgrade", "MEfinawarddate"}},
        {12, {"EDfinexpert", "EDfinexpertold", "CBoxfinexpertards", "EDfinexpertduty", "EDfinexpertunit",
              "EDfinexpertfield"}},
    };
    // Blanks the controls of all rows before any are filled, 118 in all (5 × 5, 3 × 3, 3 × 4 and
    // 12 × 6). This has to run before the values are set below, since a later set of the same
    // control replaces the earlier text and would wipe the names and dates.
    for (const auto& group : groups)
        for (int row = 1; row <= group.rows; ++row)
            for (const char* stem : group.stems)
                page.set(u(stem) + QString::number(row), QString());
    // The row names all differ, so a message that starts with a name shows which row was tested.
    // Changing a name or date here means changing the messages expected in kCompletionSteps, for
    // example "赵雪毕业时间必须填写" for row 1.
    page.set({
        {"EDfinacceptID1", "QN2015-0042"}, {"EDfintitle1", "管网水质预警"}, {"EDfinapplyer1", "李明"},
        {"EDfinmainunit1", "理工大学"}, {"EDfinimburse", "8"}, {"EDfintelephone", "022-27401234"},
        {"EDfinemail", "liming@vut.edu.cn"}, {"EDfinchargeunit", "教委"}, {"CBoxfinsort", "Sorvane计划青年基金项目"},
        {"MEfinbegindate", "2015-04"},
        {"MEfinplanenddate", "2018-03"}, {"MEfinfactenddate", "2018-03"},
        {"EDfinpersonname1", "赵雪"}, {"MEfinpersontime1", "2017-06"}, {"EDfinpersonname2", "孙浩"},
        {"MEfinpersontime2", "2018-01"}, {"EDfinpersonname3", "钱程"}, {"MEfinpersontime3", "2016-07"},
        {"EDfinpersonname4", "吴桐"}, {"MEfinpersontime4", "2017-01"}, {"EDfinpersonname5", "郑凯"},
        {"MEfinpersontime5", "2018-03"},
        {"EDfinfruitname1", "预警模型"}, {"MEfinfruitdate1", "2018-03"}, {"EDfinfruitname2", "传感装置"},
        {"MEfinfruitdate2", "2017-05"}, {"EDfinfruitname3", "评价方法"}, {"MEfinfruitdate3", "2017-11"},
        {"EDfinawardfruit1", "预警技术"}, {"MEfinawarddate1", "2017-12"}, {"EDfinawardfruit2", "监测网络"},
        {"MEfinawarddate2", "2016-12"}, {"EDfinawardfruit3", "调度方法"}, {"MEfinawarddate3", "2018-01"},
    });
    // Experts 2 and 3 stay empty between two named ones, and expert 4 has nothing but a name. Both
    // must pass: gaps between rows are allowed, and a named expert needs no further value.
    page.set({{"EDfinexpert1", "周建华"}, {"EDfinexpertunit1", "海滨大学"}, {"EDfinexpert4", "吴敏"}});
    return page;
}

// A step of a form's table: the values that make it fail, and what it then shows.
struct Step {
    // The values are set in this order, and for a grid step the order carries meaning: the last
    // one must be the cell the rule reports, while those before it supply the text its message
    // quotes. The list does not own its values; they live as long as the table it is written in,
    // so steps are built in place and not returned from a function.
    std::initializer_list<Value> spoil;
    // An empty text is a marker, not an expected empty message: expected() then builds the message
    // for an overlong member name.
    const char* text;
    const char* caption;
    // This need not be the control that was spoiled. A bad MEbirthday or EDApplyerAge sends the
    // focus to EDIDcard, and a nameless researcher row goes to CBMidPeopleVary while that box is
    // unticked.
    const char* focus;  // the control then focused
};

// Makes a text whose length in characters equals its length in bytes, as the rules count them,
// because a Latin letter counts 1.
QString bytes(int n, char c = 'x') { return QString(n, QLatin1Char(c)); }

// The tables below keep the c_str() pointers of these two strings, so both must be defined above
// the tables and stay unchanged while the tests run. The length 51 is repeated in expected(),
// which rebuilds the name for the message; change both together.
const std::string kLongName(51, 'n');
const std::string kLongReason(301, 'r');

// The rows follow the order in which the rules run, which the order test relies on. Where a
// control has several rows, each value gets past the rules before its own: sixteen digits in
// EDIDcard fail on length, whereas "12010119840A123456" has the right eighteen characters and
// fails because its birth month reads "0A". Likewise an empty age fails as missing, and 36 is
// readable but over the limit.
const Step kApplicationSteps[] = {
    {{{"EDtitle", " "}}, "项目名称必须填写！", kRequired, "EDtitle"},
    {{{"EDchargedept", ""}}, "主管部门必须填写！", kRequired, "EDchargedept"},
    {{{"FMEapplydate", "2   -  -  "}}, "申请时间必须填写！", kRequired, "FMEapplydate"},
    {{{"EDenglishtitle", ""}}, "项目英文名称必须填写！", kRequired, "EDenglishtitle"},
    {{{"CBoxproperty", ""}}, "项目性质必须填写！", kRequired, "CBoxproperty"},
    {{{"EDcoWith", ""}}, "合作国家必须填写！", kRequired, "EDcoWith"},
    {{{"EDguidename", ""}}, "指南代码名称必须填写！", kRequired, "EDguidename"},
    {{{"EDguideID", ""}}, "指南代码必须填写！", kRequired, "EDguideID"},
    {{{"EDsubject1", ""}}, "所属学科必须填写！", kRequired, "EDsubject1"},
    {{{"EDsubject1_code1", ""}}, "所属学科代码必须填写！", kRequired, "EDsubject1_code1"},
    {{{"EDapplyer", ""}}, "姓名必须填写！", kRequired, "EDapplyer"},
    {{{"CBoxsex", ""}}, "性别必须填写！", kRequired, "CBoxsex"},
    {{{"EDIDcard", "1201011984051230"}}, "身份证号码填写错误！", kRequired, "EDIDcard"},
    {{{"EDIDcard", "12010119840A123456"}}, "身份证号码不正确！", "身份证号码", "EDIDcard"},
    {{{"MEbirthday", "    -  "}}, "出生年月必须按格式填写", kRequired, "EDIDcard"},
    {{{"EDApplyerAge", ""}}, "年龄必须填写！", kRequired, "EDIDcard"},
    {{{"EDApplyerAge", "36"}}, "青年项目申请人年龄不能大于35,您不能申请", "提示", "EDIDcard"},
    {{{"CBoxdegree", ""}}, "学位必须填写！", kRequired, "CBoxdegree"},
    {{{"CBoxards", ""}}, "职称必须填写！", kRequired, "CBoxards"},
    {{{"CBoxfolk", ""}}, "民族必须填写！", kRequired, "CBoxfolk"},
    {{{"EDdegreeyear", "    "}}, "毕业年份必须填写", kRequired, "EDdegreeyear"},
    {{{"EDdegreecollege", ""}}, "毕业院校必须填写！", kRequired, "EDdegreecollege"},
    {{{"EDmajorfield", ""}}, "研究领域必须填写！", kRequired, "EDmajorfield"},
    {{{"EDpassword", ""}}, "登录密码必须填写！", kRequired, "EDpassword"},
    // The first phone missing takes the focus: the number typed next is not typed over another.
    {{{"EDhomephone", ""}, {"EDunitphone", ""}, {"EDlabphone", ""}}, "申请人联系电话请您最少填两项。", kRequired, "EDhomephone"},
    {{{"EDunitphone", ""}, {"EDmobile", ""}, {"EDlabphone", ""}}, "申请人联系电话请您最少填两项。", kRequired, "EDunitphone"},
    {{{"EDunitName", ""}}, "单位全称必须填写！", kRequired, "EDunitName"},
    {{{"EDunitadd", ""}}, "单位地址必须填写！", kRequired, "EDunitadd"},
    {{{"EDunitpostcode", ""}}, "所在单位邮编必须填写！", kRequired, "EDunitpostcode"},
    {{{"EDlinkman", ""}}, "所在单位联系人必须填写！", kRequired, "EDlinkman"},
    {{{"EDlinkphone", ""}}, "所在单位联系人电话必须填写！", kRequired, "EDlinkphone"},
    {{{"CBoxunitproperty", ""}}, "单位性质必须填写！", kRequired, "CBoxunitproperty"},
    {{{"EDchargeunit", ""}}, "上级单位必须填写！", kRequired, "EDchargeunit"},
    {{{"EDunitID", ""}}, "上级单位代码必须填写！", kRequired, "EDunitID"},
    {{{"EDkeywords1", ""}}, "关键字最少一个必须填写！", kRequired, "EDkeywords1"},
    {{{"Mmcontent", ""}}, "主要研究内容必须填写！", kRequired, "Mmcontent"},
    {{{"Mmproduction", ""}}, "预期成果及完成形式必须填写！", kRequired, "Mmproduction"},
    {{{"MMGainFruit", ""}}, "请填写可获得的成果。", kRequired, "MMGainFruit"},
    {{{"MMTechnicTarget", ""}}, "请填写技术指标。", kRequired, "MMTechnicTarget"},
    {{{"EDyear1", "    "}}, "预算表中年份必须填写", kRequired, "EDyear1"},
    {{{"EDyear2", "20 6"}}, "预算表中年份格式填写错误！", kRequired, "EDyear2"},
    {{{"EDyear3", "    "}}, "预算表中年份必须填写", kRequired, "EDyear3"},
    {{{"GridAbroad[1,0]", "德国"}, {"GridAbroad[1,3]", kLongReason.c_str()}}, "留学国别德国的出国事由过长，请检查", "提示", "GridAbroad"},
    {{{"GridCounitCondition[2,0]", "水务院"}, {"GridCounitCondition[2,2]", "123456789012345678901"}},
     "合作单位水务院的邮编过长，请检查", "提示", "GridCounitCondition"},
    {{{"GridPerson[2,0]", kLongName.c_str()}}, "", "提示", "GridPerson"},  // the message names the member
    {{{"GridEquipDetail[1,0]", "123"}}, "购置仪器设备及其他资产明细表序号123的序号过长，请检查", "提示", "GridEquipDetail"},
    {{{"GridOtherNature[1,0]", "1234567890123456789012345678901"}},
     "第十四项项目编号1234567890123456789012345678901过长，请检查", "项目编号", "GridOtherNature"},
    {{{"GridOtherProject[1,0]", "基金"}, {"GridOtherProject[1,2]", "2012.04-2014.03 2012.04-2014.03 2012.04-2"}},
     "第十五项项目来源基金的起止年月填写过长，请检查", "项目起止年月", "GridOtherProject"},
};

// A month is missing while its mask is untouched ("2   -  ") and badly typed once anything more is
// entered without completing it, as in "2015-  " or "2018- 3". The years work the same way: four
// blanks are missing, "201 " is badly typed.
const Step kTaskSteps[] = {
    {{{"EDtitle0", ""}}, "项目名称必须填写！", kRequired, "EDtitle0"},
    {{{"EDEnglishtitle0", " "}}, "英文名称必须填写！", kRequired, "EDEnglishtitle0"},
    {{{"EDchargeaddress", ""}}, "主管部门地址必须填写！", kRequired, "EDchargeaddress"},
    {{{"MEbegindate0", "2   -  "}}, "起始年月必须填写！", kRequired, "MEbegindate0"},
    {{{"MEenddate0", "2018- 3"}}, "终止年月格式填写错误！", kRequired, "MEenddate0"},
    {{{"MEbegindate00", "2015-  "}}, "起始年月格式填写错误！", kRequired, "MEbegindate00"},
    {{{"MEenddate00", "2   -  "}}, "终止年月必须填写！", kRequired, "MEenddate00"},
    {{{"EDimburseunit0", ""}}, "资助单位必须填写！", kRequired, "EDimburseunit0"},
    {{{"EDunit0", ""}}, "承担单位必须填写！", kRequired, "EDunit0"},
    {{{"EDapplyer0", ""}}, "项目负责人必须填写！", kRequired, "EDapplyer0"},
    {{{"EDaddress0", ""}}, "单位地址必须填写！", kRequired, "EDaddress0"},
    {{{"EDpostcode0", ""}}, "邮政编码必须填写！", kRequired, "EDpostcode0"},
    {{{"EDchargedept0", ""}}, "主管部门必须填写！", kRequired, "EDchargedept0"},
    {{{"EDyear10", "    "}}, "预算表中年份必须填写", kRequired, "EDyear10"},
    {{{"EDyear20", "    "}}, "预算表中年份必须填写", kRequired, "EDyear20"},
    {{{"EDyear30", "201 "}}, "预算表中年份格式填写错误！", kRequired, "EDyear30"},
};

// The row number is part of the text, so this message fits only a step that spoils row 2.
const char* const kAddedWithoutName =
    "增加的主要研究人员第2行没有填写“姓名”，这一行不能保存：请填写“姓名”，或清空这一行！";

// The researcher rows come after the plain controls and before MMMidEffect. In the step with rows
// 3 and 5, row 3 has an age and a name of a single blank; the blank counts as a name, so row 3
// passes and row 5, whose name is exactly empty, is reported. That step leaves the box ticked, so
// the focus goes to the name and not to the box.
const Step kAnnualSteps[] = {
    {{{"CBoxMidYear1", ""}}, "年份必须填写！", kRequired, "CBoxMidYear1"},
    {{{"CBoxMidYear2", " "}}, "年份必须填写！", kRequired, "CBoxMidYear2"},
    {{{"EDMidID", ""}}, "合同编号必须填写！", kRequired, "EDMidID"},
    {{{"EDMidName", ""}}, "项目名称必须填写！", kRequired, "EDMidName"},
    {{{"CBoxMidKind", ""}}, "计划类别必须填写！", kRequired, "CBoxMidKind"},
    {{{"MEMidBegindate", "2   -  "}}, "起始日期必须填写！", kRequired, "MEMidBegindate"},
    {{{"MEMidBegindate", "2015- 4"}}, "起始日期格式填写错误！", kRequired, "MEMidBegindate"},
    {{{"MEMidEnddate", "2   -  "}}, "终止日期必须填写", kRequired, "MEMidEnddate"},
    {{{"MEMidEnddate", "201 -03"}}, "终止日期格式填写错误！", kRequired, "MEMidEnddate"},
    {{{"EDMidApplyer", ""}}, "项目负责人必须填写！", kRequired, "EDMidApplyer"},
    {{{"EDMidUnit", ""}}, "主承担单位必须填写！", kRequired, "EDMidUnit"},
    // A row that shows a value without its name would be left out of the file; while the box
    // that opens the rows is unticked, the name cannot be typed.
    {{{"CBMidPeopleVary", "n"}, {"EDMidAddunit1", "理工大学"}},
     "增加的主要研究人员第1行没有填写“姓名”，这一行不能保存：请先勾选“CBMidPeopleVary”，再填写“姓名”或清空这一行！", kRequired,
     "CBMidPeopleVary"},
    {{{"CBoxMidAddDegree2", "硕士学位"}}, kAddedWithoutName, kRequired, "EDMidAddname2"},
    {{{"EDMidAddname3", " "}, {"EDMidAddage3", "30"}, {"EDMidAddname5", ""}, {"EDMidAddID5", " A1 "}},
     "增加的主要研究人员第5行没有填写“姓名”，这一行不能保存：请填写“姓名”，或清空这一行！", kRequired, "EDMidAddname5"},
    {{{"MMMidEffect", "\r\n"}}, "项目本年度取得的显著成效必须填写！", kRequired, "MMMidEffect"},
};

// The first seven controls are compulsory. The two dates have no step for a missing value, only
// for a bad one: "2015-0 " lacks a digit, and "2018-13" has all its digits but no such month.
const Step kAcceptanceSteps[] = {
    {{{"EDfinatitle", ""}}, "项目名称必须填写！", kRequired, "EDfinatitle"},
    {{{"EDfinaunitID", ""}}, "项目编号必须填写！", kRequired, "EDfinaunitID"},
    {{{"EDfinaunit", ""}}, "承担单位必须填写！", kRequired, "EDfinaunit"},
    {{{"EDfinaapplyer", ""}}, "负责人姓名必须填写！", kRequired, "EDfinaapplyer"},
    {{{"EDfinacounit", " "}}, "协作单位必须填写！", kRequired, "EDfinacounit"},
    {{{"EDfinatelephone", ""}}, "联系电话必须填写！", kRequired, "EDfinatelephone"},
    {{{"CBfinacheckform", ""}}, "验收形式必须填写！", kRequired, "CBfinacheckform"},
    // The period may be left out, but not typed in part nor with a month that does not exist.
    {{{"MEfinabegindate", "2015-0 "}}, "起始时间格式填写错误！", kRequired, "MEfinabegindate"},
    {{{"MEfinaenddate", "2018-13"}}, "终止时间格式填写错误！", kRequired, "MEfinaenddate"},
};

// Each row's two tests run before the next row's.
const Step kCompletionSteps[] = {
    {{{"EDfinacceptID1", ""}}, "合同编号必须填写！", kRequired, "EDfinacceptID1"},
    {{{"EDfintitle1", ""}}, "项目名称必须填写！", kRequired, "EDfintitle1"},
    {{{"EDfinapplyer1", " "}}, "项目负责人必须填写！", kRequired, "EDfinapplyer1"},
    {{{"EDfinmainunit1", ""}}, "主要完成单位必须填写！", kRequired, "EDfinmainunit1"},
    {{{"EDfinimburse", ""}}, "资助金额必须填写！", kRequired, "EDfinimburse"},
    {{{"EDfintelephone", ""}}, "电话必须填写！", kRequired, "EDfintelephone"},
    {{{"EDfinemail", ""}}, "E-mail必须填写！", kRequired, "EDfinemail"},
    {{{"EDfinchargeunit", ""}}, "主管部门必须填写！", kRequired, "EDfinchargeunit"},
    // Not in the form's table: a report without its plan category could not be opened again.
    {{{"CBoxfinsort", ""}}, "计划类别必须填写！", kRequired, "CBoxfinsort"},
    {{{"MEfinbegindate", "2   -  "}}, "起始时间必须填写", kRequired, "MEfinbegindate"},
    {{{"MEfinbegindate", "2015-0 "}}, "起始时间格式填写错误！", kRequired, "MEfinbegindate"},
    {{{"MEfinplanenddate", "2   -  "}}, "合同规定完成时间必须填写", kRequired, "MEfinplanenddate"},
    {{{"MEfinplanenddate", "2 18-03"}}, "合同规定完成时间格式填写错误！", kRequired, "MEfinplanenddate"},
    {{{"MEfinfactenddate", "2   -  "}}, "实际完成时间必须填写", kRequired, "MEfinfactenddate"},
    {{{"MEfinfactenddate", "2018-  "}}, "实际完成时间格式填写错误！", kRequired, "MEfinfactenddate"},
    // A row that shows a value without its name would be left out of the file; an untouched
    // date shows none.
    {{{"EDfinpersonname4", ""}, {"MEfinpersontime4", "2   -  "}, {"CBoxfinpersondegree4", "硕士学位"}},
     "项目培养人才情况第4行没有填写“姓名”，这一行不能保存：请填写“姓名”，或清空这一行！", kRequired, "EDfinpersonname4"},
    {{{"MEfinpersontime1", "2   -  "}}, "赵雪毕业时间必须填写", kRequired, "MEfinpersontime1"},
    {{{"MEfinpersontime1", "2017- 6"}}, "赵雪毕业时间格式填写错误", kRequired, "MEfinpersontime1"},
    {{{"MEfinpersontime2", "2   -  "}}, "孙浩毕业时间必须填写", kRequired, "MEfinpersontime2"},
    {{{"MEfinpersontime3", "2016-0 "}}, "钱程毕业时间格式填写错误", kRequired, "MEfinpersontime3"},
    {{{"MEfinpersontime4", "2   -  "}}, "吴桐毕业时间必须填写", kRequired, "MEfinpersontime4"},
    {{{"MEfinpersontime5", "2 18-03"}}, "郑凯毕业时间格式填写错误", kRequired, "MEfinpersontime5"},
    {{{"EDfinfruitname2", ""}, {"MEfinfruitdate2", "2017-  "}},
     "鉴定成果第2行没有填写“成果名称”，这一行不能保存：请填写“成果名称”，或清空这一行！", kRequired, "EDfinfruitname2"},
    {{{"MEfinfruitdate1", "2   -  "}}, "预警模型鉴定日期必须填写", kRequired, "MEfinfruitdate1"},
    {{{"MEfinfruitdate2", "2017- 5"}}, "传感装置鉴定日期格式填写错误", kRequired, "MEfinfruitdate2"},
    {{{"MEfinfruitdate3", "2   -  "}}, "评价方法鉴定日期必须填写", kRequired, "MEfinfruitdate3"},
    {{{"EDfinawardfruit3", ""}, {"MEfinawarddate3", "2   -  "}, {"CBoxfinawardgrade3", "国家二等奖"}},
     "获奖成果第3行没有填写“成果名称”，这一行不能保存：请填写“成果名称”，或清空这一行！", kRequired, "EDfinawardfruit3"},
    {{{"MEfinawarddate1", "2017-1 "}}, "预警技术授奖日期格式填写错误", kRequired, "MEfinawarddate1"},
    {{{"MEfinawarddate2", "2   -  "}}, "监测网络授奖日期必须填写", kRequired, "MEfinawarddate2"},
    {{{"MEfinawarddate3", "2   -  "}}, "调度方法授奖日期必须填写", kRequired, "MEfinawarddate3"},
    {{{"MEfinawarddate3", "   8-01"}}, "调度方法授奖日期格式填写错误", kRequired, "MEfinawarddate3"},
    {{{"EDfinexpertfield12", "环境监测"}},
     "验收专家组第12行没有填写“姓名”，这一行不能保存：请填写“姓名”，或清空这一行！", kRequired, "EDfinexpert12"},
};

// A cell "Grid[row,column]" as its row and column.
std::pair<int, int> cellOf(const char* name) {
    // Expects the bracketed form; a name without a comma after the bracket would leave no second
    // part to read.
    const QString n = u(name);
    // Cuts the text after "[", drops the closing "]" and splits at the comma: "GridPerson[1,12]"
    // becomes "1,12" and then row 1, column 12.
    const QStringList parts = n.mid(n.indexOf(u'[') + 1).chopped(1).split(u',');
    return {parts[0].toInt(), parts[1].toInt()};
}

// Turns a table row into the whole Failure, so that comparing it checks text, caption, focus and
// cell at once. For a plain control the row and column keep their defaults, which also proves that
// the rule reported no cell.
Failure expected(const Step& s) {
    QString text = u(s.text);
    if (text.isEmpty())  // the member's name is the spoiled cell
        text = u("项目组成员") + bytes(51, 'n') + u("的姓名过长，请检查");
    Failure f{text, u(s.caption), u(s.focus)};
    // Reads the last value without a test, so a step must spoil at least one. For GridAbroad the
    // first value, [1,0], is the country quoted in the message and the last, [1,3], is the
    // overlong reason, so row 1 and column 3 are expected.
    const Value& last = *(s.spoil.end() - 1);
    if (u(last.name).contains(u'['))  // a grid's rule names the cell spoiled last
        std::tie(f.row, f.column) = cellOf(last.name);
    return f;
}

// Runs the full rule list of a document kind and gives the first failure, or nullopt when the page
// passes.
std::optional<Failure> firstFailure(DocKind kind, const CheckPage& page) {
    // The result of checksOf() is dereferenced untested, so the kind must be one that has checks.
    return validity::firstFailure(validity::checksOf(kind)->rules, page);
}

// Ties a document kind to its passing page and its table of steps, so that both step tests below
// can loop over the kinds.
struct Kind {
    const char* name;
    DocKind kind;
    // A function and not a finished page: each step calls it again and starts from unspoiled
    // values.
    CheckPage (*complete)();
    // Only a view of the table, which therefore has to outlive it; the tables here are namespace
    // constants.
    std::span<const Step> steps;
};
// A kind added here goes through both step tests. Its table must be in rule order, or the order
// test fails.
const Kind kKinds[] = {
    {"application", DocKind::Apply, &completeApplication, kApplicationSteps},
    {"task contract", DocKind::Task, &completeTask, kTaskSteps},
    {"annual report", DocKind::MidCheck, &completeAnnualReport, kAnnualSteps},
    {"acceptance application", DocKind::CheckApply, &completeAcceptance, kAcceptanceSteps},
    {"completion report", DocKind::FinishReporting, &completeCompletion, kCompletionSteps},
};

TEST(ValidityRules, EachStepShowsItsMessageAndFocusesAsItsFormSays) {
    for (const Kind& k : kKinds) {
        // Checked first because the steps mean nothing otherwise: a baseline that fails would
        // report its own fault in place of the later steps'.
        EXPECT_EQ(firstFailure(k.kind, k.complete()), std::nullopt) << k.name;
        for (const Step& s : k.steps) {
            CheckPage page = k.complete();
            // Keeps the order of the list, so if a step names a control twice the later value
            // stands.
            for (const Value& v : s.spoil)
                page.set(u(v.name), u(v.text));
            // The baseline passes and just this step is spoiled, so the failure found must be this
            // one in all its fields.
            EXPECT_EQ(firstFailure(k.kind, page), expected(s)) << k.name << ": " << s.text;
        }
    }
}

TEST(ValidityRules, TheFirstFailingStepWinsInTheFormsOrder) {
    for (const Kind& k : kKinds) {
        const std::span<const Step> steps = k.steps;
        for (size_t first = 0; first < steps.size(); ++first) {
            // Every later step fails too; the earlier step's values win where two share a control.
            CheckPage page = k.complete();
            // Walks from the last step down to the first one wanted, because the value set last
            // wins. For MEMidBegindate the later step writes "2015- 4" and the earlier one then
            // replaces it with the untouched mask, so the missing-date message is due. The test
            // comes before the decrement: with 3 steps and first = 1 the body sees 2 and 1, and
            // with first = 0 it still reaches 0 although the index is unsigned.
            for (size_t i = steps.size(); i-- > first;)
                for (const Value& v : steps[i].spoil)
                    page.set(u(v.name), u(v.text));
            EXPECT_EQ(firstFailure(k.kind, page), expected(steps[first])) << k.name << " step " << first + 1;
        }
    }
}

// One edge of a rule: the values put on a complete page and the message due. Caption and focus are
// not part of it, as the step tables cover them.
struct Case {
    const char* what;
    std::initializer_list<Value> values;
    const char* text;  // nullptr: the rules pass
};

// The edges of the application's rule forms, each from the complete application.
const Case kApplicationCases[] = {
    {"a title of one character", {{"EDtitle", "题"}}, nullptr},
    {"a title of blanks and control characters", {{"EDtitle", " \t\r\n\x01 "}}, "项目名称必须填写！"},
    {"a title of full-width blanks", {{"EDtitle", "\u3000\u3000"}}, "项目名称必须填写！"},
    {"an untouched application date", {{"FMEapplydate", "2   -  -  "}}, "申请时间必须填写！"},
    {"a day partly typed", {{"FMEapplydate", "2014-09-3 "}}, "申请时间格式填写错误！"},
    {"every position typed, a date that exists", {{"FMEapplydate", "2999-12-31"}}, nullptr},
    // Beyond the form: a date that does not exist is badly typed.
    {"a 13th month and a 45th day", {{"FMEapplydate", "2026-13-45"}}, "申请时间格式填写错误！"},
    {"February 29 of a common year", {{"FMEapplydate", "2026-02-29"}}, "申请时间格式填写错误！"},
    {"February 29 of a leap year", {{"FMEapplydate", "2028-02-29"}}, nullptr},
    {"a day 00", {{"FMEapplydate", "2026-04-00"}}, "申请时间格式填写错误！"},
    {"a birth month 00", {{"MEbirthday", "1984-00"}}, "出生年月必须按格式填写"},
    {"no co-operation: no country needed", {{"CHBCorperate", "n"}, {"EDcoWith", ""}}, nullptr},
    {"a number of 16 bytes", {{"EDIDcard", "1234567890123456"}}, "身份证号码填写错误！"},
    {"a number of 15 bytes", {{"EDIDcard", "120101840512301"}}, nullptr},
    // A resident's number of the right length holds digits where its birth month stands.
    {"18 characters that are no digits", {{"EDIDcard", "abcdefghijklmnopqr"}}, "身份证号码不正确！"},
    {"nine Chinese characters are 18 bytes, but no digits", {{"EDIDcard", "一二三四五六七八九"}}, "身份证号码不正确！"},
    {"18 digits ending in X", {{"EDIDcard", "12010119840512301X"}}, nullptr},
    {"a soldier's certificate of 18 characters of any kind", {{"CHBsoldier", "y"}, {"EDIDcard", "abcdefghijklmnopqr"}}, nullptr},
    {"18 characters and a trailing blank", {{"EDIDcard", "120101198405123016 "}}, "身份证号码填写错误！"},
    {"a soldier's certificate of any form", {{"CHBsoldier", "y"}, {"EDIDcard", "军字12号"}}, nullptr},
    {"a soldier's certificate left blank", {{"CHBsoldier", "y"}, {"EDIDcard", "  "}}, "证件编号或护照号必填！"},
    {"a foreigner's passport left empty", {{"CHBforeigner", "y"}, {"EDIDcard", ""}}, "证件编号或护照号必填！"},
    {"a birth month partly typed", {{"MEbirthday", "1984-0 "}}, "出生年月必须按格式填写"},
    {"age 36", {{"EDApplyerAge", "36"}}, "青年项目申请人年龄不能大于35,您不能申请"},
    {"age 35 born in June", {{"EDApplyerAge", "35"}, {"MEbirthday", "1979-06"}}, "青年项目申请人年龄不能大于35,您不能申请"},
    {"age 35 born in July", {{"EDApplyerAge", "35"}, {"MEbirthday", "1979-07"}}, nullptr},
    {"age 34 born in January", {{"EDApplyerAge", "34"}, {"MEbirthday", "1980-01"}}, nullptr},
    {"another kind has no age limit", {{"EDkind", "重点项目"}, {"EDApplyerAge", "50"}}, nullptr},
    // An age or a birth month that cannot be read is badly typed, never too old.
    {"an age that is no number", {{"EDApplyerAge", "3O"}}, "年龄格式填写错误！"},
    {"an age of 35 whose birth month is no number", {{"EDApplyerAge", "35"}, {"MEbirthday", "1979年6月"}}, "出生年月必须按格式填写"},
    {"two phones", {{"EDhomephone", ""}, {"EDunitphone", ""}}, nullptr},
    {"one phone", {{"EDhomephone", ""}, {"EDunitphone", ""}, {"EDmobile", ""}}, "申请人联系电话请您最少填两项。"},
    {"a phone of one blank counts", {{"EDhomephone", " "}, {"EDunitphone", ""}, {"EDmobile", ""}}, nullptr},
    {"results of only a line break", {{"MMGainFruit", "\r\n"}}, nullptr},
    {"identity number and sex are not length-tested",
     {{"GridPerson[1,1]", "1234567890123456789012345678901234567890123456789012345"}, {"GridPerson[1,2]", "123456"}}, nullptr},
    {"the equipment's totals row is not tested", {{"GridEquipDetail[3,0]", "合计合计合计"}}, nullptr},
};

// Pairs of cases pin down each side of a limit. At age 35 a birth month of 1979-06 is refused and
// 1979-07 accepted, so both the age and the month decide; at 34 the month 1980-01 passes, and at
// 36 the baseline's month does not help.
TEST(ValidityRules, ApplicationRuleFormsAtTheirEdges) {
    for (const Case& c : kApplicationCases) {
        CheckPage page = completeApplication();
        for (const Value& v : c.values)
            page.set(u(v.name), u(v.text));
        const std::optional<Failure> failure = firstFailure(DocKind::Apply, page);
        // When a message is due but nothing failed, value_or() supplies a Failure with an empty
        // text, so the comparison fails with a readable report and no empty optional is read.
        if (c.text)
            EXPECT_EQ(failure.value_or(Failure{}).text, u(c.text)) << c.what;
        else
            EXPECT_EQ(failure, std::nullopt) << c.what;
    }
}

TEST(ValidityRules, GridCellsAreTestedInBytesAtTheirLimit) {
    const struct {
        const char* cell;
        // Must be even: the test fills the cell with half as many two-byte characters, and an odd
        // limit would be rounded down and no longer be met exactly.
        int limitBytes;
        const char* message;
    } limits[] = {
        {"GridPerson[1,12]", 500, "项目组成员王芳的项目分工过长，请检查"},
        {"GridPerson[1,3]", 4, "项目组成员王芳的年龄过长，请检查"},
        {"GridPerson[1,13]", 100, "项目组成员王芳的每年工作时间过长，请检查"},
    };
    for (const auto& l : limits) {
        // A new page for each limit, since the overlong cell of the round before would still be
        // there and could be reported first.
        CheckPage page = completeApplication();
        // Exactly at the limit, which must still pass: 500 bytes are 250 characters, and the 4
        // bytes of the age are 2 characters.
        page.set(u(l.cell), QString(l.limitBytes / 2, u'字'));  // a Chinese character counts 2
        EXPECT_EQ(firstFailure(DocKind::Apply, page), std::nullopt) << l.cell;
        // One Latin letter more makes 501 bytes, or 5 for the age. Counted in characters these
        // would be 251 and 3, far below the limit, so a test that counted characters would let
        // them through.
        page.set(u(l.cell), QString(l.limitBytes / 2, u'字') + u("x"));
        const auto [row, column] = cellOf(l.cell);
        EXPECT_EQ(firstFailure(DocKind::Apply, page), (Failure{u(l.message), u("提示"), u("GridPerson"), row, column})) << l.cell;
    }
    // The member grid's limits on their own, as leaving the grid tests them.
    CheckPage page = completeApplication();
    page.set(u("GridPerson[1,7]"), bytes(51));
    // The emptied title would be the first failure of the full application rules. That the
    // member's cell is reported instead shows that applyMemberLengths() holds the grid's limits
    // without the rest of the form.
    page.set(u("EDtitle"), QString());
    EXPECT_EQ(validity::check(validity::applyMemberLengths(), page),
              (Failure{u("项目组成员王芳的工作单位过长，请检查"), u("提示"), u("GridPerson"), 1, 7}));
}

// The completion report's rows: a row whose name is exactly empty is skipped, any other text
// (a blank too) names the row.
TEST(ValidityRules, CompletionRowsAreTestedOnlyWhileTheyHaveAName) {
    // Two rules meet in these rows. A row without a name skips its date test, and it is not
    // reported as nameless either, because an untouched or empty month does not count as a value.
    // A partly typed month does: "2017-  " beside an empty fruit name is a failure in
    // kCompletionSteps. With the name a single blank the row is tested, and its message starts
    // with that blank.
    const Case cases[] = {
        {"an unnamed row's month is not read",
         {{"EDfinpersonname2", ""}, {"MEfinpersontime2", "2   -  "}}, nullptr},
        {"the next named row is still tested",
         {{"EDfinpersonname2", ""}, {"MEfinpersontime2", "2   -  "}, {"MEfinpersontime3", "2   -  "}},
         "钱程毕业时间必须填写"},
        {"a name of one blank names the row", {{"EDfinfruitname2", " "}, {"MEfinfruitdate2", "2   -  "}}, " 鉴定日期必须填写"},
        {"no row named at all",
         {{"EDfinpersonname1", ""}, {"MEfinpersontime1", "2   -  "}, {"EDfinpersonname2", ""}, {"MEfinpersontime2", ""},
          {"EDfinpersonname3", ""}, {"MEfinpersontime3", "2   -  "}, {"EDfinpersonname4", ""}, {"MEfinpersontime4", ""},
          {"EDfinpersonname5", ""}, {"MEfinpersontime5", "2   -  "}, {"EDfinfruitname1", ""}, {"MEfinfruitdate1", ""},
          {"EDfinfruitname2", ""}, {"MEfinfruitdate2", ""}, {"EDfinfruitname3", ""}, {"MEfinfruitdate3", ""},
          {"EDfinawardfruit1", ""}, {"MEfinawarddate1", ""}, {"EDfinawardfruit2", ""}, {"MEfinawarddate2", ""},
          {"EDfinawardfruit3", ""}, {"MEfinawarddate3", "2   -  "}},
         nullptr},
    };
    for (const Case& c : cases) {
        CheckPage page = completeCompletion();
        for (const Value& v : c.values)
            page.set(u(v.name), u(v.text));
        // Runs the whole completion report, so the nameless-row rules are exercised together with
        // the date rules.
        const std::optional<Failure> failure = firstFailure(DocKind::FinishReporting, page);
        if (c.text)
            EXPECT_EQ(failure.value_or(Failure{}).text, u(c.text)) << c.what;
        else
            EXPECT_EQ(failure, std::nullopt) << c.what;
    }
}

// A rule of a later kind's form: a row's date tested only while the row has a name, whose
// messages start with that name.
TEST(ValidityRules, RowRulesRunOnlyForNamedRowsAndNameThem) {
    using namespace validity;
    // Two rows are enough to tell skipping from testing. The rules are built here on their own,
    // apart from any form, with control names that serve only this test.
    constexpr Rule rules[] = {
        maskedDate("MEtime1", kUntouchedMonth, "毕业时间必须填写", "毕业时间格式填写错误").forRowNamedBy("EDname1"),
        maskedDate("MEtime2", kUntouchedMonth, "毕业时间必须填写", "毕业时间格式填写错误").forRowNamedBy("EDname2"),
    };
    CheckPage page;
    // Row 1 has no name but an untouched month that would fail if it were tested. Since it comes
    // first, a failure reported for row 2 proves that row 1 was skipped.
    page.set({{"EDname1", ""}, {"MEtime1", "2   -  "}, {"EDname2", "张三"}, {"MEtime2", "2010- 1"}});
    // "2010- 1" differs from the untouched mask but has a gap, so the format message is due, with
    // the row's name put in front.
    EXPECT_EQ(firstFailure(rules, page), (Failure{u("张三毕业时间格式填写错误"), u(kRequired), u("MEtime2")}));
    page.set(u("MEtime2"), u("2   -  "));
    EXPECT_EQ(firstFailure(rules, page), (Failure{u("张三毕业时间必须填写"), u(kRequired), u("MEtime2")}));
    // The month is still untouched, so taking the name away is the one thing that silences the
    // rule.
    page.set(u("EDname2"), QString());
    EXPECT_EQ(firstFailure(rules, page), std::nullopt);
}

}  // namespace
