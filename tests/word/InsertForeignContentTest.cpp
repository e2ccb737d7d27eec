// Inserting files that other word processors and converters write: what they refer to by
// relationship, SmartArt, links, field codes and LibreOffice's own bookmarks arrive intact.
#include "InsertFixture.h"
#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Package.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace wordtest;
using word::ooxml::plainText;

namespace {

QString qs(const char* utf8) { return QString::fromUtf8(utf8); }

// Gives the raw bytes of the first entry with exactly this name, or an empty array when the docx
// has none, so comparing a lost part with a picture fails as an ordinary expectation.
QByteArray zipMember(const QString& docx, const QString& name) {
    for (const auto& m : ZipArchive::readAll(docx))
        if (m.name == name)
            return m.data;
    return {};
}

// The defaults matter: an id that is not found comes back with an empty type and target and
// external false, which no expected relationship type matches.
struct Relationship {
    QString type, target;
    bool external = false;
};

// The relationship id of part in the saved docx, as a word processor resolves it.
Relationship relationshipOf(const QString& docx, const QString& part, const QString& id) {
    // Kept in a local because pugixml nodes point into the parsed document; the values are copied
    // into QStrings before it goes away. A relationship without TargetMode reads as an empty
    // string and so counts as internal.
    auto rels = partXml(docx, word::Package::relsPartName(part));
    for (pugi::xml_node r : rels->document_element().children("Relationship"))
        if (id == qs(r.attribute("Id").value()))
            return {qs(r.attribute("Type").value()), qs(r.attribute("Target").value()),
                    std::strcmp(r.attribute("TargetMode").value(), "External") == 0};
    return {};
}

const QString kMain = QStringLiteral("word/document.xml");

// Stores the PNG under the id rId2 of the main part, the id that the picture and VML bodies below
// refer to. Its signature fits ReferenceCase::addParts.
void addPicture(SourceDocument& s) {
    s.addPart(QStringLiteral("word/media/photo.png"), pngPicture(), QStringLiteral("image/png"), kMain,
              QStringLiteral("rId2"), relType("image"));
}

// References by relationship id in sources whose parts' roots declare namespaces only. The ids
// are ones the template uses for parts of its own, so a reference left as it was is wrong.
const struct ReferenceCase {
    const char* what;
    QString body;
    // A plain function pointer, so an entry can give a named function or a lambda, but the lambda
    // must capture nothing.
    void (*addParts)(SourceDocument&);
    const char* part;       // the part of the output that holds the reference
    const char* element;    // XPath of the referring element there
    const char* attribute;  // the referring attribute
    const char* type;       // relationship type expected
    const char* external;   // external target expected; nullptr: the source's picture
} kReferences[] = {
    {"picture", pictureParagraph(QStringLiteral("r:embed"), QStringLiteral("rId2")), addPicture, "word/document.xml",
     "//a:blip", "r:embed", "image", nullptr},
    {"linked picture", pictureParagraph(QStringLiteral("r:link"), QStringLiteral("rId2")),
     [](SourceDocument& s) { s.addExternal(kMain, QStringLiteral("rId2"), relType("image"), QStringLiteral("http://example.org/photo.png")); },
     "word/document.xml", "//a:blip", "r:link", "image", "http://example.org/photo.png"},
    {"VML picture", vmlPictureParagraph(QStringLiteral("rId2")), addPicture, "word/document.xml", "//v:imagedata", "r:id",
     "image", nullptr},
    {"hyperlink", hyperlinkParagraph(QStringLiteral("rId2"), QStringLiteral("链接")),
     [](SourceDocument& s) { s.addExternal(kMain, QStringLiteral("rId2"), relType("hyperlink"), QStringLiteral("http://example.org/page")); },
     "word/document.xml", "//w:hyperlink", "r:id", "hyperlink", "http://example.org/page"},
    {"hyperlink in a footnote, its part with a prefix of its own", footnoteLinkParagraph(QStringLiteral("正文")),
     [](SourceDocument& s) { addLinkedFootnote(s, QStringLiteral("rId2"), QStringLiteral("http://example.org/note")); },
     "word/footnotes.xml", "//w:hyperlink", "rel:id", "hyperlink", "http://example.org/note"},
};

class InsertForeignContentTest : public InsertFixture {};

// Follows each reference as a reader of the saved file would: element, attribute, id,
// relationship, target. For "picture", the r:embed of //a:blip gives an id, the id gives a target,
// and the entry at that target must hold the bytes of pngPicture(). The id itself is not compared,
// since the insert may choose a new one.
TEST_F(InsertForeignContentTest, ReferencesByRelationshipResolveToWhatTheSourceReferredTo) {
    for (const ReferenceCase& c : kReferences) {
        SCOPED_TRACE(c.what);
        // googletest has already run SetUp() once for the test; running it again gives every case
        // a fresh template, so //a:blip cannot find the picture of an earlier case. The workspace
        // stays the same, and source.docx and out.docx are overwritten each time.
        SetUp();
        SourceDocument source(c.body);
        c.addParts(source);
        insert(source.save(space_, QStringLiteral("source.docx")));
        const QString out = save();
        auto part = partXml(out, qs(c.part));
        const pugi::xpath_node element = part->select_node(c.element);
        // A fatal check: if the element is missing, the test ends here and the remaining cases do
        // not run.
        ASSERT_TRUE(element);
        // pugixml compares attribute names literally, prefix included, which is why the footnote
        // case has to ask for "rel:id" where the others ask for "r:id".
        const Relationship r = relationshipOf(out, qs(c.part), qs(element.node().attribute(c.attribute).value()));
        EXPECT_EQ(r.type, relType(c.type));
        EXPECT_EQ(r.external, c.external != nullptr);
        // An external target must survive as written. An internal one may have been given another
        // name, so it is resolved against the referring part and judged by its content.
        if (c.external)
            EXPECT_EQ(r.target, qs(c.external));
        else
            EXPECT_EQ(zipMember(out, word::Package::resolve(qs(c.part), r.target)), pngPicture());
    }
}

// Walks the chain a diagram hangs on: dgm:relIds in the main part names the data part through
// r:dm, and the data part's extension names the drawing through relId. Both ids are looked up in
// the main part's relationships, so an insert that renumbers them has to change the id inside the
// data part too.
TEST_F(InsertForeignContentTest, SmartArtKeepsItsDrawing) {
    insert(smartArtCompanion(space_, QStringLiteral("流程节点")));
    const QString out = save();
    auto document = partXml(out, kMain);
    const pugi::xpath_node relIds = document->select_node("//dgm:relIds");
    ASSERT_TRUE(relIds);
    const Relationship data = relationshipOf(out, kMain, qs(relIds.node().attribute("r:dm").value()));
    ASSERT_EQ(data.type, relType("diagramData"));
    auto dataPart = partXml(out, word::Package::resolve(kMain, data.target));
    // Matched by local name, so the test does not depend on the prefix the extension element
    // carries.
    const pugi::xpath_node ext = dataPart->select_node("//*[local-name()='dataModelExt']");
    ASSERT_TRUE(ext);
    // The data part names the drawing by a relationship of the part that holds the diagram.
    const Relationship drawing = relationshipOf(out, kMain, qs(ext.node().attribute("relId").value()));
    EXPECT_EQ(drawing.type, qs(kDiagramDrawingRel));
    EXPECT_EQ(zipMember(out, word::Package::resolve(kMain, drawing.target)), smartArtDrawing(QStringLiteral("流程节点")));
    auto types = partXml(out, QStringLiteral("[Content_Types].xml"));
    // Override part names begin with a slash, hence the one put before the resolved name.
    EXPECT_TRUE(types->select_node(("//Override[@PartName='/" + word::Package::resolve(kMain, drawing.target).toStdString() +
                                    "'][@ContentType='application/vnd.ms-office.drawingml.diagramDrawing+xml']").c_str()));
}

// The source's bookmark "intern" becomes "_Ins1_intern"; links to it follow, links elsewhere do not.
TEST_F(InsertForeignContentTest, OnlyLinksToTheFilesOwnBookmarksAreRenamed) {
    // Only "intern" is a bookmark of the source. "part" always comes with a file or address to
    // look in, and "_top" is not defined in the source, so both must stay. The field codes give
    // the name with and without quotes, and once after another switch, \o, whose text must not be
    // taken for the target.
    const struct {
        const char* markup;  // %1: the link's text
        const char* expected;
    } links[] = {
        {"<w:hyperlink r:id=\"rId2\" w:anchor=\"part\">%1</w:hyperlink>", "part"},
        {"<w:hyperlink w:anchor=\"intern\">%1</w:hyperlink>", "_Ins1_intern"},
        {"<w:hyperlink w:anchor=\"_top\">%1</w:hyperlink>", "_top"},
        {"<w:fldSimple w:instr=\" HYPERLINK &quot;http://example.org/a&quot; \\l &quot;part&quot; \">%1</w:fldSimple>",
         " HYPERLINK \"http://example.org/a\" \\l \"part\" "},
        {"<w:fldSimple w:instr=\" HYPERLINK http://example.org/b \\l part \">%1</w:fldSimple>",
         " HYPERLINK http://example.org/b \\l part "},
        {"<w:fldSimple w:instr=\" HYPERLINK \\l &quot;intern&quot; \">%1</w:fldSimple>", " HYPERLINK \\l \"_Ins1_intern\" "},
        {"<w:fldSimple w:instr=\" HYPERLINK \\o &quot;提示&quot; \\l intern \">%1</w:fldSimple>",
         " HYPERLINK \\o \"提示\" \\l _Ins1_intern "},
        {"<w:fldSimple w:instr=\" HYPERLINK \\l &quot;_top&quot; \">%1</w:fldSimple>", " HYPERLINK \\l \"_top\" "},
    };
    QString body = QStringLiteral("<w:p><w:bookmarkStart w:id=\"0\" w:name=\"intern\"/><w:r><w:t>目标</w:t></w:r>"
                                  "<w:bookmarkEnd w:id=\"0\"/></w:p>");
    // Each link gets a paragraph of its own, in table order, so that the results can be compared
    // by index below.
    for (const auto& l : links)
        body += QStringLiteral("<w:p>") + qs(l.markup).arg(QStringLiteral("<w:r><w:t>链接</w:t></w:r>")) + QStringLiteral("</w:p>");
    SourceDocument source(body);
    // The first link's r:id needs this relationship; it is what makes "part" an anchor in another
    // document.
    source.addExternal(kMain, QStringLiteral("rId2"), relType("hyperlink"), QStringLiteral("http://example.org/page"));
    insert(source.save(space_, QStringLiteral("links.docx")));

    EXPECT_TRUE(doc_->hasBookmark(QStringLiteral("_Ins1_intern")));
    // Only direct children of the body's paragraphs are looked at. The paragraph holding the
    // bookmark has neither a hyperlink nor a simple field, so it adds nothing to the list.
    QStringList found;
    for (pugi::xml_node p : doc_->body().children("w:p")) {
        if (pugi::xml_node h = p.child("w:hyperlink"))
            found.append(qs(h.attribute("w:anchor").value()));
        else if (pugi::xml_node f = p.child("w:fldSimple"))
            found.append(qs(f.attribute("w:instr").value()));
    }
    // Fatal, because the loop after it indexes links by the position in found.
    ASSERT_EQ(found.size(), static_cast<qsizetype>(std::size(links)));
    for (qsizetype i = 0; i < found.size(); ++i)
        EXPECT_EQ(found[i], qs(links[i].expected)) << links[i].markup;
}

// Field codes of the inserted body, each joined from its runs, in document order.
QStringList fieldCodes(pugi::xml_node body) {
    QStringList codes;
    for (pugi::xml_node p : body.children("w:p")) {
        QString code;
        for (pugi::xpath_node t : p.select_nodes(".//w:instrText"))
            code += qs(t.node().text().get());
        // Paragraphs without a code are left out. Two fields in one paragraph would come back as a
        // single string, so callers put one field in each.
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

TEST_F(InsertForeignContentTest, FieldCodesSplitAcrossRunsNameTheRenamedBookmark) {
    // The name stands in a run of its own, is cut in the middle ("int" and "ern"), shares a run
    // with its closing quote, or sits in one run with the whole code. Only the joined text is
    // compared, so the insert is free to divide it among the runs differently.
    const struct {
        QStringList runs;
        const char* expected;
    } fields[] = {
        {{QStringLiteral(" PAGEREF "), QStringLiteral("intern"), QStringLiteral(" \\h ")}, " PAGEREF _Ins1_intern \\h "},
        {{QStringLiteral(" REF int"), QStringLiteral("ern \\h")}, " REF _Ins1_intern \\h"},
        {{QStringLiteral(" HYPERLINK \\l \""), QStringLiteral("intern\" ")}, " HYPERLINK \\l \"_Ins1_intern\" "},
        {{QStringLiteral(" NOTEREF intern \\h ")}, " NOTEREF _Ins1_intern \\h "},
    };
    QString body = QStringLiteral("<w:p><w:bookmarkStart w:id=\"0\" w:name=\"intern\"/><w:r><w:t>目标</w:t></w:r>"
                                  "<w:bookmarkEnd w:id=\"0\"/></w:p>");
    for (const auto& f : fields)
        body += complexField(f.runs);
    insert(SourceDocument(body).save(space_, QStringLiteral("fields.docx")));
    const QStringList codes = fieldCodes(doc_->body());
    ASSERT_EQ(codes.size(), static_cast<qsizetype>(std::size(fields)));
    for (qsizetype i = 0; i < codes.size(); ++i)
        EXPECT_EQ(codes[i], qs(fields[i].expected));
}

TEST_F(InsertForeignContentTest, LibreOfficesCrossReferenceTargetsKeepTheirPrefixFirst) {
    // Other bookmarks get "_Ins1_" in front; here it goes after the prefix: "__RefHeading__" +
    // "_Ins1_" + "12_34" gives "__RefHeading___Ins1_12_34".
    const struct {
        const char* name;
        const char* renamed;
    } targets[] = {{"__RefHeading__12_34", "__RefHeading___Ins1_12_34"}, {"__RefNumPara__5_6", "__RefNumPara___Ins1_5_6"}};
    QString body;
    int id = 0;
    for (const auto& t : targets) {
        // The first arg() fills both places of %1, so a bookmark's start and end share an id;
        // counting up keeps the two bookmarks' ids apart.
        body += QStringLiteral("<w:p><w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/><w:r><w:t>标题</w:t></w:r>"
                               "<w:bookmarkEnd w:id=\"%1\"/></w:p>").arg(id++).arg(qs(t.name));
        body += complexField({QStringLiteral(" REF %1 \\h ").arg(qs(t.name))});
    }
    insert(SourceDocument(body).save(space_, QStringLiteral("refs.docx")));
    const QStringList codes = fieldCodes(doc_->body());
    ASSERT_EQ(codes.size(), static_cast<qsizetype>(std::size(targets)));
    for (qsizetype i = 0; i < codes.size(); ++i) {
        // Bookmark and field are checked together, as a reference works only if both received the
        // same new name.
        EXPECT_TRUE(doc_->hasBookmark(qs(targets[i].renamed))) << targets[i].renamed;
        EXPECT_EQ(codes[i], QStringLiteral(" REF %1 \\h ").arg(qs(targets[i].renamed)));
    }
}

TEST_F(InsertForeignContentTest, AStrictFileIsConvertedByLibreOffice) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed";
    insert(strictCompanion(space_, QStringLiteral("严格格式的正文")));
    EXPECT_TRUE(plainText(doc_->body()).contains(QStringLiteral("严格格式的正文")));
}

// The refusal must come as an AppError whose message names the Strict format and tells the user to
// save the file under another format (另存为), and it must leave the document as it was.
TEST_F(InsertForeignContentTest, WithoutLibreOfficeAStrictFileIsRefusedSayingWhatToDo) {
    const QString strict = strictCompanion(space_, QStringLiteral("严格格式的正文"));
    const QByteArray before = doc_->documentXml();
    // Has to stay in scope until the insert is over. The check after it skips the test where
    // LibreOffice is still found, since the file could then be converted instead of refused.
    WithoutLibreOffice hidden;
    if (word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice cannot be hidden here";
    try {
        insert(strict);
        // FAIL() returns from the test, so the comparison at the end runs only after a refusal. An
        // exception of another type is not caught here and googletest reports it as a failure.
        FAIL() << "a Strict file was inserted as it is";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Strict"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("另存为"))) << e.message().toStdString();
    }
    // insert() moves the selection to the bookmark before it reads the file, so this also shows
    // that neither step left a trace in the main part.
    EXPECT_EQ(doc_->documentXml(), before);
}

}  // namespace
