// How much room printed text takes, and table rows that keep within a height: a cell whose text
// would make its row taller is set smaller and closer, so that the form prints it whole.
#include "WordTestSupport.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TextMetrics.h"

#include <gtest/gtest.h>

using namespace wordtest;

namespace {

using word::metrics::lineCount;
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

struct Fitted {
    int size;  // half-points of the typed text
    int line;  // its exact line height
};

Fitted fittedAt(word::Document& doc, const QString& bookmark) {
    const pugi::xml_node run = doc.findBookmarkStart(bookmark).parent().child("w:r");
    const pugi::xml_node spacing = doc.findBookmarkStart(bookmark).parent().child("w:pPr").child("w:spacing");
    return {run.child("w:rPr").child("w:sz").attribute("w:val").as_int(), spacing.attribute("w:line").as_int()};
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

// A long text is set smaller and closer to keep its row within the height; a short one keeps
// its size, and so does a caption above a text.
TEST_F(RowFitting, ALongTextIsSetSmallerAndCloserToKeepItsRowLow) {
    auto doc = open("[w=1:4] | 分工 | {work} |\n| 单位 | {unit} |\n| 简况 | **成果**\\n{info} |");
    type(*doc, QStringLiteral("work"), chinese(1000));
    type(*doc, QStringLiteral("unit"), chinese(20));
    type(*doc, QStringLiteral("info"), chinese(600));
    doc->fitTableRows(3000);
    const Fitted work = fittedAt(*doc, QStringLiteral("work"));
    // About 6640 twips of room a line: a thousand characters in 3000 twips need 8 pt or less.
    EXPECT_LT(work.size, 17);
    EXPECT_GE(work.size, 12);
    EXPECT_EQ(work.line, work.size * 115 / 10);
    EXPECT_EQ(fittedAt(*doc, QStringLiteral("unit")).size, 0);  // as the template sets it
    EXPECT_LT(fittedAt(*doc, QStringLiteral("info")).size, 21);
    const pugi::xml_node caption = doc->findBookmarkStart(QStringLiteral("info")).parent().previous_sibling("w:p");
    EXPECT_FALSE(caption.child("w:r").child("w:rPr").child("w:sz"));
}

// A box of an exact height holds its text within that height, then may grow (nothing is cut);
// a box and the line joined under it keep within the height together; a table held whole
// that has grown higher than the height breaks between its rows.
TEST_F(RowFitting, BoxesKeepTheirHeightAndTallTablesBreak) {
    auto doc = open("[h=2000 exact] | {box} |\n\n[w=1:1] | a | {a} |\n| b | {b} |\n| c | {c} |\n| d | {d} |\n\n"
                    "[h=1000] | {memo} |\n[join h=0] | > 签字 |");
    type(*doc, QStringLiteral("box"), chinese(600));
    for (const char* b : {"a", "b", "c", "d"})
        type(*doc, QString::fromLatin1(b), chinese(400));
    type(*doc, QStringLiteral("memo"), chinese(300));
    auto keeps = [&doc](const char* bookmark) {
        return bool(doc->findBookmarkStart(QString::fromLatin1(bookmark)).parent().child("w:pPr").child("w:keepNext"));
    };
    EXPECT_TRUE(keeps("b"));
    doc->fitTableRows(6000);

    const pugi::xml_node boxRow = doc->body().child("w:tbl").child("w:tr");
    EXPECT_EQ(boxRow.child("w:trPr").child("w:trHeight").attribute("w:val").as_int(), 2000);
    EXPECT_FALSE(boxRow.child("w:trPr").child("w:trHeight").attribute("w:hRule"));
    // Six hundred characters in 2000 twips: 7.5 pt (12 lines of 172 twips) would not do.
    const Fitted box = fittedAt(*doc, QStringLiteral("box"));
    EXPECT_GT(box.size, 0);
    EXPECT_LE(box.size, 14);
    EXPECT_LE((600 * box.size * 10 / 8090 + 1) * box.line, 2000);
    // The memo keeps room for its signature line below it.
    const Fitted memo = fittedAt(*doc, QStringLiteral("memo"));
    EXPECT_EQ(memo.size, 0);
    // Four rows of 400 characters, some 3000 twips each, no longer go whole to one page: the
    // first keeps with the second, the last two together.
    EXPECT_TRUE(keeps("a"));
    EXPECT_FALSE(keeps("b"));
    EXPECT_TRUE(keeps("c"));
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
