// How much room printed text takes, and table rows that keep within a height: a cell whose text
// would make its row taller is set smaller and closer, so that the form prints it whole.
#include "WordTestSupport.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/LineFill.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

using word::layout::lineCount;
using word::metrics::Piece;

// Lines at 10 pt (an em of 200 twips) in a width of ten ems.
int linesOf(const char* text) { return lineCount({Piece{QString::fromUtf8(text), 20}}, 2000); }

TEST(TextMetrics, LinesBreakBetweenChineseCharactersAndBetweenWords) {
    EXPECT_EQ(linesOf(""), 1);
    EXPECT_EQ(linesOf("城市供水管网水质异常"), 1);     // ten ems
    EXPECT_EQ(linesOf("城市供水管网水质异常早"), 2);
    EXPECT_EQ(linesOf("城市供水管网水质异。"), 1);     // the stop is an em too
    EXPECT_EQ(linesOf("城市供水管网水质异常。"), 2);   // a stop never starts a line: its character goes with it
    EXPECT_EQ(linesOf("120101198701011244"), 1);        // nine ems of digits
    EXPECT_EQ(linesOf("31010419820303202XXX"), 2);      // a word wider than a line is broken inside
    EXPECT_EQ(linesOf("water quality anomaly detection"), 2);  // a word that does not fit goes to the next line
    EXPECT_EQ(word::metrics::textWidth(QStringLiteral("31010419820303202X"), 21), 9222 * 21 / 100);
}

// A paragraph laid out: where its lines start, and the widths it takes those lines in (the
// column fitting keeps what a cell prints for as long as its width stays between them).
TEST(TextMetrics, ALayoutSaysWhereItsLinesStartAndTheWidthsItHoldsIn) {
    const QList<Piece> text{Piece{QStringLiteral("城市供水管网水质异常早期"), 20}};
    const word::layout::Layout tenEms = word::layout::layOut(text, 2000);
    EXPECT_EQ(tenEms.starts, (QList<int>{0, 10}));
    EXPECT_EQ(tenEms.least, 2000);  // nine ems would break it after the ninth
    EXPECT_EQ(tenEms.most, 2200);   // eleven take the eleventh character on the first line
    EXPECT_EQ(tenEms.last, 400);
    // A word wider than a line breaks where the line runs out, elsewhere in a width that holds
    // more or fewer of its characters.
    const word::layout::Layout code = word::layout::layOut({Piece{QStringLiteral("31010419820303202XXX"), 20}}, 2000);
    EXPECT_EQ(code.starts, (QList<int>{0, 19}));  // seventeen digits of 100 twips and two X of 144.4
    EXPECT_EQ(code.least, 1989);
    EXPECT_EQ(code.most, 2134);
}

struct Fitted {
    int size;  // half-points of the typed text, 0: as the template sets it
    int line;  // its exact line height
};

Fitted fittedAt(word::Document& doc, const QString& bookmark) {
    const pugi::xml_node run = doc.findBookmarkStart(bookmark).parent().child("w:r");
    const pugi::xml_node spacing = doc.findBookmarkStart(bookmark).parent().child("w:pPr").child("w:spacing");
    return {run.child("w:rPr").child("w:sz").attribute("w:val").as_int(), spacing.attribute("w:line").as_int()};
}

pugi::xml_node rowOf(word::Document& doc, const QString& bookmark) {
    pugi::xml_node n = doc.findBookmarkStart(bookmark);
    while (n && std::strcmp(n.name(), "w:tr") != 0)
        n = n.parent();
    return n;
}

bool breaksAcrossPages(pugi::xml_node row) { return !row.child("w:trPr").child("w:cantSplit"); }

// The sizes (half-points) runs of a node's text are set in: 0 for a run set as its paragraph is.
QList<int> runSizes(pugi::xml_node node) {
    QList<int> sizes;
    for (pugi::xpath_node x : node.select_nodes(".//w:r[w:t]"))
        sizes << x.node().child("w:rPr").child("w:sz").attribute("w:val").as_int();
    return sizes;
}

class RowFitting : public ::testing::Test {
protected:
    std::unique_ptr<word::Document> open(const char* source) {
        auto doc = std::make_unique<word::Document>(space.buildTemplate(QString::fromUtf8(source)));
        return doc;
    }
    static void type(word::Document& doc, const QString& bookmark, const QString& text) {
        doc.selection().goTo(bookmark);
        doc.selection().typeText(text);
    }
    static QString chinese(int characters) { return QString(characters, QChar(0x6C34)); }

    Workspace space;
};

// A long text is set smaller and closer to keep its row low, as large as that allows; a short
// one keeps its size, and so do the label beside a text and the caption above it.
TEST_F(RowFitting, ALongTextIsSetSmallerAndCloserToKeepItsRowLow) {
    auto doc = open("[w=1:4] | 分工 | {work} |\n| 单位 | {unit} |\n| 简况 | **成果**\\n{info} |");
    type(*doc, QStringLiteral("work"), chinese(400));
    type(*doc, QStringLiteral("unit"), chinese(20));
    type(*doc, QStringLiteral("info"), chinese(300));
    doc->fitTableRows(3000);
    // About 6400 twips of room a line: 400 characters in 3000 twips take 9 or 9.5 pt, closer set
    // (at 10 pt, 14 lines of 230 twips would not do).
    const Fitted work = fittedAt(*doc, QStringLiteral("work"));
    EXPECT_GE(work.size, 18);
    EXPECT_LE(work.size, 19);
    EXPECT_EQ(work.line, work.size * 115 / 10);
    EXPECT_FALSE(breaksAcrossPages(rowOf(*doc, QStringLiteral("work"))));
    EXPECT_EQ(fittedAt(*doc, QStringLiteral("unit")).size, 0);  // as the template sets it
    EXPECT_LT(fittedAt(*doc, QStringLiteral("info")).size, 21);
    EXPECT_EQ(runSizes(rowOf(*doc, QStringLiteral("info"))), (QList<int>{0, 0, fittedAt(*doc, QStringLiteral("info")).size}))
        << "the label and the caption keep their size";
}

// No typed text is set smaller than 8 pt: a text too long for its row even then leaves it at
// 8 pt and lets the row grow and break across pages, its table's heading row repeated; a box
// of an exact height grows too, nothing being cut.
TEST_F(RowFitting, ATextTooLongAt8PointsLetsItsRowGrow) {
    auto doc = open("[head w=1:4] | 项目 | 内容 |\n| 分工 | {work} |\n| 单位 | {unit} |\n\n[h=2000 exact] | {box} |");
    type(*doc, QStringLiteral("work"), chinese(1000));
    type(*doc, QStringLiteral("unit"), chinese(20));
    type(*doc, QStringLiteral("box"), chinese(600));
    doc->fitTableRows(3000);
    EXPECT_EQ(fittedAt(*doc, QStringLiteral("work")).size, 16);
    EXPECT_EQ(fittedAt(*doc, QStringLiteral("work")).line, 184);
    EXPECT_TRUE(breaksAcrossPages(rowOf(*doc, QStringLiteral("work"))));
    EXPECT_FALSE(breaksAcrossPages(rowOf(*doc, QStringLiteral("unit"))));
    EXPECT_TRUE(doc->body().child("w:tbl").child("w:tr").child("w:trPr").child("w:tblHeader"));
    const pugi::xml_node box = rowOf(*doc, QStringLiteral("box"));
    EXPECT_EQ(fittedAt(*doc, QStringLiteral("box")).size, 16);
    EXPECT_EQ(box.child("w:trPr").child("w:trHeight").attribute("w:val").as_int(), 2000);
    EXPECT_FALSE(box.child("w:trPr").child("w:trHeight").attribute("w:hRule"));
    EXPECT_TRUE(breaksAcrossPages(box));
}

// The signature line joined under a box keeps its size whatever the box holds: the box's text
// is set smaller, down to 8 pt, for both to keep within the height together. Its caption keeps
// its size too.
TEST_F(RowFitting, TheSignatureLineUnderABoxKeepsItsSize) {
    const int lengths[] = {300, 350, 500};  // of the explanation; 500 is its limit
    for (const int length : lengths) {
        SCOPED_TRACE(length);
        auto doc = open("[w=1 h=2400] | < **经费使用情况说明**\\n{explain} |\n"
                        "[join w=1 h=0] | > 财务负责人（签字）：　　（财务部门公章）\\n> 年　　月　　日 |");
        type(*doc, QStringLiteral("explain"), chinese(length));
        doc->fitTableRows(4652);  // a third of an A4 page's text
        const pugi::xml_node box = rowOf(*doc, QStringLiteral("explain"));
        const pugi::xml_node signature = box.next_sibling("w:tr");
        EXPECT_EQ(runSizes(signature), (QList<int>{0, 0})) << "the signature line set smaller";
        EXPECT_EQ(runSizes(box).first(), 0) << "the caption set smaller";
        const int size = fittedAt(*doc, QStringLiteral("explain")).size;
        EXPECT_TRUE(size == 0 || size >= 16) << size;
    }
}

// A box that can grow (a row of one cell across its table with its signature line joined under
// it, its height not fixed) keeps what was
// typed into it at 9 pt, and grows instead: the completion report's 经费使用情况说明 of three
// hundred characters in five paragraphs, and at its limit, above its room to write in and its
// signature line, which go with its last part.
TEST_F(RowFitting, ABoxThatCanGrowKeepsItsTextAt9Points) {
    const QString paragraph = QStringLiteral("经费按预算使用，结余0.3万元。设备费用于购置在线水质监测仪器两台，材料费用于试剂和耗材。").repeated(2).left(60);
    const QString explanations[] = {QStringList(5, paragraph).join(QLatin1Char('\r')), chinese(500)};
    for (const QString& explanation : explanations) {
        SCOPED_TRACE(explanation.size());
        auto doc = open("[w=3:2:3:2] | 总经费结余（万元） | > {minustotal} | 其中市财政拨款结余\\n（万元） | > {minuscity} |\n"
                        "[w=1 h=0] | < **经费使用情况说明**\\n{explain} |\n[join w=1 h=2000] | |\n"
                        "[join w=1 h=0] | > 财务负责人（签字）：　　（财务部门公章）\\n> 年　　月　　日 |");
        type(*doc, QStringLiteral("minustotal"), QStringLiteral("0.3"));
        type(*doc, QStringLiteral("explain"), explanation);
        doc->fitTableRows(4652);  // a third of an A4 page's text
        EXPECT_EQ(fittedAt(*doc, QStringLiteral("explain")).size, 18);
        const pugi::xml_node box = rowOf(*doc, QStringLiteral("explain"));
        EXPECT_TRUE(breaksAcrossPages(box));
        const pugi::xml_node room = box.next_sibling("w:tr");
        EXPECT_EQ(room.child("w:trPr").child("w:trHeight").attribute("w:val").as_int(), 2000);
        for (pugi::xpath_node p : box.select_nodes("w:tc/w:p"))
            EXPECT_TRUE(p.node().child("w:pPr").child("w:keepNext")) << "the box parted from its room to write in";
    }
}

// A short table held whole that has grown higher than the height breaks between its rows, but
// a box stays with the line joined under it and a label above its text (a team table's
// "研究工作简历：", typed in bold) with that text; the label keeps its size.
TEST_F(RowFitting, TallTablesBreakButNotBetweenALabelAndItsText) {
    auto doc = open("[w=1:1] | a | {a} |\n| b | {b} |\n| c | {c} |\n| d | {d} |\n\n"
                    "[h=1000] | {memo} |\n[join h=0] | > 签字 |\n\n{teamCondition}");
    for (const char* b : {"a", "b", "c", "d"})
        type(*doc, QString::fromLatin1(b), chinese(400));
    type(*doc, QStringLiteral("memo"), chinese(300));
    typeTeamTables(doc->selection(), {{QStringLiteral("李明"), QStringLiteral("博士"), chinese(700), chinese(2000), chinese(700)}});
    auto keeps = [](pugi::xml_node row) { return bool(row.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext")); };
    EXPECT_TRUE(keeps(rowOf(*doc, QStringLiteral("b"))));
    doc->fitTableRows(6000);

    EXPECT_EQ(fittedAt(*doc, QStringLiteral("memo")).size, 0);  // room for its signature line below it
    // Four rows of 400 characters, some 3000 twips each, no longer go whole to one page: the
    // first keeps with the second, the last two together.
    EXPECT_TRUE(keeps(rowOf(*doc, QStringLiteral("a"))));
    EXPECT_FALSE(keeps(rowOf(*doc, QStringLiteral("b"))));
    EXPECT_TRUE(keeps(rowOf(*doc, QStringLiteral("c"))));
    const auto tables = doc->body().select_nodes("w:tbl");
    ASSERT_EQ(tables.size(), 3u);
    QList<pugi::xml_node> team;
    for (pugi::xml_node r = tables[2].node().child("w:tr"); r; r = r.next_sibling("w:tr"))
        team << r;
    ASSERT_EQ(team.size(), 8);
    for (const int label : {2, 4, 6}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(keeps(team[label]));
        EXPECT_EQ(runSizes(team[label]), QList<int>{0});
    }
    EXPECT_FALSE(keeps(team[3]));
    EXPECT_TRUE(breaksAcrossPages(team[5]));  // two thousand characters at 8 pt: more than 6000 twips
}

// A box whose text does not fit even at 8 pt grows and may break across pages, but its signature
// line joined under it stays with it: "签字" never starts a page alone.
TEST_F(RowFitting, AGrownBoxKeepsItsSignatureLine) {
    auto doc = open("[h=1000] | **经费使用情况说明**\\n{explain} |\n[join h=0] | > 财务负责人（签字）：\\n> 年　月　日 |");
    type(*doc, QStringLiteral("explain"), chinese(3000));
    doc->fitTableRows(3000);
    const pugi::xml_node box = rowOf(*doc, QStringLiteral("explain"));
    EXPECT_TRUE(breaksAcrossPages(box));
    for (pugi::xpath_node p : box.select_nodes("w:tc/w:p"))
        EXPECT_TRUE(p.node().child("w:pPr").child("w:keepNext"));
}

// Rows bound together that run higher than they may break between them. A short table, held
// whole and grown by its records, breaks as a long table does: the heading row stays with the
// first record, the last two records together; the table's heading is never left alone above a
// page of rows. A long table's last two records, together higher than half a page, part: held
// together they would leave a page half empty.
TEST_F(RowFitting, RowsBoundTogetherRunningHigherBreakBetweenThem) {
    const struct {
        const char* source;
        int records;
        QList<int> typed;  // records typed into, with 600 characters each
        QList<bool> kept;  // heading row first
    } cases[] = {
        {"| 序号 | 仪器设备名称 |\n[1..3] | # | {n#} |", 8, {1, 2, 3, 4, 5, 6, 7, 8},
         {true, false, false, false, false, false, false, true, false}},
        {"| 序号 | 仪器设备名称 |\n[1..12] | # | {n#} |", 12, {11, 12},
         {true, true, false, false, false, false, false, false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        auto doc = open(c.source);
        doc->ensureFamilyRows(QStringLiteral("n"), c.records);
        for (const int n : c.typed)
            type(*doc, QStringLiteral("n%1").arg(n), chinese(600));
        doc->fitTableRows(doc->textHeight() / 3);
        QList<bool> kept;
        for (pugi::xml_node r : doc->body().child("w:tbl").children("w:tr"))
            kept << bool(r.child("w:tc").child("w:p").child("w:pPr").child("w:keepNext"));
        EXPECT_EQ(kept, c.kept);
    }
}

// A file of the user's own inserted into a form prints as the user made it: its tables keep
// their sizes, however high their rows.
TEST_F(RowFitting, AnInsertedFileKeepsItsOwnSizes) {
    const QString own = space.buildTemplate(QStringLiteral("| ") + chinese(2000) + QStringLiteral(" |"), QStringLiteral("own.docx"));
    auto doc = open("[w=1:4] | 分工 | {work} |\n\n{wordinsert}");
    type(*doc, QStringLiteral("work"), chinese(1000));
    doc->selection().goTo(QStringLiteral("wordinsert"));
    doc->selection().insertFile(own);
    doc->fitTableRows(3000);
    const auto tables = doc->body().select_nodes("w:tbl");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_FALSE(tables[0].node().select_nodes(".//w:r/w:rPr/w:sz").empty());
    EXPECT_TRUE(tables[1].node().select_nodes(".//w:r/w:rPr/w:sz").empty());
}

}  // namespace
