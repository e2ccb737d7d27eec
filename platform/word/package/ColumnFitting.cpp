// Table columns chosen by what prints in them: the layout (platform/word/layout/) judges a
// table's print at given column widths and searches the widths it judges best; here a table of
// the document is read for it, given the widths found, and each line that runs over its cell
// broken where the layout breaks it.
#include "platform/word/package/CellText.h"
#include "platform/word/package/ColumnFitting.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/layout/ColumnSearch.h"
#include "platform/word/layout/PrintedLines.h"

#include <QList>
#include <memory>
#include <unordered_set>

namespace word {

using namespace ooxml;
using namespace celltext;

namespace {

void setWidths(pugi::xml_node table, const QList<int>& widths) {
    int c = 0;
    for (pugi::xml_node column : table.child("w:tblGrid").children("w:gridCol"))
        column.attribute("w:w").set_value(widths[c++]);
    for (pugi::xml_node row = table.child("w:tr"); row; row = row.next_sibling("w:tr"))
        for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
            int width = 0;
            for (int g = tablegrid::gridColumnOf(cell), end = g + tablegrid::gridSpan(cell); g < end; ++g)
                width += widths[g];
            tablegrid::setCellWidth(cell, width);
        }
}

// A line that runs over its cell breaks where the measure laid it out: between values in a row
// of them (names; a name, a telephone number and an e-mail address; codes of a list), after the
// blank (or the sign) before each value that starts a line, and inside a value or a label at the
// edge of its words: a line break written there, which the joining step turns into a measure the
// word processor breaks there in (Document::joinWhereLinesMayNotBreak).
void writeBreaks(Document& doc, pugi::xml_node node, const layout::Content& content) {
    for (const layout::Line& line : content.lines) {
        layout::WidthRange range;
        const QList<layout::Break> breaks = layout::breaksOf(line, textWidthOf(node), range);
        // From the last: a split leaves the offsets before it as they were.
        for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
            if (!b->written)
                continue;
            int at = b->at;  // in the piece of the character before it
            const Piece* piece = nullptr;
            for (const Piece& p : line.source) {
                if (at <= p.text.size()) {
                    piece = &p;
                    break;
                }
                at -= int(p.text.size());
            }
            if (!piece || !is(piece->node, "w:t"))
                continue;
            pugi::xml_node t = piece->node;
            const QString text = qs(t.text().get());
            t.text().set(utf8(text.left(at)).c_str());
            pugi::xml_node br = t.parent().insert_child_after("w:br", t);
            doc.markWrittenBreak(br);
            if (at < text.size()) {
                pugi::xml_node rest = t.parent().insert_child_after("w:t", br);
                rest.append_attribute("xml:space").set_value("preserve");
                rest.text().set(utf8(text.mid(at)).c_str());
            }
        }
    }
}

using TableContents = std::vector<std::pair<pugi::xml_node, layout::Content>>;

TableContents contentsOf(const Document& doc, pugi::xml_node table) {
    int tableWidth = 0;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        tableWidth += c.attribute("w:w").as_int(0);
    TableContents cells;
    for (pugi::xpath_node cell : table.select_nodes("w:tr/w:tc"))
        cells.emplace_back(cell.node(), layout::contentOf(cellOf(doc, cell.node(), 0), tableWidth));
    return cells;
}

// The table's grid as the form gives it, and the cells whose widths a split changes: not those
// that go on from the cell above, nor those across the table.
QList<int> gridOf(pugi::xml_node table) {
    QList<int> widths;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        widths << c.attribute("w:w").as_int(0);
    return widths;
}

QList<layout::TableCell> searchedCells(pugi::xml_node table, const TableContents& contents) {
    const qsizetype columns = gridOf(table).size();
    QList<layout::TableCell> cells;
    pugi::xml_node row;
    int rows = 0;
    for (const auto& [node, content] : contents) {
        if (node.parent() != row) {
            row = node.parent();
            ++rows;
        }
        const int count = tablegrid::gridSpan(node);
        if (tablegrid::continuesAbove(node) || count == columns)
            continue;
        cells.append(layout::TableCell{tablegrid::gridColumnOf(node), count, rows - 1, horizontalMargins(node, table), content});
    }
    return cells;
}

// The tables typed into, but in what inserted files brought.
std::vector<pugi::xml_node> typedTables(const Document& doc) {
    std::unordered_set<const void*> seen;
    std::vector<pugi::xml_node> tables;
    for (const pugi::xml_node& run : doc.typedRuns()) {
        const pugi::xml_node table = ancestor(run, "w:tbl");
        if (table && seen.insert(table.internal_object()).second && !doc.isInserted(table))
            tables.push_back(table);
    }
    return tables;
}

}  // namespace

namespace columnfitting {

TableMeasure measureOf(const Document& doc, pugi::xml_node table) {
    auto search = std::make_shared<layout::ColumnSearch>();
    if (!search->read(gridOf(table), searchedCells(table, contentsOf(doc, table))))
        return {};
    return {[search](const QList<int>& widths) { return search->judge(widths); }, [search] { return search->fit(); }, search->step()};
}

}  // namespace columnfitting

void Document::fitTableColumns() {
    requireOpen();
    for (const pugi::xml_node& table : typedTables(*this)) {
        const TableContents cells = contentsOf(*this, table);
        if (layout::ColumnSearch search; search.read(gridOf(table), searchedCells(table, cells)))
            setWidths(table, search.fit());
        for (const auto& [node, content] : cells)
            writeBreaks(*this, node, content);
    }
}

}  // namespace word
