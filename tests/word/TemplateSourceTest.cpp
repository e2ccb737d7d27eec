// The readable template format and the .docx the template writer makes of it.
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "platform/word/templatewriter/TemplateWriter.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace wordtest;
using word::TemplateSource;

namespace {

TEST(TemplateSource, ParsesBlocksRangesEscapesAndBold) {
    const TemplateSource s = TemplateSource::parse(QStringLiteral(
        "# comment\n"
        "@title 申请书\n"
        "= 标题\n"
        "== 一、{h1}\n"
        "| 名称 | {title1} |\n"
        "[1..3 h=400] | # | {tname#} | \\#\\|\\{x\\} |\n"
        "\n"
        "**粗体：**{after}\n"
        "---\n"
        "[9..10] 附件#：{annex#}\n"), QStringLiteral("t.tpl"));
    // The title line fills its own field and makes no block, as do the comment and the blank line.
    EXPECT_EQ(s.title, QStringLiteral("申请书"));
    // Names come in document order with # replaced by the number of each copy: the range 1..3
    // turns tname# into tname1 to tname3, and 9..10 gives annex9 and annex10, so ranges need not
    // start at 1.
    EXPECT_EQ(s.bookmarks(), (QStringList{QStringLiteral("h1"), QStringLiteral("title1"), QStringLiteral("tname1"),
                                          QStringLiteral("tname2"), QStringLiteral("tname3"), QStringLiteral("after"),
                                          QStringLiteral("annex9"), QStringLiteral("annex10")}));
    // Seven blocks: two headings, the table, the bold paragraph, the page break, and two
    // paragraphs from the range 9..10.
    ASSERT_EQ(s.blocks.size(), 7);
    const auto& table = std::get<word::TemplateTable>(s.blocks[2]);
    // One plain row and three copies of the ranged row. The options of the range line, here h=400,
    // go with each copy, so the last one is checked.
    ASSERT_EQ(table.rows.size(), 4);
    EXPECT_EQ(table.rows[3].minHeight, 400);
    EXPECT_EQ(table.rows[3].cells[0].constFirst().text, QStringLiteral("3"));
    // The escaped signs come out as plain text: the # is not numbered, the | does not end the cell
    // and the braces make no bookmark.
    EXPECT_EQ(table.rows[3].cells[2].constFirst().text, QStringLiteral("#|{x}"));
    const auto& bold = std::get<word::TemplateParagraph>(s.blocks[3]);
    // Bold ends with the closing asterisks, so the bookmark behind them is a separate, plain piece
    // of content.
    EXPECT_TRUE(bold.content[0].bold);
    EXPECT_FALSE(bold.content[1].bold);
    EXPECT_TRUE(std::holds_alternative<word::TemplatePageBreak>(s.blocks[4]));
    EXPECT_EQ(std::get<word::TemplateParagraph>(s.blocks[1]).style, word::TemplateParagraph::Style::Heading1);
}

TEST(TemplateSource, ErrorsNameTheLineAndTheFault) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"{a}\n\n{a}", "t.tpl:3:"},
        {"文字 {a", "缺少"},
        {"{1a}", "无效"},
        {"| a | b", "结束"},
        {"[1..x] a", "选项"},
        {"[3..1] a", "起点"},
        {"[h=300] 段落", "行高"},
        {"[w=1:2] | a |", "宽度比例有 2 项"},
        {"[w=0:1] | a | b |", "不能含 0"},
        // Numbers beyond Word's limits (and a range beyond a thousand rows) are refused whole,
        // never wrapped round or cut.
        {"[1..1001] {a#}", "最大 1000"},
        {"[h=31681] | a |", "最大 31680"},
        {"[sp=99999999999] 段落", "最大 31680"},
        {"[pt=1639] 段落", "最大 1638"},
        {"[w=1:4294967297] | a | b |", "最大 31680"},
        {"**粗", "没有结束"},
        {"多余}", "多余"},
        {"[group=2] | a |", "group="},
        {"| a |\n[1..2 group=2] | {a#} |", "不足"},
        {"[1..500 group=3] | {a#} |", "超过 1000 行"},
        {"[sample] | a |", "sample"},
        {"| a |\n[sample] | {x} |", "sample 行不能有书签"},
        {"[exact] | a |", "exact 需要 h="},
        {"| ~ | a |", "上面"},
    };
    for (const auto& c : cases) {
        try {
            TemplateSource::parse(QString::fromUtf8(c.source), QStringLiteral("t.tpl"));
            // Reached only when the parser throws nothing. It records the failure without ending
            // the loop, so the other cases still run.
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.message))) << e.message().toStdString();
        }
    }
}

// A record of two rows repeated together, its number beside both; usual values that are not
// written; a box of an exact height.
TEST(TemplateSource, RecordsOfSeveralRowsSamplesAndExactRows) {
    const TemplateSource s = TemplateSource::parse(QStringLiteral(
        "| 序号 | 姓名 |\n"
        "| ~ | 单位 |\n"
        "[1..2 group=2] | # | {n#} |\n"
        "[w=1:3] | ~ | {u#} |\n"
        "[sample] | 15 | 欧阳晓明 |\n"
        "[h=900 exact] | {box} | {note} |"), QStringLiteral("t.tpl"));
    // The two rows of a record are repeated as a unit, so the names run n1, u1, n2, u2 and not n1,
    // n2, u1, u2. The sample row adds none.
    EXPECT_EQ(s.bookmarks(), (QStringList{QStringLiteral("n1"), QStringLiteral("u1"), QStringLiteral("n2"),
                                          QStringLiteral("u2"), QStringLiteral("box"), QStringLiteral("note")}));
    const auto& table = std::get<word::TemplateTable>(s.blocks[0]);
    // Two rows at the top, two records of two rows each, and the box row make seven. The sample
    // row is kept out of this list.
    ASSERT_EQ(table.rows.size(), 7);
    QList<bool> grouped, heading;
    for (const word::TemplateRow& row : table.rows) {
        grouped << row.grouped;
        heading << row.heading;
    }
    // Only the second row of each record, at index 3 and 5, is marked as grouped with the row
    // above it. The first row of a record is not, so records stay separate.
    EXPECT_EQ(grouped, (QList<bool>{false, false, false, true, false, true, false}));
    // Both rows before the repeated ones count as heading, including the second, whose first cell
    // continues the one above.
    EXPECT_EQ(heading, (QList<bool>{true, true, false, false, false, false, false}));
    // A cell written as ~ is listed by its index in the row, here 0, both in the heading and
    // inside a record.
    EXPECT_EQ(table.rows[1].mergedAbove, QList<int>{0});
    EXPECT_EQ(table.rows[3].mergedAbove, QList<int>{0});
    // The width option stands on the second line of the group and must reach its later copies too;
    // row 5 belongs to record 2.
    EXPECT_EQ(table.rows[5].widths, (QList<int>{1, 3}));
    ASSERT_EQ(table.samples.size(), 1);
    EXPECT_EQ(table.samples[0].cells[1].constFirst().text, QStringLiteral("欧阳晓明"));
    // The exact flag only changes how the height is meant; the value 900 stays in minHeight.
    EXPECT_TRUE(table.rows[6].exactHeight);
    EXPECT_EQ(table.rows[6].minHeight, 900);
}

// A font size found by the fuzz target: it overflowed the half-points it was turned into.
TEST(TemplateSource, AFontSizeBeyondAnyNumberIsRefusedWithItsLine) {
    const QString file = QStringLiteral(TEST_DATA_DIR "/fuzz/template-point-size-beyond-int.tpl");
    try {
        TemplateSource::load(file);
        ADD_FAILURE() << "accepted";
    } catch (const AppError& e) {
        // load passes the file's path on as the name in messages, so the text begins with path and
        // line, in the same form parse uses for its name argument.
        EXPECT_TRUE(e.message().startsWith(file + QStringLiteral(":1: "))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("最大 1638"))) << e.what();
    }
}

TEST(TemplateWriter, RowsOfDifferentWidthsShareOneGridAndTablesAreSeparated) {
    const TemplateSource s = TemplateSource::parse(
        QStringLiteral("[w=1:3] | a | {b} |\n| c | {c} |\n[w=1:1:1:1] | d | e | f | {g} |\n\n| h |"), QStringLiteral("t.tpl"));
    const auto& rows = std::get<word::TemplateTable>(s.blocks[0]).rows;
    // The second row gives no widths of its own, and the third replaces them with four equal
    // shares.
    EXPECT_EQ(rows[1].widths, (QList<int>{1, 3}));  // taken from the row above
    EXPECT_EQ(rows[2].widths, (QList<int>{1, 1, 1, 1}));
    pugi::xml_document xml;
    word::ooxml::parse(xml, word::templateDocumentXml(s), QStringLiteral("document.xml"));
    const pugi::xml_node body = bodyOf(xml);
    const pugi::xml_node table = body.child("w:tbl");
    // Edges at a quarter, a half and three quarters of the width: four grid columns.
    EXPECT_EQ(table.select_nodes("w:tblGrid/w:gridCol").size(), 4u);
    // Lists how many grid columns each cell of a row covers. A cell without a w:gridSpan counts as
    // 1, as the format defines.
    auto spans = [](pugi::xml_node row) {
        QList<int> list;
        for (pugi::xml_node c : row.children("w:tc"))
            list.append(c.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
        return list;
    };
    // The 1:3 row has its only inner edge at a quarter, so its cells cover 1 and 3 of the four
    // columns. The last row has an edge at every grid line and covers one each.
    EXPECT_EQ(spans(table.child("w:tr")), (QList<int>{1, 3}));
    EXPECT_EQ(spans(table.last_child()), (QList<int>{1, 1, 1, 1}));
    // Two tables never touch, and the body ends with a paragraph before its section.
    EXPECT_STREQ(table.next_sibling().name(), "w:p");
    EXPECT_STREQ(body.last_child().previous_sibling().name(), "w:p");
    EXPECT_STREQ(body.last_child().name(), "w:sectPr");
}

TEST(TemplateWriter, UsesChineseFontsAndLanguage) {
    Workspace space;
    const QString docx = space.buildTemplate(QStringLiteral("= 标题"));
    // The part is read back from the saved file, so this checks what was written to disk and not
    // only the XML in memory.
    auto styles = partXml(docx, QStringLiteral("word/styles.xml"));
    const pugi::xml_node defaults = styles->select_node("//w:docDefaults/w:rPrDefault/w:rPr").node();
    EXPECT_EQ(QString::fromUtf8(defaults.child("w:rFonts").attribute("w:eastAsia").value()), QStringLiteral("SimSun"));
    EXPECT_STREQ(defaults.child("w:lang").attribute("w:eastAsia").value(), "zh-CN");
    auto fonts = partXml(docx, QStringLiteral("word/fontTable.xml"));
    // An XPath result is true only if a node matched, so each font must be declared together with
    // its Chinese alternative name.
    EXPECT_TRUE(fonts->select_node("//w:font[@w:name='SimSun']/w:altName[@w:val='宋体']"));
    EXPECT_TRUE(fonts->select_node("//w:font[@w:name='SimHei']/w:altName[@w:val='黑体']"));
    auto settings = partXml(docx, QStringLiteral("word/settings.xml"));
    EXPECT_STREQ(settings->select_node("//w:themeFontLang").node().attribute("w:eastAsia").value(), "zh-CN");
}

}  // namespace
