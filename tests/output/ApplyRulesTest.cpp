// The rules of the application exports, each on a small page.
#include "ExportTestSupport.h"
#include "output/export/ApplyExports.h"
#include "output/export/ApplyRules.h"
#include "platform/AppError.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace exporttest;
using wordexport::Step;

namespace {

// Runs fill rules against a page held in memory and compares the calls they make with expected
// lines such as "coWith=否". run wraps one step in an array and returns every recorded call;
// exportedAt fills a whole step table and keeps the calls of one bookmark or family. Both start a
// new Recorder each time, so a test can change its page and run a rule again without seeing
// earlier calls.
QStringList run(const Step& step, const FakePage& page, bool unitMode = false,
                const QString& companion = QString()) {
    Recorder recorder;
    const Step steps[] = {step};
    const wordexport::ExportContext context{companion, unitMode};
    wordexport::fill(steps, {recorder, page, context});
    return recorder.calls;
}

// The grids have row counts but no filled cells, so their cells read as empty text. An edit that
// was never set reads "[name]" instead, so a test that needs an empty edit must set it.
FakePage emptyApplication() {
    FakePage page;
    applicationGrids(page);
    return page;
}

// The calls of a whole export at one bookmark.
QStringList exportedAt(std::span<const Step> steps, const FakePage& page, const QString& bookmark) {
    Recorder recorder;
    // A whole application table includes the companion step, which throws on a missing file, so an
    // existing one is named although the recorder only notes its path.
    const wordexport::ExportContext context{dataFile("companion-rich.docx")};
    wordexport::fill(steps, {recorder, page, context});
    return recorder.at(bookmark);
}

TEST(ApplyRules, PreviousFundingsAreTypedLastBoxFirst) {
    FakePage page = emptyApplication();
    EXPECT_EQ(run(wordexport::preImburseRule(), page), QStringList());
    // ticked is an unordered set, so the expected order, box 5 before box 2, can come only from
    // the rule.
    page.ticked = {QStringLiteral("CHBPreImburse2"), QStringLiteral("CHBPreImburse5")};
    EXPECT_EQ(run(wordexport::preImburseRule(), page),
              (QStringList{QStringLiteral("preimburse=<CHBPreImburse5> "), QStringLiteral("preimburse=<CHBPreImburse2> ")}));
}

TEST(ApplyRules, CoWithSaysNoOnlyWithoutACountry) {
    FakePage page = emptyApplication();
    // Two blanks count as no country, so 否 is typed first, yet the edit's own text follows
    // untrimmed as a second call.
    page.texts.insert(QStringLiteral("EDcoWith"), QStringLiteral("  "));
    EXPECT_EQ(run(wordexport::coWithRule(), page), (QStringList{QStringLiteral("coWith=否"), QStringLiteral("coWith=  ")}));
    page.texts.insert(QStringLiteral("EDcoWith"), QStringLiteral("德国"));
    EXPECT_EQ(run(wordexport::coWithRule(), page), QStringList{QStringLiteral("coWith=德国")});
}

TEST(ApplyRules, KeywordsKeepTheSeparatorsOfEmptyEdits) {
    FakePage page = emptyApplication();
    // Five edits need four separators of two blanks: one between the filled words, then three, six
    // blanks in all, after the last word.
    page.texts = {{QStringLiteral("EDkeywords1"), QStringLiteral("水系统")}, {QStringLiteral("EDkeywords2"), QStringLiteral("韧性")},
                  {QStringLiteral("EDkeywords3"), {}}, {QStringLiteral("EDkeywords4"), {}}, {QStringLiteral("EDkeywords5"), {}}};
    EXPECT_EQ(run(wordexport::keywordsRule(), page), QStringList{QStringLiteral("keywords=水系统  韧性      ")});
}

TEST(ApplyRules, EquipmentTotalIsTheLowestTotalRow) {
    FakePage page = emptyApplication();
    EXPECT_EQ(run(wordexport::equipmentTotalRule(), page), QStringList());
    // The label sits in column 0 and the amount in column 5. Row 11, the last of the grid's
    // twelve, gives 2.5, and row 3 gets no call of its own.
    page.setRow(QStringLiteral("GridEquipDetail"), 3, {QStringLiteral(" 合计 "), {}, {}, {}, {}, QStringLiteral("1")});
    page.setRow(QStringLiteral("GridEquipDetail"), 11, {QStringLiteral("合计"), {}, {}, {}, {}, QStringLiteral("2.5")});
    EXPECT_EQ(run(wordexport::equipmentTotalRule(), page), QStringList{QStringLiteral("equipfeetotal=2.5")});
}

TEST(ApplyRules, AnEmptyPlanGivesTheSixLabels) {
    EXPECT_EQ(run(wordexport::planRule(), emptyApplication()),
              QStringList{QStringLiteral("plan=2015.04--2015.09：\r2015.10--2016.03：\r2016.04--2016.09：\r"
                                         "2016.10--2017.03：\r2017.04--2017.09：\r2017.10--2018.03: ")});
}

TEST(ApplyRules, TeamTablesForTheNamedMembersOnly) {
    FakePage page = emptyApplication();
    // Without members the call is still made, with an empty list.
    EXPECT_EQ(run(wordexport::teamRule(), page), QStringList{QStringLiteral("teamCondition#")});
    page.setRow(QStringLiteral("GridTeamCondition"), 1, {QStringLiteral("李明"), QStringLiteral("博士"), QStringLiteral("简历"), QStringLiteral("论著"), QStringLiteral("成果")});
    page.setRow(QStringLiteral("GridTeamCondition"), 2, {QStringLiteral(" "), QStringLiteral("无名者的学历")});
    // Row 16 is the grid's last. Only its name is set, so the four other fields arrive empty and
    // join as 王芳////.
    page.setRow(QStringLiteral("GridTeamCondition"), 16, {QStringLiteral("王芳")});
    EXPECT_EQ(run(wordexport::teamRule(), page),
              QStringList{QStringLiteral("teamCondition#李明/博士/简历/论著/成果|王芳////")});
}

TEST(ApplyRules, CompanionIsInsertedFromTheGivenFileOrStopsTheExport) {
    const QString file = dataFile("companion-rich.docx");
    EXPECT_EQ(run(wordexport::companionRule(), emptyApplication(), false, file), QStringList{QStringLiteral("wordinsert<") + file});
    for (const QString& missing : {QString(), dataFile("nowhere.docx")}) {
        try {
            run(wordexport::companionRule(), emptyApplication(), false, missing);
            ADD_FAILURE() << "no error for " << missing.toStdString();
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("第四五六项"))) << e.message().toStdString();
        }
    }
}

// Rows without their key type nothing; the key project's form knows two co-operating units
// and thirteen pieces of equipment, the youth form three and ten.
// A keyed family types the rows with their key, each at its row's number, the form's rows and
// every one past them.
TEST(ApplyRules, KeyedFamiliesSkipRowsWithoutTheirKeyAndPrintEveryKeyedRow) {
    FakePage page = emptyApplication();
    // Fifteen rows, counting row 0, make rows 13 and 14 part of the grid; the usual twelve end at
    // row 11.
    page.rows.insert(QStringLiteral("GridEquipDetail"), 15);
    for (int row : {1, 3})
        page.setRow(QStringLiteral("GridCounitCondition"), row, {QStringLiteral("单位%1").arg(row)});
    // The key of this grid is column 1, so the 2 in column 0 does not save a row whose name is
    // blank.
    page.setRow(QStringLiteral("GridEquipDetail"), 2, {QStringLiteral("2"), QStringLiteral("  ")});
    for (int row : {1, 11, 13, 14})
        page.setRow(QStringLiteral("GridEquipDetail"), row, {QString(), QStringLiteral("设备%1").arg(row)});
    for (auto steps : {wordexport::applySteps, wordexport::stressApplySteps}) {
        // Row 3 keeps number 3 although row 2 is skipped: keyed rows are not closed up.
        EXPECT_EQ(exportedAt(steps(), page, QStringLiteral("counitname")),
                  (QStringList{QStringLiteral("counitname1=单位1"), QStringLiteral("counitname3=单位3")}));
        EXPECT_EQ(exportedAt(steps(), page, QStringLiteral("equipName")),
                  (QStringList{QStringLiteral("equipName1=设备1"), QStringLiteral("equipName11=设备11"),
                               QStringLiteral("equipName13=设备13"), QStringLiteral("equipName14=设备14")}));
    }
}

}  // namespace
