// The forms' tables as LibreOffice prints them under every font set, their columns chosen by
// what prints in them. A table of tables: each a table of a form, its rows as the form's
// template source has them, filled with the texts the documents hold (at realistic values, and
// at a field's limit), and exported as the Word exports do. Wherever widths exist that give it:
// every value of up to sixteen ems prints whole, no line holds a single character of a value or
// a sentence, free text keeps six characters a line, and a value with a blank prints no empty
// line between its words.
#include "WordTestSupport.h"
#include "support/PrintedPages.h"
#include "platform/word/LibreOffice.h"

#include <gtest/gtest.h>

using namespace wordtest;
using namespace printed;

namespace {

struct Typed {
    const char* bookmark;
    const char* text;
};

struct TableCase {
    const char* name;
    const char* source;  // the table as its form's template source has it
    std::initializer_list<Typed> typed;
    std::initializer_list<const char*> free;  // the texts typed that are free text; the others are values
    // What the table has no room for beside the rest: a value that may break, free text that may
    // be narrower (values weigh more).
    std::initializer_list<const char*> mayGive = {};
};

// The completion report's members: the work done beside the unit, as every completion report
// holds them.
const char kMembers[] =
    "[head w=480:820:1880:1120:800:1600:1606 pt=9] | 序号 | 姓名 | 身份证号 | 职称 | 职务 | 工作单位 | 完成的\\n具体工作 |\n"
    "[1..4] | # | {member#} | {memberID#} | {memberards#} | {memberduty#} | {memberunit#} | {memberwork#} |\n"
    "[sample] | 15 | 欧阳晓明 | 31010419820303202X | 助理研究员 | 系副主任 | | |";
// The application's co-operating units, each value a line of its cell.
const char kUnits[] =
    "[w=2:2:3:2:2 pt=9] | 单位名称 | 地址、\\n邮政编码 | 联系人、电话、\\n电子邮箱 | 性质、\\n上级单位 | 主要承担任务 |\n"
    "[1..2] | {counitname#} | {counitadd#}\\n{counitpostcode#} | {colinkman#}\\n{colinkphone#}\\n{colinkemail#} | "
    "{counitproperty#}\\n{cochargeunit#} | {cotask#} |";
// The contract's results to be achieved.
const char kIndicators[] =
    "[head w=3:2:2:5] | 成果形式 | 种类数 | 总数量 | 主要内容 |\n"
    "| 研制样品（件、种） | > {samplekind} | > {samplenum} | {samplecontent} |\n"
    "| 研制样机（件、种） | > {swatchkind} | > {swatchnum} | {swatchcontent} |\n"
    "| 工艺技术路线研究 | > {commkind} | > {commnum} | {commcontent} |\n"
    "| 学术交流活动 | — | > {waynum} | {waycontent} |";
// The completion report's equipment, country and maker in one cell.
const char kEquipment[] =
    "[head w=2:8:4:8:4:4:3:7] | 序号 | 仪器设备名称 | 规格\\n与型号 | 国别、\\n制造厂家 | 购置\\n日期 | 单价 | 数量 | 存放地点 |\n"
    "[1..4] | {eqnumber#} | {eqname#} | {eqtype#} | {eqnation#}\\n{eqfactory#} | {eqtime#} | > {eqmoney#} | > {eqamount#} | {eqplace#} |\n"
    "[sample] | 10 | | | 中国 | 2015-09 | 1.2 | 10 | |";
// The application's equipment to be bought.
const char kPurchases[] =
    "[w=7:25:6:6:7:11:12] | 序号 | 仪器设备及\\n其他资产名称 | 单位 | 数量 | 单价 | 拨款资助资金 | 备注 |\n"
    "[1..2] | ^ {equipID#} | {equipName#} | ^ {equipunit#} | > {equipnum#} | > {equipprice#} | > {equipfee#} | {equipremark#} |\n"
    "[sample] | 10 | | 台 | 10 | 0.8 | 1.6 | |";
// The application's expenditure.
const char kExpenditure[] =
    "[head w=3:2:2:5] | 支出科目 | 预算金额 | 其中市财政拨款 | 计算依据 |\n"
    "| 人员费 | > {budgetmoney2} | > {finance2} | {computeby2} |\n"
    "| 设备费 | > {budgetmoney3} | > {finance3} | {computeby3} |\n"
    "| 试验外协费 | > {budgetmoney5} | > {finance5} | {computeby5} |";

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
      "管网水力模型与水质模型的建立、参数率定与验证，以及多源数据融合与早期识别算法的实现"}},
    {"equipment at the limits", kEquipment,
     {{"eqnumber1", "1"}, {"eqname1", "在线浊度仪"}, {"eqtype1", "HX-200"}, {"eqnation1", "中国"},
      {"eqfactory1", "Velmora仪器仪表有限公司水质分析仪器分公司第三事业部"}, {"eqtime1", "2016-06"}, {"eqmoney1", "1.2"},
      {"eqamount1", "10"}, {"eqplace1", "Velmora市中心城区供水管网示范区东城泵站二号机房"}},
     {"Velmora仪器仪表有限公司水质分析仪器分公司第三事业部", "Velmora市中心城区供水管网示范区东城泵站二号机房"}},
};

// Each case's table in a document of its own, exported as the Word exports do.
QString exportTable(const Workspace& space, const QString& name, const char* source, const QList<std::pair<QString, QString>>& typed) {
    word::Document doc(space.buildTemplate(QString::fromUtf8(source), name + QStringLiteral("-template.docx")));
    for (const auto& [bookmark, text] : typed) {
        doc.selection().goTo(bookmark);
        doc.selection().typeText(text);
    }
    doc.setSignsInLatinFace();
    doc.fitTableColumns();
    doc.fitTableRows(doc.textHeight() / 3);
    const QString file = space.path(name + QStringLiteral(".docx"));
    doc.saveAs(file);
    return file;
}

// A value with a blank prints its words on consecutive lines, with no empty line between.
QStringList emptyLinesIn(const QList<TextRun>& runs, const QStringList& values) {
    QStringList gaps;
    for (const QString& value : values) {
        const QStringList words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype w = 0; w + 1 < words.size(); ++w)
            for (const TextRun& first : runs) {
                if (!compact(first.text).endsWith(words[w]))
                    continue;
                // The next word, the nearest below it.
                const TextRun* next = nullptr;
                for (const TextRun& r : runs)
                    if (compact(r.text).startsWith(words[w + 1]) && r.top > first.top + 0.001 && (!next || r.top < next->top))
                        next = &r;
                if (next && next->top - first.top > 1.6 * (first.bottom - first.top))
                    gaps << value;
            }
    }
    return gaps;
}

TEST(PrintedTables, ValuesWholeNoOrphansFreeTextSixCharactersALine) {
    if (!canPrint())
        GTEST_SKIP() << kCannotPrint;
    Workspace space;
    struct Expected {
        QString name;
        QStringList values;  // printed whole
        QStringList free;
        QStringList typed;
    };
    QList<Expected> expected;
    QStringList files;
    for (const TableCase& c : kCases) {
        QList<std::pair<QString, QString>> typed;
        Expected e{QString::fromUtf8(c.name), {}, {}, {}};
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
            const QStringList broken = brokenWords(page, values);
            EXPECT_TRUE(broken.isEmpty()) << "values broken inside: " << said(broken);
            const QStringList orphans = orphanedTexts(page, e.typed);
            EXPECT_TRUE(orphans.isEmpty()) << "a character alone on a line: " << said(orphans);
            const QStringList narrow = narrowTexts(page, e.free, 6);
            EXPECT_TRUE(narrow.isEmpty()) << "free text narrower than six characters a line: " << said(narrow);
            const QStringList gaps = emptyLinesIn(printed[i].runs.value(0), e.typed);
            EXPECT_TRUE(gaps.isEmpty()) << "an empty line inside a value: " << said(gaps);
            for (const QString& v : values)
                EXPECT_FALSE(printingsOfWord(page, v).isEmpty()) << v.toStdString() << " is not printed";
        }
    });
    expectSameLayout(underEachSet);
    if (!missing.isEmpty())
        GTEST_SKIP() << notInstalled(missing);
}

}  // namespace
