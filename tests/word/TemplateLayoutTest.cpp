// The print layout the template writer gives every template: heading rows repeated on each
// page, long tables breaking between rows, columns as wide as their labels, fill-in lines,
// paragraphs inside cells, page breaks that never leave an empty page, page numbers from the
// first section break on, and a foot on the first page.
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "platform/word/templatewriter/TemplateWriter.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>
#include <map>

using namespace wordtest;
using word::TemplateSource;

namespace {

std::unique_ptr<pugi::xml_document> documentOf(const QString& source) {
    auto xml = std::make_unique<pugi::xml_document>();
    word::ooxml::parse(*xml, word::templateDocumentXml(TemplateSource::parse(source, QStringLiteral("t.tpl"))),
                       QStringLiteral("document.xml"));
    return xml;
}

QString alignment(pugi::xml_node paragraph) {
    return QString::fromUtf8(paragraph.child("w:pPr").child("w:jc").attribute("w:val").value());
}

TEST(TemplateLayout, ListTablesRepeatTheirHeadingAndBreakBetweenRows) {
    auto xml = documentOf(QStringLiteral("| 序号 | 姓名 | 工作单位 |\n[1..11] | # | {tname#} | {tunit#} |"));
    const pugi::xml_node table = bodyOf(*xml).child("w:tbl");
    QList<pugi::xml_node> rows;
    for (pugi::xml_node r : table.children("w:tr"))
        rows.append(r);
    ASSERT_EQ(rows.size(), 12);
    EXPECT_TRUE(rows[0].child("w:trPr").child("w:tblHeader"));
    EXPECT_FALSE(rows[1].child("w:trPr").child("w:tblHeader"));
    // Each row stays whole; the heading keeps with the two rows below it and the last two rows
    // stay together, so no row stands alone on a page.
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(rows[r].child("w:trPr").child("w:cantSplit"));
        for (pugi::xml_node cell : rows[r].children("w:tc"))
            EXPECT_EQ(bool(cell.child("w:p").child("w:pPr").child("w:keepNext")), r <= 1 || r == 10);
    }
    // A short table stays whole on its page, so that no row is left alone on the next.
    auto small = documentOf(QStringLiteral("| 序号 | 姓名 |\n[1..2] | # | {tname#} |"));
    int r = 0;
    for (pugi::xml_node row : bodyOf(*small).child("w:tbl").children("w:tr"))
        EXPECT_EQ(bool(row.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext")), r++ < 2);
    // Heading text bold and centred, the sequence numbers centred, filled-in text from the left.
    const pugi::xml_node heading = rows[0].child("w:tc").child("w:p");
    EXPECT_EQ(alignment(heading), QStringLiteral("center"));
    EXPECT_TRUE(heading.child("w:r").child("w:rPr").child("w:b"));
    EXPECT_EQ(alignment(rows[2].child("w:tc").child("w:p")), QStringLiteral("center"));
    EXPECT_EQ(alignment(rows[2].child("w:tc").next_sibling("w:tc").child("w:p")), QStringLiteral("left"));
}

TEST(TemplateLayout, ColumnsAreAsWideAsTheirLabelsAndTheFilledInColumnsShareTheRest) {
    auto xml = documentOf(QStringLiteral("| 国家部委拨款 | {a} | 年 | {b} |\n| 其它 | {c} | 年 | {d} |"));
    const pugi::xml_node row = bodyOf(*xml).child("w:tbl").child("w:tr");
    QList<int> widths;
    for (pugi::xml_node c : row.children("w:tc"))
        widths.append(cellWidth(c));
    // Six characters of 10.5 pt (210 twips each) and the cell margins fit on one line.
    EXPECT_GE(widths[0], 6 * 210 + 216);
    EXPECT_LT(widths[2], widths[0]);
    EXPECT_EQ(widths[1], widths[3]);
    EXPECT_GT(widths[1], widths[0]);
    EXPECT_NEAR(widths[0] + widths[1] + widths[2] + widths[3], 8306, 4);
    // A row of fewer cells lines up with the first columns and takes the rest.
    auto aligned = documentOf(QStringLiteral("| 姓名 | {a} | 性别 | {b} |\n| 电子邮箱 | {c} |"));
    const pugi::xml_node first = bodyOf(*aligned).child("w:tbl").child("w:tr");
    const pugi::xml_node second = first.next_sibling("w:tr");
    EXPECT_EQ(cellWidth(second.child("w:tc")), cellWidth(first.child("w:tc")));
    EXPECT_GE(cellWidth(second.child("w:tc")), 4 * 210 + 216);  // its label counts for the column
    expectConsistentGrid(bodyOf(*aligned).child("w:tbl"));
}

// The widths of the cells of a document's first table's first row.
QList<int> firstRowWidths(const pugi::xml_document& xml) {
    QList<int> widths;
    for (pugi::xml_node c : bodyOf(xml).child("w:tbl").child("w:tr").children("w:tc"))
        widths.append(cellWidth(c));
    return widths;
}

// A column is at least as wide as its label and its usual value need on one line, in the
// proportions given or not, and a free-text column takes the rest.
TEST(TemplateLayout, LabelsAndUsualValuesKeepToOneLineAndFreeTextTakesTheRest) {
    auto xml = documentOf(QStringLiteral("[w=1:1:1:9] | 序号 | 身份证号 | 职称 | 工作单位 |\n"
                                         "[1..3] | # | {id#} | {ards#} | {unit#} |\n"
                                         "[sample] | 15 | 31010419820303202X | 助理研究员 | |"));
    const QList<int> widths = firstRowWidths(*xml);
    ASSERT_EQ(widths.size(), 4);
    // At 10.5 pt: two characters; seventeen digits and an X of Times New Roman (9.222 em);
    // five characters; the cell margins besides.
    EXPECT_GE(widths[0], 2 * 210 + 216);
    EXPECT_GE(widths[1], 9222 * 21 / 100 + 216);
    EXPECT_GE(widths[2], 5 * 210 + 216);
    EXPECT_GT(widths[3], widths[1]);
    EXPECT_NEAR(widths[0] + widths[1] + widths[2] + widths[3], 8306, 4);
}

// Columns of figures, codes and dates take no more than their labels and samples need, however
// wide their proportions would make them; the free-text columns (left empty in the sample)
// share the rest in their proportions.
TEST(TemplateLayout, FiguresTakeWhatTheyNeedAndFreeTextShareTheRest) {
    auto xml = documentOf(QStringLiteral("[head w=2:6:6:4:5] | 序号 | 仪器设备名称 | 制造厂家 | 单价 | 存放地点 |\n"
                                         "[1..3] | {n#} | {name#} | {factory#} | {price#} | {place#} |\n"
                                         "[sample] | 10 | | | 1.2 | |"));
    const QList<int> widths = firstRowWidths(*xml);
    ASSERT_EQ(widths.size(), 5);
    // Two characters of 10.5 pt with the cell margins and some room besides, where a share in
    // proportion would give some 1800 twips to the price.
    EXPECT_LT(widths[3], 2 * 210 + 216 + 120);
    EXPECT_GE(widths[3], 2 * 210 + 216);
    EXPECT_LT(widths[0], 2 * 210 + 216 + 120);
    EXPECT_NEAR(widths[1], widths[2], 4);
    EXPECT_NEAR(widths[4] * 6, widths[1] * 5, 30);
    EXPECT_NEAR(widths[0] + widths[1] + widths[2] + widths[3] + widths[4], 8306, 5);
}

// A record of two rows: its number stands in one cell beside both, as wide in both (samples
// given), the rows stay together, no row breaks across a page; a box of an exact height is
// written so.
TEST(TemplateLayout, ARecordOfTwoRowsStaysTogetherBesideItsNumber) {
    auto xml = documentOf(QStringLiteral("[w=1:3:3] | 序号 | 姓名 | 电话 |\n[w=1:6] | ~ | 项目分工 |\n"
                                         "[1..12 group=2 w=1:3:3] | # | {n#} | {p#} |\n[w=1:6] | ~ | {w#} |\n"
                                         "[sample w=1:3:3] | 12 | 欧阳晓明 | 021-64081234 |\n[sample w=1:6] | ~ | 模型验证 |\n\n"
                                         "[h=900 exact] | {box} |"));
    const pugi::xml_node table = bodyOf(*xml).child("w:tbl");
    QList<pugi::xml_node> rows;
    for (pugi::xml_node r : table.children("w:tr"))
        rows.append(r);
    ASSERT_EQ(rows.size(), 26);
    expectConsistentGrid(table);
    for (int r = 0; r < 26; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(rows[r].child("w:trPr").child("w:cantSplit"));
        EXPECT_EQ(bool(rows[r].child("w:trPr").child("w:tblHeader")), r < 2);
        const pugi::xml_node number = rows[r].child("w:tc").child("w:tcPr").child("w:vMerge");
        EXPECT_TRUE(number);
        EXPECT_EQ(QString::fromUtf8(number.attribute("w:val").value()), r % 2 == 0 ? QStringLiteral("restart") : QString());
        EXPECT_EQ(cellWidth(rows[r].child("w:tc")), cellWidth(rows[0].child("w:tc")));
        // A record's first row keeps with its second; the headings with the first record, the
        // last two records together.
        const bool kept = r % 2 == 0 || r <= 3 || r == 23;
        EXPECT_EQ(bool(rows[r].child("w:tc").child("w:p").child("w:pPr").child("w:keepNext")), kept);
    }
    const pugi::xml_node box = table.next_sibling("w:tbl").child("w:tr").child("w:trPr").child("w:trHeight");
    EXPECT_EQ(box.attribute("w:val").as_int(), 900);
    EXPECT_STREQ(box.attribute("w:hRule").value(), "exact");
}

// A record's number beside rows of different columns, no samples given: the cell and the cells
// that continue it are one width over the same grid columns, whatever the labels of the rows
// make of their first columns.
TEST(TemplateLayout, ACellContinuedBelowKeepsOneWidthOverRowsOfDifferentColumns) {
    auto xml = documentOf(QStringLiteral("[w=2:12:6:6] | 序号 | 项目名称 | 计划类别 | 负责人 |\n"
                                         "[w=2:12:12] | ~ | 第一承担单位 | 计划下达单位 |\n"
                                         "[w=2:8:8:8] | ~ | 项目总经费（万元） | 资助经费（万元） | 起止年月 |\n"
                                         "[1..3 group=3 w=2:12:6:6] | # | {n#} | {t#} | {a#} |\n"
                                         "[w=2:12:12] | ~ | {u#} | {c#} |\n"
                                         "[w=2:8:8:8] | ~ | {s#} | {f#} | {d#} |"));
    const pugi::xml_node table = bodyOf(*xml).child("w:tbl");
    expectConsistentGrid(table);
    const pugi::xml_node first = table.child("w:tr").child("w:tc");
    for (pugi::xml_node row : table.children("w:tr")) {
        const pugi::xml_node number = row.child("w:tc");
        EXPECT_EQ(cellWidth(number), cellWidth(first));
        EXPECT_EQ(number.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1),
                  first.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
    }
}

TEST(TemplateLayout, FillInLinesCellParagraphsAndSizes) {
    auto xml = documentOf(QStringLiteral(
        "[lines pt=14 h=500] | 项目名称 | {title1} |\n| 申请日期 | {applydate} |\n\n"
        "| **承诺**\\n< 本人承诺所填内容真实。\\n\\n> 签字：　　年　月　日 |"));
    const pugi::xml_node lines = bodyOf(*xml).child("w:tbl");
    EXPECT_STREQ(lines.child("w:tblPr").child("w:tblBorders").child("w:insideH").attribute("w:val").value(), "nil");
    for (pugi::xml_node row : lines.children("w:tr")) {
        EXPECT_EQ(row.child("w:trPr").child("w:trHeight").attribute("w:val").as_int(), 500);  // taken by the row below
        const pugi::xml_node value = row.child("w:tc").next_sibling("w:tc");
        EXPECT_STREQ(value.child("w:tcPr").child("w:tcBorders").child("w:bottom").attribute("w:val").value(), "single");
        EXPECT_EQ(value.child("w:p").child("w:pPr").child("w:rPr").child("w:sz").attribute("w:val").as_int(), 28);
        EXPECT_EQ(alignment(row.child("w:tc").child("w:p")), QStringLiteral("distribute"));
    }
    QStringList paragraphs;
    QStringList alignments;
    for (pugi::xml_node p : lines.next_sibling("w:tbl").child("w:tr").child("w:tc").children("w:p")) {
        paragraphs << word::ooxml::plainText(p);
        alignments << alignment(p);
    }
    EXPECT_EQ(paragraphs, (QStringList{QStringLiteral("承诺"), QStringLiteral("本人承诺所填内容真实。"), QString(),
                                       QStringLiteral("签字：　　年　月　日")}));
    EXPECT_EQ(alignments.value(1), QStringLiteral("left"));
    EXPECT_EQ(alignments.value(3), QStringLiteral("right"));
}

TEST(TemplateLayout, TallRowsHoldTheirTextAtTheTopAndJoinedRowsHaveNoLineBetweenThem) {
    auto xml = documentOf(QStringLiteral("[h=3000] | **意见** |\n[join h=0] | > 签字： |\n| 下一栏 |"));
    const pugi::xml_node tall = bodyOf(*xml).child("w:tbl").child("w:tr");
    const pugi::xml_node signature = tall.next_sibling("w:tr");
    const pugi::xml_node next = signature.next_sibling("w:tr");
    auto border = [](pugi::xml_node row, const char* side) {
        return QString::fromUtf8(row.child("w:tc").child("w:tcPr").child("w:tcBorders").child(side).attribute("w:val").value());
    };
    EXPECT_EQ(tall.child("w:trPr").child("w:trHeight").attribute("w:val").as_int(), 3000);
    EXPECT_FALSE(signature.child("w:trPr").child("w:trHeight"));
    EXPECT_STREQ(tall.child("w:tc").child("w:tcPr").child("w:vAlign").attribute("w:val").value(), "top");
    EXPECT_EQ(border(tall, "w:bottom"), QStringLiteral("nil"));
    EXPECT_EQ(border(signature, "w:top"), QStringLiteral("nil"));
    EXPECT_EQ(border(signature, "w:bottom"), QString());  // the table's own line below
    EXPECT_EQ(border(next, "w:top"), QString());
}

TEST(TemplateLayout, PagesAreNumberedFromTheFirstSectionBreakAndTheFirstPageHasItsFoot) {
    Workspace space;
    const QString docx = space.buildTemplate(QStringLiteral("= 封面\n@foot [pt=16] ^ 委员会 制\n+++\n== 一、正文"));
    auto xml = partXml(docx, QStringLiteral("word/document.xml"));
    const auto sections = xml->select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 2u);
    const pugi::xml_node cover = sections[0].node();
    const pugi::xml_node body = sections[1].node();
    EXPECT_TRUE(cover.child("w:titlePg"));
    EXPECT_FALSE(cover.find_child_by_attribute("w:footerReference", "w:type", "default"));
    EXPECT_STREQ(cover.find_child_by_attribute("w:footerReference", "w:type", "first").attribute("r:id").value(), "rId5");
    EXPECT_STREQ(body.find_child_by_attribute("w:footerReference", "w:type", "default").attribute("r:id").value(), "rId4");
    EXPECT_EQ(body.child("w:pgNumType").attribute("w:start").as_int(), 1);
    auto numbers = partXml(docx, QStringLiteral("word/footer1.xml"));
    EXPECT_TRUE(numbers->select_node("//w:fldSimple[contains(@w:instr, 'PAGE')]"));
    auto foot = partXml(docx, QStringLiteral("word/footer2.xml"));
    EXPECT_EQ(word::ooxml::plainText(foot->document_element()), QStringLiteral("委员会 制"));
    auto rels = partXml(docx, QStringLiteral("word/_rels/document.xml.rels"));
    EXPECT_TRUE(rels->select_node("//*[@Id='rId5' and @Target='footer2.xml']"));
}

// A form without a cover numbers every page, its first too; a first page with a foot of its
// own takes the foot instead of its number.
TEST(TemplateLayout, FormsWithoutACoverNumberTheirFirstPage) {
    const struct {
        const char* source;
        bool firstPageFoot;
    } cases[] = {{"= 申请书\n{a}\n---\n== 一、审核意见", false}, {"= 申请书\n@foot ^ 委员会 制\n---\n== 一", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Workspace space;
        auto xml = partXml(space.buildTemplate(QString::fromUtf8(c.source)), QStringLiteral("word/document.xml"));
        const auto sections = xml->select_nodes("//w:sectPr");
        ASSERT_EQ(sections.size(), 1u);
        const pugi::xml_node section = sections[0].node();
        EXPECT_STREQ(section.find_child_by_attribute("w:footerReference", "w:type", "default").attribute("r:id").value(), "rId4");
        EXPECT_EQ(bool(section.child("w:titlePg")), c.firstPageFoot);
        EXPECT_EQ(bool(section.find_child_by_attribute("w:footerReference", "w:type", "first")), c.firstPageFoot);
    }
}

// Every line has an exact height of its own, so that the faces standing in for SimSun and
// SimHei (whose line heights differ by up to half an em) move nothing; pages have no line grid
// that would round the lines up to its pitch.
TEST(TemplateLayout, LinesHaveExactHeightsWhateverFaceStandsIn) {
    Workspace space;
    const QString docx = space.buildTemplate(QStringLiteral(
        "[pt=12] > 编号：{no}\n= 申请书\n== 一、基本情况\n=== （一）概况\n正文{a}\n**说明：**\n"
        "[lines pt=14 h=480] | 项目名称 | {b} |\n\n| 序号 | 名称 |\n[1..2 pt=9] | # | {c#} |\n"
        "@foot [pt=16] ^ 委员会 制\n+++\n正文"));
    // Sizes in half-points: the paragraph's own, else its style's.
    const std::map<std::string, int> styleSizes = {{"", 21}, {"Title", 36}, {"Heading1", 28}, {"Heading2", 24}};
    int checked = 0;
    for (const char* part : {"word/document.xml", "word/footer1.xml", "word/footer2.xml"}) {
        auto xml = partXml(docx, QString::fromLatin1(part));
        for (pugi::xpath_node n : xml->select_nodes("//w:p")) {
            const pugi::xml_node props = n.node().child("w:pPr");
            if (word::ooxml::plainText(n.node()).isEmpty())
                continue;  // a table's closing paragraph
            SCOPED_TRACE(word::ooxml::plainText(n.node()).toStdString());
            const pugi::xml_node spacing = props.child("w:spacing");
            EXPECT_STREQ(spacing.attribute("w:lineRule").value(), "exact");
            const int own = props.child("w:rPr").child("w:sz").attribute("w:val").as_int();
            const auto style = styleSizes.find(props.child("w:pStyle").attribute("w:val").value());
            const int size = own > 0 ? own : std::string(part) == "word/footer1.xml" ? 18 : style->second;
            // Room for any face's ascent and descent, and no more than one and a half lines.
            EXPECT_GE(spacing.attribute("w:line").as_int(), size * 10 * 12 / 10) << size;
            EXPECT_LE(spacing.attribute("w:line").as_int(), size * 10 * 16 / 10) << size;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 14);
    auto body = partXml(docx, QStringLiteral("word/document.xml"));
    EXPECT_TRUE(body->select_nodes("//w:docGrid").empty());
}

// A caption (bold text alone) and a heading stay with what follows; a short block kept whole
// ("[keep]") keeps its lines, those typed into it too, with a closing line of its own, so
// that what follows it is free to start a new page.
TEST(TemplateLayout, CaptionsAndShortBlocksStayWithWhatFollows) {
    Workspace space;
    word::Document doc(space.buildTemplate(
        QStringLiteral("== 五、其他条款\n**名词解释：**\n{term}\n**合同附件目录：**\n[keep] {accessory}\n== 六、附注")));
    doc.selection().goTo(QStringLiteral("accessory"));
    doc.selection().typeText(QStringLiteral("附件一：申请书\r附件二：预算书"));
    QStringList texts;
    QList<bool> kept;
    for (pugi::xml_node p : doc.body().children("w:p")) {
        texts << word::ooxml::plainText(p);
        kept << bool(p.child("w:pPr").child("w:keepNext"));
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("五、其他条款"), QStringLiteral("名词解释："), QString(),
                                  QStringLiteral("合同附件目录："), QStringLiteral("附件一：申请书"),
                                  QStringLiteral("附件二：预算书"), QString(), QStringLiteral("六、附注")}));
    // The heading's keep comes from its style.
    EXPECT_EQ(kept, (QList<bool>{false, true, false, true, true, true, false, false}));
    const pugi::xml_node end = doc.body().find_child([](pugi::xml_node p) {
        return word::ooxml::plainText(p).isEmpty() && p.previous_sibling("w:p") &&
               word::ooxml::plainText(p.previous_sibling("w:p")) == QStringLiteral("附件二：预算书");
    });
    ASSERT_TRUE(end);
    EXPECT_LE(end.child("w:pPr").child("w:spacing").attribute("w:line").as_int(), 40);  // a line of 2 points at most
    EXPECT_THROW(TemplateSource::parse(QStringLiteral("[keep] | a | {b} |"), QStringLiteral("t.tpl")), AppError);
}

TEST(TemplateLayout, OptionsThatDoNotFitTheirLineAreRefused) {
    for (const char* source : {"[head] 段落", "[lines] 段落", "[join] 段落", "[h=0] 段落", "[sp=200] | a |", "@foot | a |", "@foot {a}", "[pt=x] a"}) {
        try {
            TemplateSource::parse(QString::fromUtf8(source), QStringLiteral("t.tpl"));
            ADD_FAILURE() << "accepted: " << source;
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("t.tpl:1:"))) << e.message().toStdString();
        }
    }
}

TEST(TemplateLayout, PageBreaksStartTheNextParagraphsPageAndSectionsEndWithTheirLastParagraph) {
    auto xml = documentOf(QStringLiteral("封面\n---\n= 说明\n正文\n+++\n== 一、正文\n| a | {a} |\n---\n{wordinsert}"));
    const QStringList texts = paragraphTexts(bodyOf(*xml));
    // No paragraph is only a break or only a section end: the heading after a break starts
    // its page, the section ends with its own last paragraph.
    for (pugi::xml_node p : bodyOf(*xml).children("w:p")) {
        const QString text = word::ooxml::plainText(p);
        if (text == QStringLiteral("说明")) {
            EXPECT_TRUE(p.child("w:pPr").child("w:pageBreakBefore"));
        }
        if (text == QStringLiteral("正文")) {
            EXPECT_TRUE(p.child("w:pPr").child("w:sectPr"));
        }
    }
    EXPECT_EQ(texts.count(QString()), 2) << texts.join(u'|').toStdString();  // after the table; the break before a lone bookmark
    EXPECT_EQ(bodyOf(*xml).select_nodes(".//w:br[@w:type='page']").size(), 1u);
}

// A table of boxes with their signature lines closes a form: it stands whole on one page, every
// row keeping with the next, each row whole, and the heading above it keeps with it.
TEST(TemplateLayout, ClosingSectionsStandWholeWithTheirHeading) {
    auto xml = documentOf(QStringLiteral(
        "= 合同各方签章\n"
        "[h=2200] | **甲方** |\n[join h=0] | > 签字： |\n[h=2200] | **乙方** |\n[join h=0] | > 签字： |\n"
        "[h=2200] | **丙方** |\n[join h=0] | > 签字： |"));
    QList<bool> kept;
    for (pugi::xml_node r : bodyOf(*xml).child("w:tbl").children("w:tr")) {
        EXPECT_TRUE(r.child("w:trPr").child("w:cantSplit"));
        kept << bool(r.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
    }
    EXPECT_EQ(kept, (QList<bool>{true, true, true, true, true, false}));
    EXPECT_TRUE(bodyOf(*xml).child("w:p").child("w:pPr").child("w:keepNext"));
}

TEST(TemplateLayout, TallBoxesForLongTextsAreNotHeldBackWithWhatFollows) {
    auto xml = documentOf(QStringLiteral("[h=3000] | 简况 | {info} |\n[h=3000] | **意见** |\n[join h=0] | > 签字： |\n"
                                         "[h=3000] | **说明**\\n{explain} |\n[join h=0] | > 签字： |"));
    const pugi::xml_node memo = bodyOf(*xml).child("w:tbl").child("w:tr");
    const pugi::xml_node box = memo.next_sibling("w:tr");
    // ... but for the signature line joined under a box.
    const pugi::xml_node explained = box.next_sibling("w:tr").next_sibling("w:tr");
    EXPECT_TRUE(explained.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
    // Neither breaks across pages: the export sets a long text smaller to keep its row low.
    EXPECT_TRUE(memo.child("w:trPr").child("w:cantSplit"));
    EXPECT_TRUE(box.child("w:trPr").child("w:cantSplit"));
    EXPECT_FALSE(memo.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
    EXPECT_TRUE(box.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));  // with its signature line
}

// ... and their lines have the exact height of the paragraph they were added at.
TEST(TemplateLayout, TablesAddedAtTheSelectionKeepTheirRowsTogether) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("{teamCondition}")));
    const pugi::xml_node at = doc.findBookmarkStart(QStringLiteral("teamCondition")).parent();
    const int line = at.child("w:pPr").child("w:spacing").attribute("w:line").as_int();
    doc.selection().goTo(QStringLiteral("teamCondition"));
    doc.selection().addTable(3, 1);
    int row = 0;
    for (pugi::xml_node r : doc.body().child("w:tbl").children("w:tr")) {
        EXPECT_TRUE(r.child("w:trPr").child("w:cantSplit"));
        const pugi::xml_node props = r.child("w:tc").child("w:p").child("w:pPr");
        EXPECT_EQ(bool(props.child("w:keepNext")), row++ < 2);
        EXPECT_STREQ(props.child("w:spacing").attribute("w:lineRule").value(), "exact");
        EXPECT_EQ(props.child("w:spacing").attribute("w:line").as_int(), line);
    }
    EXPECT_GT(line, 0);
    EXPECT_EQ(row, 3);
}

}  // namespace
