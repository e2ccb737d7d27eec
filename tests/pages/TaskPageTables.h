/*
 * Holds the expected values for the task contract page as constant tables: the controls, the
 * drop-down lists, and the element names in the order of a store and of a load. The tables are
 * tied together by plain strings, a control's name linking its row to its list and an element's
 * name linking the row to the two orders. An element that one control stores, such as bank,
 * therefore stands in three places, and a change to it has to reach them all. Some names in the
 * orders, such as plan, mainTeamer and feebudget, have no control row. Nothing here is computed or
 * changed at run time.
 */
#pragma once
// The task contract page as its documents describe it, copied here so that the page is
// checked against them and not against the tables it was built from.
#include <initializer_list>

namespace taskexpected {

// Scoped, so that short names such as Label and Check stay out of the namespace; the rows reach
// them through the alias K. The kind is set row by row and does not follow from the prefix of the
// control's name: EDyear10 and EDdegreeyear0 are Mask, while MEgodate and MEbackdate are Edit. A
// Label can have an element too: LVersion2 goes with version, which stands in both the store order
// and the load reads.
enum class Kind { Edit, Memo, Combo, Mask, Check, Label };
// Bit flags, unscoped so that they combine without a cast: MEbirthday0 and EDtotalnum0 carry RO |
// Off, which is 3. Editable is 0, the absence of both flags, so it has to be compared for
// equality; masking with it gives 0 for every row. The two flags are separate: the combos and
// check boxes are Off without RO, and most of the edits are RO without Off.
enum State : unsigned { Editable = 0, RO = 1, Off = 2 };

// An aggregate filled by position, so the order of the fields is the format of every row below.
// Exchanging neighbours of like type, such as mask and tip or state and maxBytes, would still
// compile and quietly give the rows another meaning. A new field belongs at the end with a
// default, which leaves the existing rows as they are.
struct Control {
    // The rows are grouped by panel, and the name is repeated in each row, so a row can be read
    // without its neighbours. SIPtask1 and SIPtask1s are two different panels.
    const char* panel;
    // The key of the row. elementOf in TaskBehaviourTest.cpp compares it with strcmp and returns
    // the first match, so a name must occur once and in its exact case: EDunitname0 and
    // EDunitName00 are two controls, and MmstudyAim0 differs from the other memos in its second
    // letter.
    const char* name;
    // Also tells which rows need a partner: each Combo row has its list in kComboItems under the
    // same name.
    Kind kind;
    // May be empty, as for EDkeywords20 and the keyword fields after it, or hold several texts:
    // EDnumber4 has one for the words before it and one for the unit after it. The texts are kept
    // to the character, with the half-width colon of CBoxproperty0 and the blanks inside the label
    // of EDlinkemail0, so tidying one changes what is expected. The list only points at its array,
    // which lives as long as the static table; a Control built as a temporary and copied out would
    // be left with a dangling list.
    std::initializer_list<const char*> labels;  // the texts beside it
    // Not unique: the five keyword fields share keywords, and a second copy repeats the element of
    // its first. EDaddress00 and EDunitphone00 name none, yet after a load they show the address
    // and unitphone of the document, as TaskBehaviourTest.cpp expects. XML names are
    // case-sensitive, so samplekind beside swatchKind and commKind must stay as spelled.
    const char* element;                        // nullptr: none
    // RO bars typing, not setting or focus: the tests set EDIDcard0, focus it and leave it, and
    // the check on leaving fills MEbirthday0, which is RO | Off. The fields that the tests expect
    // to mark the document when typed into, such as EDacceptID0 and MMsupply, are Editable here.
    // The default has to be written out when a later field follows, as in the row of
    // EDchargeaddress with its limit of 60.
    unsigned state = Editable;
    // Counted in bytes, not characters. A Chinese character takes two bytes in GBK, so the 150
    // characters named beside MMdeclare are 300 here and the 300 beside MmstudyAim0 are 600. 0
    // states no limit. The limit belongs to the control and not to the element: EDtitle0 has 50,
    // its second copy EDtitle00 has 0.
    int maxBytes = 0;
    // Set in the Mask rows and nullptr in the others. The separator remains in an empty field, so
    // an empty MEbirthday0 with 9999-99 reads as four blanks, a hyphen and two blanks, not as an
    // empty string; the identity number test compares with exactly that text.
    const char* mask = nullptr;
    // Independent of the limit and the mask, which are passed as 0 and nullptr when a row has only
    // a tip. EDdegreeyear0 has both a mask and a tip, MmEspecialInfo0 both a limit and a tip.
    const char* tip = nullptr;
    // Explains why the two orders differ: title, begindate, enddate, applyer and unitName each
    // have such a copy, so each occurs twice in kLoadReads but once in kStoreOrder. Marking or
    // unmarking a row therefore goes with a change to those lists.
    bool loadOnly = false;  // a second copy: loaded, never stored
};

using K = Kind;
// Shared by the address, telephone and postcode of the unit on the first panel, so a change of
// wording reaches all three rows.
inline constexpr const char* kUnitInfo = "请填写单位的信息";
// Not common to all check boxes: CHBsoldier0 and CHBforeigner0 have no tip.
inline constexpr const char* kIfSo = "若是则选中";
// Used for EDtotalnum0 and EDabroadnum alike, although only the first is also Off.
inline constexpr const char* kCounted = "总人数由上面所填写的人数自动生成不必修改。";

// Trailing fields left out of a row take their defaults, and those before a wanted field are
// filled in to keep the position. In the row of EDtitle00, RO is the state, 0 the limit, the two
// nullptr the mask and the tip, and true marks it loadOnly. Dropping one of the fillers would move
// true into a pointer field, which does not compile.
inline const Control kControls[] = {
    {"SIPtask0", "EDacceptID0", K::Edit, {"合同编号"}, "acceptID", Editable, 0, nullptr, "（Velmora市科学技术委员会填写）"},
    {"SIPtask0", "EDtitle0", K::Edit, {"项目名称："}, "title", RO, 50},
    {"SIPtask0", "EDEnglishtitle0", K::Edit, {"英文名称："}, "englishtitle", RO, 200},
    {"SIPtask0", "MEbegindate0", K::Mask, {"起止年月："}, "begindate", RO, 0, "2999-99"},
    {"SIPtask0", "MEenddate0", K::Mask, {"至"}, "enddate", RO, 0, "2999-99"},
    {"SIPtask0", "EDimburseunit0", K::Edit, {"资助单位："}, "imburseunit"},
    {"SIPtask0", "EDimburseaddress", K::Edit, {"资助单位地址："}, "imburseaddress"},
    {"SIPtask0", "EDunit0", K::Edit, {"承担单位："}, "unit", RO},
    {"SIPtask0", "EDaddress0", K::Edit, {"承担单位地址："}, "address", RO, 0, nullptr, kUnitInfo},
    {"SIPtask0", "EDapplyer0", K::Edit, {"项目负责人："}, "applyer", RO},
    {"SIPtask0", "EDunitphone0", K::Edit, {"承担单位电话："}, "unitphone", RO, 0, nullptr, kUnitInfo},
    {"SIPtask0", "EDpostcode0", K::Edit, {"承担单位邮编："}, "postcode", RO, 0, nullptr, kUnitInfo},
    {"SIPtask0", "EDchargedept0", K::Edit, {"上级主管部门："}, "chargedept", RO},
    {"SIPtask0", "EDchargeaddress", K::Edit, {"主管部门地址："}, "chargeaddress", Editable, 60},
    {"SIPtask0", "LVersion2", K::Label, {"文档版本编号："}, "version"},

    {"SIPtask1", "EDtitle00", K::Edit, {"项目名称："}, "title", RO, 0, nullptr, nullptr, true},
    {"SIPtask1", "EDkind0", K::Edit, {"项目类别："}, "kind", RO},
    {"SIPtask1", "CBoxproperty0", K::Combo, {"项目性质:"}, "property", Off},
    {"SIPtask1", "MEbegindate00", K::Mask, {"起止年月："}, "begindate", RO, 0, "2999-99", nullptr, true},
    {"SIPtask1", "MEenddate00", K::Mask, {"至"}, "enddate", RO, 0, "2999-99", nullptr, true},
    {"SIPtask1", "CHBCorperate0", K::Check, {"是否国际港澳台合作项目"}, "corperate", Off, 0, nullptr, kIfSo},
    {"SIPtask1", "CBoxtechniquefield", K::Combo, {"技术领域："}, "techniquefield", Off},
    {"SIPtask1", "CBoxDomain0", K::Combo, {"应用产业领域："}, "domain", Off},
    {"SIPtask1", "CBoxphase0", K::Combo, {"现处阶段："}, "phase", Off},
    {"SIPtask1", "CBoxadvantage", K::Combo, {"项目主要优势："}, "advantage", Off},
    {"SIPtask1", "CBoxTechnicOrigin0", K::Combo, {"技术来源："}, "technicorigin", Off},
    {"SIPtask1", "CHBexport", K::Check, {"产品或技术是否出口"}, "whetherexport", Off, 0, nullptr, kIfSo},
    {"SIPtask1", "EDprophaseimburse", K::Edit, {"前期资助情况："}, "prophaseimburse", RO, 100},
    {"SIPtask1", "EDapplyer00", K::Edit, {"姓名："}, "applyer", RO, 0, nullptr, nullptr, true},
    {"SIPtask1", "CBoxsex0", K::Combo, {"性别："}, "sex", Off},
    {"SIPtask1", "CHBsoldier0", K::Check, {"现役军人"}, "soldier", Off},
    {"SIPtask1", "CHBforeigner0", K::Check, {"外国籍"}, "foreigner", Off},
    {"SIPtask1", "EDIDcard0", K::Edit, {}, "IDcard", RO},  // its label is LabIDCard0
    {"SIPtask1", "CBoxdegree0", K::Combo, {"学位："}, "degree", Off},
    {"SIPtask1", "CBoxards0", K::Combo, {"职称："}, "ards", Off},
    {"SIPtask1", "CBoxfolk0", K::Combo, {"民族："}, "folk", Off},
    {"SIPtask1", "MEbirthday0", K::Mask, {"出生年月："}, "birthday", RO | Off, 0, "9999-99"},
    {"SIPtask1", "EDdegreeyear0", K::Mask, {"最高学位获得时间："}, "degreeyear", RO, 0, "9999", "获得最高学位的时间"},
    {"SIPtask1", "EDdegreecollege0", K::Edit, {"年毕业于"}, "degreecollege", RO, 0, nullptr, "获得最高学位的院校"},
    {"SIPtask1", "EDmajorfield0", K::Edit, {"研究领域："}, "majorfield", RO, 20},
    {"SIPtask1", "EDduty0", K::Edit, {"行政职务："}, "duty", RO},
    {"SIPtask1", "EDotheritem0", K::Edit, {"其他人才情况："}, "otheritem", RO},
    {"SIPtask1", "EDabroadcountry", K::Edit, {"留学国别："}, "abroadcountry", RO},
    {"SIPtask1", "MEgodate", K::Edit, {"出国日期："}, "godate", RO},
    {"SIPtask1", "MEbackdate", K::Edit, {"回国日期："}, "backdate", RO},
    {"SIPtask1", "EDhomephone0", K::Edit, {"家庭电话："}, "homephone", RO},
    {"SIPtask1", "EDunitphone00", K::Edit, {"单位电话："}, nullptr, RO},
    {"SIPtask1", "EDlabphone0", K::Edit, {"实验室电话："}, "labphone", RO},
    {"SIPtask1", "EDmobile0", K::Edit, {"手机："}, "mobile", RO},
    {"SIPtask1", "EDemail0", K::Edit, {"电子信箱："}, "email", RO, 50},

    {"SIPtask1s", "EDunitname0", K::Edit, {"单位全称："}, "unitName", RO},
    {"SIPtask1s", "EDyuanxi0", K::Edit, {"院系："}, "yuanxi", RO},
    {"SIPtask1s", "EDaddress00", K::Edit, {"单位地址："}, nullptr, RO},
    {"SIPtask1s", "EDfaren", K::Edit, {"法定代表人"}, "faren", RO},
    {"SIPtask1s", "EDlinkman0", K::Edit, {"联系人："}, "linkman", RO},
    {"SIPtask1s", "EDlinkphone0", K::Edit, {"电话："}, "linkphone", RO},
    {"SIPtask1s", "EDlinkemail0", K::Edit, {"邮   箱："}, "linkemail", RO},
    {"SIPtask1s", "CBoxunitproperty0", K::Combo, {"性质："}, "unitproperty", Off},
    {"SIPtask1s", "EDchargeunit0", K::Edit, {"上级单位："}, "chargeunit", RO},
    {"SIPtask1s", "EDunitID0", K::Edit, {"代    码："}, "unitID", RO},
    {"SIPtask1s", "EDcorporationtypes", K::Edit, {"企业类型："}, "corporationtypes", RO},
    {"SIPtask1s", "CBoxsystem", K::Combo, {"所属系统："}, "system", Off},
    {"SIPtask1s", "CHBinstitution", K::Check, {"是否有独立研发机构"}, "institution", Off, 0, nullptr, kIfSo},
    {"SIPtask1s", "EDsecondunit", K::Edit, {"合作单位", "单位名称"}, "secondunit", RO},
    {"SIPtask1s", "EDsecondwork", K::Edit, {"主要承担开发（研究）任务"}, "secondwork", RO, 100},
    {"SIPtask1s", "EDthirdunit", K::Edit, {"合作单位", "单位名称"}, "thirdunit", RO},
    {"SIPtask1s", "EDthirdwork", K::Edit, {"主要承担开发（研究）任务"}, "thirdwork", RO, 100},
    {"SIPtask1s", "EDkeywords10", K::Edit, {"关键词："}, "keywords", RO},
    {"SIPtask1s", "EDkeywords20", K::Edit, {}, "keywords", RO},
    {"SIPtask1s", "EDkeywords30", K::Edit, {}, "keywords", RO},
    {"SIPtask1s", "EDkeywords40", K::Edit, {}, "keywords", RO},
    {"SIPtask1s", "EDkeywords50", K::Edit, {}, "keywords", RO},
    {"SIPtask1s", "MMdeclare", K::Memo, {"立项目的和意义", "（中文摘要限150字）"}, "declare", RO, 300},
    {"SIPtask1s", "MMcontent0", K::Memo, {"主要研究内容", "（中文摘要限150字）"}, "content", RO, 1000},
    {"SIPtask1s", "MMEnglishcontent0", K::Memo, {"主要研究内容", "（英文摘要限2000字符）"}, "englishcontent", Editable, 2000},
    {"SIPtask1s", "MMproduction0", K::Memo, {"预期成果及完成形式", "（中文摘要限150字）"}, "production", RO, 300},
    {"SIPtask1s", "MmstudyAim0", K::Memo, {"项目研究目标及考核的技术指标", "（限300字以内）"}, "studyAim", RO, 600},
    {"SIPtask1s", "MMbenefit", K::Memo, {"预期经济和社会效益", "（限300字以内）"}, "benefit", RO, 600},

    {"SIPtask2", "EDtotalnum0", K::Edit, {"总人数(包括负责人)"}, "totalnum", RO | Off, 0, nullptr, kCounted},
    {"SIPtask2", "EDabroadnum", K::Edit, {"留学回国人数"}, "abroadnum", RO, 0, nullptr, kCounted},
    {"SIPtask2", "EDdoctor0", K::Edit, {"按学位", "博士学位"}, "doctor", RO},
    {"SIPtask2", "EDmaster0", K::Edit, {"硕士学位"}, "master", RO},
    {"SIPtask2", "EDondoctor0", K::Edit, {"博士生"}, "ondoctor", RO},
    {"SIPtask2", "EDonmaster0", K::Edit, {"硕士生"}, "onmaster", RO},
    {"SIPtask2", "EDfullhigh0", K::Edit, {"按职称", "正高级"}, "fullhigh", RO},
    {"SIPtask2", "EDhalfhigh0", K::Edit, {"副高级"}, "halfhigh", RO},
    {"SIPtask2", "EDmid0", K::Edit, {"中级"}, "mid", RO},
    {"SIPtask2", "EDlow0", K::Edit, {"初级"}, "low", RO},
    {"SIPtask2", "EDother0", K::Edit, {"其他"}, "other", RO},

    {"SIPtask3", "EDyear10", K::Mask, {"年"}, "aunit", RO, 0, "9999"},
    {"SIPtask3", "EDyear20", K::Mask, {"年"}, "bunit", RO, 0, "9999"},
    {"SIPtask3", "EDyear30", K::Mask, {"年"}, "cunit", RO, 0, "9999"},
    {"SIPtask3", "EDyear40", K::Mask, {"年"}, "dunit", RO, 0, "9999"},
    {"SIPtask3", "MmEspecialInfo0", K::Memo, {}, "especialinfo", RO, 300, nullptr, "此栏限定150字"},
    {"SIPtask3", "EDunitName00", K::Edit, {"户名"}, "unitName", RO, 0, nullptr, nullptr, true},
    {"SIPtask3", "EDbank0", K::Edit, {"开户银行名称"}, "bank", RO},
    {"SIPtask3", "EDbankID0", K::Edit, {"账号"}, "bankID", RO},

    {"SIPtask4", "EDsampleKind0", K::Edit, {"研制样品（件、种）", "种类数"}, "samplekind", RO},
    {"SIPtask4", "EDsamplenum0", K::Edit, {"总数量"}, "samplenum", RO},
    {"SIPtask4", "EDsamplecontent0", K::Edit, {"内容"}, "samplecontent", RO},
    {"SIPtask4", "EDswatchKind0", K::Edit, {"研制样机（件、种）", "种类数"}, "swatchKind", RO},
    {"SIPtask4", "EDswatchnum0", K::Edit, {"总数量"}, "swatchnum", RO},
    {"SIPtask4", "EDswatchcontent0", K::Edit, {"内容"}, "swatchcontent", RO},
    {"SIPtask4", "EDcommKind0", K::Edit, {"工艺技术路线研究", "种类数"}, "commKind", RO},
    {"SIPtask4", "EDcommnum0", K::Edit, {"总数量"}, "commnum", RO},
    {"SIPtask4", "EDcommcontent0", K::Edit, {"内容"}, "commcontent", RO},
    {"SIPtask4", "EDwaynum0", K::Edit, {"学术交流活动", "总数量"}, "waynum", RO},
    {"SIPtask4", "EDwaycontent0", K::Edit, {"内容"}, "waycontent", RO},
    {"SIPtask4", "EDpatentA10", K::Edit, {"发明专利", "计划申请"}, "patentA1", RO},
    {"SIPtask4", "EDpatentG10", K::Edit, {"计划获得"}, "patentG1", RO},
    {"SIPtask4", "EDpatentA20", K::Edit, {"实用新型", "计划申请"}, "patentA2", RO},
    {"SIPtask4", "EDpatentG20", K::Edit, {"计划获得"}, "patentG2", RO},
    {"SIPtask4", "EDpatentA30", K::Edit, {"外观设计", "计划申请"}, "patentA3", RO},
    {"SIPtask4", "EDpatentG30", K::Edit, {"计划获得"}, "patentG3", RO},
    {"SIPtask4", "EDnormalmag0", K::Edit, {"一般期刊", "篇数"}, "normalmag", RO},
    {"SIPtask4", "EDnormalsubject0", K::Edit, {"主题（或主要内容）"}, "normalsubject", RO},
    {"SIPtask4", "EDcoremag0", K::Edit, {"核心期刊", "篇数"}, "coremag", RO},
    {"SIPtask4", "EDcoresubject0", K::Edit, {"主题（或主要内容）"}, "coresubject", RO},
    {"SIPtask4", "EDSCInum0", K::Edit, {"预期收录", "SCI（篇）"}, "SCInum", RO},
    {"SIPtask4", "EDEInum0", K::Edit, {"EI（篇）"}, "EInum", RO},
    {"SIPtask4", "EDISTPnum0", K::Edit, {"ISTP（篇）"}, "ISTPnum", RO},
    {"SIPtask4", "EDplantpostdoctor", K::Edit, {"培养人才数", "博士后"}, "plantpostdoctor", RO},
    {"SIPtask4", "EDplantdoctor", K::Edit, {"博士生"}, "plantdoctor", RO},
    {"SIPtask4", "EDplantmaster", K::Edit, {"硕士生"}, "plantmaster", RO},
    {"SIPtask4", "Lnumber1", K::Label, {"申请专利共"}, "number1"},
    {"SIPtask4", "Lnumber3", K::Label, {"项，其中：国内专利"}, "number3"},
    {"SIPtask4", "EDnumber4", K::Edit, {"项、国外专利", "项；"}, "number4", RO},
    {"SIPtask4", "Lnumber6", K::Label, {"发表论文共"}, "number6"},
    {"SIPtask4", "Lnumber8", K::Label, {"篇，其中：国内刊物"}, "number8"},
    {"SIPtask4", "EDnumber7", K::Edit, {"篇、国外刊物", "篇；"}, "number7", RO},
    {"SIPtask4", "EDnumber5", K::Edit, {"项版权著作权", "篇；"}, "number5", RO},
    {"SIPtask4", "EDnumber9", K::Edit, {"实现销售收入"}, "number9", RO},
    {"SIPtask4", "EDnumber10", K::Edit, {"万元、利税合计"}, "number10", RO},
    {"SIPtask4", "EDnumber11", K::Edit, {"万元、出口创汇", "万美元。"}, "number11", RO},
    {"SIPtask4", "MMsupply", K::Memo, {"特殊（补充）条款"}, "supply", Editable, 600},
    {"SIPtask4", "MMterm", K::Memo, {"名词解释"}, "term", Editable, 600},
    {"SIPtask4", "MMaccessory", K::Memo, {"合同附件目录"}, "accessory", Editable, 600},
};

// One entry for each of the twelve Combo rows of kControls. The entries stand in another order
// than the rows, CBoxphase0 being second here but after CBoxDomain0 there, so the two tables have
// to be matched by name and not by index.
struct ComboItems {
    // Must equal the control's name in kControls exactly, capitals included, as in CBoxDomain0 and
    // CBoxTechnicOrigin0.
    const char* name;
    // The full texts in list order, with letter prefixes such as "A." being part of the item.
    // Trimming or sorting them would change the expected list. As with the labels, the list
    // borrows an array that lives with the static table.
    std::initializer_list<const char*> items;
};

// The title list is the application page's: "高级会计师  " ends in two blanks, "副编审 " in one.
inline const ComboItems kComboItems[] = {
    {"CBoxproperty0", {"A.应用基础研究", "B.应用研究", "C.其它"}},
    {"CBoxphase0", {"应用基础研究", "小试", "中试", "工业性实验", "批量生产"}},
    {"CBoxadvantage", {"经济效益显著", "社会效益显著", "产品或工艺创新性突出", "市场前景很好", "可以大面积推广", "其它"}},
    {"CBoxtechniquefield",
     {"电子、通信、信息", "材料", "能源", "先进制造与自动化", "资源与环境", "生物", "医药", "农、林、水产、畜牧、兽医",
      "食品科学", "海洋", "土木建筑与水利工程", "交通运输工程", "核、航空、航天", "安全科学", "社会事业",
      "其它技术领域", "非技术领域", "其它"}},
    {"CBoxDomain0",
     {"农业与养殖业", "汽车与机械", "电子与信息", "石油与化工", "生物与医药", "交通运输", "冶金", "能源", "材料",
      "轻工", "纺织", "建筑与建材", "环境与资源", "其它"}},
    {"CBoxTechnicOrigin0", {"自有", "产学研合作", "引进消化吸收", "国内购买", "国外购买"}},
    {"CBoxsex0", {"男", "女"}},
    {"CBoxdegree0", {"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"}},
    {"CBoxunitproperty0",
     {"A.高校", "B.企业", "C.医疗", "D.高新技术企业", "E.科研院所", "F.事业型研究单位", "G.政府机关", "H.群众团体",
      "I.其它事业单位", "G.其它"}},
    {"CBoxsystem",
     {"工业系统", "交通系统", "规划建设系统", "农业系统", "金融（综合经济）系统", "商业与外经贸系统", "教育系统",
      "卫生系统", "科技系统", "区县", "中央驻Velmora单位", "其它"}},
    {"CBoxards0",
     {"教授", "副教授", "讲师", "助教", "高级讲师", "助理讲师", "教员", "研究员", "副研究员", "助理研究员",
      "研究实习员", "高级实验师", "实验师", "助理实验师", "实验员", "正高级工程师", "高级工程师", "工程师",
      "助理工程师", "技术员", "高级农艺师", "农艺师", "助理农艺师", "农业技术员", "高级兽医师", "兽医师",
      "助理兽医师", "兽医技术员", "高级畜牧师", "畜牧师", "助理畜牧师", "畜牧技术员", "高级经济师", "经济师",
      "助理经济师", "经济员", "高级会计师  ", "会计师", "助理会计师", "会计员", "高级统计师", "统计师", "助理统计师",
      "统计员", "编审", "副编审 ", "编辑", "助理编辑", "技术编辑", "助理技术编辑", "技术设计员", "研究馆员",
      "副研究馆员", "馆员", "助理馆员", "管理员", "主任医师", "副主任医师", "主治医师", "医师", "医士", "主任药师",
      "副主任药师", "主管药师", "药师", "药士", "主任护师", "副主任护师", "主管护师", "护师", "护士", "主任技师",
      "副主任技师", "主管技师", "技师", "技士", "博士后", "博士生", "硕士生"}},
    {"CBoxfolk0",
     {"汉族", "蒙古族", "回族", "藏族", "维吾尔族", "苗族", "彝族", "壮族", "布依族", "朝鲜族", "满族", "侗族",
      "瑶族", "白族", "土家族", "哈尼族", "哈萨克族", "傣族", "黎族", "傈僳族", "佤族", "畲族", "高山族", "拉祜族",
      "水族", "东乡族", "纳西族", "景颇族", "柯尔克孜族", "土族", "达斡尔族", "仫佬族", "羌族", "布朗族", "撒拉族",
      "毛南族", "仡佬族", "锡伯族", "阿昌族", "普米族", "塔吉克族", "怒族", "乌孜别克族", "俄罗斯族", "鄂温克族",
      "德昂族", "保安族", "裕固族", "京族", "塔塔尔族", "独龙族", "鄂伦春族", "赫哲族", "门巴族", "基诺族", "珞巴族",
      "其它", "外国血统"}},
};

// The order in which the page writes a fresh task contract.
inline const char* const kStoreOrder[] = {
    "acceptID", "title", "englishtitle", "begindate", "enddate", "imburseunit", "imburseaddress", "unit", "applyer",
    "unitphone", "address", "postcode", "chargedept", "chargeaddress", "version", "kind", "property", "corperate",
    "techniquefield", "domain", "phase", "advantage", "technicorigin", "prophaseimburse", "whetherexport", "sex",
    "folk", "soldier", "foreigner", "IDcard", "degree", "ards", "birthday", "duty", "degreeyear", "degreecollege",
    "majorfield", "otheritem", "abroadcountry", "godate", "backdate", "homephone", "labphone", "mobile", "email",
    "unitName", "yuanxi", "linkman", "linkphone", "linkemail", "faren", "unitproperty", "chargeunit", "unitID",
    "institution", "corporationtypes", "system", "secondunit", "secondwork", "thirdunit", "thirdwork",
    "keywords",
    "declare", "content", "englishcontent", "production", "studyAim", "plan", "benefit",
    "mainTeamer",
    "totalnum", "abroadnum", "fullhigh", "halfhigh", "mid", "low", "other", "doctor", "master", "ondoctor",
    "onmaster", "aunit", "bunit", "cunit", "dunit",
    "feebudget", "budgetdetail",
    "especialinfo", "bank", "bankID", "samplekind", "samplenum", "samplecontent", "swatchKind", "swatchnum",
    "swatchcontent", "commKind", "commnum", "commcontent", "waynum", "waycontent", "patentA1", "patentA2",
    "patentA3", "patentG1", "patentG2", "patentG3", "normalmag", "coremag", "normalsubject", "coresubject",
    "SCInum", "EInum", "ISTPnum", "plantpostdoctor", "plantdoctor", "plantmaster", "number1", "number3", "number4",
    "number5", "number6", "number7", "number8", "number9", "number10", "number11", "supply", "term", "accessory"};

// The text reads of the load, in order, second copies included (a repeated read creates
// nothing, and the lists are read without creating anything).
inline const char* const kLoadReads[] = {
    "acceptID", "title", "englishtitle", "begindate", "enddate", "imburseunit", "imburseaddress", "unit", "applyer",
    "unitphone", "address", "postcode", "chargedept", "chargeaddress", "version", "title", "kind", "property",
    "begindate", "enddate", "corperate", "techniquefield", "domain", "phase", "advantage", "technicorigin",
    "prophaseimburse", "whetherexport", "applyer", "sex", "folk", "soldier", "foreigner", "IDcard", "degree", "ards",
    "birthday", "duty", "degreeyear", "degreecollege", "majorfield", "otheritem", "abroadcountry", "godate",
    "backdate", "homephone", "unitphone", "labphone", "mobile", "email", "unitName", "yuanxi", "linkman",
    "linkphone", "linkemail", "faren", "unitproperty", "chargeunit", "unitID", "institution", "corporationtypes",
    "system", "secondunit", "secondwork", "thirdunit", "thirdwork", "declare", "content", "englishcontent",
    "production", "studyAim", "plan", "benefit", "totalnum", "abroadnum", "fullhigh", "halfhigh", "mid", "low",
    "other", "doctor", "master", "ondoctor", "onmaster", "aunit", "bunit", "cunit", "dunit", "especialinfo",
    "unitName", "bank", "bankID", "samplekind", "samplenum", "samplecontent", "swatchKind", "swatchnum",
    "swatchcontent", "commKind", "commnum", "commcontent", "waynum", "waycontent", "patentA1", "patentA2",
    "patentA3", "patentG1", "patentG2", "patentG3", "normalmag", "coremag", "normalsubject", "coresubject",
    "SCInum", "EInum", "ISTPnum", "plantpostdoctor", "plantdoctor", "plantmaster", "number1", "number3", "number4",
    "number5", "number6", "number7", "number8", "number9", "number10", "number11", "supply", "term", "accessory"};

}  // namespace taskexpected
