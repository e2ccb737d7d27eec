#include "platform/word/templatewriter/TemplateWriter.h"

#include "platform/AppError.h"
#include "platform/ZipArchive.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/SignFaces.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/package/TextMetrics.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <map>
#include <numeric>
#include <set>

namespace word {

using namespace ooxml;

namespace {

constexpr int kTextWidth = 8306;  // A4 width 11906 less 1800 on each side

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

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
    "<Override PartName=\"/word/footer1.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
    "<Override PartName=\"/word/footer2.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" "
    "ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "</Types>";

const char kPackageRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>";

const char kDocumentRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings\" "
    "Target=\"settings.xml\"/>"
    "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable\" "
    "Target=\"fontTable.xml\"/>"
    "<Relationship Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
    "Target=\"footer1.xml\"/>"
    "<Relationship Id=\"rId5\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer\" "
    "Target=\"footer2.xml\"/>"
    "</Relationships>";

// Body text in the Song face 五号 (10.5 pt), headings in the Hei face; Chinese as the East
// Asian language. The faces go by their English names, which Word and fontconfig (and so
// LibreOffice) both resolve: "宋体" alone falls back to a sans face on Linux.
const char kStyles[] =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr>"
    "<w:rFonts w:ascii=\"Times New Roman\" w:eastAsia=\"SimSun\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\" "
    "w:hint=\"eastAsia\"/><w:kern w:val=\"2\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/>"
    "<w:lang w:val=\"en-US\" w:eastAsia=\"zh-CN\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:line=\"300\" w:lineRule=\"auto\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>"
    "<w:pPr><w:widowControl w:val=\"0\"/><w:jc w:val=\"both\"/></w:pPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Title\"><w:name w:val=\"Title\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:spacing w:before=\"240\" w:after=\"360\"/>"
    "<w:jc w:val=\"center\"/></w:pPr><w:rPr><w:rFonts w:eastAsia=\"SimHei\"/><w:b/><w:sz w:val=\"36\"/>"
    "<w:szCs w:val=\"36\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:keepLines/>"
    "<w:spacing w:before=\"240\" w:after=\"120\"/><w:jc w:val=\"left\"/><w:outlineLvl w:val=\"0\"/></w:pPr>"
    "<w:rPr><w:rFonts w:eastAsia=\"SimHei\"/><w:b/><w:sz w:val=\"28\"/><w:szCs w:val=\"28\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"heading 2\"/>"
    "<w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/><w:qFormat/><w:pPr><w:keepNext/><w:keepLines/>"
    "<w:spacing w:before=\"120\" w:after=\"60\"/><w:jc w:val=\"left\"/><w:outlineLvl w:val=\"1\"/></w:pPr>"
    "<w:rPr><w:rFonts w:eastAsia=\"SimHei\"/><w:b/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Footer\"><w:name w:val=\"footer\"/><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:sz w:val=\"18\"/><w:szCs w:val=\"18\"/></w:rPr></w:style>"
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

const char kSettings[] =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:zoom w:percent=\"100\"/><w:defaultTabStop w:val=\"420\"/>"
    "<w:characterSpacingControl w:val=\"compressPunctuation\"/>"
    "<w:compat><w:useFELayout/><w:compatSetting w:name=\"compatibilityMode\" "
    "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/></w:compat>"
    "<w:themeFontLang w:val=\"en-US\" w:eastAsia=\"zh-CN\"/>"
    "</w:settings>";

// The Chinese names are the alternatives, for word processors that know the fonts by them.
const char kFontTable[] =
    "<w:fonts xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:font w:name=\"Times New Roman\"><w:panose1 w:val=\"02020603050405020304\"/><w:charset w:val=\"00\"/>"
    "<w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/></w:font>"
    "<w:font w:name=\"SimSun\"><w:altName w:val=\"宋体\"/><w:panose1 w:val=\"02010600030101010101\"/>"
    "<w:charset w:val=\"86\"/><w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/></w:font>"
    "<w:font w:name=\"SimHei\"><w:altName w:val=\"黑体\"/><w:panose1 w:val=\"02010609060101010101\"/>"
    "<w:charset w:val=\"86\"/><w:family w:val=\"modern\"/><w:pitch w:val=\"fixed\"/></w:font>"
    "</w:fonts>";

// The page number, centred: "- 1 -".
const char kFooter[] =
    "<w:ftr xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:p><w:pPr><w:pStyle w:val=\"Footer\"/><w:spacing w:line=\"240\" w:lineRule=\"exact\"/></w:pPr>"
    "<w:r><w:t xml:space=\"preserve\">- </w:t></w:r>"
    "<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple>"
    "<w:r><w:t xml:space=\"preserve\"> -</w:t></w:r></w:p></w:ftr>";

QByteArray withDeclaration(const char* xml) { return QByteArray(kDeclaration) + xml; }

constexpr int kBodyFontSize = 21;    // half-points
constexpr int kWideTableFontSize = 18;
constexpr int kWideTableColumns = 8;  // tables this wide are set a size smaller
constexpr int kCellMargins = 216;     // left and right, from the table style
constexpr int kWideCellMargin = 57;   // each side, in tables this wide
constexpr int kShortLabel = 16;       // text-only cells up to this many characters are centred
constexpr int kShortTable = 10;       // rows of a table kept on one page: no row is left alone

// Every line the template writes has an exact height, a share of its font size: the faces that
// stand in for SimSun and SimHei differ in their line heights by up to half an em, and a form
// whose lines follow them moves from one machine to the next (a cover runs onto a second page).
constexpr int kParagraphLeading = 150;  // percent of the size: body text and headings
constexpr int kTitleLeading = 125;      // titles, set large
constexpr int kCellLeading = 130;       // table cells, set single-spaced and compact
constexpr int kTitleSize = 36;          // half-points of the styles, as in kStyles
constexpr int kHeading1Size = 28;
constexpr int kHeading2Size = 24;

void setExactLine(pugi::xml_node spacing, int halfPoints, int percent) {
    spacing.append_attribute("w:line").set_value(halfPoints * 10 * percent / 100);
    spacing.append_attribute("w:lineRule").set_value("exact");
}

// A paragraph of bold text alone is a caption ("**名词解释：**"): it stays with what follows.
bool isCaption(const TemplateParagraph& p) {
    return p.style == TemplateParagraph::Style::Body && !p.content.isEmpty() &&
           std::all_of(p.content.begin(), p.content.end(),
                       [](const TemplateInline& i) { return i.kind == TemplateInline::Kind::Text && i.bold; });
}

using metrics::textWidth;

bool holdsBookmark(const TemplateLine& line) {
    return std::any_of(line.begin(), line.end(), [](const TemplateInline& i) { return i.kind == TemplateInline::Kind::Bookmark; });
}

// A cell's paragraphs, each with its alignment marker.
struct CellParagraph {
    QString align;
    TemplateLine content;
};

QList<CellParagraph> cellParagraphs(const TemplateLine& cell) {
    QList<CellParagraph> paragraphs(1);
    for (const TemplateInline& i : cell) {
        if (i.kind == TemplateInline::Kind::Paragraph) {
            if (!paragraphs.last().content.isEmpty() || paragraphs.size() > 1 || !paragraphs.last().align.isEmpty())
                paragraphs.append(CellParagraph{});
            paragraphs.last().align = i.text;
        } else {
            paragraphs.last().content.append(i);
        }
    }
    return paragraphs;
}

QString cellText(const TemplateLine& cell) {
    QString text;
    for (const TemplateInline& i : cell)
        if (i.kind == TemplateInline::Kind::Text)
            text += i.text;
    return text;
}

// The least width of a cell: its widest paragraph of text (a label, or a sample's usual value)
// on one line, up to twelve characters (longer ones wrap); a filled-in paragraph may wrap.
int leastWidth(const TemplateLine& cell, int halfPoints, int margins) {
    int widest = 0;
    for (const CellParagraph& p : cellParagraphs(cell)) {
        if (holdsBookmark(p.content))
            continue;
        const QString text = cellText(p.content).trimmed();
        const bool bold = std::any_of(p.content.begin(), p.content.end(), [](const TemplateInline& i) { return i.bold; });
        widest = std::max(widest, std::min(textWidth(text, halfPoints, bold), metrics::kLongestLabel * halfPoints * 10));
    }
    return widest > 0 ? widest + margins + metrics::kCellSlack : 0;
}

// Widths in these proportions filling total, each at least its least width: the columns
// short of theirs get it, and the others share what is left in their proportions.
QList<int> fitWidths(const QList<int>& ratios, QList<int> least, int total) {
    const qsizetype n = ratios.size();
    least.resize(n, 0);
    const qint64 ratioSum = std::accumulate(ratios.begin(), ratios.end(), qint64(0));
    bool roomy = ratioSum > 0;
    for (qsizetype c = 0; c < n && roomy; ++c)
        roomy = qint64(total) * ratios[c] / ratioSum >= least[c];
    if (roomy)
        return ratios;  // in proportion already
    QList<bool> fixed(n, false);
    QList<int> widths(n, 0);
    for (;;) {
        qint64 freeRatio = 0;
        int room = total;
        for (qsizetype c = 0; c < n; ++c) {
            if (fixed[c])
                room -= least[c];
            else
                freeRatio += ratios[c];
        }
        bool changed = false;
        for (qsizetype c = 0; c < n; ++c) {
            if (fixed[c]) {
                widths[c] = least[c];
                continue;
            }
            widths[c] = freeRatio > 0 ? int(qint64(std::max(room, 0)) * ratios[c] / freeRatio) : 0;
            if (widths[c] < least[c]) {
                fixed[c] = true;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    // More than the whole width wanted: every column gives up the same share.
    const qint64 sum = std::accumulate(widths.begin(), widths.end(), qint64(0));
    if (sum > total)
        for (int& w : widths)
            w = int(w * total / sum);
    return widths;
}

// Column widths by content for rows of n cells: each column at least as wide as its longest
// label (up to twelve characters: longer ones wrap), so that no label breaks inside a word;
// the width left over is shared by the columns that are filled in. Rows of fewer cells line
// up with the first columns (their last cell takes the rest): their labels count there too.
QList<int> widthsByContent(const QList<const TemplateRow*>& rows, int halfPoints, int margins,
                           const QList<const TemplateRow*>& aligned = {}) {
    const qsizetype n = rows.first()->cells.size();
    const int em = halfPoints * 10;  // twips
    QList<int> need(n, 2 * em + margins);
    QList<bool> filled(n, false);
    for (const TemplateRow* row : aligned)
        for (qsizetype c = 0; c + 1 < row->cells.size() && c < n; ++c)
            need[c] = std::max(need[c], leastWidth(row->cells[c], row->fontSize > 0 ? row->fontSize : halfPoints, margins));
    for (const TemplateRow* row : rows)
        for (qsizetype c = 0; c < n; ++c) {
            filled[c] = filled[c] || holdsBookmark(row->cells[c]);
            need[c] = std::max(need[c], leastWidth(row->cells[c], row->fontSize > 0 ? row->fontSize : halfPoints, margins));
        }
    const int total = std::accumulate(need.begin(), need.end(), 0);
    const int fillers = static_cast<int>(std::count(filled.begin(), filled.end(), true));
    QList<int> widths = need;
    if (total >= kTextWidth) {
        for (int& w : widths)
            w = static_cast<int>(qint64(w) * kTextWidth / total);
    } else {
        for (qsizetype c = 0; c < n; ++c)
            if (fillers == 0 || filled[c])
                widths[c] += (kTextWidth - total) / (fillers == 0 ? static_cast<int>(n) : fillers);
    }
    return widths;
}

// The edges of cells of these widths, the last at the text's right edge.
QList<int> edgesOf(const QList<int>& weights) {
    const qint64 total = std::accumulate(weights.begin(), weights.end(), qint64(0));
    QList<int> edges{0};
    qint64 sum = 0;
    for (const int w : weights) {
        sum += w;
        edges.append(static_cast<int>(kTextWidth * sum / total));
    }
    return edges;
}

void setRunSize(pugi::xml_node props, int halfPoints) {
    if (halfPoints <= 0)
        return;
    ensureChild(props, "w:sz", kRunPropertyOrder).append_attribute("w:val").set_value(halfPoints);
    ensureChild(props, "w:szCs", kRunPropertyOrder).append_attribute("w:val").set_value(halfPoints);
}

void setBorder(pugi::xml_node parent, const char* side, const char* value) {
    pugi::xml_node b = parent.append_child(side);
    b.append_attribute("w:val").set_value(value);
    if (std::strcmp(value, "nil") != 0) {
        b.append_attribute("w:sz").set_value("6");
        b.append_attribute("w:space").set_value("0");
        b.append_attribute("w:color").set_value("auto");
    }
}

class BodyWriter {
public:
    explicit BodyWriter(pugi::xml_node body) : body_(body) {}

    // The first page's footer: the source's foot paragraphs.
    void writeFoot(pugi::xml_node footer, const TemplateSource& source) {
        for (const TemplateParagraph& p : source.firstPageFoot)
            paragraph(footer, p);
        if (!footer.first_child())
            footer.append_child("w:p");
    }

    void write(const TemplateSource& source) {
        coverFoot_ = !source.firstPageFoot.isEmpty();
        const bool sections = std::any_of(source.blocks.begin(), source.blocks.end(), [](const TemplateBlock& b) {
            return std::holds_alternative<TemplateSectionBreak>(b);
        });
        bool lastWasTable = false;
        bool breakBefore = false;
        int section = 0;
        for (qsizetype i = 0; i < source.blocks.size(); ++i) {
            const TemplateBlock& block = source.blocks[i];
            const bool isTable = std::holds_alternative<TemplateTable>(block);
            const bool tableFollows = i + 1 < source.blocks.size() && std::holds_alternative<TemplateTable>(source.blocks[i + 1]);
            if (isTable && lastWasTable)
                body_.append_child("w:p");  // two tables in a row would run together
            if (const auto* p = std::get_if<TemplateParagraph>(&block)) {
                paragraph(body_, *p, tableFollows, breakBefore);
                breakBefore = false;
            } else if (const auto* t = std::get_if<TemplateTable>(&block)) {
                table(*t);
            } else if (std::holds_alternative<TemplatePageBreak>(block)) {
                // A paragraph of its own for the break would land alone on an empty page
                // whenever the page before is full: the next paragraph starts the page instead.
                const auto* next = i + 1 < source.blocks.size() ? std::get_if<TemplateParagraph>(&source.blocks[i + 1]) : nullptr;
                if (next && !cellText(next->content).trimmed().isEmpty())
                    breakBefore = true;
                else
                    pageBreak();
            } else {
                sectionProperties(sectionParagraphProperties(lastWasTable), section++, sections);
            }
            lastWasTable = isTable;
        }
        // The body ends with a paragraph, a point high: a table that reaches the foot of the
        // page leaves no empty page after it.
        if (lastWasTable)
            blockEnd(body_);
        sectionProperties(body_, section, sections);
    }

private:
    // The section ends with the paragraph before the break, which carries its properties; an
    // empty paragraph of its own could spill onto an empty page.
    pugi::xml_node sectionParagraphProperties(bool afterTable) {
        pugi::xml_node last = body_.last_child();
        if (afterTable || !is(last, "w:p") || last.child("w:pPr").child("w:sectPr"))
            last = body_.append_child("w:p");
        return last.child("w:pPr") ? last.child("w:pPr") : last.prepend_child("w:pPr");
    }

    void paragraph(pugi::xml_node parent, const TemplateParagraph& source, bool keepWithNext = false,
                   bool pageBreakBefore = false) {
        static const struct {
            TemplateParagraph::Style style;
            const char* styleId;
            const char* alignment;
            int size;
            int leading;
        } kStyles[] = {{TemplateParagraph::Style::Body, nullptr, nullptr, kBodyFontSize, kParagraphLeading},
                       {TemplateParagraph::Style::Title, "Title", nullptr, kTitleSize, kTitleLeading},
                       {TemplateParagraph::Style::Heading1, "Heading1", nullptr, kHeading1Size, kParagraphLeading},
                       {TemplateParagraph::Style::Heading2, "Heading2", nullptr, kHeading2Size, kParagraphLeading},
                       {TemplateParagraph::Style::Centered, nullptr, "center", kBodyFontSize, kParagraphLeading},
                       {TemplateParagraph::Style::Right, nullptr, "right", kBodyFontSize, kParagraphLeading}};
        const auto& style = *std::find_if(std::begin(kStyles), std::end(kStyles),
                                          [&source](const auto& s) { return s.style == source.style; });
        pugi::xml_node p = parent.append_child("w:p");
        pugi::xml_node props = p.append_child("w:pPr");
        if (style.styleId)
            ensureChild(props, "w:pStyle", kParagraphPropertyOrder).append_attribute("w:val").set_value(style.styleId);
        // A caption or unit line stays with its table or text, and a short block with the line
        // after it (the block's end, written below).
        if (keepWithNext || isCaption(source) || source.keepWhole)
            ensureChild(props, "w:keepNext", kParagraphPropertyOrder);
        if (pageBreakBefore)
            ensureChild(props, "w:pageBreakBefore", kParagraphPropertyOrder);
        pugi::xml_node spacing = ensureChild(props, "w:spacing", kParagraphPropertyOrder);
        if (source.spaceBefore > 0)
            spacing.append_attribute("w:before").set_value(source.spaceBefore);
        setExactLine(spacing, source.fontSize > 0 ? source.fontSize : style.size, style.leading);
        if (style.alignment)
            ensureChild(props, "w:jc", kParagraphPropertyOrder).append_attribute("w:val").set_value(style.alignment);
        inlines(p, source.content, source.fontSize, false);
        if (source.keepWhole)
            blockEnd(parent);
    }

    // An empty line a point high closing a short block: the block's lines (the template's
    // paragraph and those typed into it, which take its properties) keep with it, so the
    // block goes to the next page whole, but what follows the block is free of it.
    static void blockEnd(pugi::xml_node parent) {
        pugi::xml_node props = parent.append_child("w:p").append_child("w:pPr");
        setExactLine(ensureChild(props, "w:spacing", kParagraphPropertyOrder), 2, 100);
        setRunSize(ensureChild(props, "w:rPr", kParagraphPropertyOrder), 2);
    }

    // Runs of a line; the paragraph mark takes the size and weight, so text typed at a
    // bookmark looks like the text around it.
    void inlines(pugi::xml_node p, const TemplateLine& line, int halfPoints, bool bold) {
        if (halfPoints > 0 || bold) {
            pugi::xml_node props = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            pugi::xml_node mark = ensureChild(props, "w:rPr", kParagraphPropertyOrder);
            if (bold)
                ensureChild(mark, "w:b", kRunPropertyOrder);
            setRunSize(mark, halfPoints);
        }
        for (const TemplateInline& i : line) {
            if (i.kind == TemplateInline::Kind::Bookmark) {
                pugi::xml_node start = p.append_child("w:bookmarkStart");
                start.append_attribute("w:id").set_value(nextId_);
                start.append_attribute("w:name").set_value(utf8(i.text).c_str());
                p.append_child("w:bookmarkEnd").append_attribute("w:id").set_value(nextId_++);
                continue;
            }
            if (i.kind != TemplateInline::Kind::Text)
                continue;
            pugi::xml_node r = p.append_child("w:r");
            if (i.bold || bold || halfPoints > 0) {
                pugi::xml_node props = r.append_child("w:rPr");
                if (i.bold || bold)
                    ensureChild(props, "w:b", kRunPropertyOrder);
                setRunSize(props, halfPoints);
            }
            pugi::xml_node t = r.append_child("w:t");
            t.append_attribute("xml:space").set_value("preserve");
            t.text().set(utf8(i.text).c_str());
            signfaces::setSignsInLatinFace(r);
        }
    }

    // Rows with widths keep their proportions, the others are sized by content, rows of fewer
    // cells than the table's main rows lining up with their first columns; every column is
    // then made at least as wide as its labels and usual values need on one line.
    static QList<QList<int>> rowEdges(const TemplateTable& source, int halfPoints, int margins) {
        QMap<qsizetype, QList<const TemplateRow*>> groups;
        for (const TemplateRow& row : source.rows)
            if (row.widths.isEmpty())
                groups[row.cells.size()].append(&row);
        qsizetype main = 0;
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            if (main == 0 || it.value().size() >= groups.value(main).size())
                main = it.key();
        QMap<qsizetype, QList<int>> byContent;
        QList<const TemplateRow*> shorter;
        for (auto it = groups.cbegin(); it != groups.cend() && it.key() < main; ++it)
            shorter += it.value();
        for (auto it = groups.cbegin(); it != groups.cend(); ++it)
            if (it.key() >= main)
                byContent.insert(it.key(), widthsByContent(it.value(), halfPoints, margins, it.key() == main ? shorter : QList<const TemplateRow*>{}));

        // A set of columns: the rows of as many cells in the same proportions (none: by content).
        using Columns = std::pair<qsizetype, QList<int>>;
        const Columns mainColumns{main, {}};
        std::map<Columns, QList<int>> least;
        auto note = [&](const TemplateRow& row) {
            const int size = row.fontSize > 0 ? row.fontSize : halfPoints;
            const bool lined = row.widths.isEmpty() && row.cells.size() < main;
            QList<int>& l = least[lined ? mainColumns : Columns{row.cells.size(), row.widths}];
            // A shorter row's last cell takes the rest: its first ones line up with the main columns.
            const qsizetype counted = lined ? row.cells.size() - 1 : row.cells.size();
            l.resize(std::max<qsizetype>(l.size(), lined ? main : counted), 0);
            for (qsizetype c = 0; c < counted; ++c)
                l[c] = std::max(l[c], leastWidth(row.cells[c], size, margins));
        };
        for (const TemplateRow& row : source.rows)
            note(row);
        for (const TemplateRow& row : source.samples)
            note(row);
        // The columns every sample row leaves empty hold free text; the others hold figures,
        // codes, dates or names, which take no more room than their labels and samples need. A
        // cell that continues the cell above it ("~") holds nothing of its own: it is no column
        // of free text.
        std::map<Columns, QList<bool>> freeText;
        for (const TemplateRow& sample : source.samples) {
            QList<bool>& free = freeText.try_emplace(Columns{sample.cells.size(), sample.widths}, sample.cells.size(), true).first->second;
            for (qsizetype c = 0; c < sample.cells.size(); ++c)
                free[c] = free[c] && !sample.mergedAbove.contains(int(c)) && cellText(sample.cells[c]).trimmed().isEmpty();
        }

        std::map<Columns, QList<int>> widths;
        auto widthsOf = [&](const TemplateRow& row) {
            const Columns columns{row.cells.size(), row.widths};
            if (const auto it = widths.find(columns); it != widths.end())
                return it->second;
            QList<int> w;
            if (row.widths.isEmpty() && row.cells.size() < main) {
                w = fitWidths(byContent.value(main), least[mainColumns], kTextWidth).mid(0, row.cells.size() - 1);
                w.append(kTextWidth - std::accumulate(w.begin(), w.end(), 0));
            } else {
                QList<int> ratios = row.widths.isEmpty() ? byContent.value(row.cells.size()) : row.widths;
                // Free-text columns share the width the others do not need, in their proportions.
                if (const auto free = freeText.find(columns);
                    free != freeText.end() && free->second.contains(true) && free->second.contains(false))
                    for (qsizetype c = 0; c < ratios.size(); ++c)
                        ratios[c] = free->second.value(c) ? ratios[c] : 0;
                w = fitWidths(ratios, least[columns], kTextWidth);
            }
            widths[columns] = w;
            return w;
        };
        QList<QList<int>> edges;
        for (const TemplateRow& row : source.rows)
            edges.append(edgesOf(widthsOf(row)));
        // A cell that continues the cell above it ("~") takes that cell's right edge from the
        // cell after it: one cell over rows of different columns is one width, over the same grid
        // columns, however the labels of each row share out its width.
        for (qsizetype r = 1; r < edges.size(); ++r)
            for (const int c : source.rows[r].mergedAbove) {
                const QList<int>& above = edges[r - 1];
                const qsizetype k = above.indexOf(edges[r][c]);
                if (k < 0 || k + 1 >= above.size() || c + 2 >= edges[r].size())
                    continue;
                if (above[k + 1] > edges[r][c] && above[k + 1] < edges[r][c + 2])
                    edges[r][c + 1] = above[k + 1];
            }
        return edges;
    }

    void table(const TemplateTable& source) {
        qsizetype widest = 0;
        for (const TemplateRow& row : source.rows)
            widest = std::max(widest, row.cells.size());
        // Wide tables are set a size smaller, with narrower cell margins; so are the margins of
        // a table set small.
        const bool wide = widest >= kWideTableColumns;
        const int tableSize = wide ? kWideTableFontSize : 0;
        const bool small = std::all_of(source.rows.begin(), source.rows.end(),
                                       [](const TemplateRow& r) { return r.fontSize > 0 && r.fontSize <= kWideTableFontSize; });
        const bool narrowMargins = wide || small;
        const QList<QList<int>> edges =
            rowEdges(source, wide ? kWideTableFontSize : kBodyFontSize, narrowMargins ? 2 * kWideCellMargin : kCellMargins);

        // The grid has a column between every two neighbouring cell edges of any row; each
        // cell spans the grid columns between its own edges.
        std::set<int> allEdges;
        for (const QList<int>& e : edges)
            allEdges.insert(e.begin(), e.end());
        const QList<int> gridEdges(allEdges.begin(), allEdges.end());
        QList<int> columns;
        for (qsizetype i = 1; i < gridEdges.size(); ++i)
            columns.append(gridEdges[i] - gridEdges[i - 1]);
        pugi::xml_node tbl = tablegrid::appendTable(body_, {}, columns);
        if (source.lines)
            lineBorders(tbl);
        if (narrowMargins) {
            pugi::xml_node margins = tbl.child("w:tblPr").append_child("w:tblCellMar");  // after tblLayout
            for (const char* side : {"w:left", "w:right"}) {
                pugi::xml_node m = margins.append_child(side);
                m.append_attribute("w:w").set_value(kWideCellMargin);
                m.append_attribute("w:type").set_value("dxa");
            }
        }
        const bool signatures = std::any_of(source.rows.begin(), source.rows.end(), [](const TemplateRow& r) { return r.joined; });
        // A record is a row with the rows of its group after it; a box, with the signature line
        // joined under it.
        const qsizetype rows = source.rows.size();
        const auto records = std::count_if(source.rows.begin(), source.rows.end(), [](const TemplateRow& r) { return !r.grouped; });
        qsizetype lastRecord = rows - 1;
        while (lastRecord > 0 && (source.rows[lastRecord].grouped || source.rows[lastRecord].joined))
            --lastRecord;
        QHash<int, pugi::xml_node> above;  // the cells of the row above, by their left edge
        bool underHeading = false;         // in the first record under the heading rows
        for (qsizetype r = 0; r < rows; ++r) {
            const TemplateRow& row = source.rows[r];
            const bool longText = row.minHeight > 0 && std::any_of(row.cells.begin(), row.cells.end(), holdsBookmark);
            pugi::xml_node tr = tbl.append_child("w:tr");
            // No row breaks across pages (a long text is set smaller to keep its row within a
            // third of a page); heading rows repeat on every page.
            pugi::xml_node trPr = tr.append_child("w:trPr");
            trPr.append_child("w:cantSplit");
            if (row.minHeight > 0) {
                pugi::xml_node height = trPr.append_child("w:trHeight");
                height.append_attribute("w:val").set_value(row.minHeight);
                if (row.exactHeight)
                    height.append_attribute("w:hRule").set_value("exact");
            }
            if (row.heading)
                trPr.append_child("w:tblHeader");
            // A long table breaks between its records: the heading rows stay with the first
            // record below them, the last two records stay together, a record's rows stay
            // together and a box stays with the signature line joined under it; a short table
            // stays whole (a box for a long text is not held back). A table of boxes with their
            // signature lines closes a form (its signatures and opinions): it stands whole on
            // one page with the heading above it, as its boxes have fixed heights.
            if (!row.grouped)
                underHeading = r > 0 && source.rows[r - 1].heading && !row.heading;
            const bool more = r + 1 < rows;
            const bool wholeTable = records <= kShortTable || signatures;
            const bool keepWithNext = row.heading || (more && (source.rows[r + 1].grouped || source.rows[r + 1].joined)) ||
                                      (!longText && more && (wholeTable || underHeading || r + 1 == lastRecord));
            QHash<int, pugi::xml_node> cells;
            for (qsizetype c = 0; c < row.cells.size(); ++c) {
                pugi::xml_node tc = tr.append_child("w:tc");
                cells.insert(edges[r][c], tc);
                tablegrid::setCellWidth(tc, edges[r][c + 1] - edges[r][c]);
                tablegrid::setCellSpan(tc, static_cast<int>(gridEdges.indexOf(edges[r][c + 1]) - gridEdges.indexOf(edges[r][c])));
                if (row.mergedAbove.contains(int(c)))
                    mergeWithAbove(tc, above.value(edges[r][c]));
                cell(tc, row, row.cells[c], source.lines, keepWithNext, row.fontSize > 0 ? row.fontSize : tableSize);
                if (row.joined)
                    join(tc, tr.previous_sibling("w:tr"));
            }
            above = cells;
        }
    }

    // A cell that continues the cell above it (one cell over two rows).
    static void mergeWithAbove(pugi::xml_node cell, pugi::xml_node above) {
        if (!above)
            unsupported(QStringLiteral("“~”的上面没有对齐的单元格"));
        pugi::xml_node aboveProps = above.child("w:tcPr");
        if (!aboveProps.child("w:vMerge"))
            ensureChild(aboveProps, "w:vMerge", kCellPropertyOrder).append_attribute("w:val").set_value("restart");
        ensureChild(cell.child("w:tcPr"), "w:vMerge", kCellPropertyOrder);
    }

    // Drops the line between a cell and the cells of the row above.
    static void join(pugi::xml_node cell, pugi::xml_node above) {
        setBorder(ensureChild(cell.child("w:tcPr"), "w:tcBorders", kCellPropertyOrder), "w:top", "nil");
        for (pugi::xml_node c : above.children("w:tc"))
            if (!c.child("w:tcPr").child("w:tcBorders").child("w:bottom"))
                setBorder(ensureChild(c.child("w:tcPr"), "w:tcBorders", kCellPropertyOrder), "w:bottom", "nil");
    }

    void cell(pugi::xml_node tc, const TemplateRow& row, const TemplateLine& content, bool lines, bool keepWithNext,
              int halfPoints) {
        pugi::xml_node tcPr = tc.child("w:tcPr");
        const bool filledIn = holdsBookmark(content);
        if (lines && filledIn) {
            pugi::xml_node borders = ensureChild(tcPr, "w:tcBorders", kCellPropertyOrder);
            setBorder(borders, "w:bottom", "single");
        }
        if (row.heading) {
            pugi::xml_node shd = ensureChild(tcPr, "w:shd", kCellPropertyOrder);
            shd.append_attribute("w:val").set_value("clear");
            shd.append_attribute("w:color").set_value("auto");
            shd.append_attribute("w:fill").set_value("F2F2F2");
        }
        const char* vertical = lines ? "bottom" : row.minHeight > 0 ? "top" : "center";
        ensureChild(tcPr, "w:vAlign", kCellPropertyOrder).append_attribute("w:val").set_value(vertical);
        // Labels are centred (spread over the line in a fill-in table); filled-in text and
        // longer texts run from the left, never spread out over a wrapped line.
        const char* natural = filledIn || cellText(content).size() > kShortLabel ? "left" : lines ? "distribute" : "center";
        for (const CellParagraph& part : cellParagraphs(content)) {
            pugi::xml_node p = tc.append_child("w:p");
            pugi::xml_node props = p.append_child("w:pPr");
            if (keepWithNext)
                ensureChild(props, "w:keepNext", kParagraphPropertyOrder);
            pugi::xml_node spacing = ensureChild(props, "w:spacing", kParagraphPropertyOrder);
            spacing.append_attribute("w:before").set_value("30");
            spacing.append_attribute("w:after").set_value("30");
            setExactLine(spacing, halfPoints > 0 ? halfPoints : kBodyFontSize, kCellLeading);
            const char* align = part.align == QLatin1String("^")   ? "center"
                                : part.align == QLatin1String(">") ? "right"
                                : part.align == QLatin1String("<") ? "left"
                                                                   : natural;
            if (align)
                ensureChild(props, "w:jc", kParagraphPropertyOrder).append_attribute("w:val").set_value(align);
            inlines(p, part.content, halfPoints, row.heading);
        }
    }

    static void lineBorders(pugi::xml_node tbl) {
        pugi::xml_node props = tbl.child("w:tblPr");
        props.remove_child("w:tblBorders");
        pugi::xml_node borders = props.insert_child_after("w:tblBorders", props.child("w:tblW"));
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"})
            setBorder(borders, side, "nil");
    }

    void pageBreak() {
        body_.append_child("w:p").append_child("w:r").append_child("w:br").append_attribute("w:type").set_value("page");
    }

    // With section breaks, the first section (the cover) has no page numbers and the later
    // ones count from 1; without, every page carries its number, but for a first page with a
    // foot of its own (a cover), which takes the foot instead. Pages have no line grid: the
    // lines have heights of their own.
    void sectionProperties(pugi::xml_node parent, int section, bool sections) {
        const bool cover = section == 0 && (sections || coverFoot_);
        pugi::xml_node sect = parent.append_child("w:sectPr");
        auto footer = [&sect](const char* type, const char* id) {
            pugi::xml_node ref = sect.append_child("w:footerReference");
            ref.append_attribute("w:type").set_value(type);
            ref.append_attribute("r:id").set_value(id);
        };
        if (section > 0 || !sections)
            footer("default", "rId4");
        if (cover)
            footer("first", "rId5");
        pugi::xml_node size = sect.append_child("w:pgSz");
        size.append_attribute("w:w").set_value(11906);
        size.append_attribute("w:h").set_value(16838);
        pugi::xml_node margins = sect.append_child("w:pgMar");
        for (const auto& [name, value] : {std::pair{"w:top", 1440}, {"w:right", 1800}, {"w:bottom", 1440},
                                          {"w:left", 1800}, {"w:header", 851}, {"w:footer", 992}, {"w:gutter", 0}})
            margins.append_attribute(name).set_value(value);
        if (section > 0)
            sect.append_child("w:pgNumType").append_attribute("w:start").set_value(1);
        if (cover)
            sect.append_child("w:titlePg");
    }

    pugi::xml_node body_;
    int nextId_ = 0;
    bool coverFoot_ = false;  // the first page has a foot of its own
};

// A part's root element under the XML declaration, in the main namespace.
pugi::xml_node partRoot(pugi::xml_document& doc, const char* name) {
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("UTF-8");
    decl.append_attribute("standalone").set_value("yes");
    pugi::xml_node root = doc.append_child(name);
    root.append_attribute("xmlns:w").set_value(kWordNs);
    return root;
}

QByteArray firstPageFooterXml(const TemplateSource& source) {
    pugi::xml_document doc;
    pugi::xml_node footer = partRoot(doc, "w:ftr");
    BodyWriter(footer).writeFoot(footer, source);
    return serialize(doc);
}

QByteArray coreProperties(const QString& title) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("cp:coreProperties");
    root.append_attribute("xmlns:cp").set_value("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    root.append_attribute("xmlns:dc").set_value("http://purl.org/dc/elements/1.1/");
    root.append_child("dc:title").text().set(utf8(title).c_str());
    root.append_child("dc:language").text().set("zh-CN");
    return serialize(doc);
}

}  // namespace

QByteArray templateDocumentXml(const TemplateSource& source) {
    pugi::xml_document doc;
    pugi::xml_node root = partRoot(doc, "w:document");
    root.append_attribute("xmlns:r").set_value(kRelNs);
    BodyWriter(root.append_child("w:body")).write(source);
    return serialize(doc);
}

void writeTemplate(const TemplateSource& source, const QString& docxPath) {
    const QString folder = QFileInfo(docxPath).absolutePath();
    if (!QDir().mkpath(folder))
        throw AppError(QStringLiteral("无法创建文件夹“%1”").arg(folder));
    ZipArchive::write(docxPath, {{QStringLiteral("[Content_Types].xml"), withDeclaration(kContentTypes)},
                                 {QStringLiteral("_rels/.rels"), withDeclaration(kPackageRels)},
                                 {QStringLiteral("word/document.xml"), templateDocumentXml(source)},
                                 {QStringLiteral("word/_rels/document.xml.rels"), withDeclaration(kDocumentRels)},
                                 {QStringLiteral("word/styles.xml"), withDeclaration(kStyles)},
                                 {QStringLiteral("word/settings.xml"), withDeclaration(kSettings)},
                                 {QStringLiteral("word/fontTable.xml"), withDeclaration(kFontTable)},
                                 {QStringLiteral("word/footer1.xml"), withDeclaration(kFooter)},
                                 {QStringLiteral("word/footer2.xml"), firstPageFooterXml(source)},
                                 {QStringLiteral("docProps/core.xml"), coreProperties(source.title)}},
                      ZipArchive::kPackageLevel);
}

}  // namespace word
