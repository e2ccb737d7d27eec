// Tables at the selection: adding, splitting, moving, bold, and the research-team sequence.
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace wordtest;
using word::ooxml::plainText;

namespace {

// A table as lines "cell | cell", bold runs marked **...**.
QString cellText(pugi::xml_node cell) {
    // Paragraphs are joined by a slash once there is text before them: "a" and "b" give "a/b",
    // while an empty first paragraph leaves no trace. Only runs directly in a paragraph count.
    QString text;
    for (pugi::xml_node p : cell.children("w:p")) {
        if (!text.isEmpty())
            text += QLatin1Char('/');
        // Each run gets its own asterisks, so two bold runs side by side show as "**x****y**" and
        // the test sees how the text is divided into runs.
        for (pugi::xml_node r : p.children("w:r")) {
            const QString t = plainText(r);
            text += word::ooxml::isOn(r.child("w:rPr").child("w:b")) ? QStringLiteral("**%1**").arg(t) : t;
        }
    }
    return text;
}

// Lists the cells that are there, not the grid columns they span: a row of two empty cells reads "
// | ", and a row of one empty cell reads "", however wide it is.
QStringList tableLines(pugi::xml_node table) {
    QStringList lines;
    for (pugi::xml_node row : table.children("w:tr")) {
        QStringList cells;
        for (pugi::xml_node c : row.children("w:tc"))
            cells.append(cellText(c));
        lines.append(cells.join(QStringLiteral(" | ")));
    }
    return lines;
}

// Adds up the column widths in twentieths of a point; a column without a width counts as 0.
int gridWidth(pugi::xml_node table) {
    int sum = 0;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        sum += c.attribute("w:w").as_int();
    return sum;
}

class TableTest : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so each one starts with three paragraphs and
    // the selection at the bookmark in the middle one.
    void SetUp() override {
        doc_ = std::make_unique<word::Document>(space_.buildTemplate(QStringLiteral("前文\n{teamCondition}\n后文")));
        sel().goTo(QStringLiteral("teamCondition"));
    }
    word::Selection& sel() { return doc_->selection(); }
    // Looked up again at each call, so it gives the table as it is after the latest edits, or a
    // null node before one is added.
    pugi::xml_node firstTable() { return doc_->body().child("w:tbl"); }

    // Declared before doc_ so that it is destroyed after it: the document came from a file in this
    // workspace.
    Workspace space_;
    std::unique_ptr<word::Document> doc_;
};

TEST_F(TableTest, AddsABorderedFullWidthTableBeforeTheEmptyParagraphWithTheCaretInTheFirstCell) {
    sel().addTable(3, 2);
    // Typing is how the test sees the caret: the character has to turn up in the first cell.
    sel().typeText(QStringLiteral("甲"));
    const pugi::xml_node table = firstTable();
    EXPECT_EQ(std::distance(table.children("w:tr").begin(), table.children("w:tr").end()), 3);
    EXPECT_EQ(gridWidth(table), doc_->textWidth());
    EXPECT_STREQ(table.child("w:tblPr").child("w:tblBorders").child("w:insideH").attribute("w:val").value(), "single");
    EXPECT_EQ(tableLines(table).constFirst(), QStringLiteral("甲 | "));
    // The bookmark's paragraph follows the table.
    EXPECT_TRUE(doc_->findBookmarkStart(QStringLiteral("teamCondition")).parent() == table.next_sibling());
    expectConsistentGrid(table);
}

TEST_F(TableTest, SplittingAOneCellRowKeepsTheGridConsistent) {
    // The first split makes row 1 two cells wide, so the grid has two columns and the untouched
    // rows below span both.
    sel().addTable(3, 1);
    sel().splitCell();
    sel().moveLeft(1);
    sel().typeText(QStringLiteral("左"));
    sel().moveRight(1);
    sel().typeText(QStringLiteral("右"));
    // One step to the end of the row, one more into the first cell of row 2.
    sel().moveRight(2);
    sel().splitCell();  // a cell that now spans both grid columns
    const pugi::xml_node table = firstTable();
    // Still two columns: splitting the spanning cell of row 2 uses the column edge that is already
    // there.
    EXPECT_EQ(std::distance(table.child("w:tblGrid").children().begin(), table.child("w:tblGrid").children().end()), 2);
    EXPECT_EQ(gridWidth(table), doc_->textWidth());
    EXPECT_EQ(tableLines(table), (QStringList{QStringLiteral("左 | 右"), QStringLiteral(" | "), QStringLiteral("")}));
    // The last row was never split, so its one cell must cover both columns.
    EXPECT_EQ(word::tablegrid::gridSpan(table.last_child().child("w:tc")), 2);
    expectConsistentGrid(table);
}

TEST_F(TableTest, MovesPassCellEndsRowEndsAndLeaveTheTableFromItsLastRow) {
    sel().addTable(2, 2);
    sel().typeText(QStringLiteral("a"));
    sel().moveRight(1);
    sel().typeText(QStringLiteral("b"));
    sel().moveRight(2);  // the row end, then the next row's first cell
    sel().typeText(QStringLiteral("c"));
    sel().moveDown(1);  // from the last row: after the table
    sel().typeText(QStringLiteral("after"));
    EXPECT_EQ(tableLines(firstTable()), (QStringList{QStringLiteral("a | b"), QStringLiteral("c | ")}));
    EXPECT_EQ(plainText(firstTable().next_sibling()), QStringLiteral("after"));
}

TEST_F(TableTest, MoveDownKeepsTheColumn) {
    // The caret goes to the second column first, because from the first one a move that lost the
    // column would go unnoticed.
    sel().addTable(2, 2);
    sel().moveRight(1);
    sel().typeText(QStringLiteral("上"));
    sel().moveDown(1);
    sel().typeText(QStringLiteral("下"));
    EXPECT_EQ(tableLines(firstTable()), (QStringList{QStringLiteral(" | 上"), QStringLiteral(" | 下")}));
}

TEST_F(TableTest, BoldTogglesForTheNextTextAndAnyMoveClearsIt) {
    sel().addTable(3, 1);
    sel().toggleBold();
    sel().typeText(QStringLiteral("粗"));
    sel().typeText(QStringLiteral("续"));  // continues in the formatting typed just now
    sel().moveDown(1);
    sel().typeText(QStringLiteral("常"));
    sel().toggleBold();
    sel().toggleBold();  // twice: no change
    sel().typeText(QStringLiteral("也常"));
    sel().toggleBold();
    sel().moveDown(1);  // the pending toggle is dropped
    sel().typeText(QStringLiteral("仍常"));
    // The two bold texts stay separate runs, hence the four asterisks between them. The second row
    // has none, as its two toggles cancel out.
    EXPECT_EQ(tableLines(firstTable()),
              (QStringList{QStringLiteral("**粗****续**"), QStringLiteral("常也常"), QStringLiteral("仍常")}));
}

// The research-team tables of the application: 8 rows per member, rows 1 and 2 a bold label
// beside the value, rows 3, 5, 7 bold labels over the texts of rows 4, 6, 8, one empty
// paragraph between the tables.
TEST_F(TableTest, ResearchTeamTablesMatchTheGoldenLayout) {
    // The line break in the first CV must become a second paragraph, shown as a slash below; the
    // second member's empty publications must leave an empty cell.
    typeTeamTables(sel(), {{QStringLiteral("张三"), QStringLiteral("博士"), QStringLiteral("2001-2005 某大学\r\n2005- 某研究所"),
                            QStringLiteral("论著甲"), QStringLiteral("成果甲")},
                           {QStringLiteral("李四"), QStringLiteral("硕士"), QStringLiteral("简历乙"), QString(),
                            QStringLiteral("成果乙")}});
    auto xml = mainXml(*doc_);
    QStringList blocks;
    // Other children of the body, such as w:sectPr, are passed over.
    for (pugi::xml_node n : bodyOf(*xml).children()) {
        if (word::ooxml::is(n, "w:tbl"))
            blocks.append(QStringLiteral("TABLE\n") + tableLines(n).join(QLatin1Char('\n')));
        else if (word::ooxml::is(n, "w:p"))
            blocks.append(QStringLiteral("P:") + plainText(n));
    }
    // The empty line after the second table's "主要论著及出处" label is the cell of the empty value; the
    // row is kept.
    const QStringList golden{
        QStringLiteral("P:前文"),
        QStringLiteral("TABLE\n**姓名：** | 张三\n**主要学历：** | 博士\n**研究工作简历：**\n2001-2005 某大学/2005- 某研究所\n"
                       "**主要论著及出处：**\n论著甲\n**科研成果及获奖情况：**\n成果甲"),
        QStringLiteral("P:"),
        QStringLiteral("TABLE\n**姓名：** | 李四\n**主要学历：** | 硕士\n**研究工作简历：**\n简历乙\n"
                       "**主要论著及出处：**\n\n**科研成果及获奖情况：**\n成果乙"),
        QStringLiteral("P:"),
        QStringLiteral("P:"),
        QStringLiteral("P:后文"),
    };
    EXPECT_EQ(blocks, golden);
    // The text alone would not show a wrong width or span, so the grid is checked for each table.
    for (pugi::xml_node table : bodyOf(*xml).children("w:tbl")) {
        expectConsistentGrid(table);
        EXPECT_EQ(gridWidth(table), doc_->textWidth());
    }
}

}  // namespace
