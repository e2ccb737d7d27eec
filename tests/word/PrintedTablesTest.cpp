// The forms' tables as LibreOffice prints them under every font set, their columns chosen by
// what their print costs. A table of tables: each a table of a form, its rows as the form's
// template source has them, filled with the texts the documents hold (at realistic values, and
// at a field's limit; from water management, a clinic, chemistry and machinery laboratories and
// agriculture), and exported as the Word exports do. Every break inside a value or a label falls
// where Unicode's line breaking allows one (an address's after "@" or "/" or before "."), whether
// the export wrote it or the word processor took it. Wherever widths exist that give it: no
// value breaks inside a word (it prints whole or breaks where its words meet), no line holds a
// single character of a value, a label or a sentence, free text keeps six characters a line,
// and a value with a blank prints no empty line between its words. Where a realistic document's
// values printed badly, the case says how they print: whole, or broken at the places given.
#include "FormTables.h"
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"
#include "platform/word/LibreOffice.h"

#include <gtest/gtest.h>

using namespace wordtest;
using namespace printed;
using namespace formtables;

namespace {

// How a text prints: each way allowed, its lines joined by "/" (the text itself: whole).
struct Prints {
    const char* text;
    std::initializer_list<const char*> ways;
};

struct TableCase {
    const char* name;
    const char* source;  // the table as its form's template source has it
    std::initializer_list<Typed> typed;
    std::initializer_list<const char*> free;  // the texts typed that are free text; the others are values
    // What the table has no room for beside the rest: a value that may break, free text that may
    // be narrower (values weigh more).
    std::initializer_list<const char*> mayGive = {};
    std::initializer_list<Prints> prints = {};
    bool atTheLimits = false;  // else realistic: nothing of it prints smaller than 9 pt
};


const TableCase kCases[] = {
    // A unit of fourteen ems and a half in one row: the work done, in the others, prints whole.
    {"members", kMembers,
     {{"member1", "王芳"}, {"memberID1", "120101198701011244"}, {"memberards1", "讲师"}, {"memberduty1", "无"},
      {"memberunit1", "Velmora大学计算机学院"}, {"memberwork1", "预警系统软件开发"},
      {"member2", "刘洋"}, {"memberID2", "120102198811021235"}, {"memberards2", "工程师"}, {"memberduty2", "无"},
      {"memberunit2", "Velmora理工大学"}, {"memberwork2", "监测站网数据采集与处理"},
      {"member3", "郑强"}, {"memberID3", "120104197903051236"}, {"memberards3", "工程师"}, {"memberduty3", "科长"},
      {"memberunit3", "Velmora市政工程设计研究总院"}, {"memberwork3", "现场协调"},
      {"member4", "陈静"}, {"memberID4", "120103199003031226"}, {"memberards4", "博士生"}, {"memberduty4", "无"},
      {"memberunit4", "Velmora理工大学"}, {"memberwork4", "早期识别模型的验证与示范区运行数据分析"}},
     {"早期识别模型的验证与示范区运行数据分析"},
     {"Velmora市政工程设计研究总院"}},
    // Units of eighteen and twenty-two ems give the values beside them the room, narrower than six
    // characters a line where these need it.
    {"co-operating units", kUnits,
     {{"counitname1", "Velmora大学环境科学与工程学院水环境研究所"}, {"counitadd1", "Velmora市大学路1号"}, {"counitpostcode1", "300071"},
      {"colinkman1", "钱伟"}, {"colinkphone1", "022-23501234"}, {"colinkemail1", "qw@vu.edu.cn"},
      {"counitproperty1", "A.高校"}, {"cochargeunit1", "Velmora市教育局"}, {"cotask1", "水质模型参数率定"},
      {"counitname2", "Velmora市气象局城市气象与环境数值预报中心"}, {"counitadd2", "Velmora市蒲西路166号"},
      {"counitpostcode2", "300074"}, {"colinkman2", "孙立"}, {"colinkphone2", "022-24501234"},
      {"colinkemail2", "sl@vmb.gov.cn"}, {"counitproperty2", "C.政府部门"}, {"cochargeunit2", "Velmora市气象局"},
      {"cotask2", "提供短时强降水预报数据"}},
     {"Velmora大学环境科学与工程学院水环境研究所", "Velmora市气象局城市气象与环境数值预报中心"},
     {"Velmora大学环境科学与工程学院水环境研究所", "Velmora市气象局城市气象与环境数值预报中心"}},
    {"results to be achieved", kIndicators,
     {{"samplekind", "1"}, {"samplenum", "2"}, {"samplecontent", "预警软件原型"}, {"swatchkind", "0"}, {"swatchnum", "0"},
      {"swatchcontent", "无"}, {"commkind", "1"}, {"commnum", "1"}, {"commcontent", "监测数据同化流程"}, {"waynum", "2"},
      {"waycontent", "国内学术会议两次"}},
     {}},
    // Where two instruments stand, of fourteen ems and a half and of thirteen, beside an
    // instrument of eleven characters; a type with a blank.
    {"equipment's places", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "雨量与水位一体化监测仪"}, {"eqtype1", "RW-10"}, {"eqnation1", "中国"}, {"eqfactory1", "Aqua公司"},
      {"eqtime1", "2016-06"}, {"eqmoney1", "0.6"}, {"eqamount1", "2"}, {"eqplace1", "示范区"},
      {"eqnumber2", "2"}, {"eqname2", "在线浊度仪"}, {"eqtype2", "TB-1"}, {"eqnation2", "美国"}, {"eqfactory2", "Aqua公司"},
      {"eqtime2", "2016-06"}, {"eqmoney2", "0.6"}, {"eqamount2", "2"}, {"eqplace2", "Velmora市水务研究院监测中心"},
      {"eqnumber3", "3"}, {"eqname3", "余氯分析仪"}, {"eqtype3", "CL-2"}, {"eqnation3", "美国"}, {"eqfactory3", "Aqua公司"},
      {"eqtime3", "2016-07"}, {"eqmoney3", "0.5"}, {"eqamount3", "2"}, {"eqplace3", "Velmora市供水集团调度中心机房"},
      {"eqnumber4", "4"}, {"eqname4", "服务器"}, {"eqtype4", "PowerEdge R730"}, {"eqnation4", "美国"}, {"eqfactory4", "Dellon公司"},
      {"eqtime4", "2016-05"}, {"eqmoney4", "1.1"}, {"eqamount4", "1"}, {"eqplace4", "机房"}},
     {},
     {"雨量与水位一体化监测仪"}},
    // Makers of eleven characters and a half, places of eight and nine.
    {"equipment's makers", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "雨量与水位一体化监测仪"}, {"eqtype1", "RW-10"}, {"eqnation1", "中国"},
      {"eqfactory1", "Velmora仪器仪表有限公司"}, {"eqtime1", "2016-06"}, {"eqmoney1", "0.6"}, {"eqamount1", "2"},
      {"eqplace1", "研究院数据中心机房"},
      {"eqnumber2", "2"}, {"eqname2", "在线浊度仪"}, {"eqtype2", "TB-1"}, {"eqnation2", "中国"}, {"eqfactory2", "Velmora电子仪器有限公司"},
      {"eqtime2", "2015-10"}, {"eqmoney2", "0.8"}, {"eqamount2", "2"}, {"eqplace2", "水务研究院化验室"},
      {"eqnumber3", "3"}, {"eqname3", "服务器"}, {"eqtype3", "R740"}, {"eqnation3", "美国"}, {"eqfactory3", "Dellon公司"},
      {"eqtime3", "2016-05"}, {"eqmoney3", "1.1"}, {"eqamount3", "1"}, {"eqplace3", "机房"}},
     {},
     {"雨量与水位一体化监测仪"}},
    // A remark beside the room of 1.2.
    {"equipment to be bought", kPurchases,
     {{"equipID1", "1"}, {"equipName1", "多参数水质在线监测仪"}, {"equipunit1", "台"}, {"equipnum1", "2"}, {"equipprice1", "0.8"},
      {"equipfee1", "1.2"}, {"equipremark1", "示范区积水点安装"},
      {"equipID2", "2"}, {"equipName2", "便携式流速仪"}, {"equipunit2", "台"}, {"equipnum2", "1"}, {"equipprice2", "0.4"},
      {"equipfee2", "0.4"}, {"equipremark2", ""}},
     {},
     {"多参数水质在线监测仪"}},
    {"expenditure", kExpenditure,
     {{"budgetmoney2", "1.5"}, {"finance2", "1"}, {"computeby2", "研究生劳务费，每月0.1万元"},
      {"budgetmoney3", "2.5"}, {"finance3", "2"}, {"computeby3", "在线监测仪器"},
      {"budgetmoney5", "1.2"}, {"finance5", "1.2"}, {"computeby5", "气象雷达资料的购置，区域气候模式输出的统计降尺度与订正处理"}},
     {"研究生劳务费，每月0.1万元", "气象雷达资料的购置，区域气候模式输出的统计降尺度与订正处理"}},
    // At the fields' limits: the members' units and their work beside an empty duty, the maker
    // beside its country under a short type, where the instrument stands.
    {"members at the limits", kMembers,
     {{"member1", "王芳"}, {"memberID1", "120101198701011244"}, {"memberards1", "助理研究员"}, {"memberduty1", ""},
      {"memberunit1", "Velmora市水务科学研究院城市供水安全与水质监测预警技术研究室第二课题组及其示范区现场工作站"},
      {"memberwork1", "示范区在线监测站网的布设、仪器安装调试、日常运行维护与监测数据的采集整理和质量控制工作"},
      {"member2", "刘洋"}, {"memberID2", "120102198811021235"}, {"memberards2", "高级工程师"}, {"memberduty2", ""},
      {"memberunit2", "Velmora大学环境科学与工程学院市政工程系给水排水教研室及城市水系统模拟与优化实验室"},
      {"memberwork2", "管网水力模型与水质模型的建立、参数率定与验证，以及多源数据融合与早期识别算法的实现"}},
     {"Velmora市水务科学研究院城市供水安全与水质监测预警技术研究室第二课题组及其示范区现场工作站",
      "示范区在线监测站网的布设、仪器安装调试、日常运行维护与监测数据的采集整理和质量控制工作",
      "Velmora大学环境科学与工程学院市政工程系给水排水教研室及城市水系统模拟与优化实验室",
      "管网水力模型与水质模型的建立、参数率定与验证，以及多源数据融合与早期识别算法的实现"},
     {},
     {},
     true},
    {"equipment at the limits", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "在线浊度仪"}, {"eqtype1", "HX-200"}, {"eqnation1", "中国"},
      {"eqfactory1", "Velmora仪器仪表有限公司水质分析仪器分公司第三事业部"}, {"eqtime1", "2016-06"}, {"eqmoney1", "1.2"},
      {"eqamount1", "10"}, {"eqplace1", "Velmora市中心城区供水管网示范区东城泵站二号机房"}},
     {"Velmora仪器仪表有限公司水质分析仪器分公司第三事业部", "Velmora市中心城区供水管网示范区东城泵站二号机房"},
     {},
     {},
     true},
    // A realistic application's instruments: the instruments and where they go print whole or
    // between their words, beside units, numbers and a heading that wraps where its words meet.
    {"instruments of a realistic application", kPurchasesSix,
     {{"equipID1", "1"}, {"equipName1", "翻斗式雨量计（0.2毫米）"}, {"equipunit1", "台"}, {"equipnum1", "4"}, {"equipprice1", "0.3"},
      {"equipfee1", "1.2"}, {"equipremark1", "示范区积水点安装"},
      {"equipID2", "2"}, {"equipName2", "雷达式明渠流量计"}, {"equipunit2", "套"}, {"equipnum2", "2"}, {"equipprice2", "1.5"},
      {"equipfee2", "3.0"}, {"equipremark2", "排水干管出口"},
      {"equipID3", "3"}, {"equipName3", "压力式液位计"}, {"equipunit3", "台"}, {"equipnum3", "10"}, {"equipprice3", "0.2"},
      {"equipfee3", "2.0"}, {"equipremark3", "检查井内安装"},
      {"equipID4", "4"}, {"equipName4", "超声波积水深度传感器"}, {"equipunit4", "台"}, {"equipnum4", "12"}, {"equipprice4", "0.15"},
      {"equipfee4", "1.8"}, {"equipremark4", "下立交与低洼路段"},
      {"equipID5", "5"}, {"equipName5", "数据采集遥测终端（RTU）"}, {"equipunit5", "台"}, {"equipnum5", "12"}, {"equipprice5", "0.12"},
      {"equipfee5", "1.44"}, {"equipremark5", "配套各监测点"},
      {"equipID6", "6"}, {"equipName6", "便携式多普勒流速仪"}, {"equipunit6", "台"}, {"equipnum6", "1"}, {"equipprice6", "2.8"},
      {"equipfee6", "2.8"}, {"equipremark6", "管道流速率定"}},
     {},
     {},
     {{"翻斗式雨量计（0.2毫米）", {"翻斗式雨量计（0.2毫米）"}},
      {"超声波积水深度传感器", {"超声波积水深度传感器"}},
      {"数据采集遥测终端（RTU）", {"数据采集遥测终端（RTU）"}},
      {"示范区积水点安装", {"示范区积水点安装", "示范区积水点/安装", "示范区/积水点安装"}},
      {"下立交与低洼路段", {"下立交与低洼路段", "下立交/与低洼路段"}},
      {"1.44", {"1.44"}}}},
    // A realistic application's co-operating units: each unit's name whole or between its words.
    {"co-operating units of a realistic application", kUnitsSix,
     {{"counitname1", "Velmora大学环境科学与工程学院"}, {"counitadd1", "Velmora市大学路1号"}, {"counitpostcode1", "200092"},
      {"colinkman1", "李堃"}, {"colinkphone1", "02165430001"}, {"colinkemail1", "likun@example.edu"},
      {"counitproperty1", "A.高校"}, {"cochargeunit1", "Velmora市教育委员会"}, {"cotask1", "降雨径流模拟与模型验证"},
      {"counitname2", "Velmora市气象局信息中心"}, {"counitadd2", "Velmora市蒲西路166号"}, {"counitpostcode2", "200030"},
      {"colinkman2", "孙文静"}, {"colinkphone2", "02164870015"}, {"colinkemail2", "sunwj@example.gov"},
      {"counitproperty2", "D.其他事业单位"}, {"cochargeunit2", "Velmora市气象局"}, {"cotask2", "提供短时强降水预报数据"},
      {"counitname3", "河海大学水文水资源学院"}, {"counitadd3", "南京市鼓楼区西康路1号"}, {"counitpostcode3", "210098"},
      {"colinkman3", "陈思远"}, {"colinkphone3", "02583787001"}, {"colinkemail3", "chensy@example.edu"},
      {"counitproperty3", "A.高校"}, {"cochargeunit3", "中华人民共和国教育部"}, {"cotask3", "内涝风险图件编制与方法比较"},
      {"counitname4", "Velmora市排水管理处"}, {"counitadd4", "Velmora市厦门路180号"}, {"counitpostcode4", "200001"},
      {"colinkman4", "张晓燕"}, {"colinkphone4", "02155550020"}, {"colinkemail4", "zhangxy@example.org"},
      {"counitproperty4", "D.其他事业单位"}, {"cochargeunit4", "Velmora市水务局"}, {"cotask4", "提供管网资料并配合现场监测"},
      {"counitname5", "Velmora市城市排水有限公司"}, {"counitadd5", "Velmora市江西中路250号"}, {"counitpostcode5", "200002"},
      {"colinkman5", "唐国强"}, {"colinkphone5", "02156780012"}, {"colinkemail5", "tanggq@example.com"},
      {"counitproperty5", "C.企业"}, {"cochargeunit5", "Velmora城投控股股份有限公司"}, {"cotask5", "泵站运行数据与调度试验"},
      {"counitname6", "中国科学院大气物理研究所"}, {"counitadd6", "北京市朝阳区华严里40号"}, {"counitpostcode6", "100029"},
      {"colinkman6", "刘振宇"}, {"colinkphone6", "01082995000"}, {"colinkemail6", "iap@example.cn"},
      {"counitproperty6", "B.科研院所"}, {"cochargeunit6", "中国科学院"}, {"cotask6", "城市降水数值预报技术支持"}},
     {},
     {},
     {{"Velmora市排水管理处", {"Velmora市排水管理处", "Velmora市/排水管理处", "Velmora市排水/管理处"}},
      {"中国科学院大气物理研究所", {"中国科学院大气物理研究所", "中国科学院/大气物理研究所", "中国科学院大气/物理研究所"}},
      {"Velmora市气象局信息中心", {"Velmora市气象局信息中心", "Velmora市/气象局信息中心", "Velmora市气象局/信息中心"}}}},
    // A realistic applicant's unit: its bank whole or between its words (the city's name goes with
    // the city), its labels whole.
    {"a realistic applicant's unit", kApplicantUnit,
     {{"unitName1", "Velmora市水务研究院"}, {"unitID", "KY02"}, {"unitadd", "Velmora市中山路100号"}, {"unitpostcode", "200000"},
      {"corporation", "陈建国"}, {"enroll", "东城区"}, {"system", "规划建设系统"}, {"unitproperty", "E.科研院所"},
      {"style", "无"}, {"size", "年销售收入500万以下"}, {"if_institu", "是"}, {"if_stavrel", "否"},
      {"linkman", "刘晓燕"}, {"linkphone", "021-55550010"}, {"linkemail", "keyan@example.org"},
      {"chargeunit", "Velmora市环境科学研究院"}, {"bank1", "中国工商银行Velmora市分行中山路支行"}, {"bankID1", "1001234509000067890"}},
     {},
     {},
     {{"中国工商银行Velmora市分行中山路支行",
       {"中国工商银行Velmora市分行中山路支行", "中国工商银行/Velmora市分行中山路支行", "中国工商银行Velmora市/分行中山路支行",
        "中国工商银行Velmora市分行/中山路支行"}},
      {"1001234509000067890", {"1001234509000067890"}},
      // The form's labels beside the values they name read whole, though their rows are tall.
      {"独立研发机构", {"独立研发机构"}},
      {"法定代表人", {"法定代表人"}}}},
    // A realistic completion report's sixteen members: units, titles, posts and work done whole
    // or between their words, none of the empty posts' column kept for them.
    {"members of a realistic completion report", kMembersSixteen,
     {{"member1", "李堃"}, {"memberID1", "310104198201012009"}, {"memberards1", "研究员"}, {"memberduty1", "室主任"}, {"memberunit1", "Velmora大学环境科学与工程学院"}, {"memberwork1", "分布式水文模型构建与参数率定"},
      {"member2", "张晓燕"}, {"memberID2", "310105199005081243"}, {"memberards2", "工程师"}, {"memberduty2", ""}, {"memberunit2", "Velmora市排水管理处"}, {"memberwork2", "监测站网布设、数据采集与质量控制"},
      {"member3", "赵一鸣"}, {"memberID3", "310115198909170036"}, {"memberards3", "助理研究员"}, {"memberduty3", ""}, {"memberunit3", "Velmora大学计算机学院"}, {"memberwork3", "预警系统软件开发"},
      {"member4", "孙文静"}, {"memberID4", "310107198811230029"}, {"memberards4", "工程师"}, {"memberduty4", ""}, {"memberunit4", "Velmora市气象局信息中心"}, {"memberwork4", "雷达短临降雨预报产品的融合与降尺度处理"},
      {"member5", "周立新"}, {"memberID5", "310106197804153017"}, {"memberards5", "高级工程师"}, {"memberduty5", "科长"}, {"memberunit5", "Velmora市水务规划设计研究院"}, {"memberwork5", "排水管网拓扑数据库建设"},
      {"member6", "陈思远"}, {"memberID6", "320102198706214512"}, {"memberards6", "副教授"}, {"memberduty6", ""}, {"memberunit6", "河海大学水文水资源学院"}, {"memberwork6", "内涝风险图件编制"},
      {"member7", "吴佳琪"}, {"memberID7", "310109199103052248"}, {"memberards7", "助理工程师"}, {"memberduty7", ""}, {"memberunit7", "Velmora市排水管理处"}, {"memberwork7", "易涝点地形测量"},
      {"member8", "郑浩然"}, {"memberID8", "310110199207183314"}, {"memberards8", "研究实习员"}, {"memberduty8", ""}, {"memberunit8", "Velmora市水务研究院"}, {"memberwork8", "模型参数敏感性分析"},
      {"member9", "王海燕"}, {"memberID9", "310112198512306627"}, {"memberards9", "高级工程师"}, {"memberduty9", ""}, {"memberunit9", "Velmora市环境监测中心"}, {"memberwork9", "水质同步监测与评价"},
      {"member10", "刘振宇"}, {"memberID10", "310113198009127719"}, {"memberards10", "教授"}, {"memberduty10", "副院长"}, {"memberunit10", "Velmora大学力学系"}, {"memberwork10", "地表二维漫流数值格式"},
      {"member11", "黄丽娟"}, {"memberID11", "310114199405224420"}, {"memberards11", "助理研究员"}, {"memberduty11", ""}, {"memberunit11", "Velmora大学环境科学与工程学院"}, {"memberwork11", "数据同化算法实现"},
      {"member12", "马俊杰"}, {"memberID12", "310115199312038815"}, {"memberards12", "研究实习员"}, {"memberduty12", ""}, {"memberunit12", "Velmora大学计算机学院"}, {"memberwork12", "并行计算程序调试"},
      {"member13", "何雪梅"}, {"memberID13", "310116198702146041"}, {"memberards13", "工程师"}, {"memberduty13", ""}, {"memberunit13", "Velmora市防汛信息中心"}, {"memberwork13", "预警信息发布流程设计"},
      {"member14", "唐国强"}, {"memberID14", "310117197611085536"}, {"memberards14", "正高级工程师"}, {"memberduty14", "部门经理"}, {"memberunit14", "Velmora市城市排水有限公司"}, {"memberwork14", "泵站运行数据整理"},
      {"member15", "许明辉"}, {"memberID15", "310118198804207731"}, {"memberards15", "工程师"}, {"memberduty15", ""}, {"memberunit15", "Velmora市水务研究院"}, {"memberwork15", "监测设备安装与运行维护"},
      {"member16", "韩冰"}, {"memberID16", "310119199006016628"}, {"memberards16", "助理研究员"}, {"memberduty16", ""}, {"memberunit16", "Velmora市气象局信息中心"}, {"memberwork16", "短时强降水预报检验"}},
     {},
     {},
     {{"Velmora市气象局信息中心", {"Velmora市气象局信息中心", "Velmora市/气象局信息中心", "Velmora市气象局/信息中心", "Velmora市气象局信息/中心"}},
      {"模型参数敏感性分析", {"模型参数敏感性分析", "模型参数/敏感性分析"}},
      {"预警信息发布流程设计", {"预警信息发布流程设计", "预警信息/发布流程设计", "预警信息发布/流程设计", "预警信息发布流程/设计"}},
      {"正高级工程师", {"正高级工程师", "正高级/工程师"}},
      {"室主任", {"室主任"}},
      {"副院长", {"副院长"}},
      {"部门经理", {"部门经理", "部门/经理"}}}},
    // A realistic report's patents beside the country they were applied in.
    {"patents of a realistic report", kPatents,
     {{"patentname1", "一种雷达降雨与雨量计数据融合方法"}, {"patentapplyID1", "201610556677.0"},
      {"patentapplytime1", "2016-7-1/"}, {"patentnation1", "中国"},
      {"patentname2", "城市易涝点积水深度超声波测量装置"}, {"patentapplyID2", "201720112233.5"},
      {"patentapplytime2", "2017-2-10/2017-9-12"}, {"patentnation2", "中国"},
      {"patentname3", "一种管网水力模型参数自动率定方法"}, {"patentapplyID3", "201710998877.2"},
      {"patentapplytime3", "2017-10-30/"}, {"patentnation3", "中国"},
      {"patentname4", "一种基于分布式水文模型的城市内涝预警方法"}, {"patentapplyID4", "201510987654.3"},
      {"patentapplytime4", "2015-12-15/2018-1-9"}, {"patentnation4", "中国"}},
     {},
     {},
     {{"中国", {"中国"}}}},
    // An e-mail address of thirty-four characters prints whole where the table has room for it.
    {"a long e-mail address", kTeam,
     {{"tname1", "张三丰"}, {"tsex1", "男"}, {"tidcard1", "310104198201012009"}, {"tards1", "高级工程师"}, {"tdegree1", "博士学位"},
      {"tphone1", "021-65430001"}, {"temail1", "zhang.sanfeng@velmora-water.edu.cn"}, {"ttime1", "8"},
      {"tunit1", "Velmora水务集团有限公司"}, {"tfield1", "给水排水工程"}, {"twork1", "管网水力模型构建"},
      {"tname2", "李四"}, {"tsex2", "女"}, {"tidcard2", "310105199005081243"}, {"tards2", "工程师"}, {"tdegree2", "硕士学位"},
      {"tphone2", "021-55550020"}, {"temail2", "lisi@example.org"}, {"ttime2", "10"},
      {"tunit2", "Velmora市排水管理处"}, {"tfield2", "环境工程"}, {"twork2", "监测数据质量控制"}},
     {},
     {},
     {{"zhang.sanfeng@velmora-water.edu.cn", {"zhang.sanfeng@velmora-water.edu.cn"}}}},
    // A cardiology department's instruments: models in brackets, temperatures with their signs,
    // a web address for a remark; short columns beside them have room to give.
    {"a clinic's instruments", kPurchasesSix,
     {{"equipID1", "1"}, {"equipName1", "超低温冰箱（-80℃，728L）"}, {"equipunit1", "台"}, {"equipnum1", "1"}, {"equipprice1", "2.80"},
      {"equipfee1", "2.80"}, {"equipremark1", "生物样本库"},
      {"equipID2", "2"}, {"equipName2", "生物安全柜（Ⅱ级A2型）"}, {"equipunit2", "台"}, {"equipnum2", "2"}, {"equipprice2", "1.60"},
      {"equipfee2", "3.20"}, {"equipremark2", "细胞培养室"},
      {"equipID3", "3"}, {"equipName3", "移动图形工作站（GPU 24GB）"}, {"equipunit3", "台"}, {"equipnum3", "1"}, {"equipprice3", "2.80"},
      {"equipfee3", "2.80"}, {"equipremark3", "冠脉影像三维重建"},
      {"equipID4", "4"}, {"equipName4", "动态心电记录仪（12导联）"}, {"equipunit4", "套"}, {"equipnum4", "3"}, {"equipprice4", "0.85"},
      {"equipfee4", "2.55"}, {"equipremark4", "门诊随访"},
      {"equipID5", "5"}, {"equipName5", "高速冷冻离心机（-20℃～40℃）"}, {"equipunit5", "台"}, {"equipnum5", "1"}, {"equipprice5", "3.60"},
      {"equipfee5", "3.60"}, {"equipremark5", "https://www.vm-secondhospital.cn/kyc/sbgl.html"},
      {"equipID6", "6"}, {"equipName6", "心脏超声探头（S5-1）"}, {"equipunit6", "个"}, {"equipnum6", "1"}, {"equipprice6", "4.20"},
      {"equipfee6", "4.20"}, {"equipremark6", "经胸超声检查"}},
     {},
     {},
     {{"超低温冰箱（-80℃，728L）", {"超低温冰箱（-80℃，728L）", "超低温冰箱/（-80℃，728L）"}},
      {"生物安全柜（Ⅱ级A2型）", {"生物安全柜（Ⅱ级A2型）", "生物安全柜/（Ⅱ级A2型）"}},
      {"移动图形工作站（GPU 24GB）", {"移动图形工作站（GPU24GB）", "移动图形工作站/（GPU24GB）"}}}},
    // A cardiology department's members: titles of clinicians and technicians, units of a
    // hospital, the work each does.
    {"a clinic's members", kMembers,
     {{"member1", "郑晓岚"}, {"memberID1", "110105197812034528"}, {"memberards1", "主任医师"}, {"memberduty1", "科主任"},
      {"memberunit1", "Velmora医科大学附属第二医院心血管内科"}, {"memberwork1", "课题设计与冠脉介入病例的入组"},
      {"member2", "Michael Brown"}, {"memberID2", "E12345678"}, {"memberards2", "副主任技师"}, {"memberduty2", "无"},
      {"memberunit2", "Velmora第二医院超声医学科"}, {"memberwork2", "心脏超声图像采集与质量控制"},
      {"member3", "欧阳晓明"}, {"memberID3", "110108198506127613"}, {"memberards3", "主治医师"}, {"memberduty3", "医疗组长"},
      {"memberunit3", "Velmora医科大学附属第二医院"}, {"memberwork3", "随访数据管理"},
      {"member4", "李娜"}, {"memberID4", "110101199204053322"}, {"memberards4", "主管技师"}, {"memberduty4", "无"},
      {"memberunit4", "Velmora医科大学基础医学院"}, {"memberwork4", "血清心肌损伤标志物（hs-cTnT）检测"}},
     {"Velmora医科大学附属第二医院心血管内科"},
     {},
     {{"主任医师", {"主任医师"}}, {"副主任技师", {"副主任技师", "副主任/技师"}}, {"主治医师", {"主治医师"}}}},
    // A cardiology department's co-operating units: e-mail addresses of twenty-five to forty-five
    // characters beside telephone numbers.
    {"a clinic's co-operating units", kUnitsSix,
     {{"counitname1", "Velmora医科大学附属第二医院"}, {"counitadd1", "Velmora市解放南路88号"}, {"counitpostcode1", "300211"},
      {"colinkman1", "王晓宇"}, {"colinkphone1", "022-88326000"}, {"colinkemail1", "cardiology.lab@vm-secondhospital.cn"},
      {"counitproperty1", "D.其他事业单位"}, {"cochargeunit1", "Velmora市卫生健康委员会"}, {"cotask1", "冠脉影像数据采集"},
      {"counitname2", "Velmora医科大学生物医学工程学院"}, {"counitadd2", "Velmora市气象台路22号"}, {"counitpostcode2", "300070"},
      {"colinkman2", "Anna Schmidt"}, {"colinkphone2", "022-83336611"}, {"colinkemail2", "wang.xiaoyu@stu.vmu.edu.cn"},
      {"counitproperty2", "A.高校"}, {"cochargeunit2", "Velmora市教育委员会"}, {"cotask2", "血流动力学数值模拟"},
      {"counitname3", "Velmora胸科医院"}, {"counitadd3", "Velmora市台儿庄南路261号"}, {"counitpostcode3", "300222"},
      {"colinkman3", "陈立"}, {"colinkphone3", "13920001234"}, {"colinkemail3", "chenli.thoracic-surgery@vmchest-hospital.org.cn"},
      {"counitproperty3", "D.其他事业单位"}, {"cochargeunit3", "Velmora市卫生健康委员会"}, {"cotask3", "病例随访"},
      {"counitname4", "Velmora心血管病研究所"}, {"counitadd4", "Velmora市河西区广东路2号"}, {"counitpostcode4", "300204"},
      {"colinkman4", "赵敏"}, {"colinkphone4", "022-58830000"}, {"colinkemail4", "zhaomin_cvlab2021@vmheart.ac.cn"},
      {"counitproperty4", "B.科研院所"}, {"cochargeunit4", "Velmora医科大学"}, {"cotask4", "生物标志物检测"}},
     {},
     {},
     {{"Velmora医科大学附属第二医院", {"Velmora医科大学附属第二医院", "Velmora医科大学/附属第二医院", "Velmora医科大学附属/第二医院"}}}},
    // A chemistry laboratory's members: formulas in their work, a specialty with its direction in
    // brackets, e-mail addresses of thirty-six and twenty-five characters.
    {"a chemistry laboratory's team", kTeam,
     {{"tname1", "李明远"}, {"tsex1", "男"}, {"tidcard1", "120104198507163017"}, {"tards1", "副研究员"}, {"tdegree1", "博士学位"},
      {"tphone1", "022-23508812"}, {"temail1", "li.mingyuan@chem.velmora-univ.edu.cn"}, {"ttime1", "10"},
      {"tunit1", "Velmora大学化学化工学院"}, {"tfield1", "物理化学（电化学方向）"}, {"twork1", "Fe3O4@SiO2复合材料的合成与表征"},
      {"tname2", "Zhang Hui"}, {"tsex2", "女"}, {"tidcard2", "120102199303052246"}, {"tards2", "正高级工程师"}, {"tdegree2", "硕士学位"},
      {"tphone2", "13802129876"}, {"temail2", "zhaohui_2019@vmchem.ac.cn"}, {"ttime2", "6"},
      {"tunit2", "Velmora化工研究院分析测试中心"}, {"tfield2", "分析化学"}, {"twork2", "CO2加氢产物的GC-MS定量分析"}},
     {},
     {},
     {{"li.mingyuan@chem.velmora-univ.edu.cn",
       {"li.mingyuan@chem.velmora-univ.edu.cn", "li.mingyuan@/chem.velmora-univ.edu.cn", "li.mingyuan@chem/.velmora-univ.edu.cn",
        "li.mingyuan@chem.velmora-univ/.edu.cn", "li.mingyuan@chem.velmora-univ.edu/.cn"}},
      {"正高级工程师", {"正高级工程师", "正高级/工程师"}}}},
    // A chemistry laboratory's patents: formulas, ions and a temperature range in their names.
    {"a chemistry laboratory's patents", kPatents,
     {{"patentname1", "一种Fe3O4@SiO2磁性纳米催化剂的制备方法"}, {"patentapplyID1", "202110345678.9"},
      {"patentapplytime1", "2021-3-15/2022-11-8"}, {"patentnation1", "中国"},
      {"patentname2", "一种测定土壤中Na+/K+含量的离子色谱方法"}, {"patentapplyID2", "202210876543.1"},
      {"patentapplytime2", "2022-6-20/"}, {"patentnation2", "中国"},
      {"patentname3", "用于CO2加氢制甲醇的Cu/ZnO/Al2O3催化剂"}, {"patentapplyID3", "PCT/CN2023/081234"},
      {"patentapplytime3", "2023-3-14/"}, {"patentnation3", "美国"},
      {"patentname4", "一种在-196℃～+25℃下使用的低温密封结构"}, {"patentapplyID4", "202320112233.5"},
      {"patentapplytime4", "2023-1-9/2023-7-4"}, {"patentnation4", "中国"}},
     {"一种Fe3O4@SiO2磁性纳米催化剂的制备方法", "一种测定土壤中Na+/K+含量的离子色谱方法", "用于CO2加氢制甲醇的Cu/ZnO/Al2O3催化剂",
      "一种在-196℃～+25℃下使用的低温密封结构"}},
    // A materials annual report's other funding: a project's name across two grid columns.
    {"a materials annual report's funding", kFunds,
     {{"fundname1", "高熵合金涂层的激光熔覆制备及其摩擦学性能研究"}, {"fundtype1", "国家自然科学基金面上项目"}, {"fundapplyer1", "欧阳晓明"},
      {"fundfirstunit1", "Velmora大学材料科学与工程学院"}, {"fundchargeunit1", "国家自然科学基金委员会"}, {"fundtotalfee1", "58"},
      {"fundfee1", "58"}, {"funddate1", "2022.01-2025.12"},
      {"fundname2", "航空发动机叶片热障涂层服役寿命预测"}, {"fundtype2", "Velmora市自然科学基金重点项目"}, {"fundapplyer2", "王芳"},
      {"fundfirstunit2", "Velmora航空材料研究院"}, {"fundchargeunit2", "Velmora市科学技术委员会"}, {"fundtotalfee2", "20"},
      {"fundfee2", "20"}, {"funddate2", "2023.07-2026.06"}},
     {},
     {},
     {{"航空发动机叶片热障涂层服役寿命预测", {"航空发动机叶片热障涂层服役寿命预测", "航空发动机叶片/热障涂层服役寿命预测",
                                     "航空发动机叶片热障涂层/服役寿命预测"}}}},
    // An agriculture contract's bearing unit: the legal representative's label beside a short name.
    {"an agriculture contract's bearing unit", kBearingUnit,
     {{"faren", "郑国华"}, {"unitproperty", "B.科研院所"}, {"chargeunit", "Velmora市农业农村委员会"}, {"system", "农业系统"},
      {"corporationtypes", "无"}, {"institution", "是"}, {"bank", "中国农业银行Velmora市分行西青支行"}, {"bankID", "02150101040012345"}},
     {},
     {},
     {{"法定代表人", {"法定代表人"}}, {"独立研发机构", {"独立研发机构", "独立研发/机构"}}}},
    // An agriculture application's expenditure: ranges with their signs, a last line that would hold
    // a figure and its measure word alone.
    {"an agriculture application's expenditure", kExpenditure,
     {{"budgetmoney2", "6.0"}, {"finance2", "4.0"}, {"computeby2", "研究生2名，每人每月0.15万元，共20个月；田间临时用工0.5万元"},
      {"budgetmoney3", "3.5"}, {"finance3", "3.5"}, {"computeby3", "盐碱地土壤原位监测设备，筛选耐盐品种2–3个；"},
      {"budgetmoney5", "2.0"}, {"finance5", "1.0"}, {"computeby5", "稻米品质与Na+/K+含量测定，委托第三方检测约200个样品，申请发明专利2项。"}},
     {"研究生2名，每人每月0.15万元，共20个月；田间临时用工0.5万元", "盐碱地土壤原位监测设备，筛选耐盐品种2–3个；",
      "稻米品质与Na+/K+含量测定，委托第三方检测约200个样品，申请发明专利2项。"}},
    // An agriculture contract's results: a salt tolerance with its sign, a formula in a measure.
    {"an agriculture contract's results", kIndicators,
     {{"samplekind", "2"}, {"samplenum", "3"}, {"samplecontent", "耐盐水稻新品系（苗期耐盐≥0.6%）"}, {"swatchkind", "0"},
      {"swatchnum", "0"}, {"swatchcontent", "无"}, {"commkind", "1"}, {"commnum", "1"}, {"commcontent", "稻米品质与Na+/K+含量测定"},
      {"waynum", "2"}, {"waycontent", "全国作物学学术年会（2024，南京）"}},
     {}},
    // A machinery laboratory's equipment: models with blanks and signs, English makers, a test
    // chamber's range.
    {"a machinery laboratory's equipment", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "五轴联动加工中心"}, {"eqtype1", "DMU 65 monoBLOCK"}, {"eqnation1", "德国"},
      {"eqfactory1", "Hallstatt Maschinenbau GmbH"}, {"eqtime1", "2023-06"}, {"eqmoney1", "286.5"}, {"eqamount1", "1"},
      {"eqplace1", "精密加工实验室"},
      {"eqnumber2", "2"}, {"eqname2", "三坐标测量机（Contura G2）"}, {"eqtype2", "G2 7/10/6"}, {"eqnation2", "德国"},
      {"eqfactory2", "Oberkochen Messtechnik AG"}, {"eqtime2", "2023-09"}, {"eqmoney2", "98.0"}, {"eqamount2", "1"},
      {"eqplace2", "计量室"},
      {"eqnumber3", "3"}, {"eqname3", "高低温试验箱（-40℃～+150℃）"}, {"eqtype3", "GDW-500"}, {"eqnation3", "中国"},
      {"eqfactory3", "Velmora环境试验设备有限公司"}, {"eqtime3", "2024-03"}, {"eqmoney3", "12.6"}, {"eqamount3", "2"},
      {"eqplace3", "可靠性实验室"},
      {"eqnumber4", "4"}, {"eqname4", "激光干涉仪（XL-80）"}, {"eqtype4", "XL-80"}, {"eqnation4", "英国"},
      {"eqfactory4", "Ashby Metrology Ltd."}, {"eqtime4", "2024-05"}, {"eqmoney4", "45.2"}, {"eqamount4", "1"},
      {"eqplace4", "机床精度检测平台"}},
     {},
     {},
     {{"高低温试验箱（-40℃～+150℃）", {"高低温试验箱（-40℃～+150℃）", "高低温试验箱/（-40℃～+150℃）"}},
      {"三坐标测量机（Contura G2）", {"三坐标测量机（ConturaG2）", "三坐标测量机/（ConturaG2）"}}}},
    // A machinery laboratory's papers at 9 pt: English titles, journals and page ranges.
    {"a machinery laboratory's papers", kPapers,
     {{"papername1", "Chatter suppression in five-axis milling of thin-walled blades"},
      {"paperpublic1", "International Journal of Machine Tools and Manufacture"}, {"papernumber1", "2023, 186: 104003"},
      {"papertime1", "2023-04"},
      {"papername2", "五轴数控机床几何误差的激光干涉辨识方法"}, {"paperpublic2", "机械工程学报"}, {"papernumber2", "2024, 60(5): 112-121"},
      {"papertime2", "2024-03"},
      {"papername3", "基于数字孪生的主轴热误差补偿"}, {"paperpublic3", "中国机械工程"}, {"papernumber3", "2023, 34(18): 2201-2209"},
      {"papertime3", "2023-09"},
      {"papername4", "高速电主轴（30000 r/min）动态特性试验研究"}, {"paperpublic4", "机械工业出版社"},
      {"papernumber4", "ISBN 978-7-111-71234-5"}, {"papertime4", "2024-01"}},
     {"Chatter suppression in five-axis milling of thin-walled blades", "五轴数控机床几何误差的激光干涉辨识方法",
      "高速电主轴（30000 r/min）动态特性试验研究"},
     {"International Journal of Machine Tools and Manufacture"}},
    // An environmental monitoring annual report's papers: an English title beside short dates,
    // the column's label in brackets of six characters.
    {"an environmental annual report's papers", kPapers,
     {{"papername1", "长江口近岸海域PM2.5化学组分的季节变化特征"}, {"paperpublic1", "环境科学学报"}, {"papernumber1", "44(3): 112-121"},
      {"papertime1", "2024-03"},
      {"papername2", "Source apportionment of PM2.5 using PMF 5.0 at a coastal supersite"},
      {"paperpublic2", "Atmospheric Environment"}, {"papernumber2", "318: 120234"}, {"papertime2", "2024-06"},
      {"papername3", "供水管网水质监测"}, {"paperpublic3", "科学出版社"}, {"papernumber3", "978-7-5170-1234-5"}, {"papertime3", "2016"}},
     {"Source apportionment of PM2.5 using PMF 5.0 at a coastal supersite"},
     {},
     {{"（出版年度）", {"（出版年度）", "（出版/年度）"}}}},
    // A laboratory's equipment at the limits: a type code of 29 characters beside a web
    // address where an instrument is listed, broken at its own places, never inside a name.
    {"equipment listed at a web address", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "多参数水质分析仪"}, {"eqtype1", "ZJ-XT-2024-0001234-AB-CDE-001"}, {"eqnation1", "中国"},
      {"eqfactory1", "Velmora仪器（ThermoScientific）有限公司"}, {"eqtime1", "2024-03"}, {"eqmoney1", "12.5"}, {"eqamount1", "1"},
      {"eqplace1", "https://www.velmora-univ.edu.cn/lab/instruments"},
      {"eqnumber2", "2"}, {"eqname2", "在线浊度仪"}, {"eqtype2", "SN-AX9000-2024-0001234-B"}, {"eqnation2", "德国"},
      {"eqfactory2", "Hallstatt Maschinenbau GmbH"}, {"eqtime2", "2024-05"}, {"eqmoney2", "12.6"}, {"eqamount2", "2"},
      {"eqplace2", "计量室"}},
     {},
     {"ZJ-XT-2024-0001234-AB-CDE-001"},
     {},
     true},
    // A school's completion report's members: a foreign member and her university, a platform
    // named in brackets in the work done.
    {"a school's members", kMembers,
     {{"member1", "王晓岚"}, {"memberID1", "310104198003052246"}, {"memberards1", "教授"}, {"memberduty1", "系主任"},
      {"memberunit1", "Velmora师范大学教育学部课程与教学研究所"}, {"memberwork1", "项目总体设计"},
      {"member2", "Anna Schmidt"}, {"memberID2", "440305198003052022"}, {"memberards2", "副教授"}, {"memberduty2", "无"},
      {"memberunit2", "University of Hamburg"}, {"memberwork2", "国际比较研究"},
      {"member3", "刘洋"}, {"memberID3", "310105199005081243"}, {"memberards3", "高级实验师"}, {"memberduty3", "实验室主任"},
      {"memberunit3", "Velmora师范大学信息化办公室"}, {"memberwork3", "实验平台（Python/Arduino）建设"},
      {"member4", "陈静"}, {"memberID4", "310106198811230029"}, {"memberards4", "高级讲师"}, {"memberduty4", "教研组长"},
      {"memberunit4", "Velmora市第二中学"}, {"memberwork4", "课堂教学实验"}},
     {},
     {"Velmora师范大学教育学部课程与教学研究所"}},
};

// A value with a blank prints its words on consecutive lines, with no empty line between.
QStringList emptyLinesIn(const QList<TextRun>& runs, const QStringList& values) {
    QStringList gaps;
    for (const QString& value : values) {
        const QStringList words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype w = 0; w + 1 < words.size(); ++w)
            for (const TextRun& next : runs) {
                if (!compact(next.text).startsWith(words[w + 1]))
                    continue;
                // The word before it, the nearest above it (a label above may end with the same
                // word: "（ISBN）").
                const TextRun* first = nullptr;
                for (const TextRun& r : runs)
                    if (compact(r.text).endsWith(words[w]) && r.top < next.top - 0.001 && (!first || r.top > first->top))
                        first = &r;
                if (first && next.top - first->top > 1.6 * (first->bottom - first->top) && !gaps.contains(value))
                    gaps << value;
            }
    }
    return gaps;
}

TEST(PrintedTables, ValuesBreakOnlyBetweenWordsNoOrphansFreeTextSixCharactersALine) {
    if (!canPrint())
        GTEST_SKIP() << kCannotPrint;
    Workspace space;
    struct Expected {
        QString name;
        QStringList values;  // never broken inside a word
        QStringList free;
        QStringList typed;
        QStringList labels;
        QList<std::pair<QString, QStringList>> prints;
        bool realistic = true;
    };
    QList<Expected> expected;
    QStringList files;
    for (const TableCase& c : kCases) {
        QList<std::pair<QString, QString>> typed;
        Expected e{QString::fromUtf8(c.name), {}, {}, {}, labelsIn(c.source), {}, !c.atTheLimits};
        for (const char* f : c.free)
            e.free << QString::fromUtf8(f);
        QStringList mayGive;
        for (const char* m : c.mayGive)
            mayGive << QString::fromUtf8(m);
        for (const Typed& t : c.typed) {
            typed << std::pair{QString::fromLatin1(t.bookmark), QString::fromUtf8(t.text)};
            const QString& text = typed.last().second;
            if (!e.free.contains(text) && !mayGive.contains(text) && !text.isEmpty())
                e.values << text;
            if (!text.isEmpty())
                e.typed << text;
        }
        for (const QString& m : mayGive)
            e.free.removeAll(m);
        for (const Prints& p : c.prints) {
            QStringList ways;
            for (const char* w : p.ways)
                ways << QString::fromUtf8(w);
            e.prints << std::pair{QString::fromUtf8(p.text), ways};
        }
        files << exportTable(space, QStringLiteral("table%1").arg(files.size()), c.source, typed);
        expected << e;
    }
    QList<QList<Printed>> underEachSet;
    const QStringList missing = underEachFontSet(files, QDir(space.path(QStringLiteral("print"))), kFontSets, [&](const QList<Printed>& printed) {
        underEachSet << printed;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const Expected& e = expected[i];
            SCOPED_TRACE(e.name.toStdString());
            ASSERT_EQ(printed.value(i).pages.size(), 1);
            const QString page = printed[i].pages.first();
            // A value with a blank may take a line a word (a type, a list of names).
            QStringList values;
            for (const QString& v : e.values)
                values << v.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            auto said = [](const QStringList& texts) { return texts.join(QStringLiteral(" | ")).toStdString(); };
            const QStringList broken = brokenInsideWords(page, values);
            EXPECT_TRUE(broken.isEmpty()) << "values broken inside a word: " << said(broken);
            const QStringList forbidden = brokenAgainstLineBreaking(page, e.typed + e.labels);
            EXPECT_TRUE(forbidden.isEmpty()) << "broken where a line may not break: " << said(forbidden);
            const QStringList orphans = orphanedTexts(page, e.typed + e.labels);
            EXPECT_TRUE(orphans.isEmpty()) << "a character alone on a line: " << said(orphans);
            const QStringList narrow = narrowTexts(page, e.free, 6);
            EXPECT_TRUE(narrow.isEmpty()) << "free text narrower than six characters a line: " << said(narrow);
            if (e.realistic) {
                QStringList small;
                for (const TextRun& run : printed[i].runs.value(0))
                    if (!compact(run.text).isEmpty() && run.points < 9 - 0.2)
                        small << QStringLiteral("%1 pt: %2").arg(run.points, 0, 'f', 1).arg(compact(run.text));
                EXPECT_TRUE(small.isEmpty()) << "realistic values set smaller than 9 pt: " << said(small.mid(0, 3));
            }
            const QStringList gaps = emptyLinesIn(printed[i].runs.value(0), e.typed);
            EXPECT_TRUE(gaps.isEmpty()) << "an empty line inside a value: " << said(gaps);
            for (const QString& v : values)
                EXPECT_FALSE(printingsOfWord(page, v).isEmpty()) << v.toStdString() << " is not printed";
            for (const auto& [text, ways] : e.prints) {
                const QList<Printing> printings = printingsOfWord(page, compact(text));
                EXPECT_FALSE(printings.isEmpty()) << text.toStdString() << " is not printed";
                for (const Printing& printing : printings)
                    EXPECT_TRUE(ways.contains(printing.lines.join(QLatin1Char('/'))))
                        << text.toStdString() << " prints as " << printing.lines.join(QLatin1Char('/')).toStdString()
                        << ", where it prints as " << said(ways);
            }
        }
    });
    expectSameLayout(underEachSet);
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
