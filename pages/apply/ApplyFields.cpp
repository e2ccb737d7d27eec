/*
 * Lays out the whole application page as one constant table: a control's row gives its name,
 * caption, length limit, key and layout flags, and the rows stand in page order. Small constexpr
 * helpers build the rows that come in series, and the local caption arrays feed the lists that
 * belong to this page. applyFields() hands the table out as a span and preImburseCaptions() does
 * the same for one list; no widget is made here and nothing changes at run time. The control names
 * tie this table to ApplyDefaults.cpp and ApplyGridEditing.cpp, which use the same strings, so a
 * name is changed in all of them together.
 */
#include "pages/apply/ApplyFields.h"

#include "pages/fields/ChoiceLists.h"

namespace applypage {

using namespace fields;

namespace {

// Choices of CBoxStyle. The first entry, 无, is the answer of an applicant that is no enterprise,
// and the last, 其它企业, takes whatever the twelve named types between them do not cover. Like the
// other lists here it lives at namespace scope, so a table row can refer to it for as long as the
// program runs.
constexpr const char* kStyle[] = {"无",       "科研型企业", "国有企业",       "集体所有制企业",   "股份合作企业",
                                  "联营企业", "有限责任公司", "股份有限公司", "私营企业",
                                  "港、澳、台商投资企业", "中外合资经营企业", "中外合作经营企业",
                                  "外商独资企业", "其它企业"};
// Choices of CBoxSize: two bands that meet at yearly sales of 500万, that is 500 × 10,000 =
// 5,000,000. Unlike kStyle, this list has no 无 entry for an applicant that is no enterprise.
constexpr const char* kSize[] = {"年销售收入500万以上", "年销售收入500万以下"};
// The city's eighteen districts and counties, then the three special zones.
constexpr const char* kEnroll[] = {"中心区", "东城区", "西城区", "南城区", "北城区", "河东区", "河西区",
                                   "湖滨区", "江北区", "山前区", "新港区", "临海区", "青原县", "安平县",
                                   "长丰县", "清河县", "石桥县", "云台县", "开发区", "保税区",
                                   "新技术产业园区"};
// Items of the hidden list CLBotherInfo. That row is given no key; the key "otheritem" belongs to
// the read-only picker EDOtherItem just above it in the table. Two of these captions contain the
// mark 、 themselves (the one on the 131 programme and the last one), so a text that joins captions
// with that mark cannot be split back into them reliably.
constexpr const char* kOtherInfo[] = {
    "中科院院士", "工程院院士", "国家重点实验室主任", "教育部重点实验室主任", "省部共建重点实验室主任",
    "市级重点实验室主任", "长江学者奖励计划", "国家杰出青年基金获得者", "国家百千万人才工程",
    "国家级突出贡献专家", "国家部委人才计划人选", "教育部跨世纪人才", "享受国务院特殊津贴人员",
    "Velmora市授衔专家", "131人才工程第一、二层次人选", "Velmora市级其它人才计划人选", "博士生导师",
    "硕士生导师", "科技特派员及其团队", "领办、创办科技型中小企业的高校教师及其团队"};
// Captions of the previous-funding boxes. The position is what counts: preImburse() pairs entry n
// with the nth box name, and preImburseCaptions() hands out the same array, so the boxes and the
// callers of that function cannot disagree about a caption or its place. The last entry, 无, is a
// box like the others, and nothing in this table makes it exclude them.
constexpr const char* kPreImburse[] = {"国家科技部计划", "国家自然科学基金", "国家其它部委科技计划",
                                       "Velmora市科技攻关计划", "Velmora市应用基础研究计划",
                                       "Velmora市其它计划", "无"};

// Short forms of the two commonest flags, so that a table row fits on one line. Flags are joined
// with | and passed in a single with() call, as in with(RO | Picker | SL).
constexpr unsigned RO = ReadOnly;
// Puts a row on the line of the row before it, which makes the order of the table part of the
// layout. EDkeywords2 to EDkeywords5 all carry it and so continue the line that EDkeywords1
// begins; a row inserted between them without the flag would break that line in two.
constexpr unsigned SL = SameLine;

// Builds the row of one previous-funding box from its index, which runs from 0 to 6. The calls
// stand in the initializer of a constexpr table, so an index outside the arrays stops the build
// instead of reading past them. An eighth box needs a caption in kPreImburse, a name in the array
// below and a further call in kFields.
constexpr FieldRow preImburse(int box) {
    // The names count from 1 and the index from 0: box 0 is CHBPreImburse1 and box 6 is
    // CHBPreImburse7. The array itself ends with the call, but its elements point to string
    // literals, which last for the whole run, so the returned row may keep the pointer.
    constexpr const char* names[] = {"CHBPreImburse1", "CHBPreImburse2", "CHBPreImburse3", "CHBPreImburse4",
                                     "CHBPreImburse5", "CHBPreImburse6", "CHBPreImburse7"};
    // Every third box starts a line. For boxes 0, 3 and 6 the remainder is 0 and no flag is set;
    // boxes 1, 2, 4 and 5 get SL, which gives lines of three, three and one. All seven share the
    // key "preimburse", and Encoding::Captions marks the rows as parts of one value made from
    // captions.
    return check(names[box], kPreImburse[box], "preimburse").as(Encoding::Captions).with(box % 3 ? SL : 0);
}

// Builds one of the five keyword boxes, which differ in name and caption alone. Layout is left to
// the caller: the table adds with(SL) to the second and later boxes, and the first stays without
// it so that it opens a new line.
constexpr FieldRow keyword(const char* name, const char* caption) {
    // The key "keywords" is the same for all five rows, and Encoding::Items marks each box as one
    // item of that shared value. Without the encoding the rows would look like five separate
    // fields claiming one key. The limit of 20 is given to each box, not to the five together.
    return edit(name, caption, 20, "keywords").as(Encoding::Items);
}

// Builds one line of the list of annexes. The table calls it ten times, with the printed number as
// caption, and adds no SL, so each annex keeps a line to itself.
constexpr FieldRow annex(const char* name, const char* caption) {
    // Works as keyword() does: ten boxes, one key, one item from each. The limit is 200 for each
    // box because an annex is named by a title, not by a single word.
    return edit(name, caption, 200, "annex").as(Encoding::Items);
}

// A panel() row opens a panel, and the rows up to the next one belong to it. Rows with nullptr as
// key repeat something entered elsewhere, as EDtitle2 repeats EDtitle. Memo limits count two for a
// Chinese character: 300 goes with 限150字 and 3000 with 限1500字, so the number and the printed hint
// change together. Read as a Qt input mask, 2999-99 fixes the first digit at 2, while 9999-99 for
// the birthday also takes 1975-06. Defaults such as 2015-04 must fit their mask.
constexpr FieldRow kFields[] = {
    // The cover.
    panel("SIPanel1"),
    title("Velmora市Sorvane计划    "),
    title("项目申请书"),
    title("（青年项目）  "),
    edit("EDacceptID", "受理号", 0, "acceptID").with(Disabled).unit("（项目受理单位填写）").tipped("（Velmora市科学技术委员会填写）"),
    edit("EDkind", "项目类别", 50, "kind").with(RO),
    edit("EDguideID", "指南代码", 0, "guideID").with(RO | Picker | SL),
    edit("EDtitle", "项目名称：", 50, "title"),
    edit("EDapplyer", " 项目负责人： ", 20, "applyer"),
    edit("EDunit", "申请单位：", 70, "unit"),
    edit("EDaddress", "通讯地址：", 50, "address").tipped("请填写单位的信息"),
    edit("EDpostcode", "邮政编码：", 20, "postcode"),
    edit("EDtelephone", "电    话：", 20, "telephone").with(SL),
    edit("EDcounit", "合作单位:", 100, "counit"),
    edit("EDchargedept", "主管部门：", 50, "chargedept"),
    masked("FMEapplydate", "申请日期：", "2999-99-99", "applydate"),
    label("LVersion1", "文档版本编号：", "version").with(SL),
    note("二〇一四年印制"),

    // Item one: the project and the applicant.
    panel("SIPanel2"),
    heading("一、基本信息"),
    heading("研究项目"),
    edit("EDtitle2", "项目名称：", 50, nullptr),
    edit("EDenglishtitle", "英文名称：", 200, "englishtitle"),
    edit("EDkind2", "项目类别:", 50, nullptr).with(RO),
    combo("CBoxproperty", "项目性质:", "property", kProperty).with(SL),
    masked("MEbegindate", "起止年月：", "2999-99", "begindate").with(RO),
    masked("MEenddate", "至", "2999-99", "enddate").with(RO | SL),
    check("CHBIf_Export", "产品或技术是否出口", "if_export"),
    check("CHBParryExpert", "是否有回避的评审专家", "parryExpert").with(SL).tipped("若有则选中"),
    combo("CBoxTechDomain", "技术领域：", "techdomain", kTechDomain),
    check("CHBCorperate", "是否国际港澳台合作项目", "corperate").tipped("若是则选中"),
    edit("EDcoWith", "合作国家：", 20, "cowith").with(Disabled | SL),
    combo("CBoxDomain", "应用产业领域：", "domain", kDomain),
    combo("CBoxPhase", "项目现处阶段：", "phase", kPhase).with(SL),
    combo("CBoxTechOrigin", "技术来源：", "techorigin", kTechOrigin),
    combo("CBoxMainAdvantage", "项目主要优势：", "mainadvantage", kMainAdvantage).with(SL),
    edit("EDguidename", "指南代码  名称：", 0, "guidename").with(RO | Picker),
    edit("EDguideID2", "代码：", 0, nullptr).with(RO | Picker | SL),
    edit("EDsubject1", "所属学科  名称：", 0, "subject1").with(RO | Picker),
    edit("EDsubject1_code1", "代码：", 0, "subject1_code1").with(RO | Picker | SL),
    edit("EDsubject2", "相关学科  名称：", 0, "subject2").with(RO | Picker),
    edit("EDsubject1_code2", "代码：", 0, "subject1_code2").with(RO | Picker | SL),
    note("前期资助情况（可多选）："),
    preImburse(0), preImburse(1), preImburse(2), preImburse(3), preImburse(4), preImburse(5), preImburse(6),
    heading("申请者"),
    edit("EDapplyer2", "姓名：", 0, nullptr),
    combo("CBoxsex", "性别：", "sex", kSex).with(SL),
    check("CHBsoldier", "现役军人", "soldier"),
    check("CHBforeigner", "外国籍", "foreigner").with(SL),
    staticLabel("LabIDCard", "身份证号："),
    edit("EDIDcard", "", 20, "IDcard"),
    combo("CBoxdegree", "学位：", "degree", kDegree).with(SL),
    combo("CBoxards", "职称：", "ards", kArds),
    combo("CBoxfolk", "民族：", "folk", kFolk).with(SL),
    masked("MEbirthday", "出生年月：", "9999-99", "birthday").with(RO | Disabled),
    edit("EDApplyerAge", "年龄： ", 3, "applyerage").with(RO | Disabled | SL),
    masked("EDdegreeyear", "最高学位获得时间：", "9999", "degreeyear").tipped("获得最高学位的时间"),
    edit("EDdegreecollege", "年毕业于", 50, "degreecollege").with(SL).tipped("获得最高学位的院校"),
    edit("EDmajorfield", "研究领域：", 20, "majorfield"),
    edit("EDduty", "行政职务：", 50, "duty").with(SL),
    edit("EDpassword", "登录密码：", 30, "password").with(Password).tipped("该密码用于登录科委网站查询个人申请项目信息"),
    edit("EDOtherItem", "其他人才情况：", 0, "otheritem").with(RO | Picker),
    choiceList("CLBotherInfo", kOtherInfo).with(Hidden),
    grid("GridAbroad", "请按照出国日期先后顺序填写出国经历，日期格式：****-**-**"),
    edit("EDhomephone", "家庭电话：", 20, "homephone"),
    edit("EDunitphone", "单位电话：", 20, "unitphone").with(SL),
    edit("EDlabphone", "实验室电话：", 20, "labphone"),
    edit("EDmobile", "手机：", 20, "mobile").with(SL),
    edit("EDemail2", "电子信箱：", 50, "emails"),
    edit("EDselfhomepage", "个人网页：", 50, "selfhomepage").with(SL),

    // Item one continued: the institution, co-operating units, keywords and summaries.
    panel("SIPanel2s"),
    heading("所在单位"),
    edit("EDunitName", "所在单位：", 50, nullptr),
    edit("EDyuanXi", "所在院系：", 50, "yuanxi").with(SL),
    edit("EDunitadd", "单位地址：", 50, "unitadd"),
    edit("EDunitpostcode", "邮编：", 20, "unitpostcode").with(SL),
    edit("EDCorporation", "法定代表人：", 20, "corporation"),
    combo("CBoxEnroll", "注册地点：", "enroll", kEnroll).with(SL),
    combo("CBoxSystem1", "所属系统：", "system", kSystem),
    combo("CBoxunitproperty", "性质：", "unitproperty", kUnitProperty).with(SL),
    edit("EDlinkman", "联系人：", 20, "linkman"),
    edit("EDlinkphone", "电话：", 20, "linkphone").with(SL),
    edit("EDlinkemail", "邮  箱：", 50, "linkemail"),
    edit("EDchargeunit", "上级单位：", 20, "chargeunit").with(RO | Picker),
    edit("EDunitID", "代  码：", 0, "unitID").with(RO | Picker | SL),
    edit("EDbank", "开户银行：", 50, "bank"),
    edit("EDbankID", "账号：", 20, "bankID").with(SL),
    heading("企业相关信息："),
    combo("CBoxStyle", "企业类型：", "style", kStyle),
    combo("CBoxSize", "企业规模：", "size", kSize).with(SL),
    check("CHBIf_Institu", "是否有独立研发机构", "if_institu"),
    check("CHBIf_stavrel", "是否中央驻Velmora单位", "if_stavrel").with(SL),
    edit("EDEnrollFund", "注册资金：", 50, "enrollfund"),
    edit("EDTotalFund", "总资产：", 50, "totalfund").with(SL),
    edit("EDFundPercent", "资产负债率：", 50, "fundpercent"),
    edit("EDLastyearEarning", "上年营业收入：", 50, "lastyearearning").with(SL),
    edit("EDLastyearGain", "上年净利润：", 50, "lastyeargain"),
    edit("EDResearchInstitution", "内设研发机构名称：", 50, "researchinstitution").with(SL),
    edit("EDResearchPercent", "研发支出占营业收入比重：", 50, "researchpercent").unit("%  "),
    grid("GridCounitCondition", "合作单位"),
    keyword("EDkeywords1", "关键词："),
    keyword("EDkeywords2", "").with(SL),
    keyword("EDkeywords3", "").with(SL),
    keyword("EDkeywords4", "").with(SL),
    keyword("EDkeywords5", "").with(SL),
    memo("Mmcontent", "主要研究内容", 300, "content").unit("（限150字）"),
    memo("Mmproduction", "预期成果及完成形式", 300, "production"),
    memo("MMConfirmAim", "立项目的和意义", 300, "confirmaim"),
    memo("MMBaseAndCondition", "工作基础及已具备条件", 400, "baseandcondition").unit("（限200字）"),
    memo("MMTotalAim", "总体目标", 400, "totalaim"),
    memo("MMPreBenefit", "成果应用后可取得的成效展望", 300, "prebenefit"),
    memo("MMOtherExplain", "其它需要说明的情况（就知识产权来源、合作方式等情况进行说明）", 300, "otherexplain"),

    // Item two: the team.
    panel("SIPanel3"),
    heading("二、项目组主要成员（不包括项目负责人）"),
    grid("GridPerson", "说明：现役军人填写证件编号、外国籍人员填写护照号时，在号码前加A。"),
    note("总人数由上面所填写的人数自动生成不必修改。"),
    edit("EDtotalnum", "总人数(含负责人)", 0, "totalnum").with(RO),
    edit("EDAbroadNumber", "其中留学回国人数", 0, "abroadnumber").with(RO | SL),
    edit("EDfullhigh", "按职称  正高级", 0, "fullhigh").with(RO),
    edit("EDhalfhigh", "副高级", 0, "halfhigh").with(RO | SL),
    edit("EDmid", "中级", 0, "mid").with(RO | SL),
    edit("EDlow", "初级", 0, "low").with(RO | SL),
    edit("EDother", "其他", 0, "other").with(RO | SL),
    edit("EDdoctor", "按学位  博士学位", 0, "doctor").with(RO),
    edit("EDmaster", "硕士学位", 0, "master").with(RO | SL),
    edit("EDondoctor", "博士生", 0, "ondoctor").with(RO | SL),
    edit("EDonmaster", "硕士生", 0, "onmaster").with(RO | SL),

    // Item three: the budget.
    panel("SIPanel4"),
    heading("三、项目预算表"),
    title("经      费      预      算"),
    note("单位：万元    （来源合计和支出合计由系统自动生成）"),
    masked("EDyear1", "预算年度：", "9999", "aunit").unit("年"),
    masked("EDyear2", "", "9999", "bunit").with(SL).unit("年"),
    masked("EDyear3", "", "9999", "cunit").with(SL).unit("年"),
    masked("EDyear4", "", "9999", "dunit").with(SL).unit("年"),
    grid("Gridbudget", "经费来源"),
    grid("Gridbudgetdetail", "经费支出（计算依据限80字）"),
    memo("MmEspecialInfo", "特别说明：", 300, "especiallyshow").unit("（此栏限定150字）"),
    button("BTPlan", "重点项目编辑预算书").with(Hidden),

    // Equipment and the grant's bank account.
    panel("SIPanel5"),
    heading("购置仪器设备及其他资产明细表"),
    grid("GridEquipDetail", "单位：万元"),
    heading("项目批准后资助经费拨入的开户行账号情况"),
    edit("EDunit3", "户名", 50, "unitName"),
    edit("EDbank3", "开户银行名称", 50, nullptr),
    edit("EDbankID3", "银行账号", 20, nullptr),

    // Items four to six live in the companion Word file.
    panel("SIPanel6"),
    heading("四、立项依据"),
    heading("五、研究内容"),
    heading("六、拟采取的研究方法和技术路线"),
    note("第四、五、六项的内容在Word文档中填写，请点击“编辑文档”。"),
    button("suiButton1", "编辑文档"),

    // Items seven and eight.
    panel("SIPanel7"),
    heading("七、拟解决的关键性问题及实现方法"),
    memo("Mmkeyproblem", "", 600, "keyproblem").unit("（此栏限定300字）"),
    heading("八、预期的研究成果形式"),
    edit("EDsampleKind", "样  品  种类数：", 0, "sampleKind"),
    edit("EDsamplenum", "总数量：", 0, "samplenum").with(SL),
    edit("EDsamplecontent", "内容：", 300, "smplecontent").with(SL),
    edit("EDswatchKind", "样  机  种类数：", 0, "swatchKind"),
    edit("EDswatchnum", "总数量：", 0, "swatchnum").with(SL),
    edit("EDswatchcontent", "内容：", 300, "swatchcontent").with(SL),
    edit("EDcommKind", "工艺技术  种类数：", 0, "commKind"),
    edit("EDcommnum", "总数量：", 0, "commnum").with(SL),
    edit("EDcommcontent", "内容：", 300, "commcontent").with(SL),
    edit("EDwaynum", "学术交流活动  总数量：", 0, "waynum"),
    edit("EDwaycontent", "内容：", 300, "waycontent").with(SL),
    edit("EDpatentA1", "发明专利  计划申请：", 0, "patentA1"),
    edit("EDpatentG1", "计划获得：", 0, "patentG1").with(SL),
    edit("EDpatentA2", "实用新型  计划申请：", 0, "patentA2"),
    edit("EDpatentG2", "计划获得：", 0, "patentG2").with(SL),
    edit("EDpatentA3", "外观设计  计划申请：", 0, "patentA3"),
    edit("EDpatentG3", "计划获得：", 0, "patentG3").with(SL),
    edit("EDnormalmag", "一般期刊  篇数：", 0, "normalmag"),
    edit("EDnormalsubject", "主题（或主要内容）：", 300, "normalsubject").with(SL),
    edit("EDcoremag", "核心期刊  篇数：", 0, "coremag"),
    edit("EDcoresubject", "主题（或主要内容）：", 300, "coresubject").with(SL),
    edit("EDSCInum", "预期收录  SCI（篇）", 0, "SCInum"),
    edit("EDEInum", "EI（篇）", 0, "EInum").with(SL),
    edit("EDISTPnum", "ISTP（篇）", 0, "ISTPnum").with(SL),
    edit("EDPostdoctor1", "预计培养人才  博士后", 0, "postdoctor1"),
    edit("EDDoctor1", "博士生", 0, "doctor1").with(SL),
    edit("EDMaster1", "硕士生", 0, "master1").with(SL),
    label("LpreNumber1", "申请专利共", "prenumber1"),
    label("LpreNumber3", "项，其中：国内专利", "prenumber3").with(SL),
    edit("EDPreNumber4", "项、国外专利", 0, "prenumber4").with(SL).unit("项；"),
    label("LpreNumber6", "发表论文共", "prenumber6"),
    label("LpreNumber8", "篇，其中：国内刊物", "prenumber8").with(SL),
    edit("EDPreNumber7", "篇、国外刊物", 0, "prenumber7").with(SL).unit("篇；"),
    edit("EDPreNumber5", "版权著作权", 0, "prenumber5").unit("项；"),
    edit("EDPreNumber9", "预计销售收入", 0, "prenumber9"),
    edit("EDPreNumber10", "万元，利税合计", 0, "prenumber10").with(SL),
    edit("EDPreNumber11", "万元，创汇", 0, "prenumber11").with(SL).unit("万美元．"),

    // Items nine to twelve.
    panel("SIPanel8"),
    heading("九、主要考核指标"),
    memo("MMGainFruit", "1.可获得的成果（项目完成时可达到的阶段，具体技术成果等）", 300, "gainfruit"),
    memo("MMTechnicTarget", "2.技术指标（技术、工艺或产品等的具体性能指标）", 300, "technictarget"),
    heading("十、研究工作的进度安排（半年为一阶段）"),
    grid("GridPlan", "（每格限50字）"),
    heading("十一、研究特色与创新之处"),
    memo("Mminnovate", "", 600, "innovate").unit("（限300字）"),
    heading("十二、研究基础与工作条件"),
    memo("Mmfoundation",
         "与本项目有关的研究工作积累和具备的研究基础（包括有利因素和不利因素的分析。包括已发表相关文章专利情况（三篇以内））",
         3000, "foundation")
        .unit("（此栏限定1500字）"),
    memo("Mmcondition",
         "已具备的实验条件（需要进行动物实验者，应注明动物实验室级别），尚缺乏的实验条件和拟解决的途径", 600,
         "condition")
        .unit("（此栏限定300字）"),

    // Item thirteen.
    panel("SIPanel9"),
    heading("十三、研究人员业务情况"),
    grid("GridTeamCondition", "（其中主要学历、研究工作简历、科研成果及获奖情况限750字，主要论著及出处限2000字）"),

    // Items fourteen and fifteen.
    panel("SIPanel10"),
    heading("十四、申请者承担Velmora市自然科学基金资助项目情况"),
    grid("GridOtherNature"),
    memo("MmInfo", "简述正在承担研究项目的主要研究内容及进展情况", 300, "info").unit("（此栏限定150字）"),
    heading("十五、申请者正在承担的其他研究项目情况"),
    grid("GridOtherProject", "（包括973计划、863计划、国家自然科学基金、部委或Velmora市各类科技计划）"),
    memo("MmoInfo", "简述正在承担研究项目的主要研究内容及进展情况", 300, "oInfo").unit("（此栏限定150字）"),

    // Item sixteen.
    panel("SIPanel11"),
    heading("十六、其它附件目录（附件按目录清单顺序装订）"),
    annex("EDannex1", "1."),
    annex("EDannex2", "2."),
    annex("EDannex3", "3."),
    annex("EDannex4", "4."),
    annex("EDannex5", "5."),
    annex("EDannex6", "6."),
    annex("EDannex7", "7."),
    annex("EDannex8", "8."),
    annex("EDannex9", "9."),
    annex("EDannex10", "10."),
};

}  // namespace

// The span takes its length from the array, so a row added to kFields reaches every caller with no
// count to update. It refers to the static table and copies nothing; callers may keep it, and
// cannot change the rows through it.
std::span<const FieldRow> applyFields() { return kFields; }

// Gives callers the very array the boxes were built from. Entry 0 is the caption of CHBPreImburse1
// and entry 6 that of CHBPreImburse7, so a caller can go from a caption to its box by position.
std::span<const char* const> preImburseCaptions() { return kPreImburse; }

}  // namespace applypage
