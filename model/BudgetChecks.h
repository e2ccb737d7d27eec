#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The budget tables of the application and the task contract as plain cells: their totals and
// the checks made when the user leaves them and again before a save. Free of widgets, so the
// grid checks run them on cells read from any grid.
namespace model {

// The cells of one grid, [row][column], and its name in messages.
struct CellTable {
    QString title;  // "经费来源表"
    QList<QStringList> rows;
    // The heading rows at the table's top: messages count its rows from the first under them,
    // as the clerk does.
    int headingRows = 0;

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int rowCount() const { return int(rows.size()); }
};

struct BudgetFault {
    QString text;
    QString caption;
    // The cell the fault names, by its table's title: a cell that is no number, a basis too
    // long; for totals that do not add up, the cell where the correction is typed.
    QString table = {};
    int row = -1;
    int column = -1;
};

// An amount typed into a cell: blanks around it are ignored, "." or "," is the decimal
// separator (so "1,5" is 1.5). Nothing when the text is no number.
std::optional<double> readAmount(const QString& text);
// An amount as the tables write it: at most 15 significant digits, no trailing zeros ("6", "2.5").
QString amountText(double value);

// The funding table (rows from 0, row 0 the totals; column 0 a row's total, columns 1 to 4 the
// years): each column's sum of rows 1 to the last into row 0, "0" for nothing. A column
// holding a cell that is no number keeps its total.
void totalFunding(CellTable& funding);
// The expenditure table (row 1 the totals, column 0 the labels): the sums of columns 1 and 2
// of rows 2 to the last into row 1.
void totalExpenditure(CellTable& detail);

// Leaving the funding table: totals, then every row's total must agree with its years (as
// written numbers, so "6" and "6.0" agree; a source that does not is named by its total) and
// the grand total must not be zero (the first source's total is named).
std::optional<BudgetFault> checkFunding(CellTable& funding);
// Leaving the expenditure table: totals, then its total and its city funding must equal the
// funding table's (both empty passes for the city funding; a column that does not is named by
// its first expense); with limitBasis a basis text (column 3) may hold at most 300 bytes.
std::optional<BudgetFault> checkExpenditure(CellTable& detail, const CellTable& funding, bool limitBasis);

// A column's running sum over rows [first, last] into totalRow, written after each filled
// cell; the total keeps its text when no cell is filled. A cell that is no number is a fault
// and leaves the total as it was.
std::optional<BudgetFault> writeRunningTotal(CellTable& table, int column, int first, int last, int totalRow);

}  // namespace model
