/*
 * A table of records whose columns come from its spec: headings in row 0, records from row 1, a
 * blank row at the end. load and store carry text between the cells and child elements with the
 * spec's tag, so changes to the grid reach the XML only through store. Column 0 holds the running
 * number, which has to be rewritten when rows move.
 */
#include "pages/records/RecordGrid.h"

#include "model/ListView.h"

#include <QAbstractItemView>

namespace records {

namespace {
constexpr int kBlankGridRows = 2;  // the headings and the blank row
}

RecordGrid::RecordGrid(const RecordGridSpec& spec, QWidget* parent)
    : StringGrid(int(spec.columns.size()), kBlankGridRows, 1, 1, parent), spec_(spec) {
    setObjectName(QString::fromUtf8(spec.control));
    for (int c = 0; c < columnCount(); ++c)
        setCell(0, c, QString::fromUtf8(spec.columns[c].heading));
    // Records are chosen whole and changed through their dialogs, never in the cells.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    fitColumns(96, false);
}

void RecordGrid::blank() {
    setRowCount(kBlankGridRows);  // unlike other grids, a record grid shrinks back, first: its
    clearCells(1, 0);             // records' rows go whole, never emptied cell by cell
    updateGeometry();
}

void RecordGrid::load(const model::Element& parent) {
    const QList<model::Element> items = model::ListView(parent.xml(), spec_.tag).elements();
    // Three items make five rows: the headings, rows 1 to 3 and the blank row.
    growTo(int(items.size()) + kBlankGridRows);
    for (int i = 0; i < items.size(); ++i)
        for (int c = 0; c < columnCount(); ++c)
            setCell(i + 1, c, items[i].textOf(spec_.columns[c].element));
}

void RecordGrid::store(const model::Element& parent) const {
    const model::RecordList<model::Element> items(parent.xml(), spec_.tag);
    for (int row = 1; row < rowCount(); ++row) {
        // An empty key cell keeps the blank last row out of the document.
        if (cell(row, spec_.keyColumn).isEmpty())
            continue;
        const model::Element item = items.add();
        for (int c = 0; c < columnCount(); ++c)
            item.setTextOf(spec_.columns[c].element, cell(row, c));
    }
}

void RecordGrid::renumber() {
    for (int row = 1; row <= recordRows(); ++row)
        setCell(row, 0, QString::number(row));
}

// Returns -1 for the headings, for a row past the records and when no row is current, so callers
// test for a negative result.
int RecordGrid::selectedRecord() const {
    const int row = currentRow();
    return row >= 1 && row <= recordRows() ? row : -1;
}

void RecordGrid::appendBlankRow() { growTo(rowCount() + 1); }

void RecordGrid::removeRecord(int row) {
    if (row < 1 || row > recordRows())
        return;
    removeRow(row);
    // Removing record 2 of 3 leaves the numbers 1 and 3, which become 1 and 2 again.
    renumber();
    updateGeometry();
}

}  // namespace records
