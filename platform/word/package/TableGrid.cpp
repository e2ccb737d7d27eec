/*
 * Builds and edits Word tables directly in their XML, keeping no model beside it: a cell's place
 * is found by walking its row and adding up spans, starting from w:gridBefore. New tables go
 * through appendTable, which writes the properties and the grid, and create then fills in the
 * rows. split changes an existing table and uses the position helpers to keep the other rows in
 * step. The grid's column widths, the cells' spans and the cells' own widths describe the same
 * layout, so a change to one has to be carried to the others.
 */
#include "platform/word/package/TableGrid.h"

#include "platform/word/package/Ooxml.h"

#include <QList>
#include <cstring>
#include <numeric>
#include <string>

namespace word::tablegrid {

using namespace ooxml;

namespace {

const std::initializer_list<const char*> kRowPropertyOrder = {
    "w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter", "w:cantSplit",
    "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden"};

// An attribute already there is overwritten, so repeated calls do not leave two of one name.
void setIntAttribute(pugi::xml_node n, const char* name, int value) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a)
        a = n.append_attribute(name);
    a.set_value(value);
}

}  // namespace

// w:tcPr is prepended because it has to stand before the cell's paragraphs.
void setCellWidth(pugi::xml_node cell, int width) {
    pugi::xml_node props = cell.child("w:tcPr") ? cell.child("w:tcPr") : cell.prepend_child("w:tcPr");
    pugi::xml_node w = ensureChild(props, "w:tcW", kCellPropertyOrder);
    setIntAttribute(w, "w:w", width);
    // The old unit may be a percentage or automatic, so it is replaced along with the number; dxa
    // means twips.
    w.remove_attribute("w:type");
    w.append_attribute("w:type").set_value("dxa");
}

// A missing w:gridSpan means one column, so a span of one or less removes the element. The cell's
// width is left as it is, for the caller to set where the room covered changes.
void setCellSpan(pugi::xml_node cell, int span) {
    pugi::xml_node props = cell.child("w:tcPr") ? cell.child("w:tcPr") : cell.prepend_child("w:tcPr");
    if (span <= 1) {
        props.remove_child("w:gridSpan");
        return;
    }
    setIntAttribute(ensureChild(props, "w:gridSpan", kCellPropertyOrder), "w:val", span);
}

namespace {

// A null pugixml node has null children, so a row without w:trPr, or without the element, reads as
// 0.
int rowValue(pugi::xml_node row, const char* name) {
    return row.child("w:trPr").child(name).attribute("w:val").as_int(0);
}

void addToRowValue(pugi::xml_node row, const char* name, int delta) {
    pugi::xml_node props = row.child("w:trPr");
    // New row properties go after w:tblPrEx where the row has one and first otherwise, the order
    // the format asks for.
    if (!props)
        props = row.child("w:tblPrEx") ? row.insert_child_after("w:trPr", row.child("w:tblPrEx"))
                                       : row.prepend_child("w:trPr");
    setIntAttribute(ensureChild(props, name, kRowPropertyOrder), "w:val", rowValue(row, name) + delta);
}

// The list is taken at one moment: a column inserted later is not in it.
QList<pugi::xml_node> gridColumns(pugi::xml_node table) {
    QList<pugi::xml_node> columns;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        columns.append(c);
    return columns;
}

}  // namespace

// A width of 100 over 3 columns gives 33, 33 and 34, so the parts add up to exactly 100. columns
// must not be 0.
int columnWidth(int width, int columns, int index) {
    const int share = width / columns;
    return index + 1 < columns ? share : width - share * (columns - 1);
}

pugi::xml_node appendTable(pugi::xml_node parent, pugi::xml_node before, const QList<int>& columnWidths) {
    const int width = std::accumulate(columnWidths.begin(), columnWidths.end(), 0);
    pugi::xml_node table = before ? parent.insert_child_before("w:tbl", before) : parent.append_child("w:tbl");
    pugi::xml_node props = table.append_child("w:tblPr");
    pugi::xml_node w = props.append_child("w:tblW");
    w.append_attribute("w:w").set_value(width);
    w.append_attribute("w:type").set_value("dxa");
    pugi::xml_node borders = props.append_child("w:tblBorders");
    for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
        pugi::xml_node b = borders.append_child(side);
        b.append_attribute("w:val").set_value("single");
        // Border sizes count eighths of a point: 4 is a line of half a point.
        b.append_attribute("w:sz").set_value("4");
        b.append_attribute("w:space").set_value("0");
        b.append_attribute("w:color").set_value("auto");
    }
    // With a fixed layout the columns keep the widths given here, whatever the cells hold.
    props.append_child("w:tblLayout").append_attribute("w:type").set_value("fixed");
    pugi::xml_node grid = table.append_child("w:tblGrid");
    for (const int w : columnWidths)
        grid.append_child("w:gridCol").append_attribute("w:w").set_value(w);
    return table;
}

int gridSpan(pugi::xml_node cell) {
    const int span = cell.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1);
    // A span of zero or less counts as one, so that walks along a row move on with every cell.
    return span > 0 ? span : 1;
}

// With w:gridBefore 1 and cells spanning 2, 1 and 1, the third cell starts at column 1 + 2 + 1 =
// 4.
int gridColumnOf(pugi::xml_node cell) {
    int column = rowValue(cell.parent(), "w:gridBefore");
    for (pugi::xml_node c = cell.parent().child("w:tc"); c && c != cell; c = c.next_sibling("w:tc"))
        column += gridSpan(c);
    return column;
}

pugi::xml_node cellAtGridColumn(pugi::xml_node row, int column) {
    int start = rowValue(row, "w:gridBefore");
    for (pugi::xml_node c = row.child("w:tc"); c; c = c.next_sibling("w:tc")) {
        const int span = gridSpan(c);
        // A cell covers start up to, but not including, start + span. Columns skipped by
        // w:gridBefore or lying past the last cell match nothing and give the null node.
        if (column >= start && column < start + span)
            return c;
        start += span;
    }
    return {};
}

pugi::xml_node create(pugi::xml_node at, int rows, int columns, int width, pugi::xml_node paragraphProps) {
    QList<int> widths;
    for (int c = 0; c < columns; ++c)
        widths.append(columnWidth(width, columns, c));
    pugi::xml_node table = appendTable(at.parent(), at, widths);
    for (int r = 0; r < rows; ++r) {
        pugi::xml_node row = table.append_child("w:tr");
        // The table is kept on one page where it fits: no row breaks, each row stays with the next.
        row.append_child("w:trPr").append_child("w:cantSplit");
        for (int c = 0; c < columns; ++c) {
            pugi::xml_node cell = row.append_child("w:tc");
            setCellWidth(cell, widths[c]);
            pugi::xml_node props = cell.append_child("w:p").append_child("w:pPr");
            if (paragraphProps && paragraphProps.child("w:pStyle"))
                props.append_copy(paragraphProps.child("w:pStyle"));
            // The last row does not keep with the next, or the table would be tied to the text
            // after it. The properties are added in the order the format wants: style, keepNext,
            // spacing, mark formatting.
            if (r + 1 < rows)
                ensureChild(props, "w:keepNext", kParagraphPropertyOrder);
            if (paragraphProps && paragraphProps.child("w:spacing"))  // the lines' exact height too
                props.append_copy(paragraphProps.child("w:spacing"));
            if (paragraphProps && paragraphProps.child("w:rPr"))
                props.append_copy(paragraphProps.child("w:rPr"));
        }
    }
    return table;
}

bool continuesAbove(pugi::xml_node cell) {
    const pugi::xml_node merge = cell.child("w:tcPr").child("w:vMerge");
    // A w:vMerge without w:val reads as an empty string, which differs from "restart" and so
    // counts as going on.
    return merge && std::strcmp(merge.attribute("w:val").value(), "restart") != 0;
}

// Paragraphs of tables nested in a cell are not looked at, and a row without any paragraph counts
// as keeping.
bool keepsWithNext(pugi::xml_node row) {
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc"))
        for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p"))
            if (!isOn(p.child("w:pPr").child("w:keepNext")))
                return false;
    return true;
}

void setKeepWithNext(pugi::xml_node row, bool keep) {
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc"))
        for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
            if (!keep) {
                // Nothing is created when clearing: on a paragraph without properties the removal
                // does nothing.
                p.child("w:pPr").remove_child("w:keepNext");
                continue;
            }
            pugi::xml_node props = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
            ensureChild(props, "w:keepNext", kParagraphPropertyOrder);
        }
}

std::pair<pugi::xml_node, pugi::xml_node> split(pugi::xml_node cell) {
    pugi::xml_node row = cell.parent();
    pugi::xml_node table = row.parent();
    QList<pugi::xml_node> columns = gridColumns(table);
    const int first = gridColumnOf(cell);
    const int span = gridSpan(cell);
    // Checked before the first edit; the indexing into columns below relies on it.
    if (!is(row, "w:tr") || !is(table, "w:tbl") || first + span > columns.size())
        unsupported(QStringLiteral("表格的网格不完整，无法拆分单元格"));

    // An odd span leaves the larger part on the right: 3 columns become 1 and 2.
    int leftSpan = span / 2;
    int rightSpan = span - leftSpan;
    if (span == 1) {
        // Split the grid column itself; every other row spans both halves.
        const int width = columns[first].attribute("w:w").as_int(0);
        // The halves add up to the old width (101 becomes 50 and 51), so cells of other rows
        // covering both need no new width of their own.
        setIntAttribute(columns[first], "w:w", width / 2);
        pugi::xml_node added = table.child("w:tblGrid").insert_child_after("w:gridCol", columns[first]);
        added.append_attribute("w:w").set_value(width - width / 2);
        for (pugi::xml_node r = table.child("w:tr"); r; r = r.next_sibling("w:tr")) {
            if (r == row)
                continue;
            // Each other row grows by one column where it meets the split one: in the cell
            // covering it, in the columns skipped before its first cell, or in those skipped after
            // its last.
            if (pugi::xml_node covering = cellAtGridColumn(r, first))
                setCellSpan(covering, gridSpan(covering) + 1);
            else if (first < rowValue(r, "w:gridBefore"))
                addToRowValue(r, "w:gridBefore", 1);
            else if (rowValue(r, "w:gridAfter") > 0)
                addToRowValue(r, "w:gridAfter", 1);
        }
        // Read again so that widthOf, which sees columns by reference, counts the added column.
        columns = gridColumns(table);
        leftSpan = rightSpan = 1;
    }
    auto widthOf = [&](int from, int count) {
        int sum = 0;
        for (int i = from; i < from + count; ++i)
            sum += columns[i].attribute("w:w").as_int(0);
        return sum;
    };

    pugi::xml_node right = row.insert_child_after("w:tc", cell);
    // Borders, shading and a vertical merge carry over to the right cell; the copied span and
    // width are overwritten below.
    if (pugi::xml_node props = cell.child("w:tcPr"))
        right.append_copy(props);
    pugi::xml_node paragraph = right.append_child("w:p");
    // A copied w:sectPr would end a section a second time. The text stays in the left cell, and
    // the right one gets a single empty paragraph.
    if (pugi::xml_node props = cell.child("w:p").child("w:pPr"))
        paragraph.append_copy(props).remove_child("w:sectPr");
    setCellSpan(cell, leftSpan);
    setCellSpan(right, rightSpan);
    setCellWidth(cell, widthOf(first, leftSpan));
    setCellWidth(right, widthOf(first + leftSpan, rightSpan));
    return {cell, right};
}

}  // namespace word::tablegrid
