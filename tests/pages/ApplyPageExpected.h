/*
 * Constant tables describe the application page for the tests: its controls and their limits,
 * states and captions, the hints and units around them, the combo items, and the orders of loading
 * and storing. The rows are linked by text alone. An object name joins kControls with kTips,
 * kUnits and kComboItems, and an element name joins it with kLoadOrder, kStoreOrder and kLists. A
 * test walks a table, finds the widget by its object name and compares it with the row. A new
 * control that holds an element therefore needs a row in kControls and a place in both orders, and
 * a combo needs its items too.
 */
#pragma once
// What the application page must be, written out from the page's description and kept apart
// from the production tables: a slip in either shows up as a difference.
#include <span>

namespace expected {

// Unscoped, so the rows below can say Edit while the tests may still write Kind::Edit. A new kind
// needs a case in className of ApplyPageControlsTest, where it would otherwise map to an empty
// class name, and a decision in isInput and valueFor, which treat the kinds differently.
enum Kind { Edit, Memo, Combo, Masked, Check, Label, Grid };
// Separate bits, joined with |: RO is 1, Off is 2, and RO | Off is 3, as on MEbirthday. They are
// independent. EDacceptID has Off alone, so it must be disabled and yet report isReadOnly() as
// false, while EDkind has RO alone and must stay enabled. For the background colour either bit is
// enough to expect the grey look.
enum : unsigned { RO = 1u << 0, Off = 1u << 1 };

// An aggregate filled by position, so the order of the members is part of every row and a new
// member belongs at the end with a default. The defaults let a plain row stop after its caption. A
// row that needs a mask but no flags has to write the 0 in between, as FMEapplydate does.
struct Control {
    // The object name of the widget, matched exactly and with case: EDmaster and EDMaster1 are two
    // fields. findChild returns a single widget for a name, so two rows with one name would both
    // test the same widget.
    const char* name;
    // Checked through inherits, so a subclass of the expected class passes too. It also selects
    // the value that the round trip loads: "y" for a check box, a date for a masked field, an item
    // of its own list for a combo.
    Kind kind;
    // Compared for equality on GbkLineEdit and GbkMemo only; rows of the other kinds carry 0 and
    // are not checked for it. The count is in bytes, and a Chinese character takes two in GBK: 300
    // leaves room for 150 of them, which is the number in a caption note such as （限150字）.
    int maxBytes;         // 0: no limit
    // The XML element, spelled with the same case as in the load and store orders. With nullptr
    // the row is left out of the round trip, as for EDtitle2, while EDtitle carries "title". One
    // element may serve several rows: five fields share keywords, ten share annex and seven boxes
    // share preimburse. These are left out of the round trip too, since one text per control does
    // not describe them.
    const char* element;  // nullptr: holds none
    // The caption beside the control, its pieces separated by "|" (a check box: its own
    // text); nullptr where the page shows none of its own.
    const char* caption;
    // The default is a statement as well: the tests compare in both directions, so a line edit
    // without RO must be writable and a control without Off must be enabled.
    unsigned flags = 0;
    // Compared as a whole with MaskedEdit::mask(); other kinds leave it null and are not asked.
    // The sample dates in valueFor have to keep the shape of the mask: 2014-09-30 goes with
    // 2999-99-99, 1985-06 with 9999-99 and 2010 with 9999.
    const char* mask = nullptr;
};

// The flags describe a page in editing mode before a document is loaded. A Label row is a label
// that shows a value; its caption is another label, which has it as buddy. Captions need not be
// unique: "代码：" and "内容" stand on several rows, and the buddy tells them apart. A bar splits a
// caption that may be spread over several labels, so "样  品|种类数" asks for "样  品" first and "种类数"
// after it. For a grid only the class, the enabled state and a caption, if given, are compared;
// its cells are not covered here.
inline constexpr Control kControls[] = {
    {"EDacceptID", Edit, 0, "acceptID", "受理号", Off},
    {"EDkind", Edit, 50, "kind", "项目类别", RO},
    {"EDguideID", Edit, 0, "guideID", "指南代码", RO},
    {"EDtitle", Edit, 50, "title", "项目名称："},
    {"EDapplyer", Edit, 20, "applyer", " 项目负责人： "},
    {"EDunit", Edit, 70, "unit", "申请单位："},
    {"EDaddress", Edit, 50, "address", "通讯地址："},
    {"EDpostcode", Edit, 20, "postcode", "邮政编码："},
    {"EDtelephone", Edit, 20, "telephone", "电    话："},
    {"EDcounit", Edit, 100, "counit", "合作单位:"},
    {"EDchargedept", Edit, 50, "chargedept", "主管部门："},
    {"FMEapplydate", Masked, 0, "applydate", "申请日期：", 0, "2999-99-99"},
    {"LVersion1", Label, 0, "version", "文档版本编号："},
    {"EDtitle2", Edit, 50, nullptr, "项目名称："},
    {"EDenglishtitle", Edit, 200, "englishtitle", "英文名称："},
    {"EDkind2", Edit, 50, nullptr, "项目类别:", RO},
    {"CBoxproperty", Combo, 0, "property", "项目性质:"},
    {"MEbegindate", Masked, 0, "begindate", "起止年月：", RO, "2999-99"},
    {"MEenddate", Masked, 0, "enddate", "至", RO, "2999-99"},
    {"CHBIf_Export", Check, 0, "if_export", "产品或技术是否出口"},
    {"CHBParryExpert", Check, 0, "parryExpert", "是否有回避的评审专家"},
    {"CBoxTechDomain", Combo, 0, "techdomain", "技术领域："},
    {"CHBCorperate", Check, 0, "corperate", "是否国际港澳台合作项目"},
    {"EDcoWith", Edit, 20, "cowith", "合作国家：", Off},
    {"CBoxDomain", Combo, 0, "domain", "应用产业领域："},
    {"CBoxPhase", Combo, 0, "phase", "项目现处阶段："},
    {"CBoxTechOrigin", Combo, 0, "techorigin", "技术来源："},
    {"CBoxMainAdvantage", Combo, 0, "mainadvantage", "项目主要优势："},
    {"EDguidename", Edit, 0, "guidename", "指南代码|名称：", RO},
    {"EDguideID2", Edit, 0, nullptr, "代码：", RO},
    {"EDsubject1", Edit, 0, "subject1", "所属|学科|名称：", RO},
    {"EDsubject1_code1", Edit, 0, "subject1_code1", "代码：", RO},
    {"EDsubject2", Edit, 0, "subject2", "相关|学科|名称：", RO},
    {"EDsubject1_code2", Edit, 0, "subject1_code2", "代码：", RO},
    {"CHBPreImburse1", Check, 0, "preimburse", "国家科技部计划"},
    {"CHBPreImburse2", Check, 0, "preimburse", "国家自然科学基金"},
    {"CHBPreImburse3", Check, 0, "preimburse", "国家其它部委科技计划"},
    {"CHBPreImburse4", Check, 0, "preimburse", "Velmora市科技攻关计划"},
    {"CHBPreImburse5", Check, 0, "preimburse", "Velmora市应用基础研究计划"},
    {"CHBPreImburse6", Check, 0, "preimburse", "Velmora市其它计划"},
    {"CHBPreImburse7", Check, 0, "preimburse", "无"},
    {"EDapplyer2", Edit, 0, nullptr, "姓名："},
    {"CBoxsex", Combo, 0, "sex", "性别："},
    {"CHBsoldier", Check, 0, "soldier", "现役军人"},
    {"CHBforeigner", Check, 0, "foreigner", "外国籍"},
    {"EDIDcard", Edit, 20, "IDcard", "身份证号："},
    {"CBoxdegree", Combo, 0, "degree", "学位："},
    {"CBoxards", Combo, 0, "ards", "职称："},
    {"CBoxfolk", Combo, 0, "folk", "民族："},
    {"MEbirthday", Masked, 0, "birthday", "出生年月：", RO | Off, "9999-99"},
    {"EDdegreeyear", Masked, 0, "degreeyear", "最高学位获得时间：", 0, "9999"},
    {"EDdegreecollege", Edit, 50, "degreecollege", "年毕业于"},
    {"EDApplyerAge", Edit, 3, "applyerage", "年龄： ", RO | Off},
    {"EDmajorfield", Edit, 20, "majorfield", "研究领域："},
    {"EDduty", Edit, 50, "duty", "行政职务："},
    {"EDpassword", Edit, 30, "password", "登录密码："},
    {"EDOtherItem", Edit, 0, "otheritem", "其他人才情况：", RO},
    {"GridAbroad", Grid, 0, nullptr, nullptr},
    {"EDhomephone", Edit, 20, "homephone", "家庭电话："},
    {"EDunitphone", Edit, 20, "unitphone", "单位电话："},
    {"EDlabphone", Edit, 20, "labphone", "实验室电话："},
    {"EDmobile", Edit, 20, "mobile", "手机："},
    {"EDemail2", Edit, 50, "emails", "电子信箱："},
    {"EDselfhomepage", Edit, 50, "selfhomepage", "个人网页："},
    {"EDunitName", Edit, 50, nullptr, "所在单位："},
    {"EDyuanXi", Edit, 50, "yuanxi", "所在院系："},
    {"EDunitadd", Edit, 50, "unitadd", "单位地址："},
    {"EDunitpostcode", Edit, 20, "unitpostcode", "邮编："},
    {"EDCorporation", Edit, 20, "corporation", "法定代表人："},
    {"CBoxEnroll", Combo, 0, "enroll", "注册地点："},
    {"CBoxSystem1", Combo, 0, "system", "所属系统："},
    {"EDlinkman", Edit, 20, "linkman", "联系人："},
    {"EDlinkphone", Edit, 20, "linkphone", "电话："},
    {"EDlinkemail", Edit, 50, "linkemail", "邮  箱："},
    {"CBoxunitproperty", Combo, 0, "unitproperty", "性质："},
    {"EDchargeunit", Edit, 20, "chargeunit", "上级单位：", RO},
    {"EDunitID", Edit, 0, "unitID", "代  码：", RO},
    {"EDbank", Edit, 50, "bank", "开户银行："},
    {"EDbankID", Edit, 20, "bankID", "账号："},
    {"CBoxStyle", Combo, 0, "style", "企业类型："},
    {"CBoxSize", Combo, 0, "size", "企业规模："},
    {"CHBIf_Institu", Check, 0, "if_institu", "是否有独立研发机构"},
    {"CHBIf_stavrel", Check, 0, "if_stavrel", "是否中央驻Velmora单位"},
    {"EDEnrollFund", Edit, 50, "enrollfund", "注册资金："},
    {"EDTotalFund", Edit, 50, "totalfund", "总资产："},
    {"EDFundPercent", Edit, 50, "fundpercent", "资产负债率："},
    {"EDLastyearEarning", Edit, 50, "lastyearearning", "上年营业收入："},
    {"EDLastyearGain", Edit, 50, "lastyeargain", "上年净利润："},
    {"EDResearchInstitution", Edit, 50, "researchinstitution", "内设研发机构名称："},
    {"EDResearchPercent", Edit, 50, "researchpercent", "研发支出占营业收入比重："},
    {"GridCounitCondition", Grid, 0, nullptr, "合作单位"},
    {"EDkeywords1", Edit, 20, "keywords", "关键词："},
    {"EDkeywords2", Edit, 20, "keywords", nullptr},
    {"EDkeywords3", Edit, 20, "keywords", nullptr},
    {"EDkeywords4", Edit, 20, "keywords", nullptr},
    {"EDkeywords5", Edit, 20, "keywords", nullptr},
    {"Mmcontent", Memo, 300, "content", "主要研究内容"},
    {"Mmproduction", Memo, 300, "production", "预期成果及完成形式"},
    {"MMConfirmAim", Memo, 300, "confirmaim", "立项目的和意义"},
    {"MMBaseAndCondition", Memo, 400, "baseandcondition", "工作基础及已具备条件"},
    {"MMTotalAim", Memo, 400, "totalaim", "总体目标"},
    {"MMPreBenefit", Memo, 300, "prebenefit", "成果应用后可取得的成效展望"},
    {"MMOtherExplain", Memo, 300, "otherexplain", "其它需要说明的情况（就知识产权来源、合作方式等情况进行说明）"},
    {"GridPerson", Grid, 0, nullptr, nullptr},
    {"EDtotalnum", Edit, 0, "totalnum", "总人数(含负责人)", RO},
    {"EDdoctor", Edit, 0, "doctor", "按学位|博士学位", RO},
    {"EDmaster", Edit, 0, "master", "硕士学位", RO},
    {"EDondoctor", Edit, 0, "ondoctor", "博士生", RO},
    {"EDonmaster", Edit, 0, "onmaster", "硕士生", RO},
    {"EDAbroadNumber", Edit, 0, "abroadnumber", "其中留学回国人数", RO},
    {"EDfullhigh", Edit, 0, "fullhigh", "按职称|正高级", RO},
    {"EDhalfhigh", Edit, 0, "halfhigh", "副高级", RO},
    {"EDmid", Edit, 0, "mid", "中级", RO},
    {"EDlow", Edit, 0, "low", "初级", RO},
    {"EDother", Edit, 0, "other", "其他", RO},
    {"EDyear1", Masked, 0, "aunit", nullptr, 0, "9999"},
    {"EDyear2", Masked, 0, "bunit", nullptr, 0, "9999"},
    {"EDyear3", Masked, 0, "cunit", nullptr, 0, "9999"},
    {"EDyear4", Masked, 0, "dunit", nullptr, 0, "9999"},
    {"Gridbudget", Grid, 0, nullptr, nullptr},
    {"Gridbudgetdetail", Grid, 0, nullptr, nullptr},
    {"MmEspecialInfo", Memo, 300, "especiallyshow", "特别说明："},
    {"GridEquipDetail", Grid, 0, nullptr, nullptr},
    {"EDunit3", Edit, 50, "unitName", "户名"},
    {"EDbank3", Edit, 50, nullptr, "开户银行名称"},
    {"EDbankID3", Edit, 20, nullptr, "银行账号"},
    {"Mmkeyproblem", Memo, 600, "keyproblem", nullptr},
    {"EDsampleKind", Edit, 0, "sampleKind", "样  品|种类数"},
    {"EDsamplenum", Edit, 0, "samplenum", "总数量"},
    {"EDsamplecontent", Edit, 300, "smplecontent", "内容"},
    {"EDswatchKind", Edit, 0, "swatchKind", "样  机|种类数"},
    {"EDswatchnum", Edit, 0, "swatchnum", "总数量"},
    {"EDswatchcontent", Edit, 300, "swatchcontent", "内容"},
    {"EDcommKind", Edit, 0, "commKind", "工艺技术 |种类数"},
    {"EDcommnum", Edit, 0, "commnum", "总数量"},
    {"EDcommcontent", Edit, 300, "commcontent", "内容"},
    {"EDwaynum", Edit, 0, "waynum", "学术交流活动|总数量"},
    {"EDwaycontent", Edit, 300, "waycontent", "内容"},
    {"EDpatentA1", Edit, 0, "patentA1", "发明专利|计划申请"},
    {"EDpatentG1", Edit, 0, "patentG1", "计划获得"},
    {"EDpatentA2", Edit, 0, "patentA2", "实用新型|计划申请"},
    {"EDpatentG2", Edit, 0, "patentG2", "计划获得"},
    {"EDpatentA3", Edit, 0, "patentA3", "外观设计|计划申请"},
    {"EDpatentG3", Edit, 0, "patentG3", "计划获得"},
    {"EDnormalmag", Edit, 0, "normalmag", "一般期刊|篇数"},
    {"EDnormalsubject", Edit, 300, "normalsubject", "主题（或主要内容）"},
    {"EDcoremag", Edit, 0, "coremag", "核心期刊|篇数"},
    {"EDcoresubject", Edit, 300, "coresubject", "主题（或主要内容）"},
    {"EDSCInum", Edit, 0, "SCInum", "预期收录|SCI（篇）"},
    {"EDEInum", Edit, 0, "EInum", "EI（篇）"},
    {"EDISTPnum", Edit, 0, "ISTPnum", "ISTP（篇）"},
    {"EDPostdoctor1", Edit, 0, "postdoctor1", "预计培养人才|博士后"},
    {"EDDoctor1", Edit, 0, "doctor1", "博士生"},
    {"EDMaster1", Edit, 0, "master1", "硕士生"},
    {"LpreNumber1", Label, 0, "prenumber1", "申请专利共"},
    {"LpreNumber3", Label, 0, "prenumber3", "项，其中：国内专利"},
    {"EDPreNumber4", Edit, 0, "prenumber4", "项、国外专利"},
    {"LpreNumber6", Label, 0, "prenumber6", "发表论文共"},
    {"LpreNumber8", Label, 0, "prenumber8", "篇，其中：国内刊物"},
    {"EDPreNumber7", Edit, 0, "prenumber7", "篇、国外刊物"},
    {"EDPreNumber5", Edit, 0, "prenumber5", "版权著作权"},
    {"EDPreNumber9", Edit, 0, "prenumber9", "预计销售收入"},
    {"EDPreNumber10", Edit, 0, "prenumber10", "万元，利税合计"},
    {"EDPreNumber11", Edit, 0, "prenumber11", "万元，创汇"},
    {"MMGainFruit", Memo, 300, "gainfruit", "1.可获得的成果（项目完成时可达到的阶段，具体技术成果等）"},
    {"MMTechnicTarget", Memo, 300, "technictarget", "2.技术指标（技术、工艺或产品等的具体性能指标）"},
    {"GridPlan", Grid, 0, nullptr, nullptr},
    {"Mminnovate", Memo, 600, "innovate", nullptr},
    {"Mmfoundation", Memo, 3000, "foundation", nullptr},
    {"Mmcondition", Memo, 600, "condition", nullptr},
    {"GridTeamCondition", Grid, 0, nullptr, nullptr},
    {"GridOtherNature", Grid, 0, nullptr, nullptr},
    {"MmInfo", Memo, 300, "info", "简述正在承担研究项目的主要研究内容及进展情况"},
    {"GridOtherProject", Grid, 0, nullptr, nullptr},
    {"MmoInfo", Memo, 300, "oInfo", "简述正在承担研究项目的主要研究内容及进展情况"},
    {"EDannex1", Edit, 200, "annex", nullptr},
    {"EDannex2", Edit, 200, "annex", nullptr},
    {"EDannex3", Edit, 200, "annex", nullptr},
    {"EDannex4", Edit, 200, "annex", nullptr},
    {"EDannex5", Edit, 200, "annex", nullptr},
    {"EDannex6", Edit, 200, "annex", nullptr},
    {"EDannex7", Edit, 200, "annex", nullptr},
    {"EDannex8", Edit, 200, "annex", nullptr},
    {"EDannex9", Edit, 200, "annex", nullptr},
    {"EDannex10", Edit, 200, "annex", nullptr},
};

// Texts shown as tooltips, never as text on the page.
struct Tip {
    // The object name, looked up with findChild; a name that is not on the page ends the test at
    // its ASSERT.
    const char* control;
    // Must equal the whole tooltip, brackets included. It is also searched for inside the text of
    // every label on the page, so a hint that happens to be part of some caption would fail
    // although the tooltip is right. Keep it long enough to be distinct.
    const char* text;
};
// Only the controls listed are checked; a tooltip on another control goes unnoticed. A control may
// have both a hint and a unit: EDacceptID has one text here and a different one in kUnits.
inline constexpr Tip kTips[] = {
    {"EDacceptID", "（Velmora市科学技术委员会填写）"},
    {"EDaddress", "请填写单位的信息"},
    {"CHBParryExpert", "若有则选中"},
    {"CHBCorperate", "若是则选中"},
    {"EDpassword", "该密码用于登录科委网站查询个人申请项目信息"},
    {"EDdegreeyear", "获得最高学位的时间"},
    {"EDdegreecollege", "获得最高学位的院校"},
};

// Words standing right after a control.
struct Unit {
    // The control on the left of the word. Its right edge is the point from which the distance to
    // the label is measured.
    const char* control;
    // The full text of the label, compared without trimming, so the two blanks in "%  " count.
    // This is stricter than for captions, where blanks and a colon may be left over.
    const char* text;
};
// Captions and units can read on as one sentence: "申请专利共", "项，其中：国内专利" and "项、国外专利" are the
// captions of LpreNumber1, LpreNumber3 and EDPreNumber4, and "项；" closes it here. The same text
// may stand on several rows, as 年 does, because each label is found by its place beside the
// control.
inline constexpr Unit kUnits[] = {
    {"EDacceptID", "（项目受理单位填写）"},
    {"EDResearchPercent", "%  "}, {"EDyear1", "年"},        {"EDyear2", "年"},        {"EDyear3", "年"},
    {"EDyear4", "年"},            {"EDPreNumber4", "项；"}, {"EDPreNumber7", "篇；"}, {"EDPreNumber5", "项；"},
    {"EDPreNumber11", "万美元．"},
};

struct ComboItems {
    // The object name again. valueFor compares it with Control::name by content, so both tables
    // must spell it alike.
    const char* combo;
    // A view that owns nothing, so it must point to an array that lives as long as the table; the
    // constants below do. It lets lists of different length share one row type, and the length
    // comes from the array, so adding an item needs no count to be changed.
    std::span<const char* const> items;
};

// The letter and the dot are part of the item. The round trip loads "B.应用研究" in full and expects
// the same text in the control and in the stored element.
inline constexpr const char* kProperty[] = {"A.应用基础研究", "B.应用研究", "C.其它"};
// The mark 、 inside a literal does not separate items: "电子、通信、信息" is one entry of the combo. The
// order of the literals is the order that the combo must show.
inline constexpr const char* kTechDomain[] = {
    "电子、通信、信息", "材料", "能源", "先进制造与自动化", "资源与环境", "生物", "医药",
    "农、林、水产、畜牧、兽医", "食品科学", "海洋", "土木建筑与水利工程", "交通运输工程",
    "核、航空、航天", "安全科学", "社会事业", "其它技术领域", "非技术领域", "其它"};
inline constexpr const char* kDomain[] = {"农业与养殖业", "汽车与机械", "电子与信息", "石油与化工", "生物与医药",
                                          "交通运输",     "冶金",       "能源",       "材料",       "轻工",
                                          "纺织",         "建筑与建材", "环境与资源", "其它"};
inline constexpr const char* kPhase[] = {"应用基础研究", "小试", "中试", "工业性实验", "批量生产"};
inline constexpr const char* kTechOrigin[] = {"自有", "产学研合作", "引进消化吸收", "国内购买", "国外购买"};
inline constexpr const char* kMainAdvantage[] = {"经济效益显著", "社会效益显著",   "产品或工艺创新性突出",
                                                 "市场前景很好", "可以大面积推广", "其它"};
// Two entries are the least a list may have, because valueFor takes items[1]; a list of one would
// make it read past the end. Here that value is "女", and kSize is just as short.
inline constexpr const char* kSex[] = {"男", "女"};
inline constexpr const char* kDegree[] = {"博士学位", "硕士学位", "博士生", "硕士生", "学士", "其它", "无"};
inline constexpr const char* kUnitProperty[] = {"A.高校",     "B.企业",           "C.医疗",     "D.高新技术企业",
                                                "E.科研院所", "F.事业型研究单位", "G.政府机关", "H.群众团体",
                                                "I.其它事业单位", "G.其它"};
// Brackets are full-width and belong to the text, as in "金融（综合经济）系统"; an ASCII bracket in either
// place would make the comparison fail.
inline constexpr const char* kSystem[] = {"工业系统", "交通系统", "规划建设系统", "农业系统",
                                          "金融（综合经济）系统", "商业与外经贸系统", "教育系统", "卫生系统",
                                          "科技系统", "区县", "中央驻Velmora单位", "其它"};
inline constexpr const char* kStyle[] = {"无",           "科研型企业",     "国有企业",
                                         "集体所有制企业", "股份合作企业",   "联营企业",
                                         "有限责任公司", "股份有限公司",   "私营企业",
                                         "港、澳、台商投资企业", "中外合资经营企业", "中外合作经营企业",
                                         "外商独资企业", "其它企业"};
inline constexpr const char* kSize[] = {"年销售收入500万以上", "年销售收入500万以下"};
// Items are compared without trimming, so the blanks at the end of "高级会计师  " and "副编审 " have to
// match those in the combo. Tidying them up here alone would break the test.
inline constexpr const char* kArds[] = {
    "教授", "副教授", "讲师", "助教", "高级讲师", "助理讲师", "教员", "研究员", "副研究员", "助理研究员",
    "研究实习员", "高级实验师", "实验师", "助理实验师", "实验员", "正高级工程师", "高级工程师", "工程师",
    "助理工程师", "技术员", "高级农艺师", "农艺师", "助理农艺师", "农业技术员", "高级兽医师", "兽医师",
    "助理兽医师", "兽医技术员", "高级畜牧师", "畜牧师", "助理畜牧师", "畜牧技术员", "高级经济师", "经济师",
    "助理经济师", "经济员", "高级会计师  ", "会计师", "助理会计师", "会计员", "高级统计师", "统计师",
    "助理统计师", "统计员", "编审", "副编审 ", "编辑", "助理编辑", "技术编辑", "助理技术编辑", "技术设计员",
    "研究馆员", "副研究馆员", "馆员", "助理馆员", "管理员", "主任医师", "副主任医师", "主治医师", "医师",
    "医士", "主任药师", "副主任药师", "主管药师", "药师", "药士", "主任护师", "副主任护师", "主管护师",
    "护师", "护士", "主任技师", "副主任技师", "主管技师", "技师", "技士", "博士后", "博士生", "硕士生"};
// The last two entries, "其它" and "外国血统", are ordinary items and have to stay at the end, since the
// whole list is compared in order.
inline constexpr const char* kFolk[] = {
    "汉族", "蒙古族", "回族", "藏族", "维吾尔族", "苗族", "彝族", "壮族", "布依族", "朝鲜族", "满族", "侗族",
    "瑶族", "白族", "土家族", "哈尼族", "哈萨克族", "傣族", "黎族", "傈僳族", "佤族", "畲族", "高山族",
    "拉祜族", "水族", "东乡族", "纳西族", "景颇族", "柯尔克孜族", "土族", "达斡尔族", "仫佬族", "羌族",
    "布朗族", "撒拉族", "毛南族", "仡佬族", "锡伯族", "阿昌族", "普米族", "塔吉克族", "怒族", "乌孜别克族",
    "俄罗斯族", "鄂温克族", "德昂族", "保安族", "裕固族", "京族", "塔塔尔族", "独龙族", "鄂伦春族",
    "赫哲族", "门巴族", "基诺族", "珞巴族", "其它", "外国血统"};
// The district and county names are the program's own; the three zones close the list.
inline constexpr const char* kEnrollTail[] = {"开发区", "保税区", "新技术产业园区"};
// Counts the whole list, the three names of kEnrollTail included, so the tail starts at 21 - 3 =
// 18. The combo test has that 18 written out; with a count of 22 it would have to become 19.
inline constexpr int kEnrollCount = 21;

// One row for each combo whose items are known in full. CBoxEnroll is absent on purpose of the
// lookup in valueFor: a combo without a row gets "保税区", the second name of kEnrollTail. Another
// combo added to kControls but not here would get that same text, which its own list need not
// contain, and its items would not be compared at all.
inline constexpr ComboItems kComboItems[] = {
    {"CBoxproperty", kProperty},     {"CBoxTechDomain", kTechDomain},       {"CBoxDomain", kDomain},
    {"CBoxPhase", kPhase},           {"CBoxTechOrigin", kTechOrigin},       {"CBoxMainAdvantage", kMainAdvantage},
    {"CBoxsex", kSex},               {"CBoxdegree", kDegree},               {"CBoxunitproperty", kUnitProperty},
    {"CBoxSystem1", kSystem},        {"CBoxStyle", kStyle},                 {"CBoxSize", kSize},
    {"CBoxards", kArds},             {"CBoxfolk", kFolk},
};

// The order in which loading reads the elements (lists named by their tag).
inline constexpr const char* kLoadOrder[] = {
    "yuanxi", "password", "GUIDstr", "planstr", "duty", "acceptID", "kind", "guideID", "title", "applyer",
    "unit", "address", "postcode", "telephone", "emails", "counit", "chargedept", "version", "applydate",
    "englishtitle", "property", "if_export", "begindate", "enddate", "parryExpert", "techdomain", "corperate",
    "cowith", "domain", "phase", "techorigin", "mainadvantage", "guidename", "subject1", "subject1_code1",
    "subject2", "subject1_code2", "preimburse", "sex", "folk", "soldier", "foreigner", "IDcard", "degree",
    "ards", "birthday", "degreeyear", "degreecollege", "applyerage", "majorfield", "otheritem", "abroad",
    "homephone", "unitphone", "labphone", "mobile", "selfhomepage", "unitName", "unitID", "unitadd",
    "unitpostcode", "corporation", "enroll", "system", "linkman", "linkphone", "linkemail", "unitproperty",
    "chargeunit", "bank", "bankID", "style", "size", "if_institu", "if_stavrel", "enrollfund", "totalfund",
    "fundpercent", "lastyearearning", "lastyeargain", "researchinstitution", "researchpercent",
    "counitcondition", "keywords", "content", "production", "confirmaim", "prebenefit", "baseandcondition",
    "totalaim", "otherexplain", "mainTeamer", "totalnum", "abroadnumber", "fullhigh", "halfhigh", "mid", "low",
    "other", "doctor", "master", "ondoctor", "onmaster", "aunit", "bunit", "cunit", "dunit", "feebudget",
    "budgetdetail", "especiallyshow", "equipment", "keyproblem", "sampleKind", "swatchKind", "commKind",
    "samplenum", "smplecontent", "swatchnum", "swatchcontent", "commnum", "commcontent", "waynum",
    "waycontent", "patentA1", "patentA2", "patentA3", "patentG1", "patentG2", "patentG3", "normalmag",
    "coremag", "normalsubject", "coresubject", "SCInum", "EInum", "ISTPnum", "postdoctor1", "doctor1",
    "master1", "prenumber1", "prenumber3", "prenumber4", "prenumber5", "prenumber6", "prenumber7",
    "prenumber8", "prenumber9", "prenumber10", "prenumber11", "gainfruit", "technictarget", "plan", "innovate",
    "foundation", "condition", "teamoperation", "otherNatureProject", "otherProject", "info", "oInfo", "annex",
};

// The order in which storing writes them: the element order of a saved application.
inline constexpr const char* kStoreOrder[] = {
    "GUIDstr", "planstr", "duty", "acceptID", "kind", "guideID", "title", "applyer", "unit", "address",
    "postcode", "telephone", "emails", "counit", "chargedept", "applydate", "version", "englishtitle",
    "property", "if_export", "begindate", "enddate", "parryExpert", "techdomain", "corperate", "cowith",
    "domain", "phase", "techorigin", "mainadvantage", "guidename", "subject1", "subject1_code1", "subject2",
    "subject1_code2", "preimburse", "sex", "soldier", "foreigner", "IDcard", "degree", "ards", "folk",
    "birthday", "degreeyear", "degreecollege", "applyerage", "majorfield", "password", "otheritem", "abroad",
    "homephone", "unitphone", "labphone", "mobile", "selfhomepage", "unitName", "yuanxi", "unitID", "unitadd",
    "unitpostcode", "corporation", "enroll", "system", "linkman", "linkphone", "linkemail", "unitproperty",
    "chargeunit", "bank", "bankID", "style", "size", "if_institu", "if_stavrel", "enrollfund", "totalfund",
    "fundpercent", "lastyearearning", "lastyeargain", "researchinstitution", "researchpercent",
    "counitcondition", "keywords", "content", "production", "confirmaim", "prebenefit", "baseandcondition",
    "totalaim", "otherexplain", "mainTeamer", "totalnum", "abroadnumber", "fullhigh", "halfhigh", "mid", "low",
    "other", "doctor", "master", "ondoctor", "onmaster", "aunit", "bunit", "cunit", "dunit", "feebudget",
    "budgetdetail", "especiallyshow", "equipment", "keyproblem", "sampleKind", "swatchKind", "commKind",
    "samplenum", "smplecontent", "swatchnum", "swatchcontent", "commnum", "commcontent", "waynum",
    "waycontent", "patentA1", "patentA2", "patentA3", "patentG1", "patentG2", "patentG3", "normalmag",
    "coremag", "normalsubject", "coresubject", "SCInum", "EInum", "ISTPnum", "postdoctor1", "doctor1",
    "master1", "prenumber1", "prenumber3", "prenumber4", "prenumber5", "prenumber6", "prenumber7",
    "prenumber8", "prenumber9", "prenumber10", "prenumber11", "gainfruit", "technictarget", "plan", "innovate",
    "foundation", "condition", "teamoperation", "otherNatureProject", "otherProject", "info", "oInfo", "annex",
};

// The repeated elements: read as lists, never created by reading.
inline constexpr const char* kLists[] = {"abroad",        "counitcondition", "keywords",
                                         "mainTeamer",    "feebudget",       "budgetdetail",
                                         "equipment",     "teamoperation",   "otherNatureProject",
                                         "otherProject",  "annex"};

}  // namespace expected
