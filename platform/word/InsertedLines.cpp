// The lines of inserted files at fixed heights: a line set "single" or in multiples of it is as
// high as its face makes it, and the faces that stand in for SimSun differ in that by up to half
// an em, so a user's file of many lines would end on another page from one machine to the next.
#include "platform/word/Document.h"
#include "platform/word/Ooxml.h"

#include <QHash>
#include <cmath>
#include <cstring>

namespace word {

using namespace ooxml;

namespace {

constexpr int kSingleLine = 130;  // percent of the size: as the form's own table lines
constexpr int kDefaultSize = 20;  // half-points, Word's when nothing sets a size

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

    // The size of a run (half-points): its own, its character style's, its paragraph style's,
    // the document's default.
    int sizeOf(pugi::xml_node runProps, pugi::xml_node paragraphStyle) const {
        auto size = [](pugi::xml_node s) { return s.child("w:rPr").child("w:sz"); };
        pugi::xml_node sz = runProps.child("w:sz");
        if (!sz)
            sz = inChain(byId.value(val(runProps.child("w:rStyle"))), size);
        if (!sz)
            sz = inChain(paragraphStyle, size);
        if (!sz)
            sz = runDefaults.child("w:sz");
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
};

// Whatever a line may hold that is not text of a size: a picture, an object, a formula.
bool holdsObjects(pugi::xml_node paragraph) {
    for (const char* name : {".//w:drawing", ".//w:pict", ".//w:object", ".//mc:AlternateContent", ".//m:oMath", ".//w:position"})
        if (paragraph.select_node(name))
            return true;
    return false;
}

void fixLines(pugi::xml_node paragraph, const Styles& styles) {
    const pugi::xml_node spacing = styles.spacingOf(paragraph);
    const char* rule = spacing.attribute("w:lineRule").value();
    if (std::strcmp(rule, "exact") == 0 || holdsObjects(paragraph))
        return;
    const bool atLeast = std::strcmp(rule, "atLeast") == 0;
    const int line = spacing ? spacing.attribute("w:line").as_int(240) : 240;
    const pugi::xml_node style = styles.paragraphStyle(paragraph);
    int largest = styles.sizeOf(paragraph.child("w:pPr").child("w:rPr"), style);
    for (pugi::xpath_node x : paragraph.select_nodes(".//w:r[w:t]"))
        largest = std::max(largest, styles.sizeOf(x.node().child("w:rPr"), style));
    const int single = largest * 10 * kSingleLine / 100;
    const int height = atLeast ? std::max(line, single) : int(std::lround(single * line / 240.0));
    pugi::xml_node pPr = paragraph.child("w:pPr") ? paragraph.child("w:pPr") : paragraph.prepend_child("w:pPr");
    pugi::xml_node own = ensureChild(pPr, "w:spacing", kParagraphPropertyOrder);
    for (const char* name : {"w:line", "w:lineRule"})
        own.remove_attribute(name);
    own.append_attribute("w:line").set_value(height);
    own.append_attribute("w:lineRule").set_value("exact");
}

void fixParagraphs(pugi::xml_node node, const Styles& styles) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (is(c, "w:p"))
            fixLines(c, styles);
        else if (is(c, "w:tbl") || is(c, "w:tr") || is(c, "w:tc") || is(c, "w:sdt") || is(c, "w:sdtContent"))
            fixParagraphs(c, styles);
    }
}

}  // namespace

void Document::fixInsertedLineHeights() {
    requireOpen();
    const QString stylesPart = package().partByType(mainPart(), QLatin1String(kRelStyles));
    const Styles styles(stylesPart.isEmpty() ? pugi::xml_node() : package().xml(stylesPart).document_element());
    for (const pugi::xml_node& block : insertedBlocks()) {
        if (is(block, "w:p"))
            fixLines(block, styles);
        else
            fixParagraphs(block, styles);
    }
}

}  // namespace word
