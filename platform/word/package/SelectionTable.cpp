// The selection inside tables: adding a table, splitting a cell and moving between cells.
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/Selection.h"
#include "platform/word/package/TableGrid.h"

namespace word {

using namespace ooxml;

namespace {

// Steps over text, comments and other non-element nodes; the result is a null node when no element
// follows.
pugi::xml_node nextElement(pugi::xml_node n) {
    for (n = n.next_sibling(); n && n.type() != pugi::node_element; n = n.next_sibling()) {
    }
    return n;
}

}  // namespace

// Outside Caret mode paragraph_ may still hold an earlier position, so the mode is tested first.
// Only a direct child of the cell counts.
pugi::xml_node Selection::cellOfCaret() const {
    return mode_ == Mode::Caret && is(paragraph_.parent(), "w:tc") ? paragraph_.parent() : pugi::xml_node();
}

// A cell that opens with a nested table is refused, because the caret needs a paragraph to stand
// in.
void Selection::caretAtCellStart(pugi::xml_node cell) {
    pugi::xml_node first = cell.first_child();
    while (first && (first.type() != pugi::node_element || is(first, "w:tcPr")))
        first = first.next_sibling();
    if (!is(first, "w:p"))
        unsupported(QStringLiteral("单元格不以段落开始"));
    caretAtStartOf(first);
}

// A table directly followed by another table is refused too; addTable avoids this by keeping its
// paragraph after the new table.
void Selection::caretAfterTable(pugi::xml_node table) {
    const pugi::xml_node next = nextElement(table);
    if (!is(next, "w:p"))
        unsupported(QStringLiteral("表格之后没有段落"));
    caretAtStartOf(next);
}

// At the end of a cell's text: the last paragraph of the cell, nothing but markers after the caret.
bool Selection::caretAtCellEnd() const {
    for (pugi::xml_node n = nextElement(paragraph_); n; n = nextElement(n))
        if (is(n, "w:p") || is(n, "w:tbl") || is(n, "w:sdt"))
            return false;
    // A null before_ already means the paragraph's end, so the loop is then skipped.
    for (pugi::xml_node n = before_; n; n = n.next_sibling())
        if (n.type() == pugi::node_element && !hasNoContent(n))
            return false;
    return true;
}

void Selection::addTable(int rows, int columns) {
    requireCaret("Tables.Add");
    if (rows < 1 || columns < 1)
        unsupported(QStringLiteral("表格至少要有一行一列"));
    if (!is(paragraph_.parent(), "w:body"))
        unsupported(QStringLiteral("只能在正文中插入表格，不能在表格中嵌套表格"));
    if (!hasNoContent(paragraph_))
        unsupported(QStringLiteral("只能在空段落处插入表格"));
    const pugi::xml_node table =
        tablegrid::create(paragraph_, rows, columns, document_.textWidth(), paragraph_.child("w:pPr"));
    caretAtCellStart(table.child("w:tr").child("w:tc"));
    clearPending();
}

void Selection::splitCell() {
    const pugi::xml_node cell = cellOfCaret();
    if (!cell)
        unsupported(QStringLiteral("只能拆分插入点所在的表格单元格"));
    const auto [left, right] = tablegrid::split(cell);
    // In this mode cellOfCaret gives no cell, so moveRight, moveDown and another splitCell throw
    // until moveLeft or goTo sets a caret again.
    mode_ = Mode::Cells;
    leftCell_ = left;
    rightCell_ = right;
    clearPending();
}

void Selection::moveLeft(int characters) {
    if (mode_ != Mode::Cells || characters != 1)
        unsupported(QStringLiteral("左移只能用于把拆分后的两个单元格收拢到左边的单元格"));
    caretAtCellStart(leftCell_);
    clearPending();
}

void Selection::stepRight() {
    // The row end takes a step of its own: in a row of two empty cells, moveRight(3) from the
    // first goes to the second, to the row end, then to the next row's first cell.
    if (mode_ == Mode::RowEnd) {
        const pugi::xml_node next = row_.next_sibling("w:tr");
        if (next)
            caretAtCellStart(next.child("w:tc"));
        else
            caretAfterTable(row_.parent());
        return;
    }
    const pugi::xml_node cell = cellOfCaret();
    if (!cell)
        unsupported(QStringLiteral("右移只能在表格单元格中进行"));
    // A step lands at the start of a cell, so a further step in the same call passes only if that
    // cell is empty.
    if (!caretAtCellEnd())
        unsupported(QStringLiteral("右移只能从单元格文字的末尾开始"));
    if (const pugi::xml_node next = cell.next_sibling("w:tc")) {
        caretAtCellStart(next);
    } else {
        mode_ = Mode::RowEnd;
        row_ = cell.parent();
    }
}

void Selection::moveRight(int characters) {
    if (characters < 1)
        unsupported(QStringLiteral("右移的字符数必须为正"));
    for (int i = 0; i < characters; ++i)
        stepRight();
    clearPending();
}

void Selection::moveDown(int lines) {
    if (lines < 1)
        unsupported(QStringLiteral("下移的行数必须为正"));
    // The cell is looked up afresh on each pass. In a body table of three rows, moveDown(3) from
    // the first ends after the table, and moveDown(4) throws.
    for (int i = 0; i < lines; ++i) {
        const pugi::xml_node cell = cellOfCaret();
        if (!cell)
            unsupported(QStringLiteral("下移只能在表格单元格中进行"));
        const pugi::xml_node row = cell.parent();
        const pugi::xml_node next = row.next_sibling("w:tr");
        if (!next) {
            caretAfterTable(row.parent());
            continue;
        }
        // Matched by grid column, since a split leaves rows with unequal cell counts: with the
        // first of two columns split in row 1, its third cell stands above row 2's second.
        const pugi::xml_node below = tablegrid::cellAtGridColumn(next, tablegrid::gridColumnOf(cell));
        if (!below)
            unsupported(QStringLiteral("下一行在同一列没有单元格"));
        caretAtCellStart(below);
    }
    clearPending();
}

}  // namespace word
