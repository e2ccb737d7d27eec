#pragma once
// A complete task contract and a complete annual execution report of one youth project, as
// the project's leader fills them in: every field the forms print, consistent counts.
#include "pages/FormPage.h"
#include "pages/fields/StringGrid.h"
#include "pages/records/RecordGrid.h"

#include <initializer_list>

namespace completereports {

struct Value {
    const char* control;
    const char* text;
};

struct Row {
    const char* grid;
    int row;
    int column;  // of the first text
    std::initializer_list<const char*> texts;
};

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

// Two patents, then papers and a book; the counts follow from the grids at the save.
inline const Row kAnnualRows[] = {
    {"GridMidPatent", 1, 0, {"1", "管网水质异常预警方法", "中国", "发明专利", "李明", "Velmora理工大学", "201510001234.5",
                             "", "", "已受理", "2015-11-02", "", "2016-08-30"}},
    {"GridMidPatent", 2, 0, {"2", "多参数水质传感装置", "中国", "实用新型", "王芳", "Velmora理工大学", "201520005678.9",
                             "", "", "已授权", "2015-12-01", "", "2016-05-20"}},
    {"GridMidPaper", 1, 0, {"1", "管网水质异常的早期识别", "环境科学学报", "中国", "核心期刊", "2016-03",
                            "李明 王芳", "36(3)", "0253-2468", "1", "", "EI", "", "3", "0", "是", "否"}},
    {"GridMidPaper", 2, 0, {"2", "Sensor fusion for water networks", "Water Research", "荷兰", "SCI期刊",
                            "2016-06", "Li M", "98", "0043-1354", "1", "5.5", "SCI", "", "1", "0", "是", "否"}},
    {"GridMidLiterature", 1, 0, {"1", "供水管网水质监测", "978-7-03-012345-6", "李明", "主编", "1", "专著",
                                 "2016", "科学出版社", "北京", "260", "1000"}},
};

inline void set(const FormPage& page, std::span<const Value> values, std::span<const Row> rows) {
    for (const Value& v : values)
        page.setFieldText(QString::fromLatin1(v.control), QString::fromUtf8(v.text));
    for (const Row& r : rows) {
        fields::StringGrid& grid = *page.findChild<fields::StringGrid*>(QString::fromLatin1(r.grid));
        if (qobject_cast<records::RecordGrid*>(&grid))
            grid.growTo(std::max(grid.rowCount(), r.row + 2));  // the records and the blank row after them
        int column = r.column;
        for (const char* text : r.texts)
            grid.setCell(r.row, column++, QString::fromUtf8(text));
    }
}

}  // namespace completereports
