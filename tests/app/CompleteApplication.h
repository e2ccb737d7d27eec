/*
 * Types one fixed application into an ApplyPage from two constant tables, one of control texts and
 * one of grid rows. Filling replays both tables through the page's own setters. The other helpers
 * start from a filled page: one changes the project kind and puts the guide back, one does that
 * and then reworks the budget, and one fills a page of its own and returns the XML it stores. Fill
 * first and adapt afterwards, since a later fill writes the tables' budget figures over a key
 * project's.
 */
#pragma once
// A complete application of a young researcher, as a careful applicant fills it in: every
// field the form asks for, the member counts and budget sums consistent with the grids. It
// passes every validity rule and grid check, so the saves, exports and conversions of the
// tests start from it.
#include "model/Element.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/StringGrid.h"
#include "platform/TextCodec.h"
#include "platform/XmlDocument.h"

#include <initializer_list>

namespace completeapplication {

// Plain literals keep the table constexpr; they become QStrings only when a page is filled.
struct Value {
    const char* control;
    // UTF-8, unlike the control names, which are read as Latin-1. Controls such as CHBIf_Export
    // take "y" or "n" here.
    const char* text;
};

// The counts must follow the grid rows below. EDtotalnum 4 is the applicant and the three
// GridPerson rows; the titles (0+1+2+0+1) and the degrees (2+1+1+0) each add up to that 4, and
// EDAbroadNumber 2 matches the two GridAbroad rows. EDApplyerAge 30 is the year of FMEapplydate
// less the birth year, 2014 - 1984. EDkind has no entry, so a fill does not set the project kind.
inline constexpr Value kFields[] = {
    {"EDguideID", "D0203"}, {"EDtitle", "城市供水管网水质异常的早期预警方法研究"}, {"EDapplyer", "李明"},
    {"EDunit", "Velmora理工大学"}, {"EDaddress", "Velmora市东城区学府路8号"}, {"EDpostcode", "300072"},
    {"EDtelephone", "022-27401234"}, {"EDcounit", "Velmora市水务科学研究院"}, {"EDchargedept", "Velmora市教育委员会"},
    {"FMEapplydate", "2014-09-30"},
    {"EDenglishtitle", "Early warning of water quality anomalies in urban water distribution networks"},
    {"CBoxproperty", "A.应用基础研究"}, {"CHBIf_Export", "n"}, {"CHBParryExpert", "y"},
    {"CBoxTechDomain", "资源与环境"}, {"CHBCorperate", "y"}, {"EDcoWith", "德国"}, {"CBoxDomain", "环境与资源"},
    {"CBoxPhase", "应用基础研究"}, {"CBoxTechOrigin", "自有"}, {"CBoxMainAdvantage", "社会效益显著"},
    {"EDguidename", "城市水安全与水环境"}, {"EDguideID2", "D0203"}, {"EDsubject1", "环境科学技术"},
    {"EDsubject1_code1", "610"}, {"EDsubject2", "水利工程"}, {"EDsubject1_code2", "570"},
    {"CHBPreImburse2", "y"}, {"CHBPreImburse5", "y"},
    {"EDapplyer2", "李明"}, {"CBoxsex", "男"}, {"EDIDcard", "120101198405123016"}, {"CBoxdegree", "博士学位"},
    {"CBoxards", "副教授"}, {"CBoxfolk", "汉族"}, {"MEbirthday", "1984-05"}, {"EDApplyerAge", "30"},
    {"EDdegreeyear", "2011"}, {"EDdegreecollege", "海滨大学"}, {"EDmajorfield", "水环境监测"},
    {"EDduty", "系副主任"}, {"EDpassword", "Lm#2014pw"}, {"EDOtherItem", "硕士生导师"},
    {"EDhomephone", "022-23456789"}, {"EDunitphone", "022-27401234"}, {"EDlabphone", "022-27405678"},
    {"EDmobile", "13902123456"}, {"EDemail2", "liming@vut.edu.cn"}, {"EDselfhomepage", "http://env.vut.edu.cn/liming"},
    {"EDunitName", "Velmora理工大学"}, {"EDyuanXi", "环境科学与工程学院"}, {"EDunitadd", "Velmora市东城区学府路8号"},
    {"EDunitpostcode", "300072"}, {"EDCorporation", "王建国"}, {"CBoxEnroll", "东城区"}, {"CBoxSystem1", "教育系统"},
    {"CBoxunitproperty", "A.高校"}, {"EDlinkman", "张华"}, {"EDlinkphone", "022-27409999"},
    {"EDlinkemail", "kjc@vut.edu.cn"}, {"EDchargeunit", "Velmora市教育委员会"}, {"EDunitID", "40072143-5"},
    {"EDbank", "中国工商银行Velmora学府支行"}, {"EDbankID", "0302000109004567890"},
    {"CBoxStyle", "无"}, {"CBoxSize", "年销售收入500万以下"}, {"CHBIf_Institu", "y"}, {"CHBIf_stavrel", "n"},
    {"EDEnrollFund", "0"}, {"EDTotalFund", "356000"}, {"EDFundPercent", "21"}, {"EDLastyearEarning", "0"},
    {"EDLastyearGain", "0"}, {"EDResearchInstitution", "城市水环境研究中心"}, {"EDResearchPercent", "0"},
    {"EDkeywords1", "供水管网"}, {"EDkeywords2", "水质预警"}, {"EDkeywords3", "多源数据"},
    {"EDkeywords4", "机器学习"}, {"EDkeywords5", "韧性"},
    {"Mmcontent", "研究供水管网多源监测数据的融合方法，建立水质异常的早期识别模型，并在示范区管网中验证。"},
    {"Mmproduction", "水质异常预警模型一套，学术论文五篇，发明专利申请两项。"},
    {"MMConfirmAim", "提高城市供水水质事件的发现速度，减少污染事件的影响范围。"},
    {"MMBaseAndCondition", "课题组已积累示范区三年的在线监测数据，\r\n拥有水质分析实验室和计算平台。"},
    {"MMTotalAim", "建立可在线运行的管网水质早期预警方法，预警提前量不少于两小时。"},
    {"MMPreBenefit", "成果可用于城市供水企业的日常调度，提高供水安全保障水平。"},
    {"MMOtherExplain", "知识产权归申请单位所有，合作单位提供示范区数据。"},
    {"EDtotalnum", "4"}, {"EDAbroadNumber", "2"}, {"EDfullhigh", "0"}, {"EDhalfhigh", "1"}, {"EDmid", "2"},
    {"EDlow", "0"}, {"EDother", "1"}, {"EDdoctor", "2"}, {"EDmaster", "1"}, {"EDondoctor", "1"}, {"EDonmaster", "0"},
    {"MmEspecialInfo", "设备费主要用于购置在线水质监测仪器。"},
    {"EDunit3", "Velmora理工大学"}, {"EDbank3", "中国工商银行Velmora学府支行"}, {"EDbankID3", "0302000109004567890"},
    {"Mmkeyproblem", "多源异构监测数据的时空对齐，以及低误报率下的早期识别。\r\n拟采用分层融合与半监督学习解决。"},
    {"EDsampleKind", "1"}, {"EDsamplenum", "2"}, {"EDsamplecontent", "预警软件原型"},
    {"EDswatchKind", "0"}, {"EDswatchnum", "0"}, {"EDswatchcontent", "无"},
    {"EDcommKind", "1"}, {"EDcommnum", "1"}, {"EDcommcontent", "预警工艺流程"},
    {"EDwaynum", "2"}, {"EDwaycontent", "国内学术会议两次"},
    {"EDpatentA1", "2"}, {"EDpatentG1", "1"}, {"EDpatentA2", "1"}, {"EDpatentG2", "1"}, {"EDpatentA3", "0"},
    {"EDpatentG3", "0"}, {"EDnormalmag", "3"}, {"EDnormalsubject", "管网水质监测"}, {"EDcoremag", "2"},
    {"EDcoresubject", "水质异常识别"}, {"EDSCInum", "2"}, {"EDEInum", "1"}, {"EDISTPnum", "0"},
    {"EDPostdoctor1", "0"}, {"EDDoctor1", "1"}, {"EDMaster1", "3"},
    {"LpreNumber1", "3"}, {"LpreNumber3", "3"}, {"EDPreNumber4", "0"}, {"LpreNumber6", "5"}, {"LpreNumber8", "4"},
    {"EDPreNumber7", "1"}, {"EDPreNumber5", "1"}, {"EDPreNumber9", "0"}, {"EDPreNumber10", "0"}, {"EDPreNumber11", "0"},
    {"MMGainFruit", "形成管网水质早期预警方法及软件原型；"}, {"MMTechnicTarget", "预警提前量不少于2小时，误报率低于5%。"},
    {"Mminnovate", "首次将管网水力模型与水质在线数据联合用于异常的早期识别。"},
    {"Mmfoundation", "申请人近五年发表相关论文八篇，其中SCI收录四篇。\r\n已建成示范区监测网络。"},
    {"Mmcondition", "实验室具备水质分析仪器和高性能计算服务器，尚缺的在线监测仪器由本项目购置。"},
    {"MmInfo", "正在承担的项目进展顺利，与本项目研究内容互补。"}, {"MmoInfo", "参加的国家基金项目按计划执行。"},
    {"EDannex1", "申请人博士学位证书复印件"}, {"EDannex2", "合作单位协议书"}, {"EDannex3", "代表性论文首页"},
};

// A run of neighbouring cells in one grid row. The amounts have to agree across rows and grids:
// Gridbudgetdetail rows 2 to 13 add up to the 8 and 6 of its row 1
// (1.5+2.5+1.5+0.5+0.6+0.4+0.3+0.3+0.4 = 8), and that 8 is also the first figure of Gridbudget row
// 0. The equipment lines, 2 x 0.8 and 1 x 0.4, make the 2 in GridEquipDetail row 11.
struct Row {
    const char* grid;
    // Passed to setCell as it stands, counted from 0: Gridbudget has figures in row 0, while the
    // other grids' entries begin at row 1.
    int row;
    // 1 for Gridbudgetdetail and GridPlan, whose column 0 the fill leaves untouched.
    int column;  // of the first text
    // An empty text still takes up its column: in GridEquipDetail row 11 the blanks put "3" in
    // column 3 and "2" in column 5. The list does not own its array, which lives as long as the
    // table initialized with it, so don't keep a copy of a Row built from a temporary one.
    std::initializer_list<const char*> texts;
};

// The co-operating units leave row 2 empty: rows are typed by their key, gaps and all.
inline const Row kRows[] = {
    {"GridAbroad", 1, 0, {"德国", "2010-09-01", "2011-08-31", "访问学者"}},
    {"GridAbroad", 2, 0, {"荷兰", "2012-03-01", "2012-06-30", "合作研究"}},
    {"GridCounitCondition", 1, 0, {"Velmora市水务科学研究院", "河滨路1号", "300010", "赵刚", "022-23331234",
                                   "zhaogang@vwri.cn", "E.科研院所", "Velmora市水务局", "示范区数据与现场试验"}},
    {"GridCounitCondition", 3, 0, {"Velmora市供水集团", "滨江道12号", "300020", "孙丽", "022-23335678",
                                   "sunli@vwater.cn", "B.企业", "Velmora市国资委", "在线仪器安装与运行维护"}},
    {"GridPerson", 1, 0, {"王芳", "120101198701011244", "女", "27", "讲师", "博士学位", "水文学", "Velmora理工大学",
                          "美国", "2013", "022-27401235", "wangfang@vut.edu.cn", "水力模型", "10"}},
    {"GridPerson", 2, 0, {"刘洋", "120102198811021235", "男", "26", "工程师", "硕士学位", "给水排水",
                          "Velmora市水务科学研究院", "", "", "022-23331235", "liuyang@vwri.cn", "现场试验", "8"}},
    {"GridPerson", 3, 0, {"陈静", "120103199003031226", "女", "24", "博士生", "硕士学位", "环境工程",
                          "Velmora理工大学", "", "", "13902120000", "chenjing@vut.edu.cn", "数据分析", "10"}},
    {"Gridbudget", 0, 0, {"8", "6", "1", "1", "0"}},
    {"Gridbudget", 5, 0, {"2", "1", "1", "0", "0"}},
    {"Gridbudgetdetail", 1, 1, {"8", "6", ""}},
    {"Gridbudgetdetail", 2, 1, {"1.5", "1", "研究生劳务费"}},
    {"Gridbudgetdetail", 3, 1, {"2.5", "2", "在线监测仪器两台、流速仪一台"}},
    {"Gridbudgetdetail", 4, 1, {"1.5", "1.2", "试剂和耗材"}},
    {"Gridbudgetdetail", 5, 1, {"0.5", "0.3", "水样外送检测"}},
    {"Gridbudgetdetail", 7, 1, {"0.6", "0.4", "示范区调研"}},
    {"Gridbudgetdetail", 8, 1, {"0.4", "0.3", "学术会议"}},
    {"Gridbudgetdetail", 9, 1, {"0.3", "0.2", "与德国合作方交流"}},
    {"Gridbudgetdetail", 12, 1, {"0.3", "0.3", "按规定比例"}},
    {"Gridbudgetdetail", 13, 1, {"0.4", "0.3", "文献与数据服务"}},
    {"GridEquipDetail", 1, 0, {"1", "多参数水质在线监测仪", "台", "2", "0.8", "1.6", "示范区安装"}},
    {"GridEquipDetail", 2, 0, {"2", "便携式流速仪", "台", "1", "0.4", "0.4", ""}},
    {"GridEquipDetail", 11, 0, {"合计", "", "", "3", "", "2", ""}},
    {"GridPlan", 1, 1, {"文献调研，示范区监测方案设计"}},
    {"GridPlan", 2, 1, {"在线监测仪器安装与数据采集"}},
    {"GridPlan", 3, 1, {"多源数据融合方法研究"}},
    {"GridPlan", 4, 1, {"早期识别模型构建"}},
    {"GridPlan", 5, 1, {"示范区验证与模型改进"}},
    {"GridPlan", 6, 1, {"总结，撰写论文与结题报告"}},
    {"GridTeamCondition", 1, 0, {"李明", "2002-2006 海滨大学 学士；2006-2011 海滨大学 博士",
                                 "2011年至今 Velmora理工大学 讲师、副教授\r\n2010-2011 德国访问学者",
                                 "管网水质异常识别，《环境科学学报》，2013", "2013年Velmora市科技进步三等奖"}},
    {"GridTeamCondition", 2, 0, {"王芳", "2005-2013 海滨大学 博士", "2013年至今 Velmora理工大学 讲师",
                                 "城市管网水力模型，《水利学报》，2014", "无"}},
    {"GridTeamCondition", 3, 0, {"刘洋", "2006-2012 海滨大学 硕士", "2012年至今 Velmora市水务科学研究院 工程师",
                                 "无", "无"}},
    {"GridTeamCondition", 4, 0, {"陈静", "2008-2012 海滨大学 学士；2012-2015 海滨大学 硕士", "2015年至今 Velmora理工大学 博士生",
                                 "无", "无"}},
    {"GridOtherNature", 1, 0, {"12JCQNJC05600", "管网余氯衰减规律研究", "2012.04-2014.03", "负责", "5", "已结题", "完成"}},
    {"GridOtherNature", 2, 0, {"15QA1401234", "供水管网水质在线监测方法", "2015.05-2017.04", "参加", "20", "执行中", "按计划"}},
    {"GridOtherProject", 1, 0, {"国家自然科学基金", "城市水系统韧性评估", "2013.01-2016.12", "参加", "80", "执行中", "按计划"}},
};

// Writes only the cells and controls the tables name; whatever else the page already holds stays.
// Every grid name in kRows must be one the page has, as the pointer is used directly.
inline void fill(ApplyPage& page) {
    for (const Value& v : kFields)
        page.setFieldText(QString::fromLatin1(v.control), QString::fromUtf8(v.text));
    for (const Row& r : kRows) {
        // Counts on from the row's first column: Gridbudgetdetail row 3 puts "2.5" in column 1,
        // "2" in column 2 and the remark in column 3.
        int column = r.column;
        for (const char* text : r.texts)
            page.grid(QString::fromLatin1(r.grid))->setCell(r.row, column++, QString::fromUtf8(text));
    }
}

// Makes the complete application one of another project kind. The kind empties the guide,
// which the applicant then chooses again (from that kind's guide; the same here).
inline void setKind(ApplyPage& page, const QString& kind) {
    // The kind goes first; set after the guide, it would empty what the loop has just written.
    page.setFieldText(QStringLiteral("EDkind"), kind);
    // Taking the guide from kFields keeps it equal to the filled one. The whole name is compared,
    // so EDguideID2 is not written here.
    for (const Value& v : kFields)
        if (QLatin1String(v.control) == QLatin1String("EDguidename") || QLatin1String(v.control) == QLatin1String("EDguideID"))
            page.setFieldText(QString::fromLatin1(v.control), QString::fromUtf8(v.text));
}

// The complete application as a key project, as an institution's list holds one: the
// programme gives a key project nothing from the city, so the unit bears the city's share.
inline void makeKeyProject(ApplyPage& page) {
    // Expects a page already filled: only the figures that differ for a key project are changed
    // below.
    setKind(page, QStringLiteral("重点项目"));
    fields::StringGrid& funding = *page.grid(QStringLiteral("Gridbudget"));
    // The same figures as Gridbudget row 0 in kRows, so that the unit's row carries the whole
    // total; change the two together.
    const char* const ownFunds[] = {"8", "6", "1", "1", "0"};
    for (int c = 0; c < 5; ++c) {
        // Row 2, the city's share, is written as "0" in each column, not left blank.
        funding.setCell(2, c, QStringLiteral("0"));
        // Replaces the 2, 1, 1, 0, 0 of the fill, so 8 + 0 still gives the total of 8.
        funding.setCell(5, c, QString::fromUtf8(ownFunds[c]));
    }
    fields::StringGrid& detail = *page.grid(QStringLiteral("Gridbudgetdetail"));
    // Column 2 holds the city's part of each budget line. It is emptied from row 1 down, so the
    // total goes from 6 to blank along with its items, while the full amounts in column 1 still
    // add up to 8.
    for (int r = 1; r < detail.rowCount(); ++r)
        detail.setCell(r, 2, QString());
}

// The complete application as the save stores it, an applySheet element (an institution's
// list item), with this title, applicant and companion file.
inline QString storedItem(const QString& title, const QString& applicant, const QString& companion) {
    // Declared before the page built on it, so that it is destroyed after the page.
    DocumentState state;
    ApplyPage page(state);
    fill(page);
    // Title and applicant come after the fill, which writes both from the table.
    page.setFieldText(QStringLiteral("EDtitle"), title);
    page.setFieldText(QStringLiteral("EDapplyer"), applicant);
    // The companion's name is handed over in the state, not typed into a control, and has to be
    // there before the page is stored.
    state.attachFileName = companion;
    XmlDocument doc;
    page.storeDocument(model::Element(doc.ensureRoot(QStringLiteral("applySheet"))));
    // The document's bytes are GBK, so they are decoded to get text a caller can put into a larger
    // XML.
    const QString xml = TextCodec::fromGbk(doc.toBytes());
    // Cuts off what stands before the root element, such as an XML declaration, which may not
    // occur inside a list.
    return xml.mid(xml.indexOf(QStringLiteral("<applySheet")));
}

}  // namespace completeapplication
