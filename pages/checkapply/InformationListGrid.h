#pragma once
#include "pages/fields/GridTable.h"

namespace checkapplypage {

// The list of documents handed in with the application, edited in place: Tab moves from
// cell to cell, Enter moves right and on to the next row, and past the last cell adds a
// row. Every edit numbers the rows anew; a page count takes digits only.
class InformationListGrid : public fields::StringGrid {
    Q_OBJECT
public:
    explicit InformationListGrid(const fields::GridSpec& spec, QWidget* parent = nullptr);

    // Column 0 of every row that names a document gets the row's number, of every other row
    // nothing: the number is the row's place, not a count of the documents.
    void renumber();
};

}  // namespace checkapplypage
