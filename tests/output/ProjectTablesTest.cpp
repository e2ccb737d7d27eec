// The project list and the statistics table computed from small lists: the expected cells
// are written out here, headings and domain order included.
#include "output/statistics/ProjectTables.h"
#include "support/QtPrinters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// Builds one expected table row; a cell given as "" is an empty cell and still takes its column.
QStringList row(std::initializer_list<const char*> cells) {
    QStringList r;
    for (const char* c : cells)
        r << u(c);
    return r;
}

// The funding records of an item: the third holds the amount applied for.
QString funding(const char* third) {
    // The 9 and 8 of the first two records turn up in no expected cell, so a table that read
    // another record, or added up all three, would not match.
    return QStringLiteral("<feebudget><budgetsum>9</budgetsum></feebudget><feebudget><budgetsum>8</budgetsum></feebudget>"
                          "<feebudget><budgetsum>%1</budgetsum></feebudget>")
        .arg(u(third));
}

// Applicant, unit and discipline are not given here, since list() numbers them by position. An
// amount of "" still writes a third record with an empty sum, while nullptr writes no third
// record.
struct Item {
    const char* title;
    const char* kind;
    const char* guide;
    const char* amount;  // nullptr: only two funding records
};

// The texts go into the XML unescaped, so they must hold no "<" or "&".
XmlDocument list(const char* listTag, const char* itemTag, std::initializer_list<Item> items) {
    QString xml = QStringLiteral("<%1>").arg(u(listTag));
    int n = 0;
    for (const Item& i : items) {
        const QString records = i.amount ? funding(i.amount)
                                         : QStringLiteral("<feebudget><budgetsum>9</budgetsum></feebudget>"
                                                          "<feebudget><budgetsum>8</budgetsum></feebudget>");
        // One arg() call fills all the markers in a single pass, so a "%" inside a title is not
        // taken for a marker. %3 is used three times: the second item gets 申请人2, 单位2 and 学科2.
        xml += QStringLiteral("<%1><title>%2</title><applyer>申请人%3</applyer><unit>单位%3</unit><kind>%4</kind>"
                              "<guideID>%5</guideID><subject1>学科%3</subject1>%6</%1>")
                   .arg(u(itemTag), u(i.title), QString::number(++n), u(i.kind), u(i.guide), records);
    }
    xml += QStringLiteral("</%1>").arg(u(listTag));
    XmlDocument doc;
    doc.loadFromBytes(xml.toUtf8());
    return doc;
}

XmlDocument applications(std::initializer_list<Item> items) { return list("applySheetList", "applySheet", items); }

const QStringList kListHeader = row({"序号", "项目名称", "申请人", "申请类型", "学科名称", "申请费用（万元）"});

// An item counts once in the column of each domain letter in its guide, so "BAS" adds three to its
// row's sum and "S2" only one.
TEST(ProjectTables, StatisticsCountEveryDomainLetterOfCountedKinds) {
    const XmlDocument doc = applications({
        {"青年一", "青年项目", "A01", "1"},
        {"青年二", "青年项目", "S2", "1"},
        {"一般一", "一般项目", "A", "1"},
        {"重点多", "重点项目", "BAS", "1"},      // three domains at once
        {"重点小写", "重点项目", "abs", "1"},    // letter case counts: nowhere
        {"重点无", "重点项目", "IOPQ-12", "1"},  // unused letters: nowhere, not in the totals
        {"其他", "其他项目", "ABC", "1"},        // a kind not counted
        {"青年尾", "青年项目 ", "A", "1"},       // kinds compare exactly
        {"一般全", "一般项目", "ABCDEFGHJKLMNRS", "1"},
    });
    const model::CellTable t = statistics::statisticsTable(doc.root());
    // The 一般项目 row adds "A" and the fifteen-letter guide: 2 under A, 1 under each other letter, 16
    // in all. With 3 and 2 from the other kinds the corner is 21, a sum of letters and not of
    // items.
    const QList<QStringList> expected = {
        row({"类型", "计算机科学", "信息与通信技术", "光学与光电子学", "材料科学", "自动化科学", "机械学与制造科学",
             "化学与化学工程科学", "能源科学", "城市建设与建筑材料", "环境科学与工程", "生物技术", "医学", "医药",
             "生物医学工程", "农业科学", "小计"}),
        row({"重点项目", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "3"}),
        row({"一般项目", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "16"}),
        row({"青年项目", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1", "2"}),
        row({"小计", "4", "2", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "3", "21"}),
    };
    // Stops the test on a wrong row count, because the loop below indexes t.rows by the expected
    // size.
    ASSERT_EQ(t.rowCount(), expected.size());
    for (int r = 0; r < expected.size(); ++r)
        EXPECT_EQ(t.rows[r], expected[r]) << "row " << r;
}

// The empty amount stays an empty cell and adds nothing, with no note after the total. The
// institution comes from the first item's unit.
TEST(ProjectTables, ProjectListRowsAndTotals) {
    const XmlDocument doc = applications({{"甲", "青年项目", "A", "3"}, {"乙", "一般项目", "B", ""}});
    const model::CellTable t = statistics::projectList(doc.root());
    const QList<QStringList> expected = {
        kListHeader,
        row({"1", "甲", "申请人1", "青年项目", "学科1", "3"}),
        row({"2", "乙", "申请人2", "一般项目", "学科2", ""}),
        row({"合计：", "项目总数：2", "", "", "申请金额：", "3万元"}),
    };
    EXPECT_EQ(t.rows, expected);
    EXPECT_EQ(statistics::institutionOf(doc.root()), u("单位1"));
    EXPECT_EQ(statistics::itemCount(doc.root()), 2);
}

TEST(ProjectTables, TotalsAddWhatIsANumberAndSayWhenTheyLeftSomethingOut) {
    // Read with "." whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under the German default a locale-bound reading would take "1,5" for a number; here it is
    // left out and the note says so. Each case needs two amounts, as the loop takes items[0] and
    // items[1].
    const struct {
        std::initializer_list<const char*> amounts;
        const char* total;
    } cases[] = {
        {{"1.5", "2.25"}, "3.75万元"},
        {{"0.1", "0.2"}, "0.3万元"},
        {{"", ""}, "0万元"},
        {{"", " 2 "}, "2万元"},
        {{"1.5", "abc"}, "1.5万元（不含无法识别的金额）"},
        {{"2", "1,5"}, "2万元（不含无法识别的金额）"},
        {{"2", nullptr}, "2万元（不含无法识别的金额）"},  // no third funding record
        {{"-1", "+3"}, "2万元"},
    };
    for (const auto& c : cases) {
        QList<Item> items;
        for (const char* amount : c.amounts)
            items.append({"题", "青年项目", "A", amount});
        const XmlDocument doc = applications({items[0], items[1]});
        const model::CellTable t = statistics::projectList(doc.root());
        // Row 0 holds the headings and rows 1 and 2 the items, so the totals are in row 3.
        EXPECT_EQ(t.cell(3, 5), u(c.total)) << c.total;
        // An amount that is no number stays as it is in its own cell.
        if (c.amounts.begin()[1])
            EXPECT_EQ(t.cell(2, 5), u(c.amounts.begin()[1]));
        else
            EXPECT_EQ(t.cell(2, 5), QString());
    }
    // The default locale is shared by the whole process, so the tests that run later must not
    // inherit the German one.
    QLocale::setDefault(QLocale::c());
}

// The second, empty tasksheet is still numbered and counted, and its missing amount brings the
// note after the total.
TEST(ProjectTables, TaskContractListLeavesTheDisciplineEmptyAndTheListUnchanged) {
    XmlDocument doc;
    doc.loadFromBytes(QStringLiteral("<taskSheetList><tasksheet><title>任务甲</title><applyer>王五</applyer><kind>青年项目</kind>"
                                     "<subject1>不显示</subject1>%1</tasksheet><tasksheet/></taskSheetList>")
                          .arg(funding("4.5"))
                          .toUtf8());
    const QByteArray before = doc.toBytes();
    const model::CellTable t = statistics::projectList(doc.root());
    const QList<QStringList> expected = {
        kListHeader,
        row({"1", "任务甲", "王五", "青年项目", "", "4.5"}),
        row({"2", "", "", "", "", ""}),
        row({"合计：", "项目总数：2", "", "", "申请金额：", "4.5万元（不含无法识别的金额）"}),
    };
    EXPECT_EQ(t.rows, expected);
    EXPECT_EQ(statistics::institutionOf(doc.root()), QString());
    EXPECT_EQ(doc.toBytes(), before);  // nothing read was created
}

// The second document's root is a single application, not a list, so its children are not counted
// as items.
TEST(ProjectTables, AnEmptyListOrAnotherDocumentHasNoItems) {
    for (const char* xml : {"<applySheetList/>", "<applySheet><title>个人</title></applySheet>"}) {
        XmlDocument doc;
        doc.loadFromBytes(QByteArray(xml));
        EXPECT_EQ(statistics::itemCount(doc.root()), 0) << xml;
    }
    EXPECT_EQ(statistics::itemCount(XmlNode{}), 0);
}

}  // namespace
