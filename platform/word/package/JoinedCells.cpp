// Cells merged down over rows drawn as cells joined without a line between them.
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"

#include <vector>

namespace word {

using namespace ooxml;

namespace {

const std::initializer_list<const char*> kBorderOrder = {"w:top",    "w:start",   "w:left",    "w:bottom", "w:end",
                                                         "w:right",  "w:insideH", "w:insideV", "w:tl2br",  "w:tr2bl"};

// No line on that side of the cell.
void dropLine(pugi::xml_node cell, const char* side) {
    pugi::xml_node borders = ensureChild(cell.child("w:tcPr"), "w:tcBorders", kCellPropertyOrder);
    pugi::xml_node line = ensureChild(borders, side, kBorderOrder);
    line.remove_attributes();
    line.append_attribute("w:val").set_value("nil");
}

// The cell below a cell, over the same grid column; a null node at the table's last row.
pugi::xml_node cellBelow(pugi::xml_node cell) {
    const pugi::xml_node next = cell.parent().next_sibling("w:tr");
    return next ? tablegrid::cellAtGridColumn(next, tablegrid::gridColumnOf(cell)) : pugi::xml_node();
}

}  // namespace

void Document::drawMergedCellsJoined() {
    requireOpen();
    std::vector<pugi::xml_node> merged;
    for (pugi::xpath_node x : body().select_nodes(".//w:tc[w:tcPr/w:vMerge]"))
        if (!isInserted(x.node()))
            merged.push_back(x.node());
    // Each side first, while the merges still say which cells go on from the cell above.
    for (const pugi::xml_node& cell : merged) {
        if (tablegrid::continuesAbove(cell))
            dropLine(cell, "w:top");
        if (const pugi::xml_node below = cellBelow(cell); below && tablegrid::continuesAbove(below))
            dropLine(cell, "w:bottom");
    }
    for (const pugi::xml_node& cell : merged)
        cell.child("w:tcPr").remove_child("w:vMerge");
}

}  // namespace word
