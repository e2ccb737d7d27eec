/*
 * Reads a table cell's WordprocessingML into paragraphs, each a list of lines made of text pieces
 * that carry their size, boldness and whether they were typed in. The paragraph mark's size is
 * found first, since runs without a size of their own fall back on it. The largest typed size is
 * gathered across the whole cell. Font sizes are in half points, widths and spacing in twentieths
 * of a point.
 */
#include "platform/word/package/CellText.h"

#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

#include <cmath>
#include <cstring>

namespace word::celltext {

using namespace ooxml;

namespace {

constexpr int kDefaultCellMargin = 108;

}  // namespace

int intAttribute(pugi::xml_node n, const char* name, int fallback) {
    const pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_int(fallback) : fallback;
}

// The search starts at the node itself, so a node of that name is returned as its own ancestor.
pugi::xml_node ancestor(pugi::xml_node n, const char* name) {
    for (; n; n = n.parent())
        if (is(n, name))
            return n;
    return {};
}

int markSize(pugi::xml_node paragraph) {
    const pugi::xml_node props = paragraph.child("w:pPr");
    if (const pugi::xml_node sz = props.child("w:rPr").child("w:sz"))
        return intAttribute(sz, "w:val", kDefaultSize);
    // Without a size on the mark, just these three style names are told apart; the style's
    // definition is not looked up.
    const char* style = props.child("w:pStyle").attribute("w:val").value();
    return std::strcmp(style, "Title") == 0      ? 36
           : std::strcmp(style, "Heading1") == 0 ? 28
           : std::strcmp(style, "Heading2") == 0 ? 24
                                                 : kDefaultSize;
}

int runSize(pugi::xml_node run, int fallback) {
    const pugi::xml_node sz = run.child("w:rPr").child("w:sz");
    return sz ? intAttribute(sz, "w:val", fallback) : fallback;
}

int drawnSize(pugi::xml_node run, int fallback) {
    const int size = runSize(run, fallback);
    const QString shift = val(run.child("w:rPr").child("w:vertAlign"));
    // Raised and lowered text counts at 58 percent, rounded to nearest: 21 gives 1268 / 100 = 12.
    return shift == QLatin1String("superscript") || shift == QLatin1String("subscript") ? (size * 58 + 50) / 100 : size;
}

Spacing spacingOf(pugi::xml_node paragraph) {
    const pugi::xml_node s = paragraph.child("w:pPr").child("w:spacing");
    Spacing spacing;
    spacing.before = intAttribute(s, "w:before", 0);
    spacing.after = intAttribute(s, "w:after", 0);
    const char* rule = s.attribute("w:lineRule").value();
    const int line = intAttribute(s, "w:line", 240);
    // w:line is a height under these two rules, otherwise 240ths of a line: 360 gives a factor of
    // 1.5.
    if (std::strcmp(rule, "exact") == 0 || std::strcmp(rule, "atLeast") == 0)
        spacing.line = line;
    else
        spacing.autoFactor = line / 240.0;
    return spacing;
}

int lineHeight(const Spacing& s, int halfPoints) {
    // Ten times the half points is the size in twentieths of a point: size 24 at factor 1.5 gives
    // 240 * 1.2 * 1.5 = 432.
    return s.line > 0 ? s.line : int(std::ceil(halfPoints * 10 * 1.2 * s.autoFactor));
}

bool isValue(const Document& doc, pugi::xml_node run) {
    return doc.isTyped(run) && !isOn(run.child("w:rPr").child("w:b"));
}

int horizontalMargins(pugi::xml_node cell, pugi::xml_node table) {
    int margins = 0;
    for (const char* side : {"w:left", "w:right"}) {
        // The cell's own margin goes before the table's, side by side.
        pugi::xml_node m = cell.child("w:tcPr").child("w:tcMar").child(side);
        if (!m)
            m = table.child("w:tblPr").child("w:tblCellMar").child(side);
        margins += m ? intAttribute(m, "w:w", kDefaultCellMargin) : kDefaultCellMargin;
    }
    return margins;
}

int textWidthOf(pugi::xml_node cell) {
    return intAttribute(cell.child("w:tcPr").child("w:tcW"), "w:w", 0) - horizontalMargins(cell, cell.parent().parent());
}

Paragraph paragraphOf(const Document& doc, pugi::xml_node p, int* largestTyped) {
    // Starting with one empty line keeps lines.last() valid and gives a paragraph without text one
    // line.
    Paragraph paragraph{p, QList<QList<Piece>>(1), markSize(p), true, spacingOf(p)};
    forEachRun(p, [&](pugi::xml_node run) {
        const int size = drawnSize(run, paragraph.mark);
        const bool typed = isValue(doc, run);
        const bool bold = isOn(run.child("w:rPr").child("w:b"));
        for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
            if (is(c, "w:t")) {
                paragraph.lines.last().append(Piece{qs(c.text().get()), size, typed, bold, c});
                if (typed && largestTyped)
                    *largestTyped = std::max(*largestTyped, size);
                else if (!typed)
                    paragraph.typedOnly = false;
            } else if (is(c, "w:tab")) {
                // A tab counts as four blanks and leaves typedOnly and the largest typed size
                // alone.
                paragraph.lines.last().append(Piece{QStringLiteral("    "), size, typed, bold, c});
            } else if (is(c, "w:br") || is(c, "w:cr")) {
                paragraph.lines.append(QList<Piece>());
            }
        }
    });
    return paragraph;
}

Cell cellOf(const Document& doc, pugi::xml_node node, int width) {
    Cell cell{node, width, {}, 0};
    for (pugi::xml_node p = node.child("w:p"); p; p = p.next_sibling("w:p"))
        cell.paragraphs.append(paragraphOf(doc, p, &cell.largestTyped));
    return cell;
}

}  // namespace word::celltext
