/*
 * Describes the annual execution report page as constant tables, from which the form gets its
 * controls and the page the names it moves values by. kFields lists the controls panel by panel
 * with captions, limits and document elements; kMembers describes the added researchers, and small
 * constexpr functions turn it into further rows of kFields. The functions at the end name the
 * controls that MidCheckPage enables or disables with each change box, so together they have to
 * cover the rows marked OFF.
 */
#include "pages/midcheck/MidCheckFields.h"

#include "pages/fields/ChoiceLists.h"

namespace midcheckpage {

using namespace fields;

namespace {

constexpr const char* kKind[] = {"Sorvane计划青年基金项目"};

constexpr unsigned SL = SameLine;
constexpr unsigned OFF = Disabled;  // a change block's field: open while its box is ticked

// The name column has to stay first: storeMembers tests the front column to decide whether a row
// is a researcher at all. A column with items becomes a combo box, one without becomes an edit.
// The page's typing filter lists the age edits by name, so renaming them here means changing it
// too.
constexpr MemberColumn kMembers[] = {
    {"name", "姓名", 10, {}, {"EDMidAddname1", "EDMidAddname2", "EDMidAddname3", "EDMidAddname4", "EDMidAddname5", "EDMidAddname6"}},
    {"sex", "性别", 0, kSex, {"CBoxMidAddSex1", "CBoxMidAddSex2", "CBoxMidAddSex3", "CBoxMidAddSex4", "CBoxMidAddSex5", "CBoxMidAddSex6"}},
    {"age", "年龄", 10, {}, {"EDMidAddage1", "EDMidAddage2", "EDMidAddage3", "EDMidAddage4", "EDMidAddage5", "EDMidAddage6"}},
    {"unit", "所在单位  ", 50, {}, {"EDMidAddunit1", "EDMidAddunit2", "EDMidAddunit3", "EDMidAddunit4", "EDMidAddunit5", "EDMidAddunit6"}},
    {"id", "身份证号", 20, {}, {"EDMidAddID1", "EDMidAddID2", "EDMidAddID3", "EDMidAddID4", "EDMidAddID5", "EDMidAddID6"}},
    {"degree", "学位  ", 0, kDegree, {"CBoxMidAddDegree1", "CBoxMidAddDegree2", "CBoxMidAddDegree3", "CBoxMidAddDegree4", "CBoxMidAddDegree5", "CBoxMidAddDegree6"}},
    {"ards", "职称", 0, kArds, {"CBoxMidAddArds1", "CBoxMidAddArds2", "CBoxMidAddArds3", "CBoxMidAddArds4", "CBoxMidAddArds5", "CBoxMidAddArds6"}},
};

// One control of an added-researcher row; the page moves the rows' values itself.
constexpr FieldRow member(int column, int row) {
    // For example, member(0, 2) makes the edit EDMidAddname3 with a limit of 10 at the start of a
    // new line, and member(1, 2) the combo box CBoxMidAddSex3 beside it. kFields is constexpr, so
    // an index out of range stops the build.
    const MemberColumn& c = kMembers[column];
    const FieldRow control = c.items.empty() ? edit(c.controls[row], "", c.maxBytes, nullptr)
                                             : combo(c.controls[row], "", nullptr, c.items);
    return control.tipped(c.heading).with(OFF | (column > 0 ? SL : 0));
}

// A macro because one function call cannot supply seven entries of an array. A new column in
// kMembers needs its own member call here: loadMembers, storeMembers and peopleChangeControls go
// through every column and would ask the form for a control the page does not have.
#define MEMBER_ROW(row) \
    member(0, row), member(1, row), member(2, row), member(3, row), member(4, row), member(5, row), member(6, row)

constexpr FieldRow fee(const char* name, const char* caption, const char* element, bool first) {
    return edit(name, caption, 10, element).with(first ? 0 : SL);
}

// Disabled because the page works these numbers out itself: countPatents fills number1 to number8,
// countPapers number9 to number13 and countMeetings number14.
constexpr FieldRow count(const char* name, const char* caption, const char* element, bool first) {
    return edit(name, caption, 0, element).with(Disabled | (first ? 0 : SL));
}

// A record grid with its three command buttons under it.
#define RECORD_GRID(name, caption)                                                            \
    grid(name, caption), button(name "_Add", "添加"), button(name "_Change", "修改").with(SL), \
        button(name "_Delete", "删除").with(SL)

// The order of the entries is the order on the page, but loading and storing follow MidCheckOrder,
// so a new element has to be entered there as well. Rows may share an element: the three RBMiddo
// buttons belong to do and the three CBMidFruit boxes to fruit. A grid's name must also be in
// kGrids, where gridSpec finds its columns. The memo limits are twice the characters named in
// their captions, 400 for 200 and 1000 for 500, which leaves two bytes for each Chinese character.
constexpr FieldRow kFields[] = {
    // The cover.
    panel("SIPMid0"),
    title("Velmora市Sorvane计划青年项目"),
    title("年度执行情况表"),
    combo("CBoxMidYear1", "", "year1", {}).unit("年10月1日至 "),
    combo("CBoxMidYear2", "", "year2", {}).unit("年9月30日  ").with(SL),
    edit("EDMidID", "合同编号：", 50, "ID"),
    edit("EDMidName", "项目名称：", 50, "name"),
    combo("CBoxMidKind", "计划类别：", "kind", kKind),
    masked("MEMidBegindate", "起止日期：", "2999-99", "begindate"),
    masked("MEMidEnddate", "至", "2999-99", "enddate").with(SL),
    edit("EDMidApplyer", "项目负责人：", 20, "applyer"),
    edit("EDMidUnit", "主承担单位：", 50, "unit"),
    edit("EDMidTel", "联系电话：", 20, "tel"),
    date("DTMiddate", "填报日期：", "date"),

    // Progress, changes applied for, funds.
    panel("SIPMid1"),
    note("项目进展情况: "),
    radio("RBMiddo1", "按合同计划进度进行", "do"),
    radio("RBMiddo2", "较合同计划进度提前", "do").with(SL),
    radio("RBMiddo3", "较合同计划进度滞后", "do").with(SL),
    note("申请变更情况: "),
    check("CBMidAdjust", "是否需要调整 ", "adjust"),
    check("CBMidPause", "是否申请中止 ", "pause").with(SL),
    check("CBMidCheck", "是否已验收 ", "check").with(SL),
    note("经费到位情况（累计数额）（万元）:    "),
    note("合同规定 "),
    fee("EDMidfee1", "总经费 ", "fee1", true),
    fee("EDMidfee2", "国家部委拨款", "fee2", false),
    fee("EDMidfee3", "市财政资助", "fee3", false),
    fee("EDMidfee4", "银行贷款", "fee4", false),
    fee("EDMidfee5", "自筹", "fee5", false),
    fee("EDMidfee6", "其它", "fee6", false),
    note("实际到位"),
    fee("EDMidfee11", "总经费 ", "fee11", true),
    fee("EDMidfee22", "国家部委拨款", "fee22", false),
    fee("EDMidfee33", "市财政资助", "fee33", false),
    fee("EDMidfee44", "银行贷款", "fee44", false),
    fee("EDMidfee55", "自筹", "fee55", false),
    fee("EDMidfee66", "其它", "fee66", false),
    edit("EDMidBankUnit", "上述经费已经拨入户名  ", 50, "bankunit"),
    edit("EDMidBankID", "账号 ", 20, "bankID").with(SL),
    check("CBMidPeopleVary", "是否申请人员变更：  ", "peoplevary"),
    edit("EDMidPreapplyer", "原负责人", 10, "preapplyer").with(OFF),
    edit("EDMidNowapplyer", "现负责人", 10, "nowapplyer").with(OFF | SL),
    note("减少的主要研究人员姓名  "),
    edit("EDMidMinus1", "", 10, "minus1").with(OFF),
    edit("EDMidMinus2", "", 10, "minus2").with(OFF | SL),
    edit("EDMidMinus3", "", 10, "minus3").with(OFF | SL),
    edit("EDMidMinus4", "", 10, "minus4").with(OFF | SL),
    edit("EDMidMinus5", "", 10, "minus5").with(OFF | SL),
    edit("EDMidMinus6", "", 10, "minus6").with(OFF | SL),
    note("增加的主要研究人员： "),
    note("姓名、性别、年龄、所在单位、身份证号、学位、职称："),
    MEMBER_ROW(0),
    MEMBER_ROW(1),
    MEMBER_ROW(2),
    MEMBER_ROW(3),
    MEMBER_ROW(4),
    MEMBER_ROW(5),
    check("CBMidBankIDVary", "是否申请账号变更：  ", "bankIDvary"),
    edit("EDMidPreBankID", "原账号", 20, "prebankID").with(OFF),
    edit("EDMidPreBankUnit", "原户名", 50, "prebankunit").with(OFF | SL),
    edit("EDMidNowBankID", "现账号", 20, "nowbankID").with(OFF),
    edit("EDMidNowBankUnit", "现户名", 50, "nowbankunit").with(OFF | SL),
    check("CBMidImportantReport", "是否有重大事项报告(若有,限200字以内): ", "importantreportvary"),
    memo("MMMidImportantReport", "", 400, "importantreport").with(OFF),

    // Results: four record grids and their totals.
    panel("SIPMid2"),
    RECORD_GRID("GridMidPatent", "项目获准专利情况"),
    count("EDMidNumber1", "已申请专利", "number1", true),
    count("EDMidNumber2", "项。其中：发明专利", "number2", false),
    count("EDMidNumber3", "项，实用新型", "number3", false),
    count("EDMidNumber4", "项，申请国外专利", "number4", false).unit("项"),
    count("EDMidNumber5", "已授权专利", "number5", true),
    count("EDMidNumber6", "项。其中：发明专利", "number6", false),
    count("EDMidNumber7", "项，实用新型", "number7", false),
    count("EDMidNumber8", "项，国外授权", "number8", false).unit("项"),
    RECORD_GRID("GridMidPaper", "项目发表论文情况 "),
    count("EDMidNumber9", "已发表论文", "number9", true),
    count("EDMidNumber10", "篇。其中：国外刊物", "number10", false),
    count("EDMidNumber11", "篇，国内刊物", "number11", false),
    count("EDMidNumber12", "篇；SCI、EI、ISTP收录", "number12", true),
    count("EDMidNumber13", "篇，他人引用", "number13", false),
    count("EDMidNumber14", "次。会议宣读 ", "number14", false).unit("篇"),
    RECORD_GRID("GridMidMeeting", "项目发表学术会议文章"),
    RECORD_GRID("GridMidLiterature", "项目完成著作情况 "),

    // Other funding and outcomes.
    panel("SIPMid3"),
    RECORD_GRID("GridMidOtherImburse", "项目获得其他资助情况  "),
    note("培养人才情况(毕业人数)   "),
    edit("EDMidPostdoctor", "博士后", 10, "postdoctor"),
    edit("EDMidDoctor", "博士生", 10, "doctor").with(SL),
    edit("EDMidMaster", "硕士生", 10, "master").with(SL),
    note("取得的成果   "),
    check("CBMidFruit1", "鉴定成果", "fruit").as(Encoding::Captions),
    check("CBMidFruit2", "获奖成果", "fruit").as(Encoding::Captions).with(SL),
    check("CBMidFruit3", "登记成果", "fruit").as(Encoding::Captions).with(SL),
    note("取得的经济效益(万元)   "),
    edit("EDMidBenefit1", "销售收入", 10, "benefit1"),
    edit("EDMidBenefit2", "增加值", 10, "benefit2").with(SL),
    edit("EDMidBenefit3", "出口额", 10, "benefit3").with(SL),
    edit("EDMidBenefit4", "净利润", 10, "benefit4"),
    edit("EDMidBenefit5", "税", 10, "benefit5").with(SL),
    edit("EDMidBenefit6", "技术转让 ", 10, "benefit6").with(SL),
    edit("EDMidBenefit7", "技术入股", 10, "benefit7"),
    edit("EDMidBenefit8", "技术服务", 10, "benefit8").with(SL),
    edit("EDMidBenefit9", "其他收入", 10, "benefit9").with(SL),
    memo("MMMidEffect", "项目本年度取得的显著成效(字数限500字)  ", 1000, "effect"),
};

QStringList names(std::initializer_list<const char*> controls) {
    QStringList out;
    for (const char* c : controls)
        out << QString::fromLatin1(c);
    return out;
}

}  // namespace

std::span<const FieldRow> midCheckFields() { return kFields; }

std::span<const MemberColumn> memberColumns() { return kMembers; }

// Gives 50 names: the eight listed here and six rows of seven added-researcher controls. When the
// user unticks the people box the page disables and empties them; after a load it only disables
// them, and their text stays.
QStringList peopleChangeControls() {
    QStringList controls = names({"EDMidPreapplyer", "EDMidNowapplyer", "EDMidMinus1", "EDMidMinus2", "EDMidMinus3",
                                  "EDMidMinus4", "EDMidMinus5", "EDMidMinus6"});
    // Taken from kMembers, so a new column is opened and closed with the rest.
    for (int row = 0; row < kMemberRows; ++row)
        for (const MemberColumn& column : kMembers)
            controls << QString::fromLatin1(column.controls[row]);
    return controls;
}

// These are the four OFF rows of the account change; one left out would stay disabled after the
// box is ticked.
QStringList bankChangeControls() {
    return names({"EDMidPreBankID", "EDMidPreBankUnit", "EDMidNowBankID", "EDMidNowBankUnit"});
}

// A list of one, so that the page's openFields can treat it like the others. Ticking this box does
// not tick CBMidAdjust, unlike the other two.
QStringList importantReportControls() { return names({"MMMidImportantReport"}); }

}  // namespace midcheckpage
