/*
 * Turns a parsed template source into a .docx package. The package parts that do not depend on the
 * template are string constants, while the document body and the core properties are built as
 * pugixml trees and serialized. writeTemplate gathers the parts into one archive, and
 * templateDocumentXml hands an empty body to BodyWriter, which appends the blocks in source order
 * and finishes with the page setup. The text width used to divide table rows has to agree with the
 * page size and margins that setup writes. Part names, content types and relationships refer to
 * one another by path, so a part added or renamed must be changed in all three.
 */
#include "platform/word/TemplateWriter.h"

#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TableGrid.h"

#include <QDir>
#include <QFileInfo>
#include <numeric>
#include <set>

namespace word {

using namespace ooxml;

namespace {

// In twips. section() writes the page width and side margins as numbers of its own, so a change of
// paper or margins has to be made in both places or tables no longer match the text width.
constexpr int kTextWidth = 8306;  // A4 width 11906 less 1800 on each side

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The .rels parts get their type from the extension default, and the XML parts from an override by
// name. Names here start with a slash, unlike the entry names in writeTemplate.
const char kContentTypes[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "<Override PartName=\"/word/settings.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
    "<Override PartName=\"/word/fontTable.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "</Types>";

// A reader finds the main document through this relationship, not by a fixed path. Targets are
// relative to the root of the package.
const char kPackageRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>";

// Targets are relative to word/, so "styles.xml" means word/styles.xml. Relationship ids are local
// to their part, so rId1 here does not clash with rId1 of the package.
const char kDocumentRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable\" "
    "Target=\"fontTable.xml\"/>"
    "</Relationships>";

// Body text 宋体 五号 (10.5 pt), headings 黑体; Chinese as the East Asian language.
const char kStyles[] =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:eastAsia=\"宋体\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\" "
    "w:hint=\"eastAsia\"/><w:kern w:val=\"2\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:line=\"300\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>"
    "<w:pPr><w:widowControl w:val=\"0\"/><w:jc w:val=\"both\"/></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:spacing w:before=\"240\" w:after=\"360\"/>"
    "<w:jc w:val=\"center\"/></w:pPr><w:rPr><w:rFonts w:eastAsia=\"黑体\"/><w:b/><w:sz w:val=\"36\"/>"
    "<w:szCs w:val=\"36\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"240\" w:after=\"120\"/><w:jc w:val=\"left\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
    "<w:rPr><w:rFonts w:eastAsia=\"黑体\"/><w:b/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/>"
    "<w:spacing w:before=\"120\" w:after=\"60\"/><w:jc w:val=\"left\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
    "<w:rPr><w:rFonts w:eastAsia=\"黑体\"/><w:b/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:style>"
    "<w:style w:type=\"character\" w:default=\"1\" w:styleId=\"DefaultParagraphFont\">"
    "<w:name w:val=\"Default Paragraph Font\"/><w:uiPriority w:val=\"1\"/><w:semiHidden/><w:unhideWhenUsed/>"
    "</w:style>"
    "<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal Table\"/>"
    "<w:semiHidden/><w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" w:type=\"dxa\"/>"
    "<w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/>"
    "</w:tblCellMar></w:tblPr></w:style>"
    "<w:style w:type=\"numbering\" w:default=\"1\" w:styleId=\"NoList\"><w:name w:val=\"No List\"/><w:semiHidden/>"
    "</w:style>"
    "</w:styles>";

// The default tab stop of 420 twips is 21 pt, two characters of the 10.5 pt body text.
// Compatibility mode 15 keeps Word from opening the document in the layout mode of an older
// version.
const char kSettings[] =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:zoom w:percent=\"100\"/><w:defaultTabStop w:val=\"420\"/>"
    "<w:characterSpacingControl w:val=\"compressPunctuation\"/>"
    "<w:compat><w:useFELayout/><w:compatSetting w:name=\"compatibilityMode\" "
    "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>"
    "<w:themeFontLang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
    "</w:settings>";

// Alternative names let word processors without the Chinese names find the fonts (or their
// own substitutes for GB2312 fonts, charset 86).
const char kFontTable[] =
    "<w:fonts xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:font w:name=\"Times New Roman\"><w:panose1 w:val=\"02020603050405020304\"/><w:charset w:val=\"00\"/>"
    "<w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/></w:font>"
    "<w:font w:name=\"宋体\"><w:altName w:val=\"SimSun\"/><w:panose1 w:val=\"02010600030101010101\"/>"
    "<w:charset w:val=\"86\"/><w:family w:val=\"auto\"/><w:pitch w:val=\"variable\"/></w:font>"
    "<w:font w:name=\"黑体\"><w:altName w:val=\"SimHei\"/><w:panose1 w:val=\"02010609060101010101\"/>"
    "<w:charset w:val=\"86\"/><w:family w:val=\"modern\"/><w:pitch w:val=\"fixed\"/></w:font>"
    "</w:fonts>";

// The declaration has to be the very first thing in a part, so the constants passed here start at
// their root element. Wrapping the first operand in a QByteArray makes the plus join the texts;
// two bare character arrays cannot be added.
QByteArray withDeclaration(const char* xml) { return QByteArray(kDeclaration) + xml; }

// Appends template blocks to a w:body node. The bookmark counter lives in the instance, so one
// document needs one writer, used for a single write().
class BodyWriter {
public:
    explicit BodyWriter(pugi::xml_node body) : body_(body) {}

    void write(const TemplateSource& source) {
        // Tracks whether a separating paragraph is due. Two table blocks followed by nothing come
        // out as table, empty paragraph, table, empty paragraph, section.
        bool lastWasTable = false;
        for (const TemplateBlock& block : source.blocks) {
            const bool isTable = std::holds_alternative<TemplateTable>(block);
            if (isTable && lastWasTable)
                body_.append_child("w:p");  // two tables in a row would run together
            // The last branch takes whatever is neither paragraph nor table, today only the page
            // break. A new kind of block added to the variant would compile and come out as a page
            // break unless it gets a branch here.
            if (const auto* p = std::get_if<TemplateParagraph>(&block))
                paragraph(body_, *p);
            else if (const auto* t = std::get_if<TemplateTable>(&block))
                table(*t);
            else
                pageBreak();
            lastWasTable = isTable;
        }
        if (lastWasTable)
            body_.append_child("w:p");  // the body ends with a paragraph
        // WordprocessingML wants the body's w:sectPr as its last child, so nothing may be appended
        // to the body after this call.
        section();
    }

private:
    // Serves both the body and table cells. Empty content still leaves a w:p, which matters in a
    // cell, since Word requires a paragraph in it.
    void paragraph(pugi::xml_node parent, const TemplateParagraph& source) {
        // This local table hides the stylesheet constant of the same name, and its style ids must
        // exist there. Title has no alignment of its own because its style already centres it.
        static const struct {
            TemplateParagraph::Style style;
            const char* styleId;
            const char* alignment;
        } kStyles[] = {{TemplateParagraph::Style::Body, nullptr, nullptr},
                       {TemplateParagraph::Style::Title, "Title", nullptr},
                       {TemplateParagraph::Style::Heading1, "Heading1", nullptr},
                       {TemplateParagraph::Style::Heading2, "Heading2", nullptr},
                       {TemplateParagraph::Style::Centered, nullptr, "center"},
                       {TemplateParagraph::Style::Right, nullptr, "right"}};
        pugi::xml_node p = parent.append_child("w:p");
        for (const auto& s : kStyles) {
            // Body has neither style nor alignment, so it gets no w:pPr and falls to the default
            // paragraph style.
            if (s.style != source.style || (!s.styleId && !s.alignment))
                continue;
            pugi::xml_node props = p.append_child("w:pPr");
            if (s.styleId)
                props.append_child("w:pStyle").append_attribute("w:val").set_value(s.styleId);
            if (s.alignment)
                props.append_child("w:jc").append_attribute("w:val").set_value(s.alignment);
        }
        inlines(p, source.content);
    }

    // Maps a line to runs and bookmarks side by side in the paragraph. Text is set through
    // pugixml, which escapes characters such as & and < when the tree is serialized.
    void inlines(pugi::xml_node p, const TemplateLine& line) {
        for (const TemplateInline& i : line) {
            if (i.kind == TemplateInline::Kind::Bookmark) {
                pugi::xml_node start = p.append_child("w:bookmarkStart");
                start.append_attribute("w:id").set_value(nextId_);
                start.append_attribute("w:name").set_value(utf8(i.text).c_str());
                // The end follows its start directly and repeats its id, which makes the bookmark
                // collapsed. The counter moves on only after both have used it.
                p.append_child("w:bookmarkEnd").append_attribute("w:id").set_value(nextId_++);
                continue;
            }
            pugi::xml_node r = p.append_child("w:r");
            if (i.bold)
                r.append_child("w:rPr").append_child("w:b");
            pugi::xml_node t = r.append_child("w:t");
            // Without this, spaces at the start or end of a run may be dropped, and a line cut up
            // by bookmarks or bold text often has them there.
            t.append_attribute("xml:space").set_value("preserve");
            t.text().set(utf8(i.text).c_str());
        }
    }

    // Cell edges of a row, in twips from the table's left edge (first 0, last the text width).
    static QList<int> edges(const TemplateRow& row) {
        // When widths are given there must be one for each cell, because table() reads the edge
        // after each cell by index. Their total must be above zero, as it is the divisor below.
        const QList<int> weights = row.widths.isEmpty() ? QList<int>(row.cells.size(), 1) : row.widths;
        const qint64 total = std::accumulate(weights.begin(), weights.end(), qint64(0));
        QList<int> edges{0};
        qint64 sum = 0;
        for (const int w : weights) {
            sum += w;
            // Rounds the running sum, not the single width, so errors do not add up and the last
            // edge is exactly 8306. Widths 1:3 give edges 0, 2076, 8306; three equal cells give 0,
            // 2768, 5537, 8306. Equal fractions round alike in different rows, so such edges
            // coincide. The 64-bit sum keeps the product from overflowing an int.
            edges.append(static_cast<int>(kTextWidth * sum / total));
        }
        return edges;
    }

    void table(const TemplateTable& source) {
        // The grid has a column between every two neighbouring cell edges of any row; each
        // cell spans the grid columns between its own edges.
        std::set<int> allEdges;
        for (const TemplateRow& row : source.rows)
            for (const int e : edges(row))
                allEdges.insert(e);
        // The set has sorted the edges and merged equal ones. A row of two equal cells above a row
        // of three gives 0, 2768, 4153, 5537, 8306, hence columns of 2768, 1385, 1384 and 2769.
        const QList<int> gridEdges(allEdges.begin(), allEdges.end());
        QList<int> columns;
        for (qsizetype i = 1; i < gridEdges.size(); ++i)
            columns.append(gridEdges[i] - gridEdges[i - 1]);
        pugi::xml_node tbl = tablegrid::appendTable(body_, {}, columns);
        for (const TemplateRow& row : source.rows) {
            pugi::xml_node tr = tbl.append_child("w:tr");
            // No w:hRule is written, so the height is a minimum and the row still grows with its
            // text.
            if (row.minHeight > 0)
                tr.append_child("w:trPr").append_child("w:trHeight").append_attribute("w:val").set_value(row.minHeight);
            const QList<int> rowEdges = edges(row);
            for (qsizetype c = 0; c < row.cells.size(); ++c) {
                pugi::xml_node tc = tr.append_child("w:tc");
                tablegrid::setCellWidth(tc, rowEdges[c + 1] - rowEdges[c]);
                // The span is the distance between the cell's two edges in the grid; both are
                // found because the first loop inserted the edges of these same rows. In the grid
                // above, the two-cell row spans 2 and 2, the three-cell row 1, 2 and 1.
                tablegrid::setCellSpan(tc, static_cast<int>(gridEdges.indexOf(rowEdges[c + 1]) - gridEdges.indexOf(rowEdges[c])));
                // Looks up w:tcPr without creating it, so this stays after the width and span
                // calls. The order list puts w:vAlign where the schema expects it among the cell
                // properties.
                ensureChild(tc.child("w:tcPr"), "w:vAlign", kCellPropertyOrder).append_attribute("w:val").set_value("center");
                paragraph(tc, TemplateParagraph{TemplateParagraph::Style::Body, row.cells[c]});
            }
        }
    }

    void pageBreak() {
        // The break sits in a paragraph of its own. Without the type, w:br would only start a new
        // line.
        body_.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type").set_value("page");
    }

    // A4 upright, in twips. The height less top and bottom margins is 16838 - 2880 = 13958, the
    // same figure Document::textHeight falls back to.
    void section() {
        pugi::xml_node sect = body_.append_child("w:sectPr");
        pugi::xml_node size = sect.append_child("w:pgSz");
        size.append_attribute("w:w").set_value(11906);
        size.append_attribute("w:h").set_value(16838);
        pugi::xml_node margins = sect.append_child("w:pgMar");
        for (const auto& [name, value] : {std::pair{"w:top", 1440}, {"w:right", 1800}, {"w:bottom", 1440},
                                          {"w:left", 1800}, {"w:header", 851}, {"w:footer", 992}, {"w:gutter", 0}})
            margins.append_attribute(name).set_value(value);
        pugi::xml_node grid = sect.append_child("w:docGrid");
        grid.append_attribute("w:type").set_value("lines");
        grid.append_attribute("w:linePitch").set_value(312);
    }

    // A handle into a tree owned by the caller's pugi::xml_document, which must outlive the
    // writer.
    pugi::xml_node body_;
    // Shared by body paragraphs and table cells, so bookmark ids stay unique across the document.
    int nextId_ = 0;
};

QByteArray coreProperties(const QString& title) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("cp:coreProperties");
    // pugixml does not manage namespaces, so the prefixes used in the element names are declared
    // by hand as plain attributes.
    root.append_attribute("xmlns:cp").set_value("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    root.append_attribute("xmlns:dc").set_value("http://purl.org/dc/elements/1.1/");
    root.append_child("dc:title").text().set(utf8(title).c_str());
    root.append_child("dc:language").text().set("zh-CN");
    return serialize(doc);
}

}  // namespace

QByteArray templateDocumentXml(const TemplateSource& source) {
    pugi::xml_document doc;
    // This part is serialized from a tree, so its declaration is a node here and it does not go
    // through withDeclaration.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    decl.append_attribute("standalone").set_value("yes");
    pugi::xml_node root = doc.append_child("w:document");
    root.append_attribute("xmlns:w").set_value(kWordNs);
    root.append_attribute("xmlns:r").set_value(kRelNs);
    // A new writer for each call starts the ids at 0 again, so the same source gives the same
    // bookmark ids.
    BodyWriter(root.append_child("w:body")).write(source);
    return serialize(doc);
}

void writeTemplate(const TemplateSource& source, const QString& docxPath) {
    const QString folder = QFileInfo(docxPath).absolutePath();
    // Creates missing parent folders too and succeeds when the folder is already there. A failure
    // throws before the archive is written.
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("无法创建文件夹“%1”").arg(folder));
    ZipArchive::write(docxPath, {{QStringLiteral("[Content_Types].xml"), withDeclaration(kContentTypes)},
                                 {QStringLiteral("_rels/.rels"), withDeclaration(kPackageRels)},
                                 {QStringLiteral("word/document.xml"), templateDocumentXml(source)},
                                 {QStringLiteral("word/_rels/document.xml.rels"), withDeclaration(kDocumentRels)},
                                 {QStringLiteral("word/styles.xml"), withDeclaration(kStyles)},
                                 {QStringLiteral("word/settings.xml"), withDeclaration(kSettings)},
                                 {QStringLiteral("word/fontTable.xml"), withDeclaration(kFontTable)},
                                 {QStringLiteral("docProps/core.xml"), coreProperties(source.title)}});
}

}  // namespace word
