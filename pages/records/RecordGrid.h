#pragma once
#include "model/Element.h"
#include "pages/fields/StringGrid.h"

#include <span>

// Record grids: the results of a report (patents, papers, books, meeting papers, other
// funding ...) stand one record a row, filled by the record dialogs. Row 0 holds the
// headings, column 0 the record's sequence number, and one blank row always stands at the
// end, so a grid of n records has n + 2 rows. Between opening and saving the grid is the
// only copy of its records.
namespace records {

// One column: its heading and the element of the record it holds.
struct RecordColumn {
    const char* heading;
    const char* element;
};

struct RecordGridSpec {
    const char* control;  // the grid's objectName
    const char* tag;      // the record element (items without a wrapper)
    std::span<const RecordColumn> columns;
    int keyColumn;  // a row is a record when this cell is not empty (blanks count)
};

class RecordGrid : public fields::StringGrid {
    Q_OBJECT
public:
    explicit RecordGrid(const RecordGridSpec& spec, QWidget* parent = nullptr);

    const RecordGridSpec& spec() const { return spec_; }

    // The headings and one blank row (the grid shrinks back to two rows).
    void blank();
    // Shows the parent's records from row 1, grown to hold them and the blank row; the
    // stored sequence numbers are shown as they are.
    void load(const model::Element& parent);
    // Appends one record to the parent for every row whose key cell is not empty, every
    // column into its element in column order (an empty cell as an empty element).
    void store(const model::Element& parent) const;

    // Rows 1 .. rowCount()-2 hold records; the last row is the blank row.
    int recordRows() const { return rowCount() - 2; }
    // Writes each record row's number into column 0 ("1", "2", ...).
    void renumber();

    // The row of the record the user has selected; -1 when none is (no row chosen, or the
    // blank last row).
    int selectedRecord() const;
    // The blank last row has just become a record: a new blank row follows it.
    void appendBlankRow();
    // Removes a record row; the rows below move up and every record is numbered again.
    void removeRecord(int row);

private:
    RecordGridSpec spec_;
};

}  // namespace records
