/*
 * Builds small .docx files in a test's workspace from raw WordprocessingML strings packed into a
 * word::Package. A caller puts a body together from the paragraph helpers, constructs a
 * SourceDocument with it, adds the parts and external targets that the body's relationship ids
 * name, and saves it to get a path. The ids are plain strings on both sides, so the body and the
 * addPart or addExternal calls must agree on them. richCompanion goes another way: it has a
 * document built from template source and then edits its XML, and strictCompanion and
 * legacySignatureFile write their files without SourceDocument.
 */
#include "SourceDocuments.h"

#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace wordtest {

using word::ooxml::utf8;

// A const object at namespace scope has internal linkage unless an extern declaration comes first,
// so the header included above is what lets other test files link to these two. This type lies
// under Microsoft's own base address, so relType cannot make it.
const char* const kDiagramDrawingRel = "http://schemas.microsoft.com/office/2007/relationships/diagramDrawing";
const char* const kMainContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";

// The base ends in a slash and name follows it unchanged. This is the Transitional base;
// strictCompanion spells out its relationship type because the Strict one differs.
QString relType(const char* name) {
    return QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + QLatin1String(name);
}

namespace {

// The constructor of SourceDocument sets these into the root's start tag. The pieces join into one
// string, so the blank that ends a piece is what parts its attribute from the next one. A body
// that uses a prefix not listed here has to declare it itself.
const char kDeclarations[] =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\" xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:dgm=\"http://schemas.openxmlformats.org/drawingml/2006/diagram\"";

// The encoding named here must stay the one xmlPart writes, which is UTF-8.
const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The content goes in as markup, neither escaped nor checked, so it must be one well-formed root
// element.
QByteArray xmlPart(const QString& content) { return QByteArray(kDeclaration) + content.toUtf8(); }

// Appends the XML fragment to parent, before the node before (null: at the end).
void insertFragment(pugi::xml_node parent, pugi::xml_node before, const QString& fragment) {
    // The parsed tree dies with this function, which is why the nodes are copied into parent and
    // not merely linked.
    pugi::xml_document parsed;
    const std::string text = utf8(fragment);
    // parse_fragment accepts several top-level nodes, or none. ASSERT_TRUE leaves this function
    // only, and needs it to return void; the caller runs on with nothing inserted and the test
    // marked as failed.
    ASSERT_TRUE(parsed.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment)) << text;
    // Each copy goes directly before the same node, so the fragment's order is kept: a and b
    // inserted before x give a, b, x.
    for (pugi::xml_node n : parsed.children())
        before ? parent.insert_copy_before(n, before) : parent.append_copy(n);
}

// Looks at direct children of the body only, so a paragraph inside a table cell is not found; of
// several with the same text the first is taken.
pugi::xml_node paragraphWithText(pugi::xml_node body, const QString& text) {
    for (pugi::xml_node p : body.children("w:p"))
        if (word::ooxml::plainText(p) == text)
            return p;
    // ASSERT_ macros cannot be used in a function that returns a value, so this records the
    // failure and a null node goes back to the caller.
    ADD_FAILURE() << "no paragraph " << text.toStdString();
    return {};
}

// Puts the fragment where the schema order of paragraph properties wants the named element, in
// place of the element that stood there. Word expects the children of w:pPr in a fixed order, so
// appending at the end would not do.
void setParagraphProperty(pugi::xml_node p, const char* name, const QString& fragment) {
    // w:pPr has to be the first child of its paragraph, hence prepend_child when there is none
    // yet.
    pugi::xml_node pPr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
    // This element serves as a placeholder: its position is read and then it is removed, so the
    // property does not end up there twice.
    pugi::xml_node property = word::ooxml::ensureChild(pPr, name, word::ooxml::kParagraphPropertyOrder);
    // Read before the removal, since afterwards the handle no longer leads to a sibling. It is
    // null when the property stands last, and insertFragment then appends.
    pugi::xml_node after = property.next_sibling();
    pPr.remove_child(property);
    insertFragment(pPr, after, fragment);
}

// richCompanion finds paragraphs again by their exact text, so a change to the list lines or to
// the sentence with the bold words must be made there too. The lookup text has no asterisks,
// because they are markup here and not part of the paragraph's text.
const char kRichSource[] =
    "== 四、立项依据\n"
    "城市内涝预警的研究现状与意义。**加粗文字**与普通文字。\n"
    "第一项研究基础\n第二项研究基础\n第三项研究基础\n"
    "== 五、研究内容{title1}\n"
    "| 阶段 | 内容 |\n| 2015 | 数据采集 |\n| 2016 | 模型构建 |\n\n"
    "== 六、拟采取的研究方法和技术路线\n"
    "统计分析\n机器学习预测\n";

// The ids are crossed by one: numId 1 leads to abstract numbering 0 (decimal) and numId 2 to
// abstract numbering 1 (bullet). The schema wants the w:abstractNum elements before the w:num
// elements. The bullet is given as UTF-8 bytes, so the string must be read with fromUtf8. The %1
// in w:lvlText is Word's placeholder for the number and must reach the file, so never call arg()
// on this text. Indents are in twentieths of a point: 420 is 21 points, and the equal hanging
// indent brings the number back to the margin.
const char kRichNumbering[] =
    "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:abstractNum w:abstractNumId=\"0\"><w:nsid w:val=\"1A2B3C4D\"/><w:multiLevelType w:val=\"singleLevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/>"
    "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"420\" w:hanging=\"420\"/></w:pPr></w:lvl></w:abstractNum>"
    "<w:abstractNum w:abstractNumId=\"1\"><w:nsid w:val=\"5E6F7A8B\"/><w:multiLevelType w:val=\"singleLevel\"/>"
    "<w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"\xE2\x80\xA2\"/>"
    "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"420\" w:hanging=\"420\"/></w:pPr></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>"
    "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"1\"/></w:num></w:numbering>";

// The fragment declares no namespace of its own; the w prefix is bound by the root of the styles
// part it is appended to. The styleId is what w:pStyle refers to, not the w:name.
const char kCompanionStyle[] =
    "<w:style w:type=\"paragraph\" w:styleId=\"CompanionBody\"><w:name w:val=\"Companion Body\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:pPr><w:ind w:firstLine=\"420\"/></w:pPr></w:style>";

// Serves as the namespace of the diagram parts, as the uri of a:graphicData and as the minVer
// value in the data part.
const char kDiagramNs[] = "http://schemas.openxmlformats.org/drawingml/2006/diagram";
const char kDrawingMlNs[] = "http://schemas.openxmlformats.org/drawingml/2006/main";

// The root name is used twice, for the start and the end tag. All four values go in by one arg()
// call, which replaces in a single pass, so a percent sign with a digit inside content is left as
// it is. Without content the part is a bare root element.
QString diagramPart(const char* root, const QString& content = {}) {
    return QStringLiteral("<dgm:%1 xmlns:dgm=\"%2\" xmlns:a=\"%3\">%4</dgm:%1>")
        .arg(QLatin1String(root), QLatin1String(kDiagramNs), QLatin1String(kDrawingMlNs), content);
}

}  // namespace

// The body is inserted as markup, and in one pass with the declarations, so a "%1" in it survives.
// w:sectPr is added here as the last child of w:body, where the schema wants it; a body must not
// bring its own.
SourceDocument::SourceDocument(const QString& body) : package_(word::Package::create()) {
    package_.addXmlPart(QStringLiteral("word/document.xml"),
                        xmlPart(QStringLiteral("<w:document %1><w:body>%2<w:sectPr/></w:body></w:document>")
                                    .arg(QLatin1String(kDeclarations), body)),
                        QString::fromLatin1(kMainContentType));
    // The empty source name stands for the package itself. A reader finds the main part through
    // this relationship, not through its file name.
    package_.addRelationship(QString(), relType("officeDocument"), QStringLiteral("word/document.xml"));
}

// The id is chosen by the caller, because the markup of the part from already refers to it. The
// target is stored relative to that part, so name is the full name within the package, such as
// "word/footnotes.xml".
void SourceDocument::addPart(const QString& name, const QByteArray& content, const QString& contentType,
                             const QString& from, const QString& id, const QString& type) {
    package_.setBytes(name, content);
    package_.setContentType(name, contentType);
    package_.addRelationship(from, type, word::Package::relativeTarget(from, name), false, id);
}

// The true marks the target as external: it is kept as given, and no part is added to the package
// for it.
void SourceDocument::addExternal(const QString& from, const QString& id, const QString& type, const QString& target) {
    package_.addRelationship(from, type, target, true, id);
}

QString SourceDocument::save(const Workspace& space, const QString& name) const {
    const QString path = space.path(name);
    package_.save(path);
    return path;
}

// The 4 by 3 pixels match the 4:3 shape that pictureParagraph and vmlPictureParagraph give the
// picture.
QByteArray pngPicture() {
    // A new QImage holds undefined pixels, so the fill is needed to get the same picture in each
    // run.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    // The buffer writes straight into bytes and is declared after it, so it is destroyed first.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QString pictureParagraph(const QString& blipAttribute, const QString& id) {
    return QStringLiteral(
               "<w:p><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
               "<wp:extent cx=\"381000\" cy=\"285750\"/><wp:docPr id=\"1\" name=\"Picture 1\"/><a:graphic>"
               "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
               "<pic:nvPicPr><pic:cNvPr id=\"1\" name=\"picture.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
               "<pic:blipFill><a:blip %1=\"%2\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
               "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"381000\" cy=\"285750\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic>"
               "</wp:inline></w:drawing></w:r></w:p>")
        .arg(blipAttribute, id);
}

// The text is placed in the XML without escaping, so an ampersand or a less-than sign must come
// already escaped. The id needs a hyperlink relationship of the main part, as addExternal makes
// it.
QString hyperlinkParagraph(const QString& id, const QString& text) {
    return QStringLiteral("<w:p><w:hyperlink r:id=\"%1\"><w:r><w:t>%2</w:t></w:r></w:hyperlink></w:p>").arg(id, text);
}

QString vmlPictureParagraph(const QString& id) {
    return QStringLiteral("<w:p><w:r><w:pict><v:shape id=\"_x0000_i1025\" style=\"width:30pt;height:22.5pt\">"
                          "<v:imagedata r:id=\"%1\" o:title=\"\"/></v:shape></w:pict></w:r></w:p>").arg(id);
}

// The reference id 1 is the w:id of the footnote that addLinkedFootnote writes, so the two belong
// in the same document.
QString footnoteLinkParagraph(const QString& text) {
    return QStringLiteral("<w:p><w:r><w:t>%1</w:t></w:r><w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>").arg(text);
}

// The rId1 in the notes belongs to the footnotes part. Relationship ids are counted for each
// source part separately, so it may equal an id of the main part, mainId included, without a
// clash. The content carries no XML declaration, and XML without one is read as UTF-8.
void addLinkedFootnote(SourceDocument& source, const QString& mainId, const QString& url) {
    const QString notes = QStringLiteral("word/footnotes.xml");
    source.addPart(notes,
                   "<w:footnotes xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                   "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                   "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
                   "<w:footnote w:id=\"1\"><w:p><w:hyperlink rel:id=\"rId1\"><w:r><w:t>脚注链接</w:t></w:r></w:hyperlink>"
                   "</w:p></w:footnote></w:footnotes>",
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"),
                   QStringLiteral("word/document.xml"), mainId, relType("footnotes"));
    // The source is the footnotes part, not the main part; from the main part the link inside the
    // note would not resolve.
    source.addExternal(notes, QStringLiteral("rId1"), relType("hyperlink"), url);
}

// The chain runs from numId 1 here to w:num 1 in addUndefinedList's part, and from there to
// abstract numbering 7, where it ends because that part defines none.
QString undefinedListParagraph() {
    return QStringLiteral("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                          "<w:r><w:t>条目</w:t></w:r></w:p>");
}

void addUndefinedList(SourceDocument& source, const QString& mainId) {
    source.addPart(QStringLiteral("word/numbering.xml"),
                   "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                   "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"7\"/></w:num></w:numbering>",
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"),
                   QStringLiteral("word/document.xml"), mainId, relType("numbering"));
}

// Writes the run order a complex field needs: begin, the code, separate, the result, end. The code
// runs {"PA", "GE"} give two w:instrText elements that read PAGE together.
QString complexField(const QStringList& codeRuns, const QString& result) {
    QString field = QStringLiteral("<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>");
    // The code is escaped because it often holds quotes; xml:space keeps blanks at the edges of a
    // run, which matter once the runs are joined. The result below is not escaped.
    for (const QString& code : codeRuns)
        field += QStringLiteral("<w:r><w:instrText xml:space=\"preserve\">%1</w:instrText></w:r>").arg(code.toHtmlEscaped());
    return field + QStringLiteral("<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>%1</w:t></w:r>"
                                  "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>").arg(result);
}

// Leaves two files in the workspace: the one built from kRichSource, and the edited copy whose
// path is returned.
QString richCompanion(const Workspace& space) {
    const QString path = space.path(QStringLiteral("companion-rich.docx"));
    const QString made = space.buildTemplate(QString::fromUtf8(kRichSource), QStringLiteral("companion-made.docx"));
    word::Document doc(made);
    word::Package& pkg = doc.package();
    const QString main = doc.mainPart();

    // The numbering part needs its relationship as well, or the w:numId values set below would
    // lead nowhere. The target is relative to the main part's folder.
    pkg.addXmlPart(QStringLiteral("word/numbering.xml"), xmlPart(QString::fromUtf8(kRichNumbering)),
                   QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"));
    pkg.addRelationship(main, relType("numbering"), QStringLiteral("numbering.xml"));
    pugi::xml_node body = doc.body();
    // Each text is a whole line of kRichSource; numId 1 makes it a numbered item and 2 a bulleted
    // one.
    const struct {
        const char* text;
        int numId;
    } lists[] = {{"第一项研究基础", 1}, {"第二项研究基础", 1}, {"第三项研究基础", 1}, {"统计分析", 2}, {"机器学习预测", 2}};
    for (const auto& item : lists)
        setParagraphProperty(paragraphWithText(body, QString::fromUtf8(item.text)), "w:numPr",
                             QStringLiteral("<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"%1\"/></w:numPr>").arg(item.numId));

    // Found by its relationship, so the name the styles part was given does not matter.
    const QString styles = pkg.partByType(main, relType("styles"));
    insertFragment(pkg.xml(styles).document_element(), {}, QString::fromLatin1(kCompanionStyle));
    setParagraphProperty(paragraphWithText(body, QStringLiteral("城市内涝预警的研究现状与意义。加粗文字与普通文字。")),
                         "w:pStyle", QStringLiteral("<w:pStyle w:val=\"CompanionBody\"/>"));

    // The picture; the root keeps namespace declarations only, as the template tool writes it.
    pugi::xml_node root = doc.mainXml().document_element();
    // pictureParagraph uses these three prefixes, and the copied fragment does not declare them.
    // append_attribute does not look for an existing attribute, so a root that already declared
    // one would get it twice, which is not well-formed XML.
    root.append_attribute("xmlns:wp").set_value("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
    root.append_attribute("xmlns:a").set_value(kDrawingMlNs);
    root.append_attribute("xmlns:pic").set_value("http://schemas.openxmlformats.org/drawingml/2006/picture");
    // kRichPicturePart and the target "media/image1.png" below name the same part, once from the
    // package root and once from the main part's folder.
    pkg.setBytes(QString::fromLatin1(kRichPicturePart), pngPicture());
    pkg.setContentType(QString::fromLatin1(kRichPicturePart), QStringLiteral("image/png"));
    const QString pictureId = pkg.addRelationship(main, relType("image"), QStringLiteral("media/image1.png"));
    // The picture goes before w:sectPr, which has to stay last in the body.
    insertFragment(body, body.child("w:sectPr"), pictureParagraph(QStringLiteral("r:embed"), pictureId));
    doc.saveAs(path);
    return path;
}

// The shape's size in EMU, 2000000 by 1000000, repeats the wp:extent of the diagram in
// smartArtCompanion, so the shape fills the frame. The text goes in as markup, unescaped.
QByteArray smartArtDrawing(const QString& drawingText) {
    return xmlPart(
        QStringLiteral(
            "<dsp:drawing xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\" xmlns:a=\"%1\">"
            "<dsp:spTree><dsp:nvGrpSpPr><dsp:cNvPr id=\"0\" name=\"\"/><dsp:cNvGrpSpPr/></dsp:nvGrpSpPr><dsp:grpSpPr/>"
            "<dsp:sp modelId=\"{00000000-0000-0000-0000-000000000004}\"><dsp:nvSpPr><dsp:cNvPr id=\"0\" name=\"\"/>"
            "<dsp:cNvSpPr/></dsp:nvSpPr><dsp:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2000000\" cy=\"1000000\"/>"
            "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"4472C4\"/>"
            "</a:solidFill></dsp:spPr><dsp:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:t>%2</a:t></a:r></a:p>"
            "</dsp:txBody><dsp:txXfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2000000\" cy=\"1000000\"/></dsp:txXfrm>"
            "</dsp:sp></dsp:spTree></dsp:drawing>")
            .arg(QLatin1String(kDrawingMlNs), drawingText));
}

// Six relationship ids would be one too many to guess: the body names rId2 to rId5 in dgm:relIds
// (data, layout, quick style, colours), and the data part names rId6 for the drawing. The addPart
// calls below must use the same ids with the matching types.
QString smartArtCompanion(const Workspace& space, const QString& drawingText) {
    SourceDocument source(
        QStringLiteral("<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"2000000\" cy=\"1000000\"/>"
                       "<wp:docPr id=\"1\" name=\"Diagram 1\"/><a:graphic><a:graphicData uri=\"%1\">"
                       "<dgm:relIds r:dm=\"rId2\" r:lo=\"rId3\" r:qs=\"rId4\" r:cs=\"rId5\"/></a:graphicData></a:graphic>"
                       "</wp:inline></w:drawing></w:r></w:p>")
            .arg(QLatin1String(kDiagramNs)));
    const QString main = QStringLiteral("word/document.xml");
    const QString ct = QStringLiteral("application/vnd.openxmlformats-officedocument.drawingml.");
    // The last group of the id has eleven zeros before %1, so the number must be a single digit to
    // make twelve.
    const QString point = QStringLiteral("<dgm:pt modelId=\"{00000000-0000-0000-0000-00000000000%1}\"%2><dgm:prSet/>"
                                         "<dgm:spPr/><dgm:t><a:bodyPr/><a:p>%3</a:p></dgm:t></dgm:pt>");
    // Point 1 is the document's root, point 2 holds the text, and connection 3 ties them. For each
    // point arg(1) or arg(2) fills %1 first, and the next call fills %2 and %3 together: point 2
    // gets an empty attribute text and the run with drawingText.
    const QString data = diagramPart(
        "dataModel",
        QStringLiteral("<dgm:ptLst>%1%2</dgm:ptLst><dgm:cxnLst><dgm:cxn modelId=\"{00000000-0000-0000-0000-000000000003}\" "
                       "srcId=\"{00000000-0000-0000-0000-000000000001}\" destId=\"{00000000-0000-0000-0000-000000000002}\" "
                       "srcOrd=\"0\" destOrd=\"0\"/></dgm:cxnLst><dgm:bg/><dgm:whole/><dgm:extLst>"
                       "<a:ext uri=\"http://schemas.microsoft.com/office/drawing/2008/diagram\">"
                       "<dsp:dataModelExt xmlns:dsp=\"http://schemas.microsoft.com/office/drawing/2008/diagram\" "
                       "relId=\"rId6\" minVer=\"%3\"/></a:ext></dgm:extLst>")
            .arg(point.arg(1).arg(QStringLiteral(" type=\"doc\""), QStringLiteral("<a:endParaRPr/>")),
                 point.arg(2).arg(QString(), QStringLiteral("<a:r><a:t>%1</a:t></a:r>").arg(drawingText)),
                 QLatin1String(kDiagramNs)));
    source.addPart(QStringLiteral("word/diagrams/data1.xml"), xmlPart(data), ct + QStringLiteral("diagramData+xml"), main,
                   QStringLiteral("rId2"), relType("diagramData"));
    source.addPart(QStringLiteral("word/diagrams/layout1.xml"),
                   xmlPart(diagramPart("layoutDef", QStringLiteral("<dgm:layoutNode name=\"root\"/>"))),
                   ct + QStringLiteral("diagramLayout+xml"), main, QStringLiteral("rId3"), relType("diagramLayout"));
    source.addPart(QStringLiteral("word/diagrams/quickStyle1.xml"), xmlPart(diagramPart("styleDef")),
                   ct + QStringLiteral("diagramStyle+xml"), main, QStringLiteral("rId4"), relType("diagramQuickStyle"));
    source.addPart(QStringLiteral("word/diagrams/colors1.xml"), xmlPart(diagramPart("colorsDef")),
                   ct + QStringLiteral("diagramColors+xml"), main, QStringLiteral("rId5"), relType("diagramColors"));
    // Holds the same text as point 2 of the data part, as an already laid-out shape. Its
    // relationship type is Microsoft's own, so it comes from the constant and not from relType.
    source.addPart(QStringLiteral("word/diagrams/drawing1.xml"), smartArtDrawing(drawingText),
                   QStringLiteral("application/vnd.ms-office.drawingml.diagramDrawing+xml"), main, QStringLiteral("rId6"),
                   QString::fromLatin1(kDiagramDrawingRel));
    return source.save(space, QStringLiteral("smartart.docx"));
}

// Does not use SourceDocument, whose root and main relationship are in the Transitional form. The
// content type is the same in both forms. Only the prefix w is declared here.
QString strictCompanion(const Workspace& space, const QString& text) {
    word::Package pkg = word::Package::create();
    pkg.addXmlPart(QStringLiteral("word/document.xml"),
                   xmlPart(QStringLiteral("<w:document xmlns:w=\"http://purl.oclc.org/ooxml/wordprocessingml/main\" "
                                          "w:conformance=\"strict\"><w:body><w:p><w:r><w:rPr><w:b w:val=\"true\"/></w:rPr>"
                                          "<w:t>%1</w:t></w:r></w:p><w:sectPr/></w:body></w:document>")
                               .arg(text)),
                   QString::fromLatin1(kMainContentType));
    pkg.addRelationship(QString(), QStringLiteral("http://purl.oclc.org/ooxml/officeDocument/relationships/officeDocument"),
                        QStringLiteral("word/document.xml"));
    const QString path = space.path(QStringLiteral("strict.docx"));
    pkg.save(path);
    return path;
}

// Eight signature bytes and 504 zeros make 512 bytes; nothing but the signature marks the file as
// a Word document.
QString legacySignatureFile(const Workspace& space) {
    const QString path = space.path(QStringLiteral("legacy.doc"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    return path;
}

}  // namespace wordtest
