// Inserting a companion Word file with its resources merged.
#include "InsertFixture.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"
#include "support/QtPrinters.h"
#include "support/SmallDocx.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using namespace wordtest;
using word::ooxml::plainText;

namespace {

// Gives the contents of the first member with exactly this name. An absent member gives an empty
// array, the same as an empty one.
QByteArray zipMember(const QString& docx, const QString& name) {
    for (const auto& m : ZipArchive::readAll(docx))
        if (m.name == name)
            return m.data;
    return {};
}

class InsertFileTest : public InsertFixture {
protected:
    // Builds the companion on first use and keeps its path, so that all calls in a test name the
    // same file: a test can insert it twice or compare the result with its source. Tests that
    // don't call it don't pay for the building.
    QString rich() {
        if (rich_.isEmpty())
            rich_ = richCompanion(space_);
        return rich_;
    }

private:
    QString rich_;
};

TEST_F(InsertFileTest, InsertsTheBodyBeforeTheBookmarkParagraphWithoutSectionProperties) {
    // Counted before the insertion, as the number depends on the template; the same count
    // afterwards shows that the file brought no header or footer references with it.
    const size_t ownFooters = doc_->body().select_nodes("//w:headerReference | //w:footerReference").size();
    insert(rich());
    const QString out = save();
    auto xml = partXml(out, QStringLiteral("word/document.xml"));
    const QString text = plainText(bodyOf(*xml));
    for (const char* expected : {"四、立项依据", "第二项研究基础", "模型构建", "六、拟采取的研究方法和技术路线", "机器学习预测"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The two comparisons fix the place: the template's title line, then the file from its first
    // heading to its last text, then the template's next section. The loop above has already found
    // the file's texts, so their positions here are not the -1 of a failed search.
    EXPECT_LT(text.indexOf(QStringLiteral("项目名称")), text.indexOf(QStringLiteral("四、立项依据")));
    EXPECT_LT(text.indexOf(QStringLiteral("机器学习预测")), text.indexOf(QStringLiteral("十三、研究人员")));
    // A w:sectPr inside a paragraph would end a section there and give the pages above it a layout
    // of their own. The one left has to be the last child of the body, where WordprocessingML
    // expects the final section's properties.
    EXPECT_EQ(xml->select_nodes("//w:sectPr").size(), 1u);
    EXPECT_TRUE(word::ooxml::is(bodyOf(*xml).last_child(), "w:sectPr"));
    // The template's own footers are the only ones.
    EXPECT_EQ(xml->select_nodes("//w:headerReference | //w:footerReference").size(), ownFooters);
}

// A file that starts with a table, inserted under a table of the form: a paragraph stands
// between them, so that no word processor joins the file's rows to the form's table.
TEST(InsertFile, AFileStartingWithATableStaysApartFromTheFormsTableAbove) {
    Workspace space;
    // The bookmark's paragraph stands directly under the form's table, so the file's first block
    // would touch that table if nothing were put between them.
    word::Document doc(space.buildTemplate(QStringLiteral("| 户名 | {unitName3} |\n| 银行账号 | {bankID2} |\n{wordinsert}\n七、其他")));
    const QString file = space.path(QStringLiteral("table-first.docx"));
    ASSERT_TRUE(smalldocx::write(file, smalldocx::bytes(smalldocx::table({{QStringLiteral("年份"), QStringLiteral("内容")}}) +
                                                        smalldocx::paragraph(QStringLiteral("说明")))));
    doc.selection().goTo(QStringLiteral("wordinsert"));
    doc.selection().insertFile(file);
    doc.saveAs(space.path(QStringLiteral("out.docx")));
    auto xml = partXml(space.path(QStringLiteral("out.docx")), QStringLiteral("word/document.xml"));
    QStringList blocks;
    // Collects the element names of the body's blocks in order. What is expected is the form's
    // table, the separating paragraph, the file's table and the file's own paragraph; without the
    // separator the list would begin w:tbl, w:tbl. Only the first four are compared, as what
    // follows belongs to the template.
    for (pugi::xml_node block : bodyOf(*xml).children())
        blocks << QString::fromUtf8(block.name());
    EXPECT_EQ(blocks.mid(0, 4), (QStringList{"w:tbl", "w:p", "w:tbl", "w:p"})) << blocks.join(u' ').toStdString();
    EXPECT_TRUE(plainText(bodyOf(*xml)).contains(QStringLiteral("年份")));
}

TEST_F(InsertFileTest, ClashingBookmarksAreRenamedSoGoToStillFindsTheTemplatesOwn) {
    insert(rich());
    int title1 = 0;
    // The comparison adds 1 for a match and 0 otherwise, so title1 ends as the number of bookmarks
    // by that name, which must be exactly one.
    for (const word::BookmarkInfo& b : doc_->bookmarks())
        title1 += b.name == QLatin1String("title1");
    EXPECT_EQ(title1, 1);
    // A bookmark's end is matched to its start by w:id, so an id used twice would leave it unclear
    // where either bookmark ends.
    QSet<QString> ids;
    for (pugi::xpath_node n : doc_->body().select_nodes(".//w:bookmarkStart")) {
        const QString id = QString::fromUtf8(n.node().attribute("w:id").value());
        EXPECT_FALSE(ids.contains(id)) << "duplicate bookmark id";
        ids.insert(id);
    }
    doc_->selection().goTo(QStringLiteral("title1"));
    doc_->selection().typeText(QStringLiteral("城市内涝预警"));
    // The typed value has to land behind the template's own label. Had goTo stopped at a bookmark
    // inside the inserted text, this paragraph would not read as label and value.
    EXPECT_EQ(paragraphOf(*doc_, QStringLiteral("title1")), QStringLiteral("项目名称：城市内涝预警"));
}

TEST_F(InsertFileTest, StylesNumberingAndTheImageComeAlong) {
    insert(rich());
    const QString out = save();
    auto document = partXml(out, QStringLiteral("word/document.xml"));
    auto styles = partXml(out, QStringLiteral("word/styles.xml"));
    auto numbering = partXml(out, QStringLiteral("word/numbering.xml"));
    auto rels = partXml(out, QStringLiteral("word/_rels/document.xml.rels"));
    auto types = partXml(out, QStringLiteral("[Content_Types].xml"));

    // Every style the body uses is defined once; the template's own headings are kept.
    QSet<QString> styleIds;
    // Gathers the defined ids and checks for repeats in the same pass: an id already in the set
    // when its turn comes was defined twice.
    for (pugi::xml_node s : styles->document_element().children("w:style")) {
        const QString id = QString::fromUtf8(s.attribute("w:styleId").value());
        EXPECT_FALSE(styleIds.contains(id)) << id.toStdString();
        styleIds.insert(id);
    }
    // Paragraph, character and table styles are looked up together, since they share one set of
    // ids in styles.xml. A reference to an id that isn't there would silently lose its formatting
    // in a word processor.
    for (pugi::xpath_node n : document->select_nodes("//w:pStyle | //w:rStyle | //w:tblStyle"))
        EXPECT_TRUE(styleIds.contains(QString::fromUtf8(n.node().attribute("w:val").value()))) << n.node().attribute("w:val").value();
    // Both documents may bring a default paragraph style. Two of them would make it uncertain what
    // paragraphs without a style look like, so one alone may remain.
    EXPECT_EQ(styles->select_nodes("//w:style[@w:default='1'][@w:type='paragraph']").size(), 1u);

    // Each list refers to a concrete numbering that refers to an abstract one; abstracts come first.
    QSet<QString> numIds;
    // A list paragraph reaches its format in two steps: its w:numId names a w:num, and that one's
    // w:abstractNumId names the definition with the levels. This loop checks the second step and
    // collects the numIds with which the loop below checks the first.
    for (pugi::xml_node num : numbering->document_element().children("w:num")) {
        numIds.insert(QString::fromUtf8(num.attribute("w:numId").value()));
        const char* abstractId = num.child("w:abstractNumId").attribute("w:val").value();
        EXPECT_TRUE(numbering->select_node(
            (std::string("/w:numbering/w:abstractNum[@w:abstractNumId='") + abstractId + "']").c_str()));
    }
    const auto listParagraphs = document->select_nodes("//w:numPr/w:numId");
    // The fixed count keeps the loop below from passing over an empty or shortened list: a
    // paragraph that lost its numbering on the way would otherwise go unnoticed.
    EXPECT_EQ(listParagraphs.size(), 5u);
    for (pugi::xpath_node n : listParagraphs)
        EXPECT_TRUE(numIds.contains(QString::fromUtf8(n.node().attribute("w:val").value())));
    bool seenNum = false;
    // seenNum stays true from the first w:num on, so any w:abstractNum met later fails. The order
    // abstract, num, abstract, for instance, fails at the third element. The schema of
    // numbering.xml demands this order, and appending a second file's definitions at the end would
    // break it.
    for (pugi::xml_node c : numbering->document_element().children()) {
        seenNum = seenNum || word::ooxml::is(c, "w:num");
        EXPECT_FALSE(seenNum && word::ooxml::is(c, "w:abstractNum")) << "abstract numbering after a concrete one";
    }

    // The image: a new relationship to a copied media part, with its content type.
    const pugi::xpath_node blip = document->select_node("//a:blip");
    // Fatal, because without a picture the relationship id below would be empty and the lookups
    // that follow would mean nothing.
    ASSERT_TRUE(blip);
    const std::string rid = blip.node().attribute("r:embed").value();
    const pugi::xpath_node rel = rels->select_node(("//Relationship[@Id='" + rid + "']").c_str());
    ASSERT_TRUE(rel);
    // A relationship's target is relative to the folder of the part that owns it, so it has to be
    // resolved against the main part before it can name a member of the archive.
    const QString media = word::Package::resolve(QStringLiteral("word/document.xml"), QString::fromUtf8(rel.node().attribute("Target").value()));
    // Compares the picture's bytes with those in the companion, so a relationship that points at
    // some other picture fails as well.
    EXPECT_EQ(zipMember(out, media), zipMember(rich(), QString::fromLatin1(kRichPicturePart)));
    // A package may declare a content type for an extension or for a single part; either will do
    // here.
    EXPECT_TRUE(types->select_node("//*[@Extension='png'] | //*[@PartName='/word/media/image1.png']"));
    // Without this relationship numbering.xml would lie in the package unread, and the lists would
    // show no numbers.
    EXPECT_TRUE(rels->select_node("//Relationship[contains(@Type,'/numbering')]"));
}

// Inserting the same file again is the hardest case for merging, as every id, name and part of the
// second copy clashes with the first.
TEST_F(InsertFileTest, InsertingTwiceKeepsIdsAndPartsUnique) {
    insert(rich());
    insert(rich());
    const QString out = save();
    auto document = partXml(out, QStringLiteral("word/document.xml"));
    QSet<QString> drawingIds, names;
    for (pugi::xpath_node n : document->select_nodes("//wp:docPr")) {
        const QString id = QString::fromUtf8(n.node().attribute("id").value());
        EXPECT_FALSE(drawingIds.contains(id)) << "duplicate drawing id";
        drawingIds.insert(id);
    }
    // The size also shows that both pictures arrived; the loop alone would be content with one or
    // none.
    EXPECT_EQ(drawingIds.size(), 2);
    for (pugi::xpath_node n : document->select_nodes("//w:bookmarkStart")) {
        const QString name = QString::fromUtf8(n.node().attribute("w:name").value());
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    // Each insertion adds a media part under a name of its own, even though both come from the
    // same file, so two are expected.
    QSet<QString> images;
    for (const auto& e : ZipArchive::list(out))
        if (e.name.startsWith(QStringLiteral("word/media/")))
            images.insert(e.name);
    EXPECT_EQ(images.size(), 2);
    word::Document reopened(out);  // still a package the layer (and Word) can read
    EXPECT_TRUE(reopened.hasBookmark(QStringLiteral("teamCondition")));
}

// A companion file with a comment and a footnote (parts a word processor writes, built here).
QString commentedCompanion(const Workspace& space) {
    word::Document source(space.buildTemplate(QStringLiteral("正文{c}"), QStringLiteral("commented-source.docx")));
    word::Package& pkg = source.package();
    const QString w = QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"");
    pkg.addXmlPart(QStringLiteral("word/comments.xml"),
                   QStringLiteral("<w:comments %1><w:comment w:id=\"0\" w:author=\"审阅人\"><w:p><w:r><w:t>请补充</w:t></w:r>"
                                  "</w:p></w:comment></w:comments>").arg(w).toUtf8(),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml"));
    // A part is found through relationships, not by its name, so the comments need one from the
    // main part; the footnotes below likewise.
    pkg.addRelationship(QStringLiteral("word/document.xml"),
                        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments"),
                        QStringLiteral("comments.xml"));
    // Holds two notes: the separator line with id 0, which the text never refers to, and the real
    // footnote with id 2. The test can thus tell whether the reference follows its note and
    // whether the separator is left uncopied.
    pkg.addXmlPart(QStringLiteral("word/footnotes.xml"),
                   QStringLiteral("<w:footnotes %1><w:footnote w:type=\"separator\" w:id=\"0\"><w:p><w:r><w:separator/></w:r></w:p>"
                                  "</w:footnote><w:footnote w:id=\"2\"><w:p><w:r><w:t>脚注内容</w:t></w:r></w:p></w:footnote>"
                                  "</w:footnotes>").arg(w).toUtf8(),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"));
    pkg.addRelationship(QStringLiteral("word/document.xml"),
                        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes"),
                        QStringLiteral("footnotes.xml"));
    // The bookmark serves only to find the paragraph. The range marks go in at its start and end,
    // so the comment spans the whole text, and their id 0 and the footnote's id 2 must match the
    // parts written above.
    pugi::xml_node p = source.findBookmarkStart(QStringLiteral("c")).parent();
    p.prepend_child("w:commentRangeStart").append_attribute("w:id").set_value(0);
    p.append_child("w:commentRangeEnd").append_attribute("w:id").set_value(0);
    p.append_child("w:r").append_child("w:commentReference").append_attribute("w:id").set_value(0);
    p.append_child("w:r").append_child("w:footnoteReference").append_attribute("w:id").set_value(2);
    const QString path = space.path(QStringLiteral("commented.docx"));
    source.saveAs(path);
    return path;
}

TEST_F(InsertFileTest, CommentsAndFootnotesAreCopiedWithIdsOfTheirOwn) {
    const QString companion = commentedCompanion(space_);
    insert(companion);
    // Both copies arrive with comment id 0 and footnote id 2, so the second insertion must
    // renumber its notes and the marks that refer to them.
    insert(companion);
    const QString out = save();
    auto document = partXml(out, QStringLiteral("word/document.xml"));
    auto comments = partXml(out, QStringLiteral("word/comments.xml"));
    auto footnotes = partXml(out, QStringLiteral("word/footnotes.xml"));
    // Returns the ids in document order, so lists taken from different elements can be compared
    // place by place. It serves the footnote references below as well.
    const auto commentIds = [&](const char* xpath) {
        QStringList ids;
        for (pugi::xpath_node n : document->select_nodes(xpath))
            ids.append(QString::fromUtf8(n.node().attribute("w:id").value()));
        return ids;
    };
    const QStringList references = commentIds("//w:commentReference");
    ASSERT_EQ(references.size(), 2);
    EXPECT_NE(references[0], references[1]);
    // A comment's range and its reference must carry the same id. Equal lists show that
    // renumbering changed both alike; a range start still at its old id would break the equality.
    EXPECT_EQ(commentIds("//w:commentRangeStart"), references);
    for (const QString& id : references)
        EXPECT_TRUE(comments->select_node(("//w:comment[@w:id='" + id.toStdString() + "']").c_str())) << id.toStdString();

    const QStringList notes = commentIds("//w:footnoteReference");
    ASSERT_EQ(notes.size(), 2);
    EXPECT_NE(notes[0], notes[1]);
    for (const QString& id : notes) {
        const pugi::xpath_node note = footnotes->select_node(("//w:footnote[@w:id='" + id.toStdString() + "']").c_str());
        ASSERT_TRUE(note);
        EXPECT_EQ(plainText(note.node()), QStringLiteral("脚注内容"));
    }
    // The separator belongs to the document as a whole, so there is still one after two
    // insertions, although the companion brings its own each time.
    EXPECT_EQ(footnotes->select_nodes("//w:footnote[@w:type='separator']").size(), 1u);
    auto types = partXml(out, QStringLiteral("[Content_Types].xml"));
    // Looks for an Override by part name, as a general declaration for the xml extension would not
    // tell a word processor that these parts hold comments and footnotes.
    EXPECT_TRUE(types->select_node("//Override[@PartName='/word/comments.xml']"));
    EXPECT_TRUE(types->select_node("//Override[@PartName='/word/footnotes.xml']"));
}

TEST_F(InsertFileTest, AMissingFileOrAParagraphWithTextIsRefused) {
    try {
        insert(space_.path(QStringLiteral("不存在.docx")));
        FAIL() << "inserted a missing file";
    } catch (const AppError& e) {
        // The message must name the file, so that the user knows which one to look for.
        EXPECT_TRUE(e.message().contains(QStringLiteral("不存在.docx")));
    }
    // The paragraph of title1 holds the form's label, which an inserted file would split or
    // displace; the insertion is therefore refused there, even for a sound file.
    doc_->selection().goTo(QStringLiteral("title1"));
    EXPECT_THROW(doc_->selection().insertFile(rich()), AppError);
    QFile text(space_.path(QStringLiteral("plain.docx")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a word file");
    // Closing writes out the buffered text, so that insert finds the whole content on disk and
    // refuses the file for being no package.
    text.close();
    EXPECT_THROW(insert(text.fileName()), AppError);
}

// Every part of a saved docx, by name.
QMap<QString, QByteArray> partsOf(const QString& docx) {
    // Keyed by name, so two saves compare equal whatever the order of their members, and only
    // names and contents count, not the archive's other details. The map's keys come sorted, which
    // lets the test compare key lists directly.
    QMap<QString, QByteArray> parts;
    for (const auto& m : ZipArchive::readAll(docx))
        parts.insert(m.name, m.data);
    return parts;
}

const QString kMain = QStringLiteral("word/document.xml");

// A footnote under a prefix that another source binds to a namespace of its own.
QString footnoteSource(const Workspace& space, const QString& name, const char* uri, const QString& before) {
    // The text given in before stands ahead of the footnote's paragraph, so its content comes
    // first in the body. The footnotes part takes rId9, clear of the low ids that addMergedFirst
    // and the faults use.
    SourceDocument source(before + QStringLiteral("<w:p><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>"));
    // The prefix x is bound on the root element to the given uri. One root can bind a prefix to
    // one namespace only, so notes from a source with urn:example:two can't join a part that
    // already binds x to urn:example:one.
    source.addPart(QStringLiteral("word/footnotes.xml"),
                   QStringLiteral("<w:footnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                                  "xmlns:x=\"%1\"><w:footnote w:id=\"1\"><w:p><w:r><w:t>注</w:t></w:r></w:p></w:footnote>"
                                  "</w:footnotes>").arg(QLatin1String(uri)).toUtf8(),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"), kMain,
                   QStringLiteral("rId9"), relType("footnotes"));
    return source.save(space, name);
}

// Content merged before the fault: a picture, a hyperlink, a style and a list.
const QString kMergedFirst = pictureParagraph(QStringLiteral("r:embed"), QStringLiteral("rId2")) +
                             hyperlinkParagraph(QStringLiteral("rId3"), QStringLiteral("先合并的链接"));

// Supplies what kMergedFirst refers to: rId2 is its picture and rId3 its link. A source using that
// text needs this call too, or its references lead nowhere; further relationships must take other
// ids, as the faults do with rId4.
void addMergedFirst(SourceDocument& s) {
    s.addPart(QStringLiteral("word/media/photo.png"), pngPicture(), QStringLiteral("image/png"), kMain, QStringLiteral("rId2"),
              relType("image"));
    s.addExternal(kMain, QStringLiteral("rId3"), relType("hyperlink"), QStringLiteral("http://example.org/"));
}

// Each fault comes after sound content in the body, so a refusal has to take back, or never let
// through, what was merged on the way to it: media, relationships, styles and content types as
// well as the text.
TEST_F(InsertFileTest, ARefusedInsertionLeavesTheDocumentExactlyAsItWas) {
    const struct {
        const char* what;
        QString (*make)(const Workspace&);
    } faults[] = {
        {"a list without its definition",
         [](const Workspace& space) {
             SourceDocument s(kMergedFirst + undefinedListParagraph());
             addMergedFirst(s);
             addUndefinedList(s, QStringLiteral("rId4"));
             return s.save(space, QStringLiteral("list.docx"));
         }},
        {"a picture whose part is missing",
         [](const Workspace& space) {
             SourceDocument s(kMergedFirst + pictureParagraph(QStringLiteral("r:embed"), QStringLiteral("rId4")));
             addMergedFirst(s);
             // Adds the relationship alone: rId4 points at media/missing.png, but no such part is
             // put into the package.
             s.package().addRelationship(kMain, relType("image"), QStringLiteral("media/missing.png"), false, QStringLiteral("rId4"));
             return s.save(space, QStringLiteral("missing.docx"));
         }},
        {"a footnote whose prefix the document binds otherwise",
         [](const Workspace& space) {
             // Clashes only because the test has inserted a source binding the same prefix to
             // urn:example:one beforehand.
             return footnoteSource(space, QStringLiteral("clash.docx"), "urn:example:two", kMergedFirst);
         }},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        // GoogleTest runs SetUp once per test, not per turn of this loop, so it is called by hand
        // for each fault.
        SetUp();
        // Gives the document a footnotes part that binds x, without which the third fault would be
        // no clash. For the others it means that there is merged content which must survive.
        insert(footnoteSource(space_, QStringLiteral("first.docx"), "urn:example:one", {}));
        const QString source = f.make(space_);
        // Taken after the first insertion and just before the faulty one, so that any difference
        // in the later save comes from the refused insertion. Comparing saved packages also
        // catches changes that the body's text would not show.
        const auto before = partsOf(save(QStringLiteral("before.docx")));
        EXPECT_THROW(insert(source), AppError);
        const auto after = partsOf(save(QStringLiteral("after.docx")));
        // Equal keys rule out parts added or lost, such as a picture left over; the loop then
        // compares the contents of each part.
        EXPECT_EQ(after.keys(), before.keys());
        for (auto part = before.begin(); part != before.end(); ++part)
            EXPECT_TRUE(after.value(part.key()) == part.value()) << "changed: " << part.key().toStdString();
        // The document goes on working: its bookmarks are found, another file goes in.
        doc_->selection().goTo(QStringLiteral("title1"));
        doc_->selection().typeText(QStringLiteral("城市内涝预警"));
        // A sound file must still go in afterwards, which shows that the refusal left the document
        // usable and not merely unchanged on disk.
        insert(rich());
        EXPECT_TRUE(plainText(doc_->body()).contains(QStringLiteral("机器学习预测")));
    }
}

TEST_F(InsertFileTest, DanglingCommentAndNoteReferencesAreDropped) {
    // The source has the marks but no comments, footnotes or endnotes part, so ids 5, 3 and 4
    // refer to nothing. Copied as they are, they would point at missing notes or, worse, at notes
    // of the document that happen to have those ids.
    SourceDocument source(QStringLiteral(
        "<w:p><w:commentRangeStart w:id=\"5\"/><w:r><w:t>有批注的正文</w:t></w:r><w:commentRangeEnd w:id=\"5\"/>"
        "<w:r><w:commentReference w:id=\"5\"/></w:r><w:r><w:footnoteReference w:id=\"3\"/></w:r>"
        "<w:r><w:endnoteReference w:id=\"4\"/></w:r></w:p>"));
    insert(source.save(space_, QStringLiteral("dangling.docx")));
    auto document = partXml(save(), kMain);
    EXPECT_TRUE(plainText(bodyOf(*document)).contains(QStringLiteral("有批注的正文")));
    // Both range marks are counted along with the three references, since a range left without its
    // comment would dangle just the same. The text they surrounded has to stay, as checked above.
    EXPECT_EQ(document->select_nodes("//w:commentRangeStart | //w:commentRangeEnd | //w:commentReference | "
                                     "//w:footnoteReference | //w:endnoteReference").size(), 0u);
}

TEST_F(InsertFileTest, ALegacyDocIsConvertedWithLibreOffice) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    // A Word 97 file of the companion, written by LibreOffice.
    const QString legacy = word::LibreOffice::convert({rich()}, QStringLiteral("doc:MS Word 97"),
                                                      space_.path(QStringLiteral("legacy"))).constFirst();
    // Fatal, since the insertion below would prove nothing about conversion if LibreOffice had
    // written some other format.
    ASSERT_TRUE(word::LibreOffice::isLegacyWordFile(legacy));
    insert(legacy);
    const QString text = plainText(doc_->body());
    EXPECT_TRUE(text.contains(QStringLiteral("五、研究内容")));
    EXPECT_TRUE(text.contains(QStringLiteral("机器学习预测")));
    // The converted file goes through the same merge as a .docx, so its section properties must be
    // left out here too and the template's stay the only ones.
    EXPECT_EQ(doc_->body().select_nodes(".//w:sectPr").size(), 1u);
    EXPECT_TRUE(doc_->hasBookmark(QStringLiteral("title1")));
}

}  // namespace
