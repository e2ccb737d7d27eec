// Documents as their users fill them, printed by LibreOffice under every font set: models with
// their numbers (Roman numerals too) in long lists, lists longer than their forms, English prose
// in free text, centred cells, characters outside the BMP, values whose lines end in a Latin
// letter, a digit, a closing bracket or an address's own place. No line breaks where Unicode or
// the Chinese layout rules forbid it, what a typesetter keeps together prints on one line, no
// line holds one character alone, the letters and Chinese characters of a value print as close
// as typed, and the Word file holds each value as typed.
#include "FormTables.h"
#include "PrintedReading.h"
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "support/WordBoundaries.h"

#include <gtest/gtest.h>

using namespace wordtest;
using namespace printed;
using namespace formtables;
using namespace printedreading;

namespace {

struct RoadCase {
    const char* name;
    const char* source;
    int records;  // the records of its list, more than the form's places where it is longer
    std::initializer_list<Typed> typed;
    std::initializer_list<const char*> keep;  // runs a typesetter keeps on one line
};

// Models in a centred column, as an instrument list of a platform's form sets them.
const char kModels[] =
    "[head w=2:7:7:4] | 序号 | 仪器名称 | 型号 | 数量 |\n"
    "[1..2] | ^ {mid#} | {mname#} | ^ {mtype#} | ^ {mnum#} |";

// Names and models centred in narrow columns.
const char kCentred[] =
    "[head w=2:4:4:2:6] | 序号 | 仪器名称 | 型号 | 数量 | 用途 |\n"
    "[1..2] | ^ {cid#} | ^ {cname#} | ^ {ctype#} | ^ {cnum#} | {cuse#} |";

const char kStatement[] = "== 三、研究内容\n{content}\n== 四、考核指标\n{indicators}";

const RoadCase kCases[] = {
    {"an analytical centre's purchases, more than the form's places", kPurchases, 5,
     {{"equipID1", "1"}, {"equipName1", "超高效液相色谱仪Agilent 1290 Infinity II"}, {"equipunit1", "台"}, {"equipnum1", "1"},
      {"equipprice1", "96.00"}, {"equipfee1", "96.00"}, {"equipremark1", "Room 305共用"},
      {"equipID2", "2"}, {"equipName2", "X射线粉末衍射仪（Bruker D8 Advance）"}, {"equipunit2", "台（套）"}, {"equipnum2", "1"},
      {"equipprice2", "180.00"}, {"equipfee2", "180.00"}, {"equipremark2", "替换2009年购置的D8 Focus"},
      {"equipID3", "3"}, {"equipName3", "激光共聚焦显微镜Leica TCS SP8 X"}, {"equipunit3", "套"}, {"equipnum3", "1"},
      {"equipprice3", "320.00"}, {"equipfee3", "320.00"}, {"equipremark3", "细胞生物学平台"},
      {"equipID4", "4"}, {"equipName4", "数据处理工作站（Windows 10，Python 3.11）"}, {"equipunit4", "台"}, {"equipnum4", "6"},
      {"equipprice4", "2.50"}, {"equipfee4", "15.00"}, {"equipremark4", "𠮷野实验室"},
      {"equipID5", "5"}, {"equipName5", "超低温冰箱（-86℃，728 L）"}, {"equipunit5", "台"}, {"equipnum5", "2"},
      {"equipprice5", "6.80"}, {"equipfee5", "13.60"}, {"equipremark5", "样品库B-112"}},
     {"Agilent 1290", "Bruker D8", "TCS SP8", "Windows 10", "Python 3.11", "728 L", "-86℃", "Room 305", "D8 Focus"}},
    {"a platform's models in a centred column", kModels, 4,
     {{"mid1", "1"}, {"mname1", "场发射扫描电子显微镜"}, {"mtype1", "ZEISS Sigma 300"}, {"mnum1", "1"},
      {"mid2", "2"}, {"mname2", "傅里叶变换红外光谱仪"}, {"mtype2", "Nicolet iS50 FT-IR"}, {"mnum2", "1"},
      {"mid3", "3"}, {"mname3", "小动物活体成像系统"}, {"mtype3", "IVIS Spectrum CT"}, {"mnum3", "1"},
      {"mid4", "4"}, {"mname4", "全自动生化分析仪（兽用）"}, {"mtype4", "贝克曼AU480型"}, {"mnum4", "2"}},
     {"Sigma 300", "iS50", "FT-IR", "AU480"}},
    {"a clinic's instruments centred in narrow columns", kCentred, 3,
     {{"cid1", "1"}, {"cname1", "全自动生化分析仪贝克曼库尔特AU5800"}, {"ctype1", "液相色谱Infinity II"}, {"cnum1", "1"}, {"cuse1", "犬猫血清生化指标的批量测定，覆盖肝功能、肾功能、血脂与电解质共32项，日通量不少于800个样本"},
      {"cid2", "2"}, {"cname2", "兽用彩色多普勒超声诊断系统Mindray M9"}, {"ctype2", "工作站Windows 10"}, {"cnum2", "2"}, {"cuse2", "小动物心脏、腹部与肌骨系统的超声诊断及教学示范，支持弹性成像与造影，年检查量约6000例"},
      {"cid3", "3"}, {"cname3", "资本充足率符合Basel III要求的风控系统"}, {"ctype3", "分析软件Python 3.11"}, {"cnum3", "1"}, {"cuse3", "动物医院财务与采购风险的内部控制审计，按季度生成压力测试报告并向学院资产管理处报送"}},
     {"AU5800", "Infinity II", "Mindray M9", "Windows 10", "Basel III", "Python 3.11"}},
    {"a law school's papers on cases", kPapers, 3,
     {{"papername1", "（2023）沪01民终1234号判决中的个人信息删除权"}, {"paperpublic1", "法律适用"}, {"papernumber1", "2024, 39(2): 45-58"},
      {"papertime1", "2024-02"},
      {"papername2", "最高人民法院指导性案例第189号的裁判要旨评析"}, {"paperpublic2", "Harvard Law Review"}, {"papernumber2", "137(4): 1021-1088"},
      {"papertime2", "2024-02"},
      {"papername3", "Basel III框架下CET1 ≥ 7%的资本约束与银行放贷行为"}, {"paperpublic3", "金融研究"}, {"papernumber3", "2023(5): 1-19"},
      {"papertime3", "2023-05"}},
     {"39(2): 45-58", "137(4): 1021-1088", "Basel III"}},
    {"a veterinary project's statement in English and Chinese", kStatement, 0,
     {{"content", "Since 2018 the group has typed canine parvovirus strains from 12 provinces; Figure 3 shows the phylogeny built "
                  "with Python 3.11 on Windows 10. 课题组于2018年起在Room 305开展犬细小病毒分型研究，利用Leica TCS SP8 X观察"
                  "病毒在CRFK细胞中的复制，并以Agilent 1290 Infinity II测定抗病毒药物的血药浓度（≥0.5 μg/mL）。"},
      {"indicators", "建立𠮷林地区犬细小病毒病例库1个（https://vet.vmu.edu.cn/cpv），Publish 3 papers in Veterinary Research or in Frontiers in Microbiology，培养研究生4名。"}},
     {"Figure 3", "Python 3.11", "Windows 10", "Room 305", "0.5 μg/mL", "TCS SP8", "Agilent 1290"}},
    {"a finance institute's co-operating units", kUnits, 3,
     {{"counitname1", "Velmora银行风险管理部（Basel III实施办公室）"}, {"counitadd1", "Velmora市浦江区银城中路501号"}, {"counitpostcode1", "200120"},
      {"colinkman1", "顾言𠮷"}, {"colinkphone1", "021-68881234"}, {"colinkemail1", "risk.basel3@vmbank.com.cn"},
      {"counitproperty1", "D.企业"}, {"cochargeunit1", "国家金融监督管理总局"}, {"cotask1", "CET1 ≥ 7%约束下的压力测试数据"},
      {"counitname2", "Velmora大学经济学院"}, {"counitadd2", "https://econ.vmu.edu.cn/about/contact-room-305"}, {"counitpostcode2", "200433"},
      {"colinkman2", "Margaret O'Neill"}, {"colinkphone2", "021-65641234"}, {"colinkemail2", "m.oneill@vmu.edu.cn"},
      {"counitproperty2", "A.高校"}, {"cochargeunit2", "教育部"}, {"cotask2", "宏观审慎政策评估（2015—2024年）"},
      {"counitname3", "Velmora建筑设计研究院有限公司"}, {"counitadd3", "Velmora市静安区石门二路258号"}, {"counitpostcode3", "200041"},
      {"colinkman3", "区晓东"}, {"colinkphone3", "021-52524567"}, {"colinkemail3", "ouxd@vmadi.com"},
      {"counitproperty3", "D.企业"}, {"cochargeunit3", "Velmora市国资委"}, {"cotask3", "BIM模型（Revit 2024）与能耗模拟"}},
     {"021-68881234", "Revit 2024", "Basel III"}},
};

TEST(PrintedRoads, ModelsListsProseAndCentredCellsPrintAsTyped) {
    if (!canPrint())
        GTEST_SKIP() << kCannotPrint;
    Workspace space;
    QStringList files;
    for (const RoadCase& c : kCases) {
        SCOPED_TRACE(c.name);
        files << exportTable(space, QStringLiteral("roads%1").arg(files.size()), c.source, typedOf(c.typed), c.records);
        QStringList typed;
        for (const auto& entry : typedOf(c.typed))
            typed << entry.second;
        EXPECT_EQ(notOnOneLine(files.last(), typed), QStringList()) << "not each one line of the Word file";
    }
    QList<QList<Printed>> underEachSet;
    const QStringList missing = underEachFontSet(files, QDir(space.path(QStringLiteral("print"))), kFontSets, [&](const QList<Printed>& printed) {
        underEachSet << printed;
        for (std::size_t i = 0; i < std::size(kCases); ++i) {
            const RoadCase& c = kCases[i];
            SCOPED_TRACE(c.name);
            ASSERT_FALSE(printed.value(qsizetype(i)).pages.isEmpty());
            QString page;
            for (const QString& p : printed[qsizetype(i)].pages)
                page += p;
            PrintedWhole e;
            for (const auto& entry : typedOf(c.typed)) {
                e.texts << entry.second;
                if (entry.second.size() <= 16)
                    e.shortValues << entry.second.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            }
            e.closeAsTyped = e.texts;
            e.texts << labelsIn(c.source);
            for (const char* k : c.keep)
                e.keep << QString::fromUtf8(k);
            expectPrintedWhole(asPrinted(page), e);
        }
    });
    expectSameLayout(underEachSet);
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
