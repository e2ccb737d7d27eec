// Going to bookmarks and typing, checked in the document XML.
#include "SourceDocuments.h"
#include "WordTestSupport.h"
#include "platform/AppError.h"
#include "platform/word/package/Application.h"
#include "platform/word/package/Ooxml.h"
#include "support/QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

using namespace wordtest;
using word::ooxml::plainText;

namespace {

// Moves the insertion point of documents built from short template strings and checks what typing
// leaves in their XML. A fixture test calls open(), then goTo(), which puts the insertion point
// right behind a bookmark, then types or splits and compares the paragraph texts or run
// properties. Later steps carry on from where the earlier ones left that point, so their order
// matters. Uses that have to be refused are expected to throw AppError. The last two tests do
// without the fixture: they open and close documents through an application object, and save a
// document and read it back.
class SelectionTest : public ::testing::Test {
protected:
    // Each call replaces the document held in doc_, so a reference returned by an earlier call
    // must not be used afterwards.
    word::Document& open(const QString& source) {
        doc_ = std::make_unique<word::Document>(space_.buildTemplate(source));
        return *doc_;
    }
    Workspace space_;
    // Declared after space_ and so destroyed before it: the document goes while the workspace it
    // was built in still exists.
    std::unique_ptr<word::Document> doc_;
};

TEST_F(SelectionTest, TypesRightAfterTheBookmarkWhichStaysCollapsedBeforeTheText) {
    word::Document& doc = open(QStringLiteral("受理编号：{acceptID}。"));
    doc.selection().goTo(QStringLiteral("acceptID"));
    doc.selection().typeText(QStringLiteral(" A-0012 "));
    EXPECT_EQ(paragraphOf(doc, QStringLiteral("acceptID")), QStringLiteral("受理编号： A-0012 。"));

    const pugi::xml_node start = doc.findBookmarkStart(QStringLiteral("acceptID"));
    // The end mark directly follows the start mark, so the bookmark encloses nothing and the typed
    // run comes after both.
    EXPECT_STREQ(start.next_sibling().name(), "w:bookmarkEnd");
    const pugi::xml_node run = start.next_sibling().next_sibling();
    // Without this attribute a word processor may drop the blanks at either end of " A-0012 ".
    EXPECT_STREQ(run.child("w:t").attribute("xml:space").value(), "preserve");
    EXPECT_EQ(plainText(run), QStringLiteral(" A-0012 "));
    EXPECT_TRUE(doc.bookmarks().constFirst().collapsed);
}

TEST_F(SelectionTest, TextTypedAgainAtOneBookmarkLandsBeforeTheEarlierText) {
    word::Document& doc = open(QStringLiteral("前期资助：{preimburse}"));
    for (const char* caption : {"市级 ", "区级 ", "其他 "}) {
        // Going to the bookmark again sets the insertion point ahead of what was typed there
        // before: "市级 " becomes "区级 市级 ", then "其他 区级 市级 ".
        doc.selection().goTo(QStringLiteral("preimburse"));
        doc.selection().typeText(QString::fromUtf8(caption));
    }
    EXPECT_EQ(paragraphOf(doc, QStringLiteral("preimburse")), QStringLiteral("前期资助：其他 区级 市级 "));
}

TEST_F(SelectionTest, TakesTheFormattingOfTheRunBeforeElseOfTheParagraphMark) {
    word::Document& doc = open(QStringLiteral("**标签：**{bold}\n{plain}"));
    doc.selection().goTo(QStringLiteral("bold"));
    doc.selection().typeText(QStringLiteral("粗"));
    const pugi::xml_node typed = doc.findBookmarkStart(QStringLiteral("bold")).parent().last_child();
    EXPECT_TRUE(typed.child("w:rPr").child("w:b"));

    // A paragraph whose mark is italic and has no run before the bookmark.
    pugi::xml_node p = doc.findBookmarkStart(QStringLiteral("plain")).parent();
    // The run properties inside w:pPr are those of the paragraph mark. w:pPr has to be the first
    // child of its paragraph, hence the prepend.
    p.prepend_child("w:pPr").append_child("w:rPr").append_child("w:i");
    doc.selection().goTo(QStringLiteral("plain"));
    doc.selection().typeText(QStringLiteral("斜"));
    EXPECT_TRUE(p.last_child().child("w:rPr").child("w:i"));
    EXPECT_FALSE(p.last_child().child("w:rPr").child("w:b"));
}

TEST_F(SelectionTest, LineBreaksOfEveryKindStartParagraphsWithTheSameProperties) {
    word::Document& doc = open(QStringLiteral("^ 前{memo}后\n下一段"));
    doc.selection().goTo(QStringLiteral("memo"));
    // Three breaks make four pieces: "\r\n" counts as one, otherwise an empty paragraph would
    // stand between "一" and "二". The text behind the bookmark, "后", moves along with the last
    // piece.
    doc.selection().typeText(QStringLiteral("一\r\n二\n三\r四"));
    auto xml = mainXml(doc);
    EXPECT_EQ(paragraphTexts(bodyOf(*xml)),
              (QStringList{QStringLiteral("前一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四后"),
                           QStringLiteral("下一段")}));
    int centred = 0;
    for (pugi::xml_node p : bodyOf(*xml).children("w:p"))
        centred += std::string(p.child("w:pPr").child("w:jc").attribute("w:val").value()) == "center";
    // Of the five paragraphs, the four that came from the split one are centred; "下一段" is not.
    EXPECT_EQ(centred, 4);
}

TEST_F(SelectionTest, DropsCharactersXmlForbidsAndKeepsTabs) {
    word::Document& doc = open(QStringLiteral("{x}"));
    doc.selection().goTo(QStringLiteral("x"));
    // The literal is cut after each hex escape because "\x01b" would be read as the single
    // character 0x1B. The last character is half of a surrogate pair, which is no character by
    // itself.
    doc.selection().typeText(QStringLiteral("a\x01" "b\x0B" "c") + QChar(0xFFFE) + QStringLiteral("d\te") + QChar(0xD800));
    EXPECT_EQ(paragraphOf(doc, QStringLiteral("x")), QStringLiteral("abcd\te"));
    // The tab is an element of its own within the run, not a character in its text.
    EXPECT_TRUE(doc.findBookmarkStart(QStringLiteral("x")).parent().child("w:r").child("w:tab"));
}

TEST_F(SelectionTest, TypeParagraphSplitsAtTheInsertionPoint) {
    word::Document& doc = open(QStringLiteral("左{x}右"));
    doc.selection().goTo(QStringLiteral("x"));
    doc.selection().typeText(QStringLiteral("中"));
    // Typing has left the insertion point behind "中", so the split falls between it and "右", and
    // "新" then lands at the start of the second paragraph.
    doc.selection().typeParagraph();
    doc.selection().typeText(QStringLiteral("新"));
    auto xml = mainXml(doc);
    EXPECT_EQ(paragraphTexts(bodyOf(*xml)), (QStringList{QStringLiteral("左中"), QStringLiteral("新右")}));
}

TEST_F(SelectionTest, AMissingBookmarkFailsNamingIt) {
    word::Document& doc = open(QStringLiteral("{title1}"));
    try {
        doc.selection().goTo(QStringLiteral("title9"));
        // Reached only if goTo() does not throw; the test then fails instead of passing without
        // having checked a message.
        FAIL() << "goTo succeeded";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("title9"))) << e.message().toStdString();
    }
}

TEST_F(SelectionTest, UsesTheExportsNeverMakeAreRefused) {
    const struct {
        const char* what;
        std::function<void(word::Document&)> act;
    } cases[] = {
        {"typing before any goTo", [](word::Document& d) { d.selection().typeText(QStringLiteral("x")); }},
        {"moving right outside a table",
         [](word::Document& d) { d.selection().goTo(QStringLiteral("a")); d.selection().moveRight(1); }},
        {"moving down outside a table",
         [](word::Document& d) { d.selection().goTo(QStringLiteral("a")); d.selection().moveDown(1); }},
        {"moving left without a split",
         [](word::Document& d) { d.selection().goTo(QStringLiteral("a")); d.selection().moveLeft(1); }},
        {"splitting outside a table", [](word::Document& d) { d.selection().goTo(QStringLiteral("a")); d.selection().splitCell(); }},
        {"a table in a paragraph with text",
         [](word::Document& d) { d.selection().goTo(QStringLiteral("a")); d.selection().addTable(2, 1); }},
        {"a table inside a table",
         [](word::Document& d) { d.selection().goTo(QStringLiteral("cell")); d.selection().addTable(2, 1); }},
        {"moving right from the middle of a cell's text",
         [](word::Document& d) {
             d.selection().goTo(QStringLiteral("cell"));
             d.selection().typeText(QStringLiteral("x"));
             // Back at the bookmark, the insertion point is ahead of the "x" just typed, not at
             // the end of the cell's text.
             d.selection().goTo(QStringLiteral("cell"));
             d.selection().moveRight(1);
         }},
        {"a bookmark that is not collapsed",
         [](word::Document& d) {
             pugi::xml_node start = d.findBookmarkStart(QStringLiteral("a"));
             // pugixml copies its first argument behind its second: the run "文字" is repeated after
             // the start mark, so that the bookmark now encloses text.
             start.parent().insert_copy_after(start.previous_sibling(), start);
             d.selection().goTo(QStringLiteral("a"));
         }},
        {"a document that was closed", [](word::Document& d) { d.close(); d.selection().goTo(QStringLiteral("a")); }},
        {"typing through a selection kept from before the close",
         [](word::Document& d) {
             // The reference stays valid after close(), since the fixture still owns the document
             // object; it is the typing that has to be refused.
             word::Selection& kept = d.selection();
             kept.goTo(QStringLiteral("a"));
             d.close();
             kept.typeText(QStringLiteral("x"));
         }},
    };
    for (const auto& c : cases) {
        // Every case gets a fresh document, because the actions alter or close theirs. Bookmark
        // "a" follows text outside a table, and "cell" stands in a table cell with text behind it.
        word::Document& doc = open(QStringLiteral("文字{a}\n| {cell} 后 |"));
        EXPECT_THROW(c.act(doc), AppError) << c.what;
    }
}

TEST(WordApplication, TheActiveDocumentIsTheLastOpenedAndQuitClosesAll) {
    Workspace space;
    const QString first = space.buildTemplate(QStringLiteral("{a}"), QStringLiteral("a.docx"));
    const QString second = space.buildTemplate(QStringLiteral("{b}"), QStringLiteral("b.docx"));
    word::Application app;
    app.setVisible(true);
    EXPECT_THROW(app.activeDocument(), AppError);
    app.documents().open(first);
    word::Document& b = app.documents().open(second);
    EXPECT_EQ(&app.activeDocument(), &b);
    app.selection().goTo(QStringLiteral("b"));
    b.close();
    // With the second document closed, the selection is that of the first again; bookmark "a"
    // exists only there.
    app.selection().goTo(QStringLiteral("a"));
    EXPECT_EQ(app.documents().count(), 1);
    app.quit();
    EXPECT_EQ(app.documents().count(), 0);
    EXPECT_THROW(app.activeDocument().protect(word::Protection::CommentsOnly, QStringLiteral("x")), AppError);
}

TEST(WordDocument, SaveAsWritesADocumentThatOpensAgainAndOpenRefusesOtherFiles) {
    Workspace space;
    word::Document doc(space.buildTemplate(QStringLiteral("{a}")));
    doc.selection().goTo(QStringLiteral("a"));
    doc.selection().typeText(QStringLiteral("已保存"));
    const QString out = space.path(QStringLiteral("out.docx"));
    doc.saveAs(out);
    word::Document reopened(out);
    EXPECT_EQ(paragraphOf(reopened, QStringLiteral("a")), QStringLiteral("已保存"));
    // A folder that does not exist is reported as an error, not created.
    EXPECT_THROW(doc.saveAs(space.path(QStringLiteral("no/such/folder/out.docx"))), AppError);

    // The constructor itself throws, so no document object comes into being for a file that cannot
    // be opened.
    EXPECT_THROW(word::Document(space.path(QStringLiteral("missing.docx"))), AppError);
    EXPECT_THROW(word::Document(legacySignatureFile(space)), AppError);
}

}  // namespace
