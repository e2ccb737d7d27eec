// Headings and captions that keep with what prints after them, whatever was typed under them.
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"

namespace word {

using namespace ooxml;

namespace {

// A heading (a paragraph of a title or heading style) or a caption (bold text alone): each keeps
// with the paragraph after it.
bool isHeading(pugi::xml_node paragraph) {
    const QString style = val(paragraph.child("w:pPr").child("w:pStyle"));
    if (style == QLatin1String("Title") || style.startsWith(QLatin1String("Heading")))
        return true;
    static const pugi::xpath_query runsWithText(".//w:r[w:t]");
    bool text = false;
    for (pugi::xpath_node x : paragraph.select_nodes(runsWithText)) {
        if (!isOn(x.node().child("w:rPr").child("w:b")))
            return false;
        text = true;
    }
    return text;
}

// The paragraph of a field left empty: a bookmark nothing was typed at, and nothing else; it
// ends no section.
bool isEmptyField(pugi::xml_node paragraph) {
    return is(paragraph, "w:p") && paragraph.child("w:bookmarkStart") && hasNoContent(paragraph) &&
           !paragraph.child("w:pPr").child("w:sectPr");
}

}  // namespace

void Document::keepHeadingsWithWhatFollows() {
    requireOpen();
    bool removed = false;
    for (pugi::xml_node node = body().first_child(); node; node = node.next_sibling()) {
        if (!is(node, "w:p") || isInserted(node) || !isHeading(node))
            continue;
        // A field left empty under it would take the heading's keep and print nothing: the
        // heading keeps with what prints next instead (the next caption of its section). The
        // field's bookmark stays, at the heading's end.
        for (pugi::xml_node field = node.next_sibling(); isEmptyField(field) && !isInserted(field); field = node.next_sibling()) {
            for (pugi::xml_node c = field.first_child(), next; c; c = next) {
                next = c.next_sibling();
                if (is(c, "w:bookmarkStart") || is(c, "w:bookmarkEnd"))
                    node.append_move(c);
            }
            body().remove_child(field);
            removed = true;
        }
    }
    if (removed)
        bookmarksChanged();
}

}  // namespace word
