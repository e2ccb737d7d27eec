/*
 * Describes the task contract page as one constant table, from which FormPage gets the page's
 * controls when TaskPage is constructed. A row joins a control's name and caption to the element
 * it shows, with flags for how it stands and whether it can be changed. The names are shared keys:
 * TaskBehaviour, TaskGrids, TaskDefaults and TaskPage look the controls up by them, and the
 * element names must also stand in TaskOrder for loading and storing to reach them. Renaming a
 * control or an element therefore means changing those places too.
 */
#include "pages/task/TaskFields.h"

#include "pages/fields/ChoiceLists.h"

namespace taskpage {

using namespace fields;

namespace {

// Nearly everything on a task contract comes from its application: the page shows it
// read-only, and the user types only the contract number, the funding body, the supervising
// department's address, the English abstract and the closing texts.
constexpr unsigned RO = ReadOnly;
// Puts a control on the line of the row before it, so the place of the row in the table matters.
// MEbegindate0 starts a line and MEenddate0 follows with SL and the caption "至", which together
// read as one period.
constexpr unsigned SL = SameLine;
// The combo boxes and check boxes of the table all carry this flag, because Qt gives neither of
// them a read-only state: disabling is the way to keep the user from changing them. Edits use RO
// instead, which still lets their text be selected and copied. MEbirthday0 has both. GridPerson0
// has neither flag; TaskPage takes away its cell editing.
constexpr unsigned Off = Disabled;

// A tip for check boxes; CHBsoldier0 and CHBforeigner0 go without it.
constexpr const char* kIfSo = "若是则选中";
constexpr const char* kUnitInfo = "请填写单位的信息";
constexpr const char* kCounted = "总人数由上面所填写的人数自动生成不必修改。";
// The notes count characters while the memo rows count bytes, at two bytes for a Chinese
// character: 150 characters make the 300 of MMdeclare and MMproduction0.
constexpr const char* kAbstract150 = "（中文摘要限150字）";
// By the same count 300 characters make the 600 bytes of MmstudyAim0 and MMbenefit. A change to
// the text needs the same change in those rows.
constexpr const char* kLimit300 = "（限300字以内）";

// A read-only edit, the commonest row of the page. The element comes before the byte limit here,
// the other way round from edit(), so that rows without a limit can leave it out. A null element,
// as for EDaddress00 and EDunitphone00, ties the control to no element of its own; its text then
// comes from its twin in TaskBehaviour.
constexpr FieldRow shown(const char* name, const char* caption, const char* element, int maxBytes = 0) {
    // Many rows chain a second with() onto this one, as EDpostcode0 does with SL, so with() has to
    // add to the flags and not replace them, or those fields would become editable.
    return edit(name, caption, maxBytes, element).with(RO);
}

// One of the five keyword boxes, EDkeywords10 to EDkeywords50. They share the single element
// keywords.
constexpr FieldRow keyword(const char* name, const char* caption) {
    // Encoding::Items marks a box as holding one part of the element. The rule that joins the
    // parts and splits them again is the one TaskPage sets for "keywords"; the name there must
    // stay the same as here.
    return edit(name, caption, 0, "keywords").as(Encoding::Items).with(RO);
}

// A panel row opens a panel, and the rows after it belong to that panel until the next one, so
// moving a row can move its control to another page. An element may stand in several rows:
// unitName is in EDunitname0 and EDunitName00, whose names differ in case as well as in their
// ending. The grid rows name no element here, as their tags and columns are in TaskGrids, and the
// plan is handled by TaskPage itself. The limit of a repeated element is set row by row: EDtitle0
// has 50, EDtitle00 has none given.
constexpr FieldRow kFields[] = {
    // The cover.
    panel("SIPtask0"),
    title("Velmora市Sorvane计划    "),
    title("（青年项目）"),
    title("任务合同书"),
    edit("EDacceptID0", "合同编号", 0, "acceptID").tipped("（Velmora市科学技术委员会填写）"),
    shown("EDtitle0", "项目名称：", "title", 50),
    shown("EDEnglishtitle0", "英文名称：", "englishtitle", 200),
    masked("MEbegindate0", "起止年月：", "2999-99", "begindate").with(RO),
    masked("MEenddate0", "至", "2999-99", "enddate").with(RO | SL),
    edit("EDimburseunit0", "资助单位：", 0, "imburseunit"),
    edit("EDimburseaddress", "资助单位地址：", 0, "imburseaddress"),
    shown("EDunit0", "承担单位：", "unit"),
    shown("EDaddress0", "承担单位地址：", "address").tipped(kUnitInfo),
    shown("EDapplyer0", "项目负责人：", "applyer"),
    shown("EDunitphone0", "承担单位电话：", "unitphone").tipped(kUnitInfo),
    shown("EDpostcode0", "承担单位邮编：", "postcode").with(SL).tipped(kUnitInfo),
    shown("EDchargedept0", "上级主管部门：", "chargedept"),
    edit("EDchargeaddress", "主管部门地址：", 60, "chargeaddress"),
    label("LVersion2", "文档版本编号：", "version"),
    note("Velmora市科学技术委员会"),
    note("二〇一四年印制"),

    // "第1页": the project and the applicant.
    panel("SIPtask1"),
    heading("一、基本信息"),
    heading("研究项目"),
    shown("EDtitle00", "项目名称：", "title"),
    shown("EDkind0", "项目类别：", "kind"),
    combo("CBoxproperty0", "项目性质:", "property", kProperty).with(Off | SL),
    masked("MEbegindate00", "起止年月：", "2999-99", "begindate").with(RO),
    masked("MEenddate00", "至", "2999-99", "enddate").with(RO | SL),
    check("CHBCorperate0", "是否国际港澳台合作项目", "corperate").with(Off | SL).tipped(kIfSo),
    combo("CBoxtechniquefield", "技术领域：", "techniquefield", kTechDomain).with(Off),
    combo("CBoxDomain0", "应用产业领域：", "domain", kDomain).with(Off | SL),
    combo("CBoxphase0", "现处阶段：", "phase", kPhase).with(Off),
    combo("CBoxadvantage", "项目主要优势：", "advantage", kMainAdvantage).with(Off | SL),
    combo("CBoxTechnicOrigin0", "技术来源：", "technicorigin", kTechOrigin).with(Off),
    check("CHBexport", "产品或技术是否出口", "whetherexport").with(Off | SL).tipped(kIfSo),
    shown("EDprophaseimburse", "前期资助情况：", "prophaseimburse", 100),
    heading("申请者"),
    shown("EDapplyer00", "姓名：", "applyer"),
    combo("CBoxsex0", "性别：", "sex", kSex).with(Off | SL),
    check("CHBsoldier0", "现役军人", "soldier").with(Off | SL),
    check("CHBforeigner0", "外国籍", "foreigner").with(Off | SL),
    staticLabel("LabIDCard0", "身份证号："),
    shown("EDIDcard0", "", "IDcard"),
    combo("CBoxdegree0", "学位：", "degree", kDegree).with(Off | SL),
    combo("CBoxards0", "职称：", "ards", kArds).with(Off),
    combo("CBoxfolk0", "民族：", "folk", kFolk).with(Off | SL),
    masked("MEbirthday0", "出生年月：", "9999-99", "birthday").with(RO | Off),
    masked("EDdegreeyear0", "最高学位获得时间：", "9999", "degreeyear").with(RO | SL).tipped("获得最高学位的时间"),
    shown("EDdegreecollege0", "年毕业于", "degreecollege").with(SL).tipped("获得最高学位的院校"),
    shown("EDmajorfield0", "研究领域：", "majorfield", 20),
    shown("EDduty0", "行政职务：", "duty").with(SL),
    shown("EDotheritem0", "其他人才情况：", "otheritem"),
    shown("EDabroadcountry", "留学国别：", "abroadcountry"),
    shown("MEgodate", "出国日期：", "godate").with(SL),
    shown("MEbackdate", "回国日期：", "backdate").with(SL),
    shown("EDhomephone0", "家庭电话：", "homephone"),
    shown("EDunitphone00", "单位电话：", nullptr).with(SL),
    shown("EDlabphone0", "实验室电话：", "labphone"),
    shown("EDmobile0", "手机：", "mobile").with(SL),
    shown("EDemail0", "电子信箱：", "email", 50),

    // "第1页" continued: the undertaking unit, its partners, keywords and summaries.
    panel("SIPtask1s"),
    heading("主承担单位"),
    shown("EDunitname0", "单位全称：", "unitName"),
    shown("EDyuanxi0", "院系：", "yuanxi").with(SL),
    shown("EDaddress00", "单位地址：", nullptr),
    shown("EDfaren", "法定代表人", "faren").with(SL),
    shown("EDlinkman0", "联系人：", "linkman"),
    shown("EDlinkphone0", "电话：", "linkphone").with(SL),
    shown("EDlinkemail0", "邮   箱：", "linkemail").with(SL),
    heading("项目承担单位"),
    combo("CBoxunitproperty0", "性质：", "unitproperty", kUnitProperty).with(Off),
    shown("EDchargeunit0", "上级单位：", "chargeunit").with(SL),
    shown("EDunitID0", "代    码：", "unitID").with(SL),
    shown("EDcorporationtypes", "企业类型：", "corporationtypes"),
    combo("CBoxsystem", "所属系统：", "system", kSystem).with(Off | SL),
    check("CHBinstitution", "是否有独立研发机构", "institution").with(Off | SL).tipped(kIfSo),
    heading("其他承担单位情况"),
    shown("EDsecondunit", "合作单位名称：", "secondunit"),
    shown("EDsecondwork", "主要承担开发（研究）任务：", "secondwork", 100),
    shown("EDthirdunit", "合作单位名称：", "thirdunit"),
    shown("EDthirdwork", "主要承担开发（研究）任务：", "thirdwork", 100),
    keyword("EDkeywords10", "关键词："),
    keyword("EDkeywords20", "").with(SL),
    keyword("EDkeywords30", "").with(SL),
    keyword("EDkeywords40", "").with(SL),
    keyword("EDkeywords50", "").with(SL),
    memo("MMdeclare", "立项目的和意义", 300, "declare").with(RO).unit(kAbstract150),
    memo("MMcontent0", "主要研究内容", 1000, "content").with(RO).unit(kAbstract150),
    memo("MMEnglishcontent0", "主要研究内容", 2000, "englishcontent").unit("（英文摘要限2000字符）"),
    memo("MMproduction0", "预期成果及完成形式", 300, "production").with(RO).unit(kAbstract150),
    memo("MmstudyAim0", "项目研究目标及考核的技术指标", 600, "studyAim").with(RO).unit(kLimit300),
    grid("GridPlan0", "研究工作的进度安排").with(Off).unit("（半年为一阶段，每格限60字以内）"),
    memo("MMbenefit", "预期经济和社会效益", 600, "benefit").with(RO).unit(kLimit300),

    // "第2页": the team.
    panel("SIPtask2"),
    heading("二、项目组主要成员（不包括项目负责人）  "),
    note("说明：现役军人填写证件编号、外国籍人员填写护照号时，在号码前加A。"),
    grid("GridPerson0"),
    shown("EDtotalnum0", "总人数(包括负责人)", "totalnum").with(Off).tipped(kCounted),
    shown("EDabroadnum", "留学回国人数", "abroadnum").with(SL).tipped(kCounted),
    shown("EDdoctor0", "按学位  博士学位", "doctor"),
    shown("EDmaster0", "硕士学位", "master").with(SL),
    shown("EDondoctor0", "博士生", "ondoctor").with(SL),
    shown("EDonmaster0", "硕士生", "onmaster").with(SL),
    shown("EDfullhigh0", "按职称  正高级", "fullhigh"),
    shown("EDhalfhigh0", "副高级", "halfhigh").with(SL),
    shown("EDmid0", "中级", "mid").with(SL),
    shown("EDlow0", "初级", "low").with(SL),
    shown("EDother0", "其他", "other").with(SL),

    // "第3页": the budget and the grant's bank account.
    panel("SIPtask3"),
    heading("三、项目预算表"),
    note("单位：万元    （来源合计和支出合计由系统自动生成）"),
    masked("EDyear10", "预算年度：", "9999", "aunit").with(RO).unit("年"),
    masked("EDyear20", "", "9999", "bunit").with(RO | SL).unit("年"),
    masked("EDyear30", "", "9999", "cunit").with(RO | SL).unit("年"),
    masked("EDyear40", "", "9999", "dunit").with(RO | SL).unit("年"),
    grid("Gridbudget0", "经费来源").with(Off),
    grid("Gridbudgetdetail0").with(Off).unit("（计算依据限80字）"),
    memo("MmEspecialInfo0", "", 300, "especialinfo").with(RO).tipped("此栏限定150字"),
    shown("EDunitName00", "户名", "unitName"),
    shown("EDbank0", "开户银行名称", "bank"),
    shown("EDbankID0", "账号", "bankID").with(SL),

    // "第4页": the indicators of the first annex and the closing texts.
    panel("SIPtask4"),
    heading("附件1\u3000详细考核指标："),
    note("（包括形成样品、样机、工艺技术路线、专利技术和拟组织的重点的学术交流活动等）"),
    shown("EDsampleKind0", "研制样品（件、种）  种类数", "samplekind"),
    shown("EDsamplenum0", "总数量", "samplenum").with(SL),
    shown("EDsamplecontent0", "内容", "samplecontent").with(SL),
    shown("EDswatchKind0", "研制样机（件、种）  种类数", "swatchKind"),
    shown("EDswatchnum0", "总数量", "swatchnum").with(SL),
    shown("EDswatchcontent0", "内容", "swatchcontent").with(SL),
    shown("EDcommKind0", "工艺技术路线研究  种类数", "commKind"),
    shown("EDcommnum0", "总数量", "commnum").with(SL),
    shown("EDcommcontent0", "内容", "commcontent").with(SL),
    shown("EDwaynum0", "学术交流活动  总数量", "waynum"),
    shown("EDwaycontent0", "内容", "waycontent").with(SL),
    shown("EDpatentA10", "专利  发明专利  计划申请", "patentA1"),
    shown("EDpatentG10", "计划获得", "patentG1").with(SL),
    shown("EDpatentA20", "实用新型  计划申请", "patentA2"),
    shown("EDpatentG20", "计划获得", "patentG2").with(SL),
    shown("EDpatentA30", "外观设计  计划申请", "patentA3"),
    shown("EDpatentG30", "计划获得", "patentG3").with(SL),
    shown("EDnormalmag0", "发表文章  一般期刊  篇数", "normalmag"),
    shown("EDnormalsubject0", "主题（或主要内容）", "normalsubject").with(SL),
    shown("EDcoremag0", "核心期刊  篇数", "coremag"),
    shown("EDcoresubject0", "主题（或主要内容）", "coresubject").with(SL),
    shown("EDSCInum0", "预期收录  SCI（篇）", "SCInum"),
    shown("EDEInum0", "EI（篇）", "EInum").with(SL),
    shown("EDISTPnum0", "ISTP（篇）", "ISTPnum").with(SL),
    shown("EDplantpostdoctor", "培养人才数  博士后", "plantpostdoctor"),
    shown("EDplantdoctor", "博士生", "plantdoctor").with(SL),
    shown("EDplantmaster", "硕士生", "plantmaster").with(SL),
    label("Lnumber1", "申请专利共", "number1"),
    label("Lnumber3", "项，其中：国内专利", "number3").with(SL),
    shown("EDnumber4", "项、国外专利", "number4").with(SL).unit("项；"),
    label("Lnumber6", "发表论文共", "number6"),
    label("Lnumber8", "篇，其中：国内刊物", "number8").with(SL),
    shown("EDnumber7", "篇、国外刊物", "number7").with(SL).unit("篇；"),
    shown("EDnumber5", "项版权著作权", "number5").unit("篇；"),
    shown("EDnumber9", "实现销售收入", "number9"),
    shown("EDnumber10", "万元、利税合计", "number10").with(SL),
    shown("EDnumber11", "万元、出口创汇", "number11").with(SL).unit("万美元。"),
    memo("MMsupply", "特殊（补充）条款", 600, "supply"),
    memo("MMterm", "名词解释", 600, "term"),
    memo("MMaccessory", "合同附件目录", 600, "accessory"),
};

}  // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
// It can be called before a page exists, as TaskPage does while it is still constructing its base.
std::span<const FieldRow> taskFields() { return kFields; }

}  // namespace taskpage
