// The lines of inserted files at fixed heights: a line set "single" or in multiples of it is as
// high as its face makes it, and the faces that stand in for SimSun differ in that by up to half
// an em, so a user's file of many lines would end on another page from one machine to the next.
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace word {

using namespace ooxml;

namespace {

constexpr int kSingleLine = 130;  // percent of the size: as the form's own table lines
constexpr int kDefaultSize = 20;  // half-points, Word's when nothing sets a size

// Characters set in the complex-script size (w:szCs): the scripts written right to left and
// those of South and South-East Asia.
bool isComplexScript(char16_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0x0900 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF) ||
           (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// A run printed in its complex-script size: marked so, or holding such characters.
bool inComplexScript(pugi::xml_node run) {
    const pugi::xml_node props = run.child("w:rPr");
    if (isOn(props.child("w:rtl")) || isOn(props.child("w:cs")))
        return true;
    for (pugi::xml_node t : run.children("w:t")) {
        const QString text = qs(t.text().get());
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return isComplexScript(c.unicode()); }))
            return true;
    }
    return false;
}

// The styles of the document by their ids, and its defaults.
struct Styles {
    QHash<QString, pugi::xml_node> byId;
    pugi::xml_node defaultParagraph;
    pugi::xml_node runDefaults;        // w:rPr of w:rPrDefault
    pugi::xml_node paragraphDefaults;  // w:pPr of w:pPrDefault

    explicit Styles(pugi::xml_node root) {
        for (pugi::xml_node s : root.children("w:style")) {
            byId.insert(qs(s.attribute("w:styleId").value()), s);
            if (std::strcmp(s.attribute("w:type").value(), "paragraph") == 0 && s.attribute("w:default").as_bool())
                defaultParagraph = s;
        }
        runDefaults = root.child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
        paragraphDefaults = root.child("w:docDefaults").child("w:pPrDefault").child("w:pPr");
    }

    // The first of the style's chain (itself, then what it is based on) where found gives a node.
    template <typename Find>
    pugi::xml_node inChain(pugi::xml_node style, Find find) const {
        for (int depth = 0; style && depth < 20; ++depth) {  // a loop of basedOn ends somewhere
            if (const pugi::xml_node n = find(style))
                return n;
            style = byId.value(val(style.child("w:basedOn")));
        }
        return {};
    }

    pugi::xml_node paragraphStyle(pugi::xml_node paragraph) const {
        const pugi::xml_node id = paragraph.child("w:pPr").child("w:pStyle");
        return id ? byId.value(val(id)) : defaultParagraph;
    }

    // A size of a run (half-points; size: "w:sz", or "w:szCs" for complex scripts): its own,
    // its character style's, its paragraph style's, the document's default.
    int sizeOf(pugi::xml_node runProps, pugi::xml_node paragraphStyle, const char* size) const {
        auto inStyle = [size](pugi::xml_node s) { return s.child("w:rPr").child(size); };
        pugi::xml_node sz = runProps.child(size);
        if (!sz)
            sz = inChain(byId.value(val(runProps.child("w:rStyle"))), inStyle);
        if (!sz)
            sz = inChain(paragraphStyle, inStyle);
        if (!sz)
            sz = runDefaults.child(size);
        return sz ? sz.attribute("w:val").as_int(kDefaultSize) : kDefaultSize;
    }

    // The paragraph's line spacing: its own, its style's, the document's default.
    pugi::xml_node spacingOf(pugi::xml_node paragraph) const {
        auto spacing = [](pugi::xml_node s) {
            const pugi::xml_node n = s.child("w:pPr").child("w:spacing");
            return n.attribute("w:line") ? n : pugi::xml_node();
        };
        const pugi::xml_node own = paragraph.child("w:pPr").child("w:spacing");
        if (own.attribute("w:line"))
            return own;
        if (const pugi::xml_node s = inChain(paragraphStyle(paragraph), spacing))
            return s;
        const pugi::xml_node d = paragraphDefaults.child("w:spacing");
        return d.attribute("w:line") ? d : pugi::xml_node();
    }

    // The sizes the style of the table a paragraph stands in gives the text of its cell: the
    // whole table's and those of its parts (first row, last column, bands...) the cell is in.
    QList<int> tableSizes(pugi::xml_node paragraph) const {
        QList<int> sizes;
        const pugi::xml_node cell = paragraph.parent();
        if (!is(cell, "w:tc"))
            return sizes;
        const pugi::xml_node row = cell.parent();
        const pugi::xml_node table = row.parent();
        const bool firstRow = !row.previous_sibling("w:tr");
        const bool lastRow = !row.next_sibling("w:tr");
        const bool firstColumn = !cell.previous_sibling("w:tc");
        const bool lastColumn = !cell.next_sibling("w:tc");
        const QHash<QString, bool> parts{{QStringLiteral("firstRow"), firstRow},
                                         {QStringLiteral("lastRow"), lastRow},
                                         {QStringLiteral("firstCol"), firstColumn},
                                         {QStringLiteral("lastCol"), lastColumn},
                                         {QStringLiteral("nwCell"), firstRow && firstColumn},
                                         {QStringLiteral("neCell"), firstRow && lastColumn},
                                         {QStringLiteral("swCell"), lastRow && firstColumn},
                                         {QStringLiteral("seCell"), lastRow && lastColumn}};
        pugi::xml_node style = byId.value(val(table.child("w:tblPr").child("w:tblStyle")));
        for (int depth = 0; style && depth < 20; ++depth) {
            if (const pugi::xml_node sz = style.child("w:rPr").child("w:sz"))
                sizes << sz.attribute("w:val").as_int(kDefaultSize);
            for (pugi::xml_node part : style.children("w:tblStylePr")) {
                const pugi::xml_node sz = part.child("w:rPr").child("w:sz");
                if (sz && parts.value(qs(part.attribute("w:type").value()), true))  // bands: any cell
                    sizes << sz.attribute("w:val").as_int(kDefaultSize);
            }
            style = byId.value(val(style.child("w:basedOn")));
        }
        return sizes;
    }
};

// The lists of the document: the size their numbers are set in at each level.
struct Numbering {
    QHash<QString, pugi::xml_node> lists;      // w:num by w:numId
    QHash<QString, pugi::xml_node> abstracts;  // w:abstractNum by w:abstractNumId

    explicit Numbering(pugi::xml_node root) {
        for (pugi::xml_node n : root.children("w:num"))
            lists.insert(qs(n.attribute("w:numId").value()), n);
        for (pugi::xml_node a : root.children("w:abstractNum"))
            abstracts.insert(qs(a.attribute("w:abstractNumId").value()), a);
    }

    static pugi::xml_node levelOf(pugi::xml_node parent, const char* name, int level) {
        for (pugi::xml_node l : parent.children(name))
            if (l.attribute("w:ilvl").as_int(0) == level)
                return l;
        return {};
    }

    // The size of the number of a paragraph of list numId at level (half-points), 0 when its
    // level sets none (the number is then as large as the paragraph mark).
    int numberSize(const QString& numId, int level, const Styles& styles, int depth = 0) const {
        const pugi::xml_node list = lists.value(numId);
        if (!list || depth > 5)
            return 0;
        const pugi::xml_node overridden = levelOf(list, "w:lvlOverride", level).child("w:lvl");
        if (const pugi::xml_node sz = overridden.child("w:rPr").child("w:sz"))
            return sz.attribute("w:val").as_int(0);
        const pugi::xml_node abstract = abstracts.value(val(list.child("w:abstractNumId")));
        if (const pugi::xml_node sz = levelOf(abstract, "w:lvl", level).child("w:rPr").child("w:sz"))
            return sz.attribute("w:val").as_int(0);
        // A list defined by a numbering style: the style's list.
        const pugi::xml_node style = styles.byId.value(val(abstract.child("w:numStyleLink")));
        const pugi::xml_node linked = style.child("w:pPr").child("w:numPr").child("w:numId");
        return linked ? numberSize(val(linked), level, styles, depth + 1) : 0;
    }

    // The size of a paragraph's number, its list given by the paragraph or its style; 0 for
    // none.
    int numberSize(pugi::xml_node paragraph, const Styles& styles) const {
        pugi::xml_node numPr = paragraph.child("w:pPr").child("w:numPr");
        if (!numPr.child("w:numId"))
            numPr = styles.inChain(styles.paragraphStyle(paragraph), [](pugi::xml_node s) {
                const pugi::xml_node n = s.child("w:pPr").child("w:numPr");
                return n.child("w:numId") ? n : pugi::xml_node();
            });
        const QString numId = val(numPr.child("w:numId"));
        if (numId.isEmpty() || numId == QLatin1String("0"))
            return 0;
        return numberSize(numId, numPr.child("w:ilvl").attribute("w:val").as_int(0), styles);
    }
};

// Whatever a line may hold that is not text of a size: a picture, an object, a formula, text
// raised or lowered, ruby text above its base. Such a line keeps the height it makes itself.
bool holdsObjects(pugi::xml_node paragraph) {
    for (const char* name : {".//w:drawing", ".//w:pict", ".//w:object", ".//mc:AlternateContent", ".//m:oMath", ".//w:position",
                             ".//w:ruby"})
        if (paragraph.select_node(name))
            return true;
    return false;
}

// Every size a line of the paragraph can print at: its runs' and its mark's, the complex-script
// size of runs in such scripts, its list number's, and what the style of its table gives.
int largestSize(pugi::xml_node paragraph, const Styles& styles, const Numbering& numbering) {
    const pugi::xml_node style = styles.paragraphStyle(paragraph);
    int largest = styles.sizeOf(paragraph.child("w:pPr").child("w:rPr"), style, "w:sz");
    for (pugi::xpath_node x : paragraph.select_nodes(".//w:r[w:t]")) {
        const pugi::xml_node props = x.node().child("w:rPr");
        largest = std::max(largest, styles.sizeOf(props, style, "w:sz"));
        if (inComplexScript(x.node()))
            largest = std::max(largest, styles.sizeOf(props, style, "w:szCs"));
    }
    largest = std::max(largest, numbering.numberSize(paragraph, styles));
    for (const int size : styles.tableSizes(paragraph))
        largest = std::max(largest, size);
    return largest;
}

void fixLines(pugi::xml_node paragraph, const Styles& styles, const Numbering& numbering) {
    const pugi::xml_node spacing = styles.spacingOf(paragraph);
    const char* rule = spacing.attribute("w:lineRule").value();
    if (std::strcmp(rule, "exact") == 0 || holdsObjects(paragraph))
        return;
    const bool atLeast = std::strcmp(rule, "atLeast") == 0;
    const int line = spacing ? spacing.attribute("w:line").as_int(240) : 240;
    const int single = largestSize(paragraph, styles, numbering) * 10 * kSingleLine / 100;
    const int height = atLeast ? std::max(line, single) : int(std::lround(single * line / 240.0));
    pugi::xml_node pPr = paragraph.child("w:pPr") ? paragraph.child("w:pPr") : paragraph.prepend_child("w:pPr");
    pugi::xml_node own = ensureChild(pPr, "w:spacing", kParagraphPropertyOrder);
    for (const char* name : {"w:line", "w:lineRule"})
        own.remove_attribute(name);
    own.append_attribute("w:line").set_value(height);
    own.append_attribute("w:lineRule").set_value("exact");
}

void fixParagraphs(pugi::xml_node node, const Styles& styles, const Numbering& numbering) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:p"))
            fixLines(c, styles, numbering);
        else if (is(c, "w:tbl") || is(c, "w:tr") || is(c, "w:tc") || is(c, "w:sdt") || is(c, "w:sdtContent"))
            fixParagraphs(c, styles, numbering);
    }
}

}  // namespace

void Document::fixInsertedLineHeights() {
    requireOpen();
    auto root = [this](const char* relationship) {
        const QString part = package().partByType(mainPart(), QLatin1String(relationship));
        return part.isEmpty() ? pugi::xml_node() : package().xml(part).document_element();
    };
    const Styles styles(root(kRelStyles));
    const Numbering numbering(root(kRelNumbering));
    for (const pugi::xml_node& block : insertedBlocks()) {
        if (is(block, "w:p"))
            fixLines(block, styles, numbering);
        else
            fixParagraphs(block, styles, numbering);
    }
}

}  // namespace word
