// Every value of a printed form stands under a label that says what it is: for each template, a
// table of each bookmark and the words of the label the form shows with it (written from what
// each export types there), checked against the built template. A value typed under another
// field's label ("传真" before the contact's e-mail) fails here, though its value is right.
#include "PrintedLabels.h"
#include "WordTestSupport.h"
#include "platform/word/package/Document.h"
#include "support/QtPrinters.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <initializer_list>
#include <span>

using namespace wordtest;

namespace {

// A bookmark, or a numbered family as its stem and "#", and the words of its label, separated
// by blanks: each must be in the label the form shows. Empty words: the value brings its own
// headings (an inserted file).
struct LabelRow {
    // The test looks for a row with the bookmark's exact name first, and only then for the name
    // without its closing digits and with "#" added. So "tname#" serves tname1 and tname12, while
    // title1 and title2 have rows of their own because their digits tell apart different places in
    // a form.
    const char* bookmark;
    // The words are looked for one by one, as parts of the label and in no particular order, so
    // "发明专利 计划申请" asks for the line's label and the column's heading together. The separator is a
    // plain ASCII blank. A row without words still demands that its bookmark exists.
    const char* words;
};

// Shared by the applications, the task contract and the budget book.
const LabelRow kFundingSources[] = {
    {"aunit", "年"}, {"bunit", "年"}, {"cunit", "年"}, {"dunit", "年"},
    {"aunit#", "年"}, {"bunit#", "年"}, {"cunit#", "年"}, {"dunit#", "年"},
    {"budgetsum1", "来源合计 预算金额"},     {"budgetsum2", "国家部委拨款 预算金额"},
    {"budgetsum3", "市财政拨款 预算金额"},   {"budgetsum4", "区县财政配套 预算金额"},
    {"budgetsum5", "主管部门配套 预算金额"}, {"budgetsum6", "单位自筹 预算金额"},
    {"budgetsum7", "银行贷款 预算金额"},     {"budgetsum8", "其它 预算金额"},
};
// The amounts stand in one column with a different label on each line, so each has a row of its
// own that names the line and then the column. There is no "budgetmoney#" to fall back on: a
// budgetmoney15 in a template would be reported as having no row until one is added. The finance
// family is checked by its column heading alone.
const LabelRow kExpenditure[] = {
    {"budgetmoney1", "支出合计 预算金额"},        {"budgetmoney2", "人员费 预算金额"},
    {"budgetmoney3", "设备费 预算金额"},          {"budgetmoney4", "能源材料费 预算金额"},
    {"budgetmoney5", "试验外协费 预算金额"},      {"budgetmoney6", "租赁费 预算金额"},
    {"budgetmoney7", "差旅费 预算金额"},          {"budgetmoney8", "会议费 预算金额"},
    {"budgetmoney9", "国际科技合作经费 预算金额"}, {"budgetmoney10", "期初运行费 预算金额"},
    {"budgetmoney11", "贷款贴息费 预算金额"},      {"budgetmoney12", "管理费 预算金额"},
    {"budgetmoney13", "信息费 预算金额"},         {"budgetmoney14", "其它费用 预算金额"},
    {"finance#", "其中市财政拨款"},
};
// Kept apart from kExpenditure because the task contract takes that table without this one. Moved
// there, the row would make the test for "task" fail, as a row whose bookmark a template lacks is
// an error.
const LabelRow kBasisOfCalculation[] = {{"computeby#", "计算依据"}};

// The application's (both kinds) cover, results, plans and other projects.
const LabelRow kApplicationCover[] = {
    {"acceptID", "受理编号"}, {"kind1", "项目申请书"}, {"guideID1", "指南代码"}, {"title1", "项目名称"},
    {"applyer1", "项目负责人"}, {"unit", "申请单位"}, {"address", "通讯地址"}, {"postcode", "邮政编码"},
    {"telephone", "电话"}, {"chargedept", "主管部门"}, {"unit1", "开户单位"}, {"bank3", "开户银行"},
    {"bankid3", "银行账号"}, {"applydate", "申请日期"},
};
// Used by both kinds of application, so a row belongs here only if both templates have its
// bookmark with these words; otherwise it goes into kApply or kStressApply. Follow the words and
// not the order of the digits: EDPreNumber8 is the domestic journals and EDPreNumber7 the foreign
// ones. The families with a leading "o" repeat the project list, but start with the source of the
// project where the first list has its number.
const LabelRow kApplicationResults[] = {
    {"especiallyshow", "特别说明"},
    {"equipID#", "序号"}, {"equipName#", "仪器设备及其他资产名称"}, {"equipunit#", "单位"}, {"equipnum#", "数量"},
    {"equipprice#", "单价"}, {"equipfee#", "拨款资助资金"}, {"equipremark#", "备注"}, {"equipfeetotal", "合计 拨款资助资金"},
    {"wordinsert", ""}, {"keyproblem", "拟解决的关键性问题及实现方法"},
    {"samplenum", "样品 总数量"}, {"samplecontent", "样品 内容"}, {"swatchnum", "样机 总数量"},
    {"swatchcontent", "样机 内容"}, {"commnum", "工艺技术 总数量"}, {"commcontent", "工艺技术 内容"},
    {"waynum", "学术交流活动 总数量"}, {"waycontent", "学术交流活动 内容"},
    {"patentA1", "发明专利 计划申请"}, {"patentG1", "发明专利 计划获得"}, {"patentA2", "实用新型 计划申请"},
    {"patentG2", "实用新型 计划获得"}, {"patentA3", "外观设计 计划申请"}, {"patentG3", "外观设计 计划获得"},
    {"normalmag", "一般期刊 篇数"}, {"normalsubject", "一般期刊 主题"}, {"coremag", "核心期刊 篇数"},
    {"coresubject", "核心期刊 主题"}, {"SCInum", "预期收录 SCI"}, {"EInum", "预期收录 EI"}, {"ISTPnum", "预期收录 ISTP"},
    {"postdoctor1", "预计培养 博士后"}, {"doctor1", "预计培养 博士生"}, {"master1", "预计培养 硕士生"},
    {"EDPreNumber1", "申请专利共"}, {"EDPreNumber3", "国内专利"}, {"EDPreNumber4", "国外专利"},
    {"EDPreNumber6", "发表论文共"}, {"EDPreNumber8", "国内刊物"}, {"EDPreNumber7", "国外刊物"},
    {"EDPreNumber5", "版权著作权"},
    {"plan", "进度安排"}, {"innovate", "研究特色与创新之处"},
    {"foundation", "研究工作积累 研究基础"}, {"condition", "实验条件"}, {"teamCondition", "研究人员业务情况"},
    {"taskID#", "项目编号"}, {"tasktitle#", "项目名称"}, {"begindate#", "起止年月"}, {"ischarge#", "负责或参加"},
    {"sustentfee#", "资助经费"}, {"state#", "项目状态"}, {"process#", "进展完成情况"},
    {"Info", "正在承担研究项目的主要研究内容及进展情况"},
    {"otasksource#", "项目来源"}, {"otasktitle#", "项目名称"}, {"obegindate#", "起止年月"}, {"oischarge#", "负责或参加"},
    {"osustentfee#", "资助经费"}, {"ostate#", "项目状态"}, {"oprocess#", "进展完成情况"},
    {"oInfo", "正在承担研究项目的主要研究内容及进展情况"}, {"annex#", "附件"},
};
// Four templates share these counts. The bookmarks for doctors and masters are left out on purpose
// of this table's reach: "doctor" stands under "按学位 博士学位" in kApply and kTask, but under "预计培养
// 博士生" in kStressApply and kBudgetBook, so each of those tables has its own row.
const LabelRow kMemberCounts[] = {
    {"totalnum", "总人数 含负责人"}, {"fullhigh", "按职称 正高级"}, {"halfhigh", "副高级"},
    {"mid", "中级"}, {"low", "初级"}, {"other", "其他"},
};

// The rows that only the "apply" template uses, next to the shared tables listed for it in
// kTemplates. Names do not always tell the label: subject1_code2 is the code beside the related
// subject, subject2, and its row asks for both "学科代码" and "相关学科" to tell it from subject1_code1.
// Likewise "doctor" here counts members by degree, while doctor1 in kApplicationResults is for
// people to be trained; the exact match keeps the two apart.
const LabelRow kApply[] = {
    {"Version", "版本号"}, {"counit", "合作单位"},
    {"title2", "项目名称"}, {"Englishtitle", "英文名称"}, {"kind2", "项目类别"}, {"property", "项目性质"},
    {"begindate", "起止年月"}, {"parryexpert", "回避 专家"}, {"coWith", "国际合作 国家"},
    {"if_export", "产品或技术 出口"}, {"domain", "应用产业领域"}, {"phase", "项目现处阶段"},
    {"techOrigin", "技术来源"}, {"mainadvantage", "项目主要优势"}, {"techdomain", "技术领域"},
    {"guideID2", "指南代码"}, {"guidename", "指南名称"}, {"subject1", "所属学科"}, {"subject1_code1", "学科代码 所属学科"},
    {"subject2", "相关学科"}, {"subject1_code2", "学科代码 相关学科"}, {"preimburse", "前期资助情况"},
    {"applyer2", "姓名"}, {"sex", "性别"}, {"folk", "民族"}, {"birthday", "出生年月"}, {"IDcard", "身份证号"},
    {"degree", "学位"}, {"ards", "职称"}, {"duty", "行政职务"}, {"degreecollege", "毕业院校"},
    {"degreeyear", "学位 年"}, {"majorfield", "研究领域"}, {"otheritem", "人才情况"},
    {"abroadcountry#", "留学国别"}, {"abroadreason#", "出国事由"}, {"goabroaddate#", "出国日期"}, {"comedate#", "回国日期"},
    {"homephone", "家庭电话"}, {"unitphone", "单位电话"}, {"labphone", "实验室电话"}, {"mobile", "手机"},
    {"email", "电子邮箱"}, {"selfhomepage", "个人网页"},
    {"unitName1", "单位名称"}, {"unitID", "单位代码"}, {"unitadd", "单位地址"}, {"unitpostcode", "邮政编码"},
    {"corporation", "法定代表人"}, {"enroll", "注册地点"}, {"system", "所属系统"}, {"unitproperty", "单位性质"},
    {"style", "企业类型"}, {"size", "企业规模"}, {"if_institu", "独立研发机构"}, {"if_stavrel", "中央驻Velmora单位"},
    {"linkman", "联系人"}, {"linkphone", "联系人 电话"}, {"linkemail", "联系人 电子邮箱"}, {"chargeunit", "上级单位"},
    {"bank1", "开户银行"}, {"bankID1", "银行账号"},
    {"counitname#", "单位名称"}, {"counitadd#", "地址"}, {"counitpostcode#", "邮政编码"}, {"colinkman#", "联系人"},
    {"colinkphone#", "电话"}, {"colinkemail#", "电子邮箱"}, {"counitproperty#", "性质"}, {"cochargeunit#", "上级单位"},
    {"cotask#", "主要承担任务"},
    {"keywords", "关键词"}, {"content", "主要研究内容"}, {"production", "预期成果及完成形式"},
    {"confirmaim", "立项目的和意义"}, {"baseandcondtion", "工作基础及已具备条件"}, {"totalaim", "总体目标"},
    {"prebenefit", "成效展望"}, {"otherexplain", "其它需要说明的情况"},
    {"tname#", "姓名"}, {"tsex#", "性别"}, {"tidcard#", "身份证号"}, {"tards#", "职称"}, {"tdegree#", "学位"},
    {"tfield#", "从事专业"}, {"tunit#", "工作单位"}, {"tphone#", "电话"}, {"temail#", "电子邮箱"},
    {"twork#", "项目分工"}, {"ttime#", "每年工作 月"},
    {"abroadnumber", "留学回国人数"}, {"doctor", "按学位 博士学位"}, {"master", "硕士学位"},
    {"ondoctor", "在读博士生"}, {"onmaster", "在读硕士生"},
    {"unitName3", "户名"}, {"bank2", "开户银行"}, {"bankID2", "银行账号"},
    {"samplekind", "样品 种类数"}, {"swatchkind", "样机 种类数"}, {"commkind", "工艺技术 种类数"},
    {"sell", "销售收入"}, {"tax", "利税合计"}, {"export", "创汇"}, {"studyAim", "主要考核指标"},
};

// The words follow the label the form prints, whatever the bookmark is called: fax2 stands at the
// contact's e-mail, and EDsubject1_code2 at the code of the related subject. EDPreNumber9 to
// EDPreNumber11 carry on the series in kApplicationResults and are here because the "apply"
// template has other bookmarks for those figures (sell, tax, export). The prenumber series has
// gaps and no family row, so a number not listed would be reported.
const LabelRow kStressApply[] = {
    {"title2", "项目名称"}, {"kind2", "项目类别"}, {"phase", "项目现处阶段"}, {"begindate", "起止年月"},
    {"mainadvantage", "项目主要优势"}, {"techdomain", "技术领域"}, {"domain", "应用产业领域"},
    {"techOrigin", "技术来源"}, {"preimburse", "前期资助情况"},
    {"EDguidename", "指南名称"}, {"EDguideID2", "指南代码"}, {"EDsubject1", "所属学科"},
    {"EDsubject1_code1", "学科代码 所属学科"}, {"EDsubject2", "相关学科"}, {"EDsubject1_code2", "学科代码 相关学科"},
    {"applyer2", "姓名"}, {"sex", "性别"}, {"applyerage", "年龄"}, {"duty", "行政职务"}, {"ards", "职称"},
    {"degree", "学位"}, {"majorfield", "研究领域"}, {"degreecollege", "毕业院校"}, {"abroadcountry#", "留学国别"},
    {"comedate#", "回国日期"}, {"otheritem", "人才情况"}, {"IDcard", "身份证号"}, {"labphone", "实验室电话"},
    {"fax2", "联系人 电子邮箱"}, {"mobile", "手机"}, {"email", "电子邮箱"},
    {"tname#", "姓名"}, {"tsex#", "性别"}, {"tage#", "年龄"}, {"tunit#", "工作单位"}, {"tidcard#", "身份证号"},
    {"tdegree#", "学位"}, {"tards#", "职称"},
    {"abroadnumber", "留学回国人数"},
    {"postdoctor", "预计培养 博士后"}, {"doctor", "预计培养 博士生"}, {"master", "预计培养 硕士生"},
    {"bank", "开户银行"}, {"bankID", "银行账号"}, {"corporation", "法定代表人"}, {"chargeunit", "上级单位"},
    {"enroll", "注册地点"}, {"enrollfund", "注册资金"}, {"totalfund", "总资产"}, {"fundpercent", "资产负债率"},
    {"lastyearearning", "上年营业收入"}, {"lastyeargain", "上年净利润"}, {"researchinstitution", "内设研发机构"},
    {"researchpercent", "研发支出占营业收入比重"},
    {"counitname#", "合作单位名称"}, {"cotask#", "合作单位 主要任务"},
    {"confirmaim", "立项目的和意义"}, {"baseandcondition", "工作基础及已具备条件"}, {"totalaim", "总体目标"},
    {"content", "主要研究内容"}, {"prebenefit", "成效展望"}, {"otherexplain", "其它需要说明的情况"},
    {"gainfruit", "可获得的成果"}, {"technictarget", "技术指标"},
    {"prenumber0", "样品"}, {"prenumber1", "样机"}, {"prenumber3", "国内专利"}, {"prenumber4", "国外专利"},
    {"prenumber5", "版权著作权"}, {"prenumber6", "发表论文合计"}, {"prenumber7", "国外刊物"}, {"prenumber8", "国内刊物"},
    {"EDPreNumber9", "销售收入"}, {"EDPreNumber10", "利税合计"}, {"EDPreNumber11", "创汇"},
};

// The contract has its own cover rows and does not take kApplicationCover, since the same names
// mean other things: acceptID is the contract number here and the acceptance number there, and
// unit is the undertaking unit, not the applying one. The number and EDnumber series ask for the
// same words in two places of the form, as do patent counts and journals for their own lines.
// secondunit and thirdunit are two lines under one heading, which is why their words are equal.
const LabelRow kTask[] = {
    {"Version", "版本号"}, {"acceptID", "合同编号"}, {"title1", "项目名称"}, {"unit", "承担单位"},
    {"address1", "地址"}, {"chargedept", "主管部门"}, {"chargeaddress", "主管部门地址"}, {"title3", "项目"},
    {"title2", "项目名称"}, {"kind", "项目类别"}, {"phase", "现处阶段"}, {"beginandenddate", "起止年月"},
    {"advantage", "项目主要优势"}, {"techniquefield", "技术领域"}, {"domain", "应用产业领域"},
    {"technicorigin", "技术来源"}, {"corperate", "国际港澳台合作"}, {"prophaseimburse", "前期资助情况"},
    {"export", "产品或技术 出口"},
    {"applyer", "姓名"}, {"IDcard", "身份证号"}, {"degree", "学位"}, {"ards", "职称"}, {"degreecollege", "毕业院校"},
    {"majorfield", "研究领域"}, {"otheritem", "其他人才情况"}, {"abroadcountry", "留学国别"},
    {"godate", "出国日期"}, {"backdate", "回国日期"}, {"unitphone", "单位电话"}, {"mobile", "手机"},
    {"email", "电子信箱"}, {"postcode", "邮政编码"}, {"address2", "地址"},
    {"faren", "法定代表人"}, {"unitproperty", "单位性质"}, {"chargeunit", "上级单位"}, {"system", "所属系统"},
    {"corporationtypes", "企业类型"}, {"institution", "独立研发机构"}, {"bank", "开户银行"}, {"bankID", "银行账号"},
    {"secondunit", "合作单位名称"}, {"secondwork", "主要承担开发（研究）任务"},
    {"thirdunit", "合作单位名称"}, {"thirdwork", "主要承担开发（研究）任务"},
    {"declare", "立项目的和意义"}, {"content", "主要研究内容"}, {"studyAim", "预期成果 考核指标"},
    {"number1", "申请专利共"}, {"number3", "国内专利"}, {"number4", "国外专利"}, {"number6", "发表论文共"},
    {"number8", "国内刊物"}, {"number7", "国外刊物"}, {"number5", "版权著作权"}, {"number9", "销售收入"},
    {"number10", "利税合计"}, {"number11", "出口创汇"},
    {"plan", "研究工作的进度安排"}, {"benefit", "预期经济和社会效益"},
    {"tname#", "姓名"}, {"tsex#", "性别"}, {"told#", "年龄"}, {"tidcard#", "身份证号"}, {"tdegree#", "学位"},
    {"tards#", "职称"}, {"tunit#", "工作单位"},
    {"abroadnum", "留学回国人数"}, {"doctor", "按学位 博士学位"}, {"master", "硕士学位"},
    {"ondoctor", "在读博士生"}, {"onmaster", "在读硕士生"},
    {"especialshow", "特别说明"}, {"unitname", "户名"}, {"bank0", "开户银行"}, {"bankID0", "银行账号"},
    {"samplekind", "样品 种类数"}, {"samplenum", "样品 总数量"}, {"samplecontent", "样品 内容"},
    {"swatchkind", "样机 种类数"}, {"swatchnum", "样机 总数量"}, {"swatchcontent", "样机 内容"},
    {"commkind", "工艺技术 种类数"}, {"commnum", "工艺技术 总数量"}, {"commcontent", "工艺技术 内容"},
    {"waynum", "学术交流活动 总数量"}, {"waycontent", "学术交流活动 内容"},
    {"patentA10", "发明专利 计划申请"}, {"patentG10", "发明专利 计划获得"}, {"patentA20", "实用新型 计划申请"},
    {"patentG20", "实用新型 计划获得"}, {"patentA30", "外观设计 计划申请"}, {"patentG30", "外观设计 计划获得"},
    {"normalmag", "一般期刊 篇数"}, {"normalsubject", "一般期刊 主题"}, {"coremag", "核心期刊 篇数"},
    {"coresubject", "核心期刊 主题"}, {"SCInum", "预期收录 SCI"}, {"EInum", "预期收录 EI"}, {"ISTPnum", "预期收录 ISTP"},
    {"plantpostdoctor2", "培养人才 博士后"}, {"plantdoctor2", "培养人才 博士生"}, {"plantmaster2", "培养人才 硕士生"},
    {"EDnumber01", "申请专利共"}, {"EDnumber03", "国内专利"}, {"EDnumber04", "国外专利"}, {"EDnumber06", "发表论文共"},
    {"EDnumber08", "国内刊物"}, {"EDnumber07", "国外刊物"}, {"EDnumber05", "版权著作权"}, {"EDnumber09", "销售收入"},
    {"EDnumber010", "利税合计"}, {"EDnumber011", "出口创汇"},
    {"supply", "特殊（补充）条款"}, {"term", "名词解释"}, {"accessory", "合同附件目录"},
};

// This form shares no table with the others. Several words on a row with a single bookmark mean
// that one heading must hold them all, as in "SCI EI ISTP 收录" for number12 or "申请日期 批准日期" for
// patentapplytime#. Do not merge the rows with kFinishReporting, however alike they look: number13
// is citations by others here and indexed papers there, and paperpublic# and papernumber# have
// their words the other way round.
const LabelRow kMidCheck[] = {
    {"year1", "年"}, {"year2", "年"}, {"date", "填报日期"}, {"ID", "合同编号"}, {"kind", "计划类别"},
    {"name", "项目名称"}, {"beginenddate", "起止日期"}, {"applyer", "项目负责人"}, {"tel", "联系电话"},
    {"unit", "主承担单位"}, {"do", "项目进展"},
    {"fee11", "实际到位 总经费"}, {"fee22", "实际到位 国家部委拨款"}, {"fee33", "实际到位 市财政资助"},
    {"fee44", "实际到位 银行贷款"}, {"fee55", "实际到位 自筹"}, {"fee66", "实际到位 其它"},
    {"fundname#", "项目名称"}, {"fundtype#", "计划类别"}, {"fundapplyer#", "负责人"},
    {"fundfirstunit#", "第一承担单位"}, {"fundchargeunit#", "计划下达单位"}, {"fundtotalfee#", "项目总经费"},
    {"fundfee#", "资助经费"}, {"funddate#", "起止年月"},
    {"preapplyer", "原负责人"}, {"nowapplyer", "现负责人"}, {"minus#", "减少的主要研究人员"},
    {"addname#", "姓名"}, {"addsex#", "性别"}, {"addage#", "年龄"}, {"addunit#", "所在单位"}, {"addID#", "身份证号"},
    {"adddegree#", "学位"}, {"addards#", "职称"},
    {"prebankID", "原账号"}, {"prebankunit", "原户名"}, {"nowbankID", "现账号"}, {"nowbankunit", "现户名"},
    {"number1", "已申请专利"}, {"number2", "发明专利"}, {"number3", "实用新型"}, {"number4", "国外专利"},
    {"number5", "已授权专利"}, {"number6", "发明专利"}, {"number7", "实用新型"}, {"number8", "国外授权"},
    {"patentname#", "专利名称"}, {"patentapplyID#", "专利申请号"}, {"patentapplytime#", "申请日期 批准日期"},
    {"patentnation#", "申请国别"},
    {"number9", "已发表论文"}, {"number10", "国外刊物"}, {"number11", "国内刊物"}, {"number12", "SCI EI ISTP 收录"},
    {"number13", "他人引用"}, {"number14", "会议宣读"},
    {"papername#", "论文 著作 名称"}, {"paperpublic#", "期刊名称 出版社"}, {"papernumber#", "卷期 ISBN"},
    {"papertime#", "发表时间 出版年度"},
    {"HYtitle#", "题名"}, {"HYfirstauthor#", "第一作者"}, {"HYmeetname#", "会议名称"}, {"HYpulish#", "出版单位"},
    {"postdoctor", "博士后"}, {"doctor", "博士生"}, {"master", "硕士生"},
    {"fruit", "取得的成果"}, {"effect", "显著成效"},
};

// The start and end dates share the heading "起止时间"; the end date also asks for "至", so the start
// date's place would not pass for it if its label lacks that word. The code of the related subject
// is finasubject2_code2 in this form, unlike the subject1_code2 of the application.
const LabelRow kCheckApply[] = {
    {"finaunitID", "项目编号"}, {"finatitle", "项目名称"}, {"finacheckform", "验收形式"}, {"finaunit", "承担单位"},
    {"finacounit", "协作单位"}, {"finaapplyer", "项目负责人"}, {"finatelephone", "联系电话"},
    {"finabegindate", "起止时间"}, {"finaenddate", "起止时间 至"}, {"finadate", "申请验收日期"},
    {"finasubject1", "所属学科"}, {"finasubject1_code1", "学科代码 所属学科"}, {"finasubject2", "相关学科"},
    {"finasubject2_code2", "学科代码 相关学科"}, {"finacrossproject", "是否交叉学科项目"},
    {"finaProjectInfo", "项目完成简况"},
    {"ilsequencenumber#", "序号"}, {"informationname#", "资料名称"}, {"pagenumber#", "页数"},
};

// Most figures come in pairs, with "合同规定" for the name that starts with plan and "实际完成" for the
// one with fact, so a value in the wrong column fails. In the accounts, a1 to a8 and d1 to d14
// have their own rows and check the line as well as the column; the families beside them check the
// column only: b3 has no row of its own, becomes "b#" and asks for "中期批准调整数". Titles, contract
// numbers and units recur in several sections under different digits, each with its own row.
const LabelRow kFinishReporting[] = {
    {"acceptID1", "合同编号"}, {"title1", "项目名称"}, {"sort1", "计划类别"}, {"mainunit1", "主要完成单位"},
    {"applyer1", "项目负责人"}, {"date", "结题时间"}, {"title2", "项目名称"}, {"sort2", "计划类别"},
    {"acceptID2", "合同编号"}, {"begindate", "起始时间"}, {"planend", "合同规定完成时间"}, {"factend", "实际完成时间"},
    {"plancontent", "研发内容 合同规定"}, {"factcontent", "研发内容 实际完成"},
    {"planaim", "研究目标 技术指标 合同规定"}, {"factaim", "研究目标 技术指标 实际完成"},
    {"plansell", "销售收入 合同规定"}, {"factsell", "销售收入 实际完成"}, {"plantax", "利税 合同规定"},
    {"facttax", "利税 实际完成"}, {"planexport", "出口创汇 合同规定"}, {"factexport", "出口创汇 实际完成"},
    {"planpaper", "论文 合同规定"}, {"factpaper", "论文 实际完成"}, {"planliterature", "专著 合同规定"},
    {"factliterature", "专著 实际完成"}, {"planpatent", "专利 合同规定"}, {"factpatent", "专利 实际完成"},
    {"planperson", "培养人才 合同规定"}, {"factperson", "培养人才 实际完成"},
    {"productionbrief", "成果 成效"},
    {"personname#", "姓名"}, {"personold#", "年龄"}, {"persontime#", "毕业时间"}, {"personschool#", "毕业学校"},
    {"persondegree#", "学位"}, {"fruitname#", "成果名称"}, {"fruitcheckunit#", "鉴定组织单位"},
    {"fruitdate#", "鉴定日期"}, {"awardfruit#", "成果名称"}, {"awardname#", "奖励名称"}, {"awardgrade#", "奖励等级"},
    {"awarddate#", "授奖日期"},
    {"number1", "已申请专利"}, {"number2", "发明专利"}, {"number3", "实用新型"}, {"number4", "国外专利"},
    {"number5", "已授权专利"}, {"number6", "发明专利"}, {"number7", "实用新型"}, {"number8", "国外授权"},
    {"patentname#", "专利名称"}, {"patentapplyID#", "专利申请号"}, {"patentapplytime#", "申请日期 批准日期"},
    {"patentnation#", "申请国别"},
    {"number9", "已发表论文"}, {"number10", "国外刊物"}, {"number11", "国内刊物"}, {"number13", "SCI EI ISTP 收录"},
    {"number14", "他人引用"},
    {"papername#", "论文 著作 名称"}, {"papernumber#", "期刊名称 出版社"}, {"paperpublic#", "卷期 ISBN"},
    {"paperdate#", "发表时间 出版年度"},
    {"HYtitle#", "题名"}, {"HYfirstauthor#", "第一作者"}, {"HYmeetname#", "会议名称"}, {"HYpulish#", "出版单位"},
    {"WFtitle#", "题目"}, {"WFfirstauthor#", "第一作者"}, {"WFunit#", "第一作者单位"}, {"WFtime#", "撰写时间"},
    {"title3", "项目名称"}, {"mainunit2", "承担单位"}, {"applyer2", "项目负责人"}, {"acceptID3", "合同编号"},
    {"beginandenddate", "起止年限"},
    {"a1", "国家部委拨款 核定预算数"}, {"a2", "市财政拨款 核定预算数"}, {"a3", "区县财政配套 核定预算数"},
    {"a4", "主管部门配套 核定预算数"}, {"a5", "单位自筹 核定预算数"}, {"a6", "银行贷款 核定预算数"},
    {"a7", "其它来源 核定预算数"}, {"a8", "来源合计 核定预算数"}, {"b#", "中期批准调整数"}, {"c#", "实际到位数"},
    {"d1", "人员费 核定支出预算总额"}, {"d2", "设备费 核定支出预算总额"}, {"d3", "能源材料费 核定支出预算总额"},
    {"d4", "试验外协费 核定支出预算总额"}, {"d5", "租赁费 核定支出预算总额"}, {"d6", "差旅费 核定支出预算总额"},
    {"d7", "会议费 核定支出预算总额"}, {"d8", "国际合作与交流费 核定支出预算总额"},
    {"d9", "期初运行费 核定支出预算总额"}, {"d10", "贷款贴息费 核定支出预算总额"}, {"d11", "管理费 核定支出预算总额"},
    {"d12", "信息费 核定支出预算总额"}, {"d13", "其它费用 核定支出预算总额"}, {"d14", "支出合计 核定支出预算总额"},
    {"e#", "实际支出"}, {"f#", "市财政核定预算数"}, {"g#", "市财政批准调整数"}, {"h#", "市财政实际支出数"},
    {"minustotal", "总经费结余"}, {"minuscity", "市财政拨款结余"}, {"explain", "经费使用情况说明"},
    {"eqnumber#", "序号"}, {"eqname#", "仪器设备名称"}, {"eqtype#", "规格与型号"}, {"eqnation#", "国别"},
    {"eqfactory#", "制造厂家"}, {"eqtime#", "购置日期"}, {"eqmoney#", "单价"}, {"eqamount#", "数量"},
    {"eqplace#", "存放地点"},
    {"sumunit1", "主要完成单位"}, {"sumunit2", "参加单位"}, {"sumunit3", "参加单位"},
    {"applyer3", "姓名"}, {"applyerID", "身份证号"}, {"applyerards", "职称"}, {"applyerduty", "职务"},
    {"applyerunit", "工作单位"}, {"applyerwork", "完成的具体工作"},
    {"member#", "姓名"}, {"memberID#", "身份证号"}, {"memberards#", "职称"}, {"memberduty#", "职务"},
    {"memberunit#", "工作单位"}, {"memberwork#", "完成的具体工作"},
    {"fundname#", "项目名称"}, {"fundtype#", "计划类别"}, {"fundapplyer#", "负责人"},
    {"fundfirstunit#", "第一承担单位"}, {"fundchargeunit#", "计划下达单位"}, {"fundtotalfee#", "项目总经费"},
    {"fundfee#", "资助经费"}, {"funddate#", "起止年月"},
    {"filelist", "结项材料目录"},
    {"expert#", "姓名"}, {"expertold#", "年龄"}, {"expertards#", "职称"}, {"expertduty#", "职务"},
    {"expertunit#", "工作单位"}, {"expertfield#", "从事专业"},
    {"acceptID4", "合同编号"}, {"title4", "项目名称"}, {"mainunit3", "完成单位"}, {"mainmember", "主要完成人员"},
    {"date2", "科学技术委员会"},
};

// Has cover rows of its own, because kApplicationCover would demand bookmarks this book has no row
// for, such as acceptID. Some words are short parts of a label, like "创新" or "说明", and match
// whatever longer heading contains them. baseandcondition asks for "工作条件" here, where kStressApply
// wants "工作基础及已具备条件" for the same name.
const LabelRow kBudgetBook[] = {
    {"title1", "项目名称"}, {"begindate", "起止年月"}, {"applyer1", "项目负责人"}, {"address", "通讯地址"},
    {"telephone", "联系电话"}, {"emails", "电子邮箱"}, {"chargedept", "主管部门"}, {"bankID1", "银行账号"},
    {"title2", "项目名称"}, {"kind2", "项目类别"}, {"phase", "项目现处阶段"}, {"begindate1", "起止年月"},
    {"mainadvantage", "项目主要优势"}, {"techdomain", "技术领域"}, {"domain", "应用产业领域"},
    {"techOrigin", "技术来源"}, {"preimburse", "前期资助情况"},
    {"applyer2", "姓名"}, {"sex", "性别"}, {"applyerage", "年龄"}, {"duty", "行政职务"}, {"ards", "职称"},
    {"degree", "学位"}, {"degreecollege", "毕业院校"}, {"abroadcountry#", "留学国别"}, {"comedate#", "回国日期"},
    {"otheritem", "人才情况"}, {"IDcard", "身份证号"}, {"labphone", "实验室电话"}, {"fax2", "联系人 电子邮箱"},
    {"mobile", "手机"}, {"email", "电子邮箱"},
    {"tname#", "姓名"}, {"tsex#", "性别"}, {"tage#", "年龄"}, {"tunit#", "工作单位"}, {"tidcard#", "身份证号"},
    {"tdegree#", "学位"}, {"tards#", "职称"},
    {"confirmaim", "立项目的和意义"}, {"abroadnumber", "留学回国人数"},
    {"postdoctor", "预计培养 博士后"}, {"doctor", "预计培养 博士生"}, {"master", "预计培养 硕士生"},
    {"bankID2", "银行账号"}, {"corporation", "法定代表人"}, {"chargeunit", "上级单位"}, {"enroll", "注册地点"},
    {"enrollfund", "注册资金"}, {"totalfund", "总资产"}, {"fundpercent", "资产负债率"},
    {"lastyearearning", "上年营业收入"}, {"lastyeargain", "上年净利润"}, {"researchinstitution", "内设研发机构"},
    {"researchpercent", "研发支出占营业收入比重"},
    {"counitname#", "合作单位名称"}, {"cotask#", "合作单位 主要任务"},
    {"baseandcondition", "工作条件"}, {"totalaim", "总体目标"}, {"content", "主要研究内容"},
    {"innovation", "创新"}, {"plan", "进度安排"}, {"gainfruit", "成果"}, {"technictarget", "技术指标"},
    {"prebenefit", "成效展望"}, {"otherexplain", "其它需要说明的情况"},
    {"especiallyshow", "说明"},
};

// One printed form and the tables that together describe its bookmarks. The spans only point at
// the row arrays, so those must have static storage, as they do here.
struct TemplateLabels {
    // The file name in templateDir(), without ".docx"; it also marks the failures of this form.
    const char* name;
    // The list's backing array lives as long as the object it is initialised in, which holds for
    // the static kTemplates below. Assigning a braced list to this member later would leave it
    // pointing at an array that is gone. Rows of a later table replace those of an earlier one
    // with the same bookmark.
    std::initializer_list<std::span<const LabelRow>> tables;
};

// A form is checked only if it is listed here. Before giving a shared table to another form, make
// sure the form has a bookmark for each of its rows, since unused rows fail. The order of the
// tables matters only where two of them name the same bookmark.
const TemplateLabels kTemplates[] = {
    {"apply", {kApplicationCover, kApply, kMemberCounts, kFundingSources, kExpenditure, kBasisOfCalculation,
               kApplicationResults}},
    {"stressapply", {kApplicationCover, kStressApply, kMemberCounts, kFundingSources, kExpenditure,
                     kBasisOfCalculation, kApplicationResults}},
    {"task", {kTask, kMemberCounts, kFundingSources, kExpenditure}},
    {"midcheck", {kMidCheck}},
    {"checkapply", {kCheckApply}},
    {"finishreporting", {kFinishReporting}},
    {"plan", {kBudgetBook, kMemberCounts, kFundingSources, kExpenditure, kBasisOfCalculation}},
};

// Checks both ways: each bookmark in the body needs a row and a label with the row's words, and
// each row needs a bookmark. The checks do not stop the test, so one run reports the faults of all
// the forms.
TEST(TemplateLabels, EveryValueStandsUnderTheLabelOfWhatItHolds) {
    // Matches the digits at the end of a name only: tname12 becomes tname, and subject1_code1
    // would become subject1_code, with its inner digit kept.
    static const QRegularExpression number(QStringLiteral("\\d+$"));
    for (const TemplateLabels& t : kTemplates) {
        // The messages below name just the bookmark, and many bookmarks occur in several forms, so
        // the trace adds which form it was.
        SCOPED_TRACE(t.name);
        QMap<QString, QString> rows;  // bookmark or "stem#" -> words
        for (std::span<const LabelRow> table : t.tables)
            for (const LabelRow& row : table)
                rows.insert(QString::fromUtf8(row.bookmark), QString::fromUtf8(row.words));
        // Holds the keys of rows, not names of bookmarks, so one member of a family is enough to
        // count its "#" row as used.
        QSet<QString> used;
        // Opens the built .docx and not its source, so the labels are those of the document the
        // exports fill in.
        word::Document doc(templateDir() + QLatin1Char('/') + QString::fromLatin1(t.name) + QStringLiteral(".docx"));
        // The path searches at any depth, because most values stand in table cells. Bookmarks that
        // a word processor adds by itself would be found too and need a row.
        for (pugi::xpath_node b : doc.body().select_nodes(".//w:bookmarkStart")) {
            const QString name = QString::fromUtf8(b.node().attribute("w:name").value());
            // The exact name wins: title1 finds its own row, while tname2 has none and becomes
            // "tname#". A name without digits at its end also falls back, "x" to "x#". The copy is
            // needed because remove() changes the string it is called on.
            const QString key = rows.contains(name) ? name : QString(name).remove(number) + QLatin1Char('#');
            // Without this stop, value() would return an empty string for the missing key, there
            // would be no words to check, and the bookmark would pass unnoticed.
            if (!rows.contains(key)) {
                ADD_FAILURE() << name.toStdString() << ": no row in the table";
                continue;
            }
            // Marked before the label is checked, so that a bookmark under a wrong label is not
            // reported a second time as missing.
            used.insert(key);
            // The label is joined into one string, so the words of a row may come from different
            // parts of it, such as a line's label and a column's heading.
            const QString label = printedlabels::labelOf(b.node()).joined();
            // Each word is tested alone, so the message names the one that is missing. For "样品
            // 总数量" a label with only "样品" fails once, for "总数量". Empty words give an empty list
            // and no check.
            for (const QString& word : rows.value(key).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(label.contains(word)) << name.toStdString() << " stands under \"" << label.toStdString()
                                                  << "\", which does not say " << word.toStdString();
        }
        // The other direction: a row nobody used means that the bookmark was renamed or dropped
        // from the template, and an export that types there would no longer find its place. For a
        // family it fails only if no member is left.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            EXPECT_TRUE(used.contains(it.key())) << it.key().toStdString() << ": no such bookmark";
    }
}

}  // namespace
