// A whole application typed into the page is saved byte for byte as the golden file, and the
// golden file loads back into the same page. The fixture leaves no gaps (they close up on
// reading) and sets only controls that hold an element.
#include "ApplyPageExpected.h"
#include "ApplyPageSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// From the source folder: __FILE__ is relative when the compiler runs through ccache.
QString goldenPath() { return QDir(QStringLiteral(SOURCE_DIR)).filePath(QStringLiteral("tests/pages/data/apply_golden.xml")); }

// Pairs a control's name with the text to put into it. The text is UTF-8, which fillPage turns
// into a QString.
struct Value {
    const char* control;
    const char* text;
};

// The table states the counters and sums itself, since the test stores the page without calling
// prepareForSave: LpreNumber8 is 5 for EDnormalmag 3 and EDcoremag 2. Several texts hold what a
// change to saving could easily lose: trailing blanks as in "610 ", the characters & and < that
// XML must escape, CR LF breaks with an empty line between them, and the empty MmoInfo. A changed
// value here changes the saved bytes, so the golden file must then be written anew.
const Value kFields[] = {
    {"EDacceptID", "A-2015-001"}, {"EDkind", "青年项目"}, {"EDguideID", "D01 "},
    {"EDtitle", "城市水系统韧性评估方法研究"}, {"EDapplyer", "李明"}, {"EDunit", "Velmora理工大学"},
    {"EDaddress", "学府路8号"}, {"EDpostcode", "300000"}, {"EDtelephone", "022-1234567"},
    {"EDcounit", "水利研究院"}, {"EDchargedept", "市教育委员会"}, {"FMEapplydate", "2014-09-30"},
    {"LVersion1", "3"}, {"EDenglishtitle", "Resilience of urban water systems & <networks>"},
    {"EDkind2", "青年项目"}, {"CBoxproperty", "A.应用基础研究"}, {"MEbegindate", "2015-04"},
    {"MEenddate", "2018-03"}, {"CHBIf_Export", "y"}, {"CBoxTechDomain", "资源与环境"}, {"CHBCorperate", "y"},
    {"EDcoWith", "德国"}, {"CBoxDomain", "环境与资源"}, {"CBoxPhase", "小试"}, {"CBoxTechOrigin", "自有"},
    {"CBoxMainAdvantage", "社会效益显著"}, {"EDguidename", "水资源利用"}, {"EDsubject1", "环境工程"},
    {"EDsubject1_code1", "610 "}, {"EDsubject2", "水利工程"}, {"EDsubject1_code2", "570 "},
    {"CHBPreImburse2", "y"}, {"CHBPreImburse5", "y"}, {"CBoxsex", "男"}, {"CHBforeigner", "n"},
    {"EDIDcard", "12010119850612301X"}, {"CBoxdegree", "博士学位"}, {"CBoxards", "高级会计师  "},
    {"CBoxfolk", "回族"}, {"MEbirthday", "1985-06"}, {"EDdegreeyear", "201 "}, {"EDdegreecollege", "海滨大学"},
    {"EDApplyerAge", "29"}, {"EDmajorfield", "水环境"}, {"EDduty", "副主任"}, {"EDpassword", "s3cret&<pw>"},
    {"EDOtherItem", "博士生导师、硕士生导师"}, {"EDhomephone", "022-7654321"}, {"EDunitphone", "022-1234567"},
    {"EDlabphone", "022-1111111"}, {"EDmobile", "13900000000"}, {"EDemail2", "liming@example.org"},
    {"EDselfhomepage", "http://example.org/~li"}, {"EDyuanXi", "环境学院"}, {"EDunitadd", "学府路8号"},
    {"EDunitpostcode", "300000"}, {"EDCorporation", "王强"}, {"CBoxEnroll", "东城区"}, {"CBoxSystem1", "教育系统"},
    {"CBoxunitproperty", "A.高校"}, {"EDlinkman", "张华"}, {"EDlinkphone", "022-2222222"},
    {"EDlinkemail", "kyc@example.org"}, {"EDchargeunit", "市教育委员会"}, {"EDunitID", "U100 "},
    {"EDbank", "工商银行学府支行"}, {"EDbankID", "0302-0001"}, {"CHBIf_stavrel", "y"},
    {"EDResearchPercent", "12"}, {"EDkeywords1", "水系统"}, {"EDkeywords2", "韧性"},
    {"Mmcontent", "第一行内容\r\n第二行内容"}, {"Mmproduction", "论文与报告"}, {"MMConfirmAim", "提高城市韧性"},
    {"MMBaseAndCondition", "已有监测数据"}, {"MMTotalAim", "建立评估方法"}, {"MMPreBenefit", "服务城市规划"},
    {"MMOtherExplain", "无"}, {"EDtotalnum", "3"}, {"EDAbroadNumber", "1"}, {"EDfullhigh", "1"},
    {"EDhalfhigh", "1"}, {"EDmid", "1"}, {"EDlow", "0"}, {"EDother", "0"}, {"EDdoctor", "2"}, {"EDmaster", "1"},
    {"EDondoctor", "0"}, {"EDonmaster", "0"}, {"EDyear1", "2015"}, {"EDyear2", "2016"}, {"EDyear3", "2017"},
    {"EDyear4", "2018"}, {"MmEspecialInfo", "设备费用于采购传感器"}, {"EDunit3", "Velmora理工大学"},
    {"Mmkeyproblem", "多源数据融合"},
    {"EDsampleKind", "1"}, {"EDsamplenum", "2"}, {"EDsamplecontent", "水样"}, {"EDwaynum", "1"},
    {"EDwaycontent", "研讨会"}, {"EDpatentA1", "2"}, {"EDpatentG1", "1"}, {"EDnormalmag", "3"},
    {"EDcoremag", "2"}, {"EDnormalsubject", "水系统"}, {"EDcoresubject", "韧性评估"}, {"EDSCInum", "1"},
    {"EDDoctor1", "1"}, {"EDMaster1", "2"}, {"LpreNumber1", "2"}, {"LpreNumber3", "2"}, {"EDPreNumber4", "0"},
    {"LpreNumber6", "5"}, {"LpreNumber8", "5"}, {"EDPreNumber7", "0"}, {"EDPreNumber9", "12.5"},
    {"MMGainFruit", "评估方法一套"}, {"MMTechnicTarget", "误差小于百分之五"}, {"Mminnovate", "方法新颖"},
    {"Mmfoundation", "前期工作\r\n\r\n三篇论文"}, {"Mmcondition", "实验室齐备"}, {"MmInfo", "进展顺利"},
    {"MmoInfo", ""}, {"EDannex1", "推荐信"}, {"EDannex2", "证书复印件 "},
};

// A run of texts along one row of a grid. The list member is a view that owns nothing. Its strings
// stay valid because the entries are brace-initialised in place in kCells, so the arrays behind
// them live as long as the table; assigning a temporary list to the member would leave it
// dangling.
struct Cell {
    const char* grid;
    int row;
    int column;  // of the first text
    std::initializer_list<const char*> texts;
};

// The totals are entered by hand and agree with their rows. Row 0 of Gridbudget holds 10, 5, 3, 2,
// 0 for rows 2 and 5 (6 + 4, 5 + 0, 0 + 3, 1 + 1, 0 + 0), and row 1 of Gridbudgetdetail holds 10
// and 6 for 4 + 6 and 2 + 4. Keep them in step when an amount changes.
const Cell kCells[] = {
    {"GridAbroad", 1, 0, {"德国", "2010-01-02", "2011-01-02", "访问学者"}},
    {"GridAbroad", 2, 0, {"英国", "2012-05-01", "", "会议"}},
    {"GridCounitCondition", 1, 0, {"水利研究院", "河滨路1号", "300001", "赵刚", "022-3333333", "zg@example.org",
                                "E.科研院所", "水利局", "数据采集"}},
    {"GridPerson", 1, 0, {"王芳", "120101198701011234", "女", "27", "讲师", "博士学位", "水文", "Velmora理工大学",
                       "美国", "2013", "022-4444444", "wf@example.org", "建模", "10"}},
    {"GridPerson", 2, 0, {"刘洋", "", "男", "25", "", "硕士生", "", "", "", "", "", "", "测试", "6"}},
    {"Gridbudget", 0, 0, {"10", "5", "3", "2", "0"}},
    {"Gridbudget", 2, 0, {"6", "5", "0", "1", "0"}},
    {"Gridbudget", 5, 0, {"4", "0", "3", "1", "0"}},
    {"Gridbudgetdetail", 1, 1, {"10", "6", ""}},
    {"Gridbudgetdetail", 2, 1, {"4", "2", "劳务费按月"}},
    {"Gridbudgetdetail", 3, 1, {"6", "4", "传感器"}},
    {"GridEquipDetail", 1, 0, {"1", "水质传感器", "台", "2", "1", "2", ""}},
    {"GridEquipDetail", 2, 0, {"", "数据记录仪", "台", "1", "0.5", "0", "自筹"}},
    {"GridEquipDetail", 11, 0, {"合计", "", "", "", "", "2", ""}},
    {"GridPlan", 1, 1, {"调研"}},
    {"GridPlan", 2, 1, {"建模"}},
    {"GridPlan", 6, 1, {"结题"}},
    {"GridTeamCondition", 1, 0, {"李明", "博士", "2012年至今", "论文三篇", "省部级奖"}},
    {"GridTeamCondition", 2, 0, {"王芳", "博士", "", "", ""}},
    {"GridOtherNature", 1, 0, {"N-01", "旧项目", "2012.01-2013.12", "负责", "5", "完成", "已结题"}},
    {"GridOtherProject", 1, 0, {"国家自然科学基金", "青年基金", "2013.01-2015.12", "参加", "20", "执行中", "进行中"}},
};

// The fields go in before the cells because the kind of project acts on the funding grid: set
// afterwards, it could change city amounts already entered.
void fillPage(const PageUnderTest& p) {
    for (const Value& v : kFields)
        p.set(v.control, QString::fromUtf8(v.text));
    for (const Cell& c : kCells) {
        // Consecutive texts take consecutive columns, so a Gridbudgetdetail row that starts at
        // column 1 fills columns 1, 2 and 3. An empty text still uses up its column.
        int column = c.column;
        for (const char* text : c.texts)
            p.grid(c.grid).setCell(c.row, column++, QString::fromUtf8(text));
    }
}

TEST(ApplyGolden, PageSavesTheGoldenApplicationAndLoadsItBack) {
    PageUnderTest typed;
    // A fixed name, so that nothing in the stored document can differ between runs on its account.
    typed.state.attachFileName = QStringLiteral("城市水系统-2D1A0000-0000-0000-0000-000000000001.docx");
    fillPage(typed);
    XmlDocument doc;
    typed.page->storeDocument(freshSheet(doc));
    const QByteArray bytes = doc.toBytes();

    QFile golden(goldenPath());
    // Setting the variable, even to an empty value, rewrites the golden file from this run. The
    // comparison below then reads back what was just written and says nothing about earlier
    // output, so look at the changed file and run again without the variable.
    if (qEnvironmentVariableIsSet("APPLY_GOLDEN_WRITE")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(bytes);
        // Closing flushes the bytes and frees the QFile to be opened again for reading.
        golden.close();
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << goldenPath().toStdString();
    const QByteArray expected = golden.readAll();
    // A mismatch does not end the test, so loading back is still checked.
    EXPECT_EQ(bytes, expected);

    PageUnderTest loaded;
    XmlDocument reread;
    // The second page is loaded from the file's bytes and not from those just made, so it is the
    // file itself that is shown to load.
    loaded.page->loadDocument(loadedSheet(reread, expected));
    const QMap<QString, QString> want = snapshot(typed), got = snapshot(loaded);
    // value() gives an empty string for a missing key, which would pass for a control expected to
    // be empty. Comparing the keys after the loop catches that, and also a control found on the
    // loaded page alone.
    for (auto it = want.begin(); it != want.end(); ++it)
        EXPECT_EQ(got.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(got.keys(), want.keys());
}

// Every element the page writes is in the golden file, so its order is the whole store order.
TEST(ApplyGolden, ElementsStandInTheStoreOrder) {
    QFile golden(goldenPath());
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    XmlDocument doc;
    QStringList names;
    // Neighbours with the same name are merged: A, A, B becomes A, B. A, B, A stays as it is, so a
    // list split by another element shows up as a difference.
    for (const QString& name : childNames(loadedSheet(doc, golden.readAll())))
        if (names.isEmpty() || names.last() != name)  // a list's items stand together
            names << name;
    QStringList order;
    for (const char* name : expected::kStoreOrder)
        order << QString::fromLatin1(name);
    EXPECT_EQ(names, order);
}

}  // namespace
