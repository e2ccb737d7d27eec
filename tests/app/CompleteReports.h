/*
 * Holds the entries of four documents about one project as tables of control names and texts, and
 * one function that puts them on a page. Single fields are name and text pairs, while grid records
 * are runs of texts that start at a given row and column. set() writes the pairs first and then
 * the runs, and makes a grid longer before it writes below its last row. The names are looked up
 * at run time, so a control renamed on a page must be renamed here as well. The project's number,
 * title and dates recur from table to table and have to change together.
 */
#pragma once
// A complete task contract, annual execution report, acceptance application and completion
// report of one youth project, as the project's leader fills them in: every field the forms
// print, consistent counts.
#include "pages/FormPage.h"
#include "pages/fields/StringGrid.h"
#include "pages/records/RecordGrid.h"

#include <initializer_list>

namespace completereports {

// One field's entry. It holds two pointers and owns nothing. The tables give it string literals,
// which live as long as the program, so it can be constexpr.
struct Value {
    // Passed to setFieldText as the field's name. set() decodes it as Latin-1, so it has to stay
    // plain ASCII.
    const char* control;
    // Decoded as UTF-8, so this file must be compiled with UTF-8 literals for the Chinese texts to
    // arrive whole. Check boxes take "y" or "n", and a text of several lines carries \r\n between
    // them.
    const char* text;
};

// One run of neighbouring cells in one grid row. The array behind `texts` lives as long as the Row
// it was written in, which for the tables here is the whole program. A copy of a Row shares that
// array and doesn't keep it alive, so a Row made inside a function must not be kept beyond it.
struct Row {
    // Object name of a StringGrid below the page. Several Rows may name the same grid, one for
    // each of its rows.
    const char* grid;
    // Counted from 0. The numbered records start at row 1, while a budget grid such as
    // Gridfinbudgetdetail is also filled from row 0.
    int row;
    // It is 1 where column 0 is to keep what the page has there, as in Gridbudgetdetail0 and
    // GridPlan0.
    int column;  // of the first text
    // Written to consecutive columns. An empty text still takes up its column: in the first
    // GridMidPatent record the number is in column 6, two empty texts fill 7 and 8, and the state
    // 已受理 lands in 9. Leaving one out would shift the later texts to the left.
    std::initializer_list<const char*> texts;
};

// Each document passes every validity rule and grid check of its kind: the members' titles
// are in the title list, the management fee keeps within 5 per cent of the city's share.
inline constexpr Value kTaskFields[] = {
    {"EDacceptID0", "QN2015-0042"}, {"EDtitle0", "城市供水管网水质异常的早期预警方法研究"},
    {"EDEnglishtitle0", "Early warning of water quality anomalies"}, {"MEbegindate0", "2015-04"},
    {"MEenddate0", "2018-03"}, {"EDimburseunit0", "Velmora市科学技术委员会"}, {"EDimburseaddress", "友谊路18号"},
    {"EDunit0", "Velmora理工大学"}, {"EDaddress0", "Velmora市东城区学府路8号"}, {"EDapplyer0", "李明"},
    {"EDunitphone0", "022-27401234"}, {"EDpostcode0", "300072"}, {"EDchargedept0", "Velmora市教育委员会"},
    {"EDchargeaddress", "Velmora市河东区育才路1号"}, {"LVersion2", "3"},
    {"EDkind0", "青年项目"}, {"CBoxproperty0", "A.应用基础研究"}, {"CHBCorperate0", "y"},
    {"CBoxtechniquefield", "资源与环境"}, {"CBoxDomain0", "环境与资源"}, {"CBoxphase0", "应用基础研究"},
    {"CBoxadvantage", "社会效益显著"}, {"CBoxTechnicOrigin0", "自有"}, {"CHBexport", "n"},
    {"EDprophaseimburse", "国家自然科学基金"}, {"CBoxsex0", "男"}, {"EDIDcard0", "120101198405123016"},
    {"CBoxdegree0", "博士学位"}, {"CBoxards0", "副教授"}, {"CBoxfolk0", "汉族"}, {"MEbirthday0", "1984-05"},
    {"EDdegreeyear0", "2011"}, {"EDdegreecollege0", "海滨大学"}, {"EDmajorfield0", "水环境监测"},
    {"EDduty0", "系副主任"}, {"EDotheritem0", "硕士生导师"}, {"EDabroadcountry", "德国"},
    {"MEgodate", "2010-09-01"}, {"MEbackdate", "2011-08-31"}, {"EDhomephone0", "022-23456789"},
    {"EDunitphone00", "022-27405555"}, {"EDlabphone0", "022-27405678"}, {"EDmobile0", "13902123456"},
    {"EDemail0", "liming@vut.edu.cn"}, {"EDunitname0", "Velmora理工大学"}, {"EDyuanxi0", "环境科学与工程学院"},
    {"EDfaren", "王建国"}, {"EDlinkman0", "张华"}, {"EDlinkphone0", "022-27409999"},
    {"EDlinkemail0", "kjc@vut.edu.cn"}, {"CBoxunitproperty0", "A.高校"}, {"EDchargeunit0", "Velmora市教育委员会"},
    {"EDunitID0", "40072143-5"}, {"EDcorporationtypes", "无"}, {"CBoxsystem", "教育系统"}, {"CHBinstitution", "y"},
    {"EDsecondunit", "Velmora市水务科学研究院"}, {"EDsecondwork", "示范区数据与现场试验"},
    {"EDthirdunit", "Velmora市供水集团"}, {"EDthirdwork", "在线仪器安装与运行维护"},
    {"EDkeywords10", "供水管网"}, {"EDkeywords20", "水质预警"},
    {"MMdeclare", "提高城市供水水质事件的发现速度，减少污染事件的影响范围。"},
    {"MMcontent0", "研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型。"},
    {"MMproduction0", "水质异常预警模型一套，学术论文五篇。"},
    {"MmstudyAim0", "预警提前量不少于2小时，误报率低于5%。"},
    {"MMbenefit", "成果可用于城市供水企业的日常调度。"},
    {"EDtotalnum0", "4"}, {"EDabroadnum", "2"}, {"EDdoctor0", "2"}, {"EDmaster0", "1"}, {"EDondoctor0", "1"},
    {"EDonmaster0", "0"}, {"EDfullhigh0", "0"}, {"EDhalfhigh0", "1"}, {"EDmid0", "2"}, {"EDlow0", "0"},
    {"EDother0", "1"}, {"EDyear10", "2015"}, {"EDyear20", "2016"}, {"EDyear30", "2017"}, {"EDyear40", "2018"},
    {"MmEspecialInfo0", "设备费主要用于购置在线水质监测仪器。"}, {"EDunitName00", "Velmora理工大学财务处"},
    {"EDbank0", "中国工商银行Velmora学府支行"}, {"EDbankID0", "0302000109004567890"},
    {"EDsampleKind0", "1"}, {"EDsamplenum0", "2"}, {"EDsamplecontent0", "预警软件原型"}, {"EDswatchKind0", "0"},
    {"EDswatchnum0", "0"}, {"EDswatchcontent0", "无"}, {"EDcommKind0", "1"}, {"EDcommnum0", "1"},
    {"EDcommcontent0", "预警工艺流程"}, {"EDwaynum0", "2"}, {"EDwaycontent0", "国内学术会议两次"},
    {"EDpatentA10", "2"}, {"EDpatentG10", "1"}, {"EDpatentA20", "1"}, {"EDpatentG20", "1"}, {"EDpatentA30", "0"},
    {"EDpatentG30", "0"}, {"EDnormalmag0", "3"}, {"EDnormalsubject0", "管网水质监测"}, {"EDcoremag0", "2"},
    {"EDcoresubject0", "水质异常识别"}, {"EDSCInum0", "2"}, {"EDEInum0", "1"}, {"EDISTPnum0", "0"},
    {"EDplantpostdoctor", "0"}, {"EDplantdoctor", "1"}, {"EDplantmaster", "3"},
    {"Lnumber1", "3"}, {"Lnumber3", "3"}, {"EDnumber4", "0"}, {"Lnumber6", "5"}, {"Lnumber8", "4"}, {"EDnumber7", "1"},
    {"EDnumber5", "1"}, {"EDnumber9", "120"}, {"EDnumber10", "15"}, {"EDnumber11", "0"},
    {"MMsupply", "一、乙方按季度报送经费使用情况。\r\n二、示范区数据归合作单位所有。"},
    {"MMterm", "预警提前量：从异常发生到系统报警的时间。"}, {"MMaccessory", "附件一：项目申请书"},
};

// Members in rows 1, 2 and 4: a gap keeps the numbers of the rows after it.
inline const Row kTaskRows[] = {
    {"GridPerson0", 1, 0, {"王芳", "120101198701011244", "女", "27", "讲师", "博士学位", "水文学", "Velmora理工大学"}},
    {"GridPerson0", 2, 0, {"刘洋", "120102198811021235", "男", "26", "工程师", "硕士学位", "给水排水", "Velmora市水务科学研究院"}},
    {"GridPerson0", 4, 0, {"陈静", "120103199003031226", "女", "24", "博士生", "硕士学位", "环境工程", "Velmora理工大学"}},
    {"Gridbudget0", 0, 0, {"8", "6", "1", "1", "0"}},
    {"Gridbudget0", 2, 0, {"6", "5", "0", "1", "0"}},
    {"Gridbudget0", 5, 0, {"2", "1", "1", "0", "0"}},
    {"Gridbudgetdetail0", 1, 1, {"8", "6", ""}},
    {"Gridbudgetdetail0", 2, 1, {"1.5", "1", "研究生劳务费"}},
    {"Gridbudgetdetail0", 3, 1, {"2.5", "2", "在线监测仪器"}},
    {"Gridbudgetdetail0", 4, 1, {"1.5", "1.2", "试剂和耗材"}},
    {"Gridbudgetdetail0", 5, 1, {"0.5", "0.3", "水样外送检测"}},
    {"Gridbudgetdetail0", 7, 1, {"0.6", "0.4", "示范区调研"}},
    {"Gridbudgetdetail0", 8, 1, {"0.4", "0.3", "学术会议"}},
    {"Gridbudgetdetail0", 9, 1, {"0.3", "0.2", "与德国合作方交流"}},
    {"Gridbudgetdetail0", 12, 1, {"0.3", "0.3", "按规定比例"}},
    {"Gridbudgetdetail0", 13, 1, {"0.4", "0.3", "文献与数据服务"}},
    {"GridPlan0", 1, 1, {"文献调研，示范区监测方案设计"}},
    {"GridPlan0", 2, 1, {"在线监测仪器安装与数据采集"}},
    {"GridPlan0", 3, 1, {"多源数据融合方法研究"}},
    {"GridPlan0", 4, 1, {"早期识别模型构建"}},
    {"GridPlan0", 5, 1, {"示范区验证与模型改进"}},
    {"GridPlan0", 6, 1, {"总结，撰写论文与结题报告"}},
};

// The amounts agree with each other: 6 in EDMidfee3 and 2 in EDMidfee5 make the 8 in EDMidfee1,
// and so do 7.5 in EDMidfee11 and 0.5 in EDMidfee22. Ticked changes have their details filled in.
// The member taken out is the one in row 2 of the task contract, the one added is in row 4 of the
// completion report's members, and the new account number is the one in EDMidBankID. The counts of
// patents and papers are left out, because they come from the grids.
inline constexpr Value kAnnualFields[] = {
    {"CBoxMidYear1", "2015"}, {"CBoxMidYear2", "2016"}, {"EDMidID", "QN2015-0042"},
    {"EDMidName", "城市供水管网水质异常的早期预警方法研究"}, {"CBoxMidKind", "Sorvane计划青年基金项目"},
    {"MEMidBegindate", "2015-04"}, {"MEMidEnddate", "2018-03"}, {"EDMidApplyer", "李明"},
    {"EDMidUnit", "Velmora理工大学"}, {"EDMidTel", "022-27401234"}, {"DTMiddate", "2016-10-08"},
    {"RBMiddo2", "y"}, {"CBMidAdjust", "y"},
    {"EDMidfee1", "8"}, {"EDMidfee2", "0"}, {"EDMidfee3", "6"}, {"EDMidfee4", "0"}, {"EDMidfee5", "2"}, {"EDMidfee6", "0"},
    {"EDMidfee11", "7.5"}, {"EDMidfee22", "0.5"}, {"EDMidfee33", "5"}, {"EDMidfee44", "0"}, {"EDMidfee55", "2"},
    {"EDMidfee66", "0"}, {"EDMidBankUnit", "Velmora理工大学财务处"}, {"EDMidBankID", "0302000109004567890"},
    {"CBMidPeopleVary", "y"}, {"EDMidPreapplyer", "李明"}, {"EDMidNowapplyer", "李明"}, {"EDMidMinus1", "刘洋"},
    {"EDMidAddname1", "赵雪"}, {"CBoxMidAddSex1", "女"}, {"EDMidAddage1", "25"}, {"EDMidAddunit1", "Velmora理工大学"},
    {"EDMidAddID1", "120104199101011223"}, {"CBoxMidAddDegree1", "硕士学位"}, {"CBoxMidAddArds1", "助理研究员"},
    {"CBMidBankIDVary", "y"}, {"EDMidPreBankID", "0302000109000000001"}, {"EDMidPreBankUnit", "Velmora理工大学"},
    {"EDMidNowBankID", "0302000109004567890"}, {"EDMidNowBankUnit", "Velmora理工大学财务处"},
    {"EDMidPostdoctor", "0"}, {"EDMidDoctor", "1"}, {"EDMidMaster", "2"},
    {"CBMidFruit1", "y"}, {"CBMidFruit3", "y"},
    {"MMMidEffect", "建成示范区在线监测网络，\r\n预警模型在两次管网事件中提前报警。"},
};

// Two patents, then papers and a book, a conference paper, and other funding; the counts follow
// from the grids at the save.
inline const Row kAnnualRows[] = {
    {"GridMidPatent", 1, 0, {"1", "管网水质异常预警方法", "中国", "发明专利", "李明", "Velmora理工大学", "201510001234.5",
                             "", "", "已受理", "2015-11-02", "", "2016-08-30"}},
    {"GridMidPatent", 2, 0, {"2", "多参数水质传感装置", "中国", "实用新型", "王芳", "Velmora理工大学", "201520005678.9",
                             "", "", "已授权", "2015-12-01", "", "2016-05-20"}},
    {"GridMidPaper", 1, 0, {"1", "管网水质异常的早期识别", "环境科学学报", "中国", "核心期刊", "2016-03",
                            "李明 王芳", "36(3)", "0253-2468", "1", "", "EI", "", "3", "0", "是", "否"}},
    {"GridMidPaper", 2, 0, {"2", "Sensor fusion for water networks", "Water Research", "荷兰", "SCI期刊",
                            "2016-06", "Li M", "98", "0043-1354", "1", "5.5", "SCI", "", "1", "0", "是", "否"}},
    {"GridMidLiterature", 1, 0, {"1", "供水管网水质监测", "978-7-5170-1234-5", "李明", "主编", "1", "专著",
                                 "2016", "科学出版社", "北京", "260", "1000"}},
    {"GridMidMeeting", 1, 0, {"1", "供水管网水质在线预警", "李明", "Velmora理工大学", "1", "全国给水排水学术年会",
                              "2016-10", "上海", "国内", "全国性", "中国土木工程学会", "年会论文集", "是",
                              "中国建筑工业出版社", "2016-12", "是", "否", "是"}},
    {"GridMidOtherImburse", 1, 0, {"1", "供水管网漏损声学定位方法研究", "国家自然科学基金面上项目", "王芳",
                                   "Velmora水务集团有限公司", "86.5", "40", "国家自然科学基金委员会", "2016-01至2019-12"}},
};

// Dated after the project's last month, 2018-03, and ten days before the completion report, so the
// documents follow each other in time. CHBfinacrossproject is "y", and accordingly a second
// subject is given with its code beside the first.
inline constexpr Value kAcceptanceFields[] = {
    {"EDfinatitle", "城市供水管网水质异常的早期预警方法研究"}, {"EDfinaunitID", "QN2015-0042"},
    {"EDfinaunit", "Velmora理工大学"}, {"EDfinaapplyer", "李明"}, {"EDfinacounit", "Velmora市水务科学研究院"},
    {"EDfinatelephone", "022-27401234"}, {"CBfinacheckform", "会议评审验收"}, {"MEfinabegindate", "2015-04"},
    {"MEfinaenddate", "2018-03"}, {"DTfinadate", "2018-04-10"}, {"CHBfinacrossproject", "y"},
    {"EDfinasubject1", "环境科学技术"}, {"EDfinasubject1_code1", "610"},
    {"EDfinasubject2", "水利工程"}, {"EDfinasubject2_code2", "570"},
    {"MMfinaProjectInfo", "完成了供水管网多源监测数据的融合方法研究，\r\n建立了水质异常的早期识别模型，并在示范区验证。"},
};

// The first text of each row is its running number, written out like the others and equal to the
// row index here. A row inserted in the middle means renumbering both in the rows after it.
inline const Row kAcceptanceRows[] = {
    {"GridfinaInformationList", 1, 0, {"1", "项目任务合同书", "18"}},
    {"GridfinaInformationList", 2, 0, {"2", "工作总结报告", "12"}},
    {"GridfinaInformationList", 3, 0, {"3", "技术总结报告", "46"}},
};

// The planned figures are those of the task contract: sales 120 and tax 15 as in EDnumber9 and
// EDnumber10, 5 papers from 3 and 2, 3 patents from 2, 1 and 0, and 4 people trained from 1 and 3.
// The remainder of 0.3 is repeated in words in MMfinexplain. Experts stand in places 1 and 4, with
// a gap between them. CBoxfinfilelist11 goes with the text in EDfinfilelistother, as the page ties
// that box to the text.
inline constexpr Value kCompletionFields[] = {
    {"EDfinacceptID1", "QN2015-0042"}, {"EDfintitle1", "城市供水管网水质异常的早期预警方法研究"},
    {"EDfinapplyer1", "李明"}, {"EDfinmainunit1", "Velmora理工大学"}, {"EDfinimburse", "8"},
    {"EDfintelephone", "022-27401234"}, {"EDfinemail", "liming@vut.edu.cn"},
    {"EDfinchargeunit", "Velmora市教育委员会"}, {"DTfindate", "2018-04-20"},
    {"EDfintitle2", "城市供水管网水质异常的早期预警方法研究"}, {"CBoxfinsort", "Sorvane计划青年基金项目"},
    {"CBoxfinmode", "会议评审验收"}, {"MEfinbegindate", "2015-04"}, {"MEfinplanenddate", "2018-03"},
    {"MEfinfactenddate", "2018-03"},
    {"MMfinplancontent", "研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型。"},
    {"MMfinfactcontent", "完成多源数据融合方法和早期识别模型，在示范区运行一年。"},
    {"MMfinplanaim", "预警提前量不少于2小时，误报率低于5%。"},
    {"MMfinfactaim", "预警提前量2.5小时，误报率3.8%。"},
    {"EDfinplansell", "120"}, {"EDfinplantax", "15"}, {"EDfinplanexport", "0"},
    {"EDfinfactsell", "135"}, {"EDfinfacttax", "18"}, {"EDfinfactexport", "0"},
    {"EDfinplanpaper", "5"}, {"EDfinplanliterature", "1"}, {"EDfinplanpatent", "3"}, {"EDfinplanperson", "4"},
    {"MMfinproductionbrief", "建成示范区在线监测网络，预警模型在两次管网事件中提前报警。"},
    {"EDfinpersonname1", "赵雪"}, {"EDfinpersonold1", "26"}, {"MEfinpersontime1", "2017-06"},
    {"EDfinpersonschool1", "Velmora理工大学"}, {"CBoxfinpersondegree1", "硕士学位"},
    {"EDfinpersonname2", "孙浩"}, {"EDfinpersonold2", "29"}, {"MEfinpersontime2", "2018-01"},
    {"EDfinpersonschool2", "Velmora理工大学"}, {"CBoxfinpersondegree2", "博士学位"},
    {"EDfinfruitname1", "管网水质异常预警模型"}, {"EDfinfruitcheckunit1", "Velmora市科学技术委员会"},
    {"MEfinfruitdate1", "2018-03"}, {"EDfinawardfruit1", "供水管网水质预警技术"},
    {"CBoxfinawardname1", "科技进步奖"}, {"CBoxfinawardgrade1", "省部级二等奖"}, {"MEfinawarddate1", "2017-12"},
    {"EDfinminustotal", "0.3"}, {"EDfinminuscity", "0.2"},
    {"MMfinexplain", "经费按预算使用，结余0.3万元。"},
    {"EDfinmainunit2", "Velmora理工大学"}, {"EDfinattachunit1", "Velmora市水务科学研究院"},
    {"EDfinattachunit2", "Velmora市供水集团"}, {"EDfinapplyer2", "李明"}, {"EDfinapplyerID", "120101198405123016"},
    {"CBoxfinapplyerards", "副教授"}, {"EDfinapplyerduty", "系副主任"}, {"EDfinapplyerunit", "Velmora理工大学"},
    {"EDfinapplyerwork", "总体方案与预警模型"},
    {"EDfinexpert1", "周建华"}, {"EDfinexpertold1", "58"}, {"CBoxfinexpertards1", "教授"},
    {"EDfinexpertduty1", "院长"}, {"EDfinexpertunit1", "海滨大学"}, {"EDfinexpertfield1", "给水排水工程"},
    {"EDfinexpert4", "吴敏"}, {"EDfinexpertold4", "45"}, {"CBoxfinexpertards4", "研究员"},
    {"EDfinexpertduty4", "室主任"}, {"EDfinexpertunit4", "Velmora市环境科学研究院"}, {"EDfinexpertfield4", "环境监测"},
    {"CBoxfinfilelist1", "y"}, {"CBoxfinfilelist3", "y"}, {"CBoxfinfilelist11", "y"},
    {"EDfinfilelistother", "示范区运行记录"},
};

// Records in every record grid; six pieces of equipment and twelve members, more than the
// printed form's tables hold.
inline const Row kCompletionRows[] = {
    {"Gridfinpatent", 1, 0, {"1", "管网水质异常预警方法", "中国", "发明专利", "李明", "Velmora理工大学", "201510001234.5",
                             "", "", "已受理", "2015-11-02", "", "2016-08-30"}},
    {"Gridfinpaper", 1, 0, {"1", "管网水质异常的早期识别", "环境科学学报", "中国", "核心期刊", "2016-03",
                            "李明 王芳", "36(3)", "0253-2468", "1", "", "EI", "", "3", "0", "是", "否"}},
    {"Gridfinliterature", 1, 0, {"1", "供水管网水质监测", "978-7-5170-1234-5", "李明", "主编", "1", "专著",
                                 "2016", "科学出版社", "北京", "260", "1000"}},
    {"Gridfinmeeting", 1, 0, {"1", "供水管网水质在线预警", "李明", "Velmora理工大学", "1", "全国给水排水学术年会",
                              "2016-10", "上海", "国内", "全国性", "中国土木工程学会", "年会论文集", "是",
                              "中国建筑工业出版社", "2016-12", "是", "否", "是"}},
    {"GridfinUnpublish", 1, 0, {"1", "多源数据融合的管网水质评价", "王芳", "Velmora理工大学", "2", "2018-01"}},
    {"GridfinAfterImburse", 1, 0, {"1", "管网水质预警系统示范推广", "Velmora市各类科技计划", "李明",
                                   "Velmora水务集团有限公司", "120", "60", "Velmora市科学技术委员会", "2019-01至2020-12"}},
    {"Gridfinbudget", 1, 0, {"8", "8", "8"}},
    {"Gridfinbudget", 4, 0, {"2", "2", "1.5"}},
    {"Gridfinbudget", 7, 0, {"10", "10", "9.5"}},
    {"Gridfinbudgetdetail", 0, 0, {"1.5", "1.5", "1", "1", "1"}},
    {"Gridfinbudgetdetail", 1, 0, {"2.5", "2.4", "2", "2", "1.9"}},
    {"Gridfinbudgetdetail", 10, 0, {"0.3", "0.3", "0.15", "0.15", "0.15"}},  // 5 per cent of the city's share
    {"Gridfinbudgetdetail", 13, 0, {"4.3", "4.2", "3.15", "3.15", "3.05"}},
    {"Gridfinequipment", 1, 0, {"1", "在线水质监测仪", "WQ-200", "中国", "Velmora仪器厂", "2015-09", "1.2", "1", "示范区泵站"}},
    {"Gridfinequipment", 2, 0, {"2", "多参数水质传感器", "MP-6", "美国", "Aqua仪器公司", "2015-10", "0.8", "2", "实验室"}},
    {"Gridfinequipment", 3, 0, {"3", "超声波流速仪", "UF-3", "中国", "Velmora仪器厂", "2015-11", "0.5", "1", "示范区泵站"}},
    {"Gridfinequipment", 4, 0, {"4", "数据采集终端", "DT-8", "中国", "Velmora电子公司", "2016-01", "0.3", "4", "示范区"}},
    {"Gridfinequipment", 5, 0, {"5", "水样自动采样器", "AS-2", "德国", "Hydro仪器公司", "2016-03", "0.9", "1", "实验室"}},
    {"Gridfinequipment", 6, 0, {"6", "服务器", "R740", "中国", "Velmora计算机公司", "2016-05", "1.1", "1", "机房"}},
    {"Gridfinmember", 1, 0, {"王芳", "120101198701011244", "讲师", "无", "Velmora理工大学", "数据融合方法"}},
    {"Gridfinmember", 2, 0, {"刘洋", "120102198811021235", "工程师", "无", "Velmora市水务科学研究院", "示范区试验"}},
    {"Gridfinmember", 3, 0, {"陈静", "120103199003031226", "博士生", "无", "Velmora理工大学", "模型验证"}},
    {"Gridfinmember", 4, 0, {"赵雪", "120104199101011223", "助理研究员", "无", "Velmora理工大学", "数据采集"}},
    {"Gridfinmember", 5, 0, {"孙浩", "120105198902021211", "工程师", "无", "Velmora市供水集团", "仪器安装"}},
    {"Gridfinmember", 6, 0, {"钱程", "120106198803031218", "工程师", "无", "Velmora市供水集团", "运行维护"}},
    {"Gridfinmember", 7, 0, {"吴桐", "120107199004041225", "助教", "无", "Velmora理工大学", "软件开发"}},
    {"Gridfinmember", 8, 0, {"郑凯", "120108198705051232", "讲师", "无", "Velmora理工大学", "算法实现"}},
    {"Gridfinmember", 9, 0, {"冯雨", "120109199106061249", "硕士生", "无", "Velmora理工大学", "文献调研"}},
    {"Gridfinmember", 10, 0, {"褚亮", "120110198607071256", "高级工程师", "科长", "Velmora市水务科学研究院", "现场协调"}},
    {"Gridfinmember", 11, 0, {"卫青", "120111198908081263", "工程师", "无", "Velmora市供水集团", "数据整理"}},
    {"Gridfinmember", 12, 0, {"蒋琳", "120112199209091270", "研究实习员", "无", "Velmora理工大学", "报告撰写"}},
};

// Puts the values and then the rows on the page. It clears nothing: fields and cells that the
// lists don't name keep what they have, so a page that should end up with just these entries has
// to be a new one. The page can be const because the changes are made in its child widgets.
inline void set(const FormPage& page, std::span<const Value> values, std::span<const Row> rows) {
    // In the order of the table, so if a control were listed twice the later text would be set
    // last.
    for (const Value& v : values)
        page.setFieldText(QString::fromLatin1(v.control), QString::fromUtf8(v.text));
    // Each Row is handled by itself, with its own lookup and growth, so the Rows of one grid need
    // not stand together or in ascending order.
    for (const Row& r : rows) {
        // The pointer is used at once, so the name must belong to a StringGrid on this page.
        // findChild searches the nested widgets too, so the grid may sit on any sheet of the form.
        fields::StringGrid& grid = *page.findChild<fields::StringGrid*>(QString::fromLatin1(r.grid));
        // Record grids are asked for first, since they are StringGrids too but need one row more.
        // A record in row 12 needs 14 rows, 0 to 12 and the blank row 13. The maximum keeps a grid
        // that is already longer at its length, for instance when row 1 is written after row 6.
        // Other grids grow just far enough: row 4 in a grid of four rows asks for 5.
        if (qobject_cast<records::RecordGrid*>(&grid))
            grid.growTo(std::max(grid.rowCount(), r.row + 2));  // the records and the blank row after them
        else if (r.row >= grid.rowCount())
            grid.growTo(r.row + 1);
        // A copy to count with, as the Row itself is const and may be used to fill another page.
        int column = r.column;
        // Left to right from the first column. For row 2 of Gridbudgetdetail0, which starts at 1,
        // "1.5" goes to column 1, "1" to 2 and the remark to 3, and column 0 isn't touched.
        for (const char* text : r.texts)
            grid.setCell(r.row, column++, QString::fromUtf8(text));
    }
}

}  // namespace completereports
