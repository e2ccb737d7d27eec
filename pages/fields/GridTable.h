#pragma once
#include "model/Element.h"
#include "pages/fields/StringGrid.h"

#include <QList>
#include <span>

// A grid of a page is described by a table row too: its size and fixed rows, its headings
// and labels, and how its rows map to the items of a repeated element of the document.
namespace fields {

enum class GridShape {
    Keyed,        // item i in row i + 1; a row is an item when one of its key columns is filled
    KeyedTotals,  // as Keyed, and the grid's last row is its totals row (stored as the last item)
    AllRows,      // item i in row firstItemRow + i; every row from there is an item
    Text,         // holds no repeated element: the page moves its cells itself
};

enum GridFieldFlag : unsigned {
    DateText = 1u << 0,  // a date typed as text: loading brings "/" to "-", in the document too
};

// One field of an item. A field without a column (column -1) travels hidden with its row:
// loaded when the item has it, written back only when it is not empty and the row's column 0
// still holds the text it was loaded with.
struct GridField {
    int column;
    const char* name;
    unsigned flags = 0;
};

struct GridSpec {
    const char* control;
    const char* tag = nullptr;  // the repeated element
    int columns = 1;
    int rows = 1;
    int fixedRows = 1;
    int fixedColumns = 0;
    GridShape shape = GridShape::Keyed;
    std::span<const GridField> fields = {};  // in the item's element order
    int firstItemRow = 1;
    int keyColumns = 1;                       // Keyed: this many columns from firstKeyColumn decide
    const char* totalsKey = nullptr;          // KeyedTotals: the first field of a totals item
    std::span<const char* const> headings = {};    // row 0, from column 0
    std::span<const char* const> labels = {};      // column 0, from row labelRow
    int labelRow = 1;
    std::span<const char* const> sideLabels = {};  // shown beside the rows
    std::span<const char* const> topLabels = {};   // shown above the columns
    int editorMaxBytes = 0;
    bool evenColumns = false;  // share the width evenly (number columns)
    int clearRow = 1;  // clearing empties every cell from this row and column on
    int clearColumn = 0;
    int firstKeyColumn = 0;  // Keyed: the key columns start here
    // A grid the user types into whose rows are stored only when their key columns are filled
    // (the page's own store keys on them too for a Text grid): what its rows are, as a check
    // names them. A row showing values without its key stops the save instead of vanishing.
    const char* rowsName = nullptr;
};

// The spec of a page's grid by its control name (an error when the page has none), and the
// grid that holds the items of a repeated element (nullptr when none does).
const GridSpec& gridNamed(std::span<const GridSpec> grids, const char* control);
const GridSpec* gridOfTag(std::span<const GridSpec> grids, const char* tag);

// A grid laid out by its spec, its headings and labels written.
StringGrid* makeGrid(const GridSpec& spec);
// Lays out a grid made by its page (of the spec's size) as makeGrid does.
void layOutGrid(const GridSpec& spec, StringGrid& grid);
void clearGrid(const GridSpec& spec, StringGrid& grid);
// Shows the items of parent's repeated element, growing the grid to hold them all.
void loadGrid(const GridSpec& spec, StringGrid& grid, const model::Element& parent);
// Empties parent's repeated element and appends one item per stored row, fields in order.
void storeGrid(const GridSpec& spec, const StringGrid& grid, const model::Element& parent);
// The first row of a grid with rowsName that shows a value while its key columns are empty
// (a store would leave it out), below the headings and above a totals row; -1 when none does.
int firstRowWithoutKey(const GridSpec& spec, const StringGrid& grid);
// What the check says of that row: the grid's rows, the row's number and the key's heading.
QString rowWithoutKeyMessage(const GridSpec& spec, const StringGrid& grid, int row);

class MaskedEdit;

// The funding grid's year columns (1 to 4) take their titles from the year fields above
// them ("2015年"), whenever a year changes.
void titleYearColumns(StringGrid& grid, const QList<MaskedEdit*>& years);

// The schedule grid: one stage a row from row 1, in column 1, joined into one text.
void showPlanStages(StringGrid& grid, const QString& plan);
QString planStages(const StringGrid& grid);

// The totals row of a KeyedTotals grid: always its last row.
inline int totalsRow(const StringGrid& grid) { return grid.rowCount() - 1; }

}  // namespace fields
