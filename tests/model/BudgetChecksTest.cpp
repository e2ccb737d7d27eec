// The budget tables' numbers, totals and checks.
#include "model/BudgetChecks.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <tuple>

namespace {

using namespace model;

QString u(const char* text) { return QString::fromUtf8(text); }

// A funding table of 8 rows, 5 columns, with the given rows (from row 1) filled.
CellTable funding(std::initializer_list<std::pair<int, QStringList>> rows) {
    CellTable t{u("经费来源表"), QList<QStringList>(8, QStringList(5))};
    for (const auto& [row, cells] : rows)
        t.rows[row] = cells;
    return t;
}

// An expenditure table under its heading row, which messages do not count.
CellTable detail(const QString& total = {}, const QString& city = {}) {
    CellTable t{u("经费支出表"), QList<QStringList>(15, QStringList(4)), 1};
    t.setCell(2, 1, total);
    t.setCell(2, 2, city);
    return t;
}

TEST(BudgetChecks, AmountsReadWithEitherSeparatorAndWriteFifteenDigits) {
    const std::pair<const char*, std::optional<double>> reads[] = {
        {"6", 6.0}, {" 2.5 ", 2.5}, {"1,5", 1.5}, {"-3", -3.0}, {"1a", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,5.0", std::nullopt}, {"１", std::nullopt}, {"1e3", std::nullopt}, {".", std::nullopt}};
    for (const auto& [text, value] : reads)
        EXPECT_EQ(readAmount(u(text)), value) << text;
    EXPECT_EQ(amountText(6), u("6"));
    EXPECT_EQ(amountText(2.5), u("2.5"));
    EXPECT_EQ(amountText(0.1 + 0.2), u("0.3"));
    EXPECT_EQ(amountText(-0.0), u("0"));
}

TEST(BudgetChecks, FundingTotalsFollowTheColumns) {
    CellTable t = funding({{1, {"", "2", "", "", ""}}});
    totalFunding(t);
    EXPECT_EQ(t.rows[0], QStringList({"0", "2", "0", "0", "0"}));
    t.setCell(3, 1, u("x"));  // a column with no number keeps its total
    t.setCell(3, 2, u("1,5"));
    totalFunding(t);
    EXPECT_EQ(t.rows[0], QStringList({"0", "2", "1.5", "0", "0"}));
}

TEST(BudgetChecks, FundingRowsAgreeWithTheirYears) {
    struct Case {
        QStringList row;  // row 1: total and the four years
        const char* fault;
    };
    const char* yearsWrong = "项目经费预算中某项的分年度预算有错！";
    const Case cases[] = {
        {{"6", "5", "0", "1", ""}, nullptr},
        {{"6.0", "5", "0", "1", ""}, nullptr},
        {{"6", "5", "0", "0", ""}, yearsWrong},
        {{"", "5", "", "", ""}, yearsWrong},
        {{"1,5", "1.5", "", "", ""}, nullptr},
        {{"", "", "", "", ""}, "项目总经费的预算金额为零！"},
        {{"1a", "1", "", "", ""}, "经费来源表第2行第1列的“1a”不是有效的数字！"},
        {{"3", "1", "2", "", "x"}, "经费来源表第2行第5列的“x”不是有效的数字！"},
    };
    for (const Case& c : cases) {
        CellTable t = funding({{1, c.row}});
        const std::optional<BudgetFault> fault = checkFunding(t);
        EXPECT_EQ(fault ? fault->text : QString(), c.fault ? u(c.fault) : QString()) << c.row.join(u'|').toStdString();
        if (fault) {
            EXPECT_EQ(fault->caption, u("经费不正确"));
        }
    }
    // The totals row is judged like any other, after the totals were written.
    CellTable t = funding({{1, {"6", "5", "0", "1", ""}}, {2, {"6", "5", "0", "1", "0"}}});
    EXPECT_FALSE(checkFunding(t));
    EXPECT_EQ(t.rows[0], QStringList({"12", "10", "0", "2", "0"}));
}

TEST(BudgetChecks, ExpenditureAgreesWithTheFunding) {
    const char* totalWrong = "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。";
    const char* cityWrong = "经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。";
    struct Case {
        const char* grand;  // funding row 0, column 0
        const char* city;   // funding row 2, column 0
        const char* spent;  // expenditure row 2, column 1
        const char* citySpent;
        const char* fault;
    };
    const Case cases[] = {
        {"6", "6", "6", "6", nullptr},
        {"6", "6", "6,0", "6", nullptr},
        {"6", "6", "5", "6", totalWrong},
        {"", "6", "5", "6", nullptr},         // an empty grand total passes the total test
        {"6", "", "6", "6", cityWrong},       // the city's source emptied (a key project)
        {"6", "6", "6", "5", cityWrong},
        {"6", "6", "6", "x", "经费支出表第2行第3列的“x”不是有效的数字！"},
        {"6", "6a", "6", "6", "经费来源表第3行第1列的“6a”不是有效的数字！"},
    };
    for (const Case& c : cases) {
        CellTable source = funding({{2, {u(c.city), "", "", "", ""}}});
        source.setCell(0, 0, u(c.grand));
        CellTable spent = detail(u(c.spent), u(c.citySpent));
        const std::optional<BudgetFault> fault = checkExpenditure(spent, source, true);
        EXPECT_EQ(fault ? fault->text : QString(), c.fault ? u(c.fault) : QString()) << c.spent << " " << c.citySpent;
    }
}

TEST(BudgetChecks, BasisTextsOfMoreThan300BytesFailOnlyWhereLimited) {
    CellTable source = funding({{2, {"6", "", "", "", ""}}});
    source.setCell(0, 0, u("6"));
    CellTable spent = detail(u("6"), u("6"));
    spent.setCell(4, 3, QString(150, u'字'));
    EXPECT_FALSE(checkExpenditure(spent, source, true));
    const QString tooLong = QString(150, u'字') + u("a");
    spent.setCell(4, 3, tooLong);
    const std::optional<BudgetFault> fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text, u("经费预算中的计算依据") + tooLong + u("过长，请检查"));
    EXPECT_EQ(fault->caption, u("提示"));
    EXPECT_FALSE(checkExpenditure(spent, source, false));
    EXPECT_EQ(spent.cell(1, 1), u("6"));  // the totals were written
}

// A fault that names a cell says which, so the grid can take the user there.
TEST(BudgetChecks, AFaultNamesTheCellItIsAbout) {
    CellTable source = funding({{2, {"6a", "", "", "", ""}}});
    source.setCell(0, 0, u("6"));
    CellTable spent = detail(u("6"), u("x"));
    std::optional<BudgetFault> fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费支出表"), 2, 2));
    spent = detail(u("6"), u("6"));
    fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费来源表"), 2, 0));
    source.setCell(2, 0, u("6"));
    spent.setCell(4, 3, QString(151, u'字'));
    fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费支出表"), 4, 3));
    spent.setCell(4, 3, QString());
    // Totals that disagree name the first cell of the expenditure's column, where its amounts
    // are typed.
    spent.setCell(4, 1, u("1"));
    fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费支出表"), 2, 1));
    spent.setCell(4, 1, QString());
    spent.setCell(4, 2, u("1"));
    fault = checkExpenditure(spent, source, true);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费支出表"), 2, 2));

    // A source whose years disagree with its total names the source's total, also when the
    // totals row disagrees first; no source at all names the first.
    CellTable sources = funding({{2, {"6", "5", "0", "1", "0"}}, {5, {"", "1", "", "", ""}}});
    fault = checkFunding(sources);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->table, fault->row, fault->column), std::tuple(u("经费来源表"), 5, 0));
    sources = funding({});
    fault = checkFunding(sources);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tuple(fault->text, fault->table, fault->row, fault->column),
              std::tuple(u("项目总经费的预算金额为零！"), u("经费来源表"), 1, 0));
}

TEST(BudgetChecks, RunningTotalOfAColumn) {
    CellTable equipment{u("购置仪器设备及其他资产明细表"), QList<QStringList>(12, QStringList(7)), 1};
    equipment.setCell(11, 5, u("old"));
    EXPECT_FALSE(writeRunningTotal(equipment, 5, 1, 10, 11));
    EXPECT_EQ(equipment.cell(11, 5), u("old"));  // nothing filled: kept
    equipment.setCell(1, 5, u("1.5"));
    equipment.setCell(3, 5, u("2"));
    EXPECT_FALSE(writeRunningTotal(equipment, 5, 1, 10, 11));
    EXPECT_EQ(equipment.cell(11, 5), u("3.5"));
    equipment.setCell(4, 5, u("两万"));
    const std::optional<BudgetFault> fault = writeRunningTotal(equipment, 5, 1, 10, 11);
    ASSERT_TRUE(fault);
    // Row 4 is the fourth under the heading row.
    EXPECT_EQ(fault->text, u("购置仪器设备及其他资产明细表第4行第6列的“两万”不是有效的数字！"));
    EXPECT_EQ(equipment.cell(11, 5), u("3.5"));
}

}  // namespace
