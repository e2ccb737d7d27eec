/*
 * Describes the completion report page as constant data: an ordered table of fields that sets out
 * nine panels, and a second table that gathers numbered controls into row groups. Callers take the
 * tables as spans, or look up one group by its list name and let it build control names from a
 * column stem and a row number. The two tables are tied together by control names alone, and the
 * counters use the same names as literals. Renaming or renumbering a control therefore means
 * changing the field table, the group table and the counters together.
 */
#include "pages/finish/FinishFields.h"

#include "pages/fields/ChoiceLists.h"
#include "platform/AppError.h"

#include <cstring>

namespace finishpage {

using namespace fields;

namespace {

// Puts a control on the line of the row before it, so the control that opens a line goes without
// it and the order of the table matters.
constexpr unsigned SL = SameLine;
// Used through figure(), for the summary table and for the patent and paper figures; unlike SHOWN
// it does not add ReadOnly.
constexpr unsigned OFF = Disabled;
// Carried by the planned sales, tax and export fields and by the four completed work indicators.
// Two of those, EDfinfactpaper and EDfinfactliterature, are written by the counters; the flags
// concern the user's input, not setText from code.
constexpr unsigned SHOWN = Disabled | ReadOnly;  // a figure the page works out

// A single choice, kept as an array because a combo row takes a list.
constexpr const char* kSort[] = {kPlanCategory};

// The expert panel's titles: the shared list, but 25 of them end in blanks here, and a title
// picked here is stored with its blanks.
constexpr const char* kExpertArds[] = {
    "教授", "副教授", "讲师 ", "助教 ", "高级讲师", "助理讲师", "教员", "研究员", "副研究员 ", "助理研究员",
    "研究实习员", "高级实验师", "实验师 ", "助理实验师", "实验员", "正高级工程师", "高级工程师", "工程师",
    "助理工程师", "技术员", "高级农艺师", "农艺师", "助理农艺师", "农业技术员", "高级兽医师", "兽医师",
    "助理兽医师", "兽医技术员", "高级畜牧师", "畜牧师", "助理畜牧师", "畜牧技术员", "高级经济师", "经济师",
    "助理经济师 ", "经济员", "高级会计师  ", "会计师 ", "助理会计师", "会计员", "高级统计师", "统计师 ",
    "助理统计师", "统计员 ", "编审", "副编审 ", "编辑", "助理编辑 ", "技术编辑", "助理技术编辑 ", "技术设计员",
    "研究馆员", "副研究馆员", "馆员 ", "助理馆员", "管理员", "主任医师 ", "副主任医师", "主治医师", "医师 ",
    "医士", "主任药师  ", "副主任药师 ", "主管药师", "药师 ", "药士", "主任护师 ", "副主任护师", "主管护师",
    "护师 ", "护士", "主任技师 ", "副主任技师 ", "主管技师", "技师 ", "技士", "博士后", "博士生 ", "硕士生 "};
// Also a list of one. The row of CBoxfinmode names this array, so a further way of closing a
// project is added here.
constexpr const char* kMode[] = {"会议评审验收"};

// A figure of the summary table: only the page's handlers and counters write it.
constexpr FieldRow figure(const char* name, const char* caption, const char* element, bool first = false) {
    // The first figure of a line leaves SL off but stays disabled. The inner parentheses are
    // needed: | binds tighter than ?:, so without them OFF | first would become the condition, and
    // since it is never zero the result would be 0, losing both flags.
    return edit(name, caption, 20, element).with(OFF | (first ? 0 : SL));
}

// A value the user types in, hence no OFF; otherwise it is laid out like figure(), with first
// marking the control that opens a line.
constexpr FieldRow indicator(const char* name, const char* caption, const char* element, bool first = false) {
    return edit(name, caption, 20, element).with(first ? 0 : SL);
}

// One control of a fixed row; the row's first control is captioned with the row's number.
constexpr FieldRow rowControl(FieldRow control, const char* heading, bool first) {
    // After the first control of a row the captions are empty, so the tip is what names the column
    // at the control itself; the note above the rows names the columns once for the whole block.
    return control.tipped(heading).with(first ? 0 : SL);
}

// Expands to five table entries without a closing comma, which the table supplies. #n turns the
// argument into text that joins the neighbouring literal, so PERSON_ROW(3) gives EDfinpersonname3
// with the caption "3"; n must be a plain number, not a constant's name. The element is nullptr
// because these controls are described by kPersons, whose stems must match the names here.
// countDegrees reads the degree boxes by the same names.
#define PERSON_ROW(n)                                                                                     \
    rowControl(edit("EDfinpersonname" #n, #n, 20, nullptr), "姓名", true),                               \
        rowControl(edit("EDfinpersonold" #n, "", 10, nullptr), "年龄", false),                           \
        rowControl(masked("MEfinpersontime" #n, "", "2999-99", nullptr), "毕业时间", false),             \
        rowControl(edit("EDfinpersonschool" #n, "", 50, nullptr), "毕业学校", false),                    \
        rowControl(combo("CBoxfinpersondegree" #n, "", nullptr, kDegree), "取得学位", false)

// Three entries to a row, built like PERSON_ROW. The stems must match kFruits, and the rows used
// in the table must be those of the "fruit" group, 1 to 3.
#define FRUIT_ROW(n)                                                                                      \
    rowControl(edit("EDfinfruitname" #n, #n, 50, nullptr), "成果名称", true),                            \
        rowControl(edit("EDfinfruitcheckunit" #n, "", 50, nullptr), "鉴定组织单位", false),              \
        rowControl(masked("MEfinfruitdate" #n, "", "2999-99", nullptr), "鉴定日期", false)

// countAwards compares the texts of the name and grade boxes with its own literals. A changed
// wording in kAwardNames would drop that award from the figures, and one in kAwardGrades could
// move a state award to the provincial figure, so both places have to change together.
#define AWARD_ROW(n)                                                                                      \
    rowControl(edit("EDfinawardfruit" #n, #n, 50, nullptr), "成果名称", true),                           \
        rowControl(combo("CBoxfinawardname" #n, "", nullptr, kAwardNames), "奖励名称", false),           \
        rowControl(combo("CBoxfinawardgrade" #n, "", nullptr, kAwardGrades), "奖励等级", false),         \
        rowControl(masked("MEfinawarddate" #n, "", "2999-99", nullptr), "授奖日期", false)

// Serves leaders and members alike, as they share one run of numbers; which of them a row belongs
// to is decided in kGroups, not here. The titles come from kExpertArds rather than the shared
// kArds, so the stored text can differ from the same title in the project leader's box by its
// trailing blanks.
#define EXPERT_ROW(n)                                                                                     \
    rowControl(edit("EDfinexpert" #n, #n, 20, nullptr), "姓名", true),                                   \
        rowControl(edit("EDfinexpertold" #n, "", 10, nullptr), "年龄", false),                           \
        rowControl(combo("CBoxfinexpertards" #n, "", nullptr, kExpertArds), "职称", false),              \
        rowControl(edit("EDfinexpertduty" #n, "", 20, nullptr), "职务", false),                          \
        rowControl(edit("EDfinexpertunit" #n, "", 50, nullptr), "工作单位", false),                      \
        rowControl(edit("EDfinexpertfield" #n, "", 50, nullptr), "从事专业", false)

// A record grid with its three command buttons under it.
#define RECORD_GRID(name, caption)                                                            \
    grid(name, caption), button(name "_add", "添加"), button(name "_change", "修改").with(SL), \
        button(name "_delete", "删除").with(SL)

// A rating: the radio buttons of one element of ExpertCensor, each storing its caption.
#define RATING4(element, stem, a, b, c, d)                                                              \
    radio(stem "1", a, element), radio(stem "2", b, element).with(SL), radio(stem "3", c, element).with(SL), \
        radio(stem "4", d, element).with(SL)

// The number serves twice, as the end of the control name and, less one, as the index of the
// caption: MATERIAL(1) is CBoxfinfilelist1 with kMaterialNames[0]. The eleventh box is written out
// in the table because it has its own caption and a text field below it.
#define MATERIAL(n) check("CBoxfinfilelist" #n, kMaterialNames[n - 1], nullptr)

// The order is the layout: a panel entry opens a panel for the rows that follow it, and a row with
// SL depends on the one before, so moving a row can change its neighbour's place. Title, contract
// number, leader and main unit appear more than once, but just the cover's controls carry their
// element; the repeats have nullptr, which keeps one stored value for each. A memo's limit is
// twice the count named in its unit text, 600 beside 300 and 2000 beside 1000, so the two change
// together.
constexpr FieldRow kFields[] = {
    // The cover.
    panel("SIPfinish0"),
    title("Velmora市Sorvane计划青年项目"),
    title("结题报告"),
    edit("EDfinacceptID1", "合同编号：", 50, "acceptID"),
    edit("EDfintitle1", "项目名称：", 50, "title"),
    edit("EDfinapplyer1", "项目负责人：", 20, "applyer"),
    edit("EDfinmainunit1", "主要完成单位：", 50, "mainunit"),
    edit("EDfinimburse", "资助金额：", 20, "imburse").unit("万元"),
    edit("EDfintelephone", "联系电话：", 20, "telephone"),
    edit("EDfinemail", "E－mail：", 50, "email"),
    edit("EDfinchargeunit", "主管部门：", 50, "chargeunit"),
    date("DTfindate", "结题时间：", "date"),

    // What was planned and what was done.
    panel("SIPfinish1"),
    heading("一、项目（课题）完成情况"),
    edit("EDfintitle2", "项目名称：", 50, nullptr),
    combo("CBoxfinsort", "计划类别：", "sort", kSort),
    combo("CBoxfinmode", "结题方式：", "mode", kMode).with(SL),
    check("CBfinidentify", "是否申请鉴定", "identify"),
    masked("MEfinbegindate", "起始时间：", "2999-99", "begindate"),
    masked("MEfinplanenddate", "合同规定完成时间：", "2999-99", "planenddate").with(SL),
    masked("MEfinfactenddate", "实际完成时间：", "2999-99", "factenddate"),
    heading("具体研发内容"),
    memo("MMfinplancontent", "合同规定", 600, "plancontent").unit("（限300字）"),
    memo("MMfinfactcontent", "实际完成", 600, "factcontent").unit("（限300字）"),
    heading("研究目标和技术指标"),
    memo("MMfinplanaim", "合同规定", 600, "planaim").unit("（限300字）"),
    memo("MMfinfactaim", "实际完成", 600, "factaim").unit("（限300字）"),
    heading("效益指标"),
    note("合同规定"),
    edit("EDfinplansell", "销售收入（万元）", 20, "plansell").with(SHOWN),
    edit("EDfinplantax", "利税合计（万元）", 20, "plantax").with(SHOWN | SL),
    edit("EDfinplanexport", "出口创汇（万美元）", 20, "planexport").with(SHOWN),
    note("实际完成"),
    indicator("EDfinfactsell", "销售收入（万元）", "factsell", true),
    indicator("EDfinfacttax", "利税合计（万元）", "facttax"),
    indicator("EDfinfactexport", "出口创汇（万美元）", "factexport", true),
    heading("工作指标"),
    note("合同规定"),
    indicator("EDfinplanpaper", "发表论文（篇）", "planpaper", true),
    indicator("EDfinplanliterature", "出版专著（篇）", "planliterature"),
    indicator("EDfinplanpatent", "申请专利（项）", "planpatent", true),
    indicator("EDfinplanperson", "培养人才（人）", "planperson"),
    note("实际完成"),
    edit("EDfinfactpaper", "发表论文（篇）", 20, "factpaper").with(SHOWN),
    edit("EDfinfactliterature", "出版专著（篇）", 20, "factliterature").with(SHOWN | SL),
    edit("EDfinfactpatent", "申请专利（项）", 20, "factpatent").with(SHOWN),
    edit("EDfinfactperson", "培养人才（人）", 20, "factperson").with(SHOWN | SL),
    heading("产品指标"),
    note("合同规定"),
    indicator("EDfinplansamplekind", "研制样品数：种类数", "plansamplekind", true),
    indicator("EDfinplansamplenum", "总数量", "plansamplenum"),
    indicator("EDfinplanswatchkind", "研制样机数：种类数", "planswatchkind", true),
    indicator("EDfinplanswatchnum", "总数量", "planswatchnum"),
    indicator("EDfinplancommkind", "工艺技术(种)：种类数", "plancommkind", true),
    indicator("EDfinplancommnum", "总数量", "plancommnum"),
    note("实际完成"),
    indicator("EDfinfactsamplekind", "研制样品数：种类数", "factsamplekind", true),
    indicator("EDfinfactsamplenum", "总数量", "factsamplenum"),
    indicator("EDfinfactswatchkind", "研制样机数：种类数", "factswatchkind", true),
    indicator("EDfinfactswatchnum", "总数量", "factswatchnum"),
    indicator("EDfinfactcommkind", "工艺技术(种)：种类数", "factcommkind", true),
    indicator("EDfinfactcommnum", "总数量", "factcommnum"),

    // Results.
    panel("SIPfinish2"),
    heading("二、研究成果、创新点及取得的成效"),
    memo("MMfinproductionbrief", "取得的成果与成效综述", 2000, "productionbrief").unit("（限1000字）"),

    // People trained and results appraised and awarded.
    panel("SIPfinish3"),
    heading("项目培养人才情况（明细）"),
    note("姓名、年龄、毕业时间、毕业学校、取得学位："),
    PERSON_ROW(1),
    PERSON_ROW(2),
    PERSON_ROW(3),
    PERSON_ROW(4),
    PERSON_ROW(5),
    heading("鉴定成果"),
    note("成果名称、鉴定组织单位、鉴定日期："),
    FRUIT_ROW(1),
    FRUIT_ROW(2),
    FRUIT_ROW(3),
    heading("获奖成果"),
    note("成果名称、奖励名称、奖励等级、授奖日期："),
    AWARD_ROW(1),
    AWARD_ROW(2),
    AWARD_ROW(3),

    // Patents, papers, books and their figures.
    panel("SIPfinish4"),
    RECORD_GRID("Gridfinpatent", "项目获准专利情况"),
    figure("EDfinnumber1", "已申请专利", "number1", true),
    figure("EDfinnumber2", "项。其中：发明专利", "number2"),
    figure("EDfinnumber3", "项，实用新型", "number3"),
    figure("EDfinnumber4", "项，申请国外", "number4").unit("项"),
    figure("EDfinnumber5", "已授权专利", "number5", true),
    figure("EDfinnumber6", "项。其中：发明专利", "number6"),
    figure("EDfinnumber7", "项，实用新型", "number7"),
    figure("EDfinnumber8", "项，国外授权", "number8").unit("项"),
    RECORD_GRID("Gridfinpaper", "项目发表论文情况"),
    figure("EDfinnumber9", "已发表论文", "number9", true),
    figure("EDfinnumber10", "篇。其中：国外刊物", "number10"),
    figure("EDfinnumber11", "篇，国内刊物", "number11"),
    figure("EDfinnumber13", "篇；SCI、EI、ISTP收录", "number13", true),
    figure("EDfinnumber14", "篇，他人引用", "number14").unit("次。"),
    RECORD_GRID("Gridfinmeeting", "项目发表学术会议文章"),
    RECORD_GRID("Gridfinliterature", "项目完成著作情况"),
    RECORD_GRID("GridfinUnpublish", "项目完成撰写论文及学术会议文章（尚未发表）"),

    // The final accounts.
    panel("SIPfinish5"),
    heading("三、项目使用经费决算"),
    grid("Gridfinbudget", "经费来源（万元）"),
    grid("Gridfinbudgetdetail", "经费支出（万元），其中后三列为市财政拨款部分"),
    edit("EDfinminustotal", "总经费结余（万元）", 20, "minustotal"),
    edit("EDfinminuscity", "其中市财政拨款结余（万元）", 20, "minuscity").with(SL),
    memo("MMfinexplain", "经费使用情况说明", 1000, "explain").unit("（限500字）"),

    // Equipment, who completed the project, later funding, closing materials.
    panel("SIPfinish6"),
    heading("四、购置大型仪器设备清单"),
    RECORD_GRID("Gridfinequipment", ""),
    heading("五、项目完成单位和主要完成人员"),
    edit("EDfinmainunit2", "主要完成单位：", 50, nullptr),
    edit("EDfinattachunit1", "按贡献大小排序", 50, "attachunit1"),
    edit("EDfinattachunit2", "", 50, "attachunit2").with(SL),
    note("负责人"),
    edit("EDfinapplyer2", "姓名", 20, nullptr),
    edit("EDfinapplyerID", "身份证号", 20, nullptr).with(SL),
    combo("CBoxfinapplyerards", "职称", nullptr, kArds).with(SL),
    edit("EDfinapplyerduty", "职务", 20, nullptr),
    edit("EDfinapplyerunit", "工作单位", 50, nullptr).with(SL),
    edit("EDfinapplyerwork", "完成的具体工作", 100, nullptr),
    note("说明：现役军警人员填写军官证、警官证的证件号码，并在号码前加A．"),
    grid("Gridfinmember", "主要完成人员（按贡献大小排序）"),
    heading("六、项目获得后期资助情况"),
    RECORD_GRID("GridfinAfterImburse", ""),
    heading("七、结项材料目录"),
    MATERIAL(1),
    MATERIAL(2).with(SL),
    MATERIAL(3),
    MATERIAL(4).with(SL),
    MATERIAL(5),
    MATERIAL(6).with(SL),
    MATERIAL(7),
    MATERIAL(8).with(SL),
    MATERIAL(9),
    MATERIAL(10).with(SL),
    check("CBoxfinfilelist11", "其它(将材料名称填到下行的空格中)", nullptr),
    edit("EDfinfilelistother", "", 100, "filelistother"),

    // The acceptance experts and their ratings; the two companion reports.
    panel("SIPfinish7"),
    heading("验收专家组"),
    note("组长（姓名、年龄、职称、职务、工作单位、从事专业）："),
    EXPERT_ROW(1),
    EXPERT_ROW(2),
    EXPERT_ROW(3),
    note("成员："),
    EXPERT_ROW(4),
    EXPERT_ROW(5),
    EXPERT_ROW(6),
    EXPERT_ROW(7),
    EXPERT_ROW(8),
    EXPERT_ROW(9),
    EXPERT_ROW(10),
    EXPERT_ROW(11),
    EXPERT_ROW(12),
    heading("专家或中介机构评价意见"),
    note("科学价值和意义："),
    RATING4("value", "RBfinvalue", "重大", "重要", "比较重要", "一般"),
    note("研究内容："),
    RATING4("content", "RBfincontent", "完整", "比较完整", "不全面", "不充分"),
    note("发现程度："),
    RATING4("discover", "RBfindiscover", "很高", "高", "较高", "不明显"),
    note("难度和复杂程度："),
    RATING4("complex", "RBfincomplex", "高", "较高", "一般", "较低"),
    note("理论创新程度："),
    RATING4("theory", "RBfintheory", "很高", "高", "较高", "不明显"),
    note("对学科发展的推动作用："),
    RATING4("promote", "RBfinpromote", "高", "较高", "一般", "不明显"),
    note("他人正面引用情况："),
    RATING4("cite", "RBfincite", "很多", "较多", "一般", "较少"),
    note("发表刊物的影响程度："),
    RATING4("infection", "RBfininfection", "高", "较高", "一般", "低"),
    note("财政经费使用情况："),
    radio("RBfinfee1", "合理", "fee"),
    radio("RBfinfee2", "基本合理", "fee").with(SL),
    radio("RBfinfee3", "不合理", "fee").with(SL),
    memo("MMfinattitude", "综合评价意见", 2000, "attitude").unit("（限1000字）"),
    note("总体评价："),
    radio("RBfintotalattitude1", "国际领先", "totalattitude"),
    radio("RBfintotalattitude2", "国际先进", "totalattitude").with(SL),
    radio("RBfintotalattitude3", "国内领先", "totalattitude").with(SL),
    radio("RBfintotalattitude4", "国内先进", "totalattitude").with(SL),
    radio("RBfintotalattitude5", "一般成果", "totalattitude").with(SL),
    note("技术报告"),
    button("suiButton4", "编辑文档"),
    note("工作报告"),
    button("suiButton5", "编辑文档"),

    // The summary table: figures only.
    panel("SIPfinish8"),
    heading("附：项目完成情况简表"),
    figure("EDfinacceptID3", "合同编号", nullptr, true),
    figure("EDfintitle3", "项目名称", nullptr, true),
    figure("EDfinapplyer3", "项目负责人", nullptr, true),
    figure("EDfinapplyerards", "职称", "ards"),
    figure("EDfinunit", "承担单位", nullptr, true),
    figure("EDfinattendhigh", "参加人员：正高级", "attendhigh", true),
    figure("EDfinattendhalfhigh", "副高级", "attendhalfhigh"),
    figure("EDfinattendmid", "中 级", "attendmid"),
    figure("EDfinattendlow", "初 级", "attendlow"),
    figure("EDfinattendpostdoctor", "博士后", "attendpostdoctor", true),
    figure("EDfinattenddoctor", "博士生", "attenddoctor"),
    figure("EDfinattendmaster", "硕士生", "attendmaster"),
    figure("EDfinimburseamount", "资助总额（万元）", "imburseamount", true),
    figure("EDfinexpendamount", "实际支出（万元）", "expendamount"),
    figure("EDfinplantime", "计划完成时间", "plantime", true),
    figure("EDfinfacttime", "实际完成时间", "facttime"),
    figure("EDfininterinvite", "国际会议：特邀报告", "interinvite", true),
    figure("EDfinintergroup", "分组报告或展示", "intergroup"),
    figure("EDfinhomeinvite", "国内会议：特邀报告", "homeinvite", true),
    figure("EDfinhomegroup", "分组报告或展示", "homegroup"),
    figure("EDfinnational", "发表论文：国内刊物", "national", true),
    figure("EDfinabroad", "国外刊物", "abroad"),
    figure("EDfinalready", "出版专著", "already"),
    figure("EDfinfruitnum", "鉴定成果", "fruitnum", true),
    figure("EDfinawardnum", "获奖成果", "awardnum"),
    figure("EDfinutilityapply", "实用新型专利：申请", "utilityapply", true),
    figure("EDfinutilitypass", "授权", "utilitypass"),
    figure("EDfininventapply", "发明专利：申请", "inventapply", true),
    figure("EDfininventpass", "授权", "inventpass"),
    figure("EDfinhomenature", "国家级奖励：自然科学奖", "homenature", true),
    figure("EDfinhomeprogress", "科技进步奖", "homeprogress"),
    figure("EDfinhomeinvent", "技术发明奖", "homeinvent", true),
    figure("EDfinhomecooperate", "国际合作奖", "homecooperate"),
    figure("EDfinpartnature", "省部级奖励：自然科学奖", "partnature", true),
    figure("EDfinpartprogress", "科技进步奖", "partprogress"),
    figure("EDfinpartinvent", "技术发明奖", "partinvent", true),
    figure("EDfinpartcooperate", "国际合作奖", "partcooperate"),
    figure("EDfinother", "其它国际（学术）奖", "other", true),
    figure("EDfinpostdoctor", "培养人才：博士后", "postdoctor", true),
    figure("EDfindoctor", "博士", "doctor"),
    figure("EDfinmaster", "硕士", "master"),
    figure("EDfinsci", "论文收录：SCI", "sci", true),
    figure("EDfinistp", "ISTP", "istp"),
    figure("EDfinei", "EI", "ei"),
};

// Pairs a column's name with the stem of its controls, the row number left off. The person's name
// must stay first: column 0 is the key by which countNames decides whether a row is filled.
constexpr GroupColumn kPersons[] = {{"name", "EDfinpersonname"},
                                    {"old", "EDfinpersonold"},
                                    {"time", "MEfinpersontime"},
                                    {"school", "EDfinpersonschool"},
                                    {"degree", "CBoxfinpersondegree"}};
// The result's name is the key here, so a row holding just an appraising unit and a date is not
// counted by countNames.
constexpr GroupColumn kFruits[] = {
    {"name", "EDfinfruitname"}, {"checkunit", "EDfinfruitcheckunit"}, {"date", "MEfinfruitdate"}};
// Column 0 is the result that won, not the award. countNames over this group and countAwards can
// therefore differ: a row with a result but no award chosen adds 1 to the first and nothing to the
// second.
constexpr GroupColumn kAwards[] = {{"fruit", "EDfinawardfruit"},
                                   {"name", "CBoxfinawardname"},
                                   {"grade", "CBoxfinawardgrade"},
                                   {"date", "MEfinawarddate"}};
// Shared by the leader and member groups, so a column added here appears in both and needs a
// control in all twelve EXPERT_ROW rows.
constexpr GroupColumn kExperts[] = {{"name", "EDfinexpert"},      {"old", "EDfinexpertold"},
                                    {"ards", "CBoxfinexpertards"}, {"duty", "EDfinexpertduty"},
                                    {"unit", "EDfinexpertunit"},   {"field", "EDfinexpertfield"}};

// The two numbers are the first and last row, both included, and must agree with the rows placed
// in the field table. Leaders hold rows 1 to 3 and members 4 to 12, nine rows; a thirteenth expert
// needs both an EXPERT_ROW(13) and a last row of 13. The list names must differ from one another,
// since rowGroup stops at the first match.
const RowGroup kGroups[] = {
    {"", "person", kPersons, 1, 5},      {"", "fruit", kFruits, 1, 3},        {"", "awardfruit", kAwards, 1, 3},
    {"expert", "leader", kExperts, 1, 3}, {"expert", "member", kExperts, 4, 12},
};

}  // namespace

// The span views an array that lives as long as the program, so a caller may keep it without
// copying the rows.
std::span<const FieldRow> finishFields() { return kFields; }

// The row is the number in the control's name, not an offset into the group: the first member is
// control(0, 4), EDfinexpert4, while control(0, 0) names no control. Callers run from firstRow to
// lastRow, and column must be a valid index into columns.
QString RowGroup::control(int column, int row) const {
    return QString::fromLatin1(columns[column].stem) + QString::number(row);
}

// For callers that walk through the groups; they come in table order, person, fruit, awardfruit,
// leader, member, and the span stays valid for the whole run.
std::span<const RowGroup> rowGroups() { return kGroups; }

// Finds a group by its exact list name, case included; list must not be null, as strcmp reads it.
// The reference points into the constant table and may be kept.
const RowGroup& rowGroup(const char* list) {
    for (const RowGroup& g : kGroups)
        if (std::strcmp(g.list, list) == 0)
            return g;
    // An unknown name is an error in the calling code, not in the user's input. Throwing lets
    // callers such as countNames use the result at once, with no empty group to test for.
    throw AppError(QStringLiteral("No row group %1").arg(QString::fromLatin1(list)));
}

// Gives the names made by MATERIAL for boxes 1 to 10 and that of the separate "other" box for 11;
// the number is not checked, so the caller keeps to 1 to 11. The stem must stay the same as in the
// field table.
QString materialBox(int box) { return QStringLiteral("CBoxfinfilelist%1").arg(box); }

}  // namespace finishpage
