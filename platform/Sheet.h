#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <compare>
#include <map>
#include <utility>

// Spreadsheet workbooks (.xlsx) in place of driving a spreadsheet program. A sheet's form
// (title, labels, header rows, borders, merged cells, widths, page) is data; the program then
// writes its cells at the addresses it uses, rows and columns counted from 1 ("B4" is row 4,
// column 2). Nothing is written to disk until save(), which replaces the target only with a
// complete workbook. Every row holding cells is given the height of its tallest text: its
// lines (wrapped ones estimated, as spreadsheet programs keep a row's stored height) at one and
// a half times their size, with a little room above and below, so that rows of one line are
// all as high and no text is cramped against the lines, whatever face stands in for the font.
// Columns are measured in the digits of Times New Roman, the workbook's plain font, so that a
// column holds as much text on every machine and the estimate of its lines holds.
namespace sheet {

enum class Align { Left, Center, Right };

// How a cell looks; the workbook's one font face is used throughout.
struct Style {
    double size = 11;  // points
    bool bold = false;
    Align align = Align::Left;
    bool border = false;  // a thin line around the cell
    bool shaded = false;  // the light grey of header cells
    bool wrap = false;    // long text breaks into lines

    friend auto operator<=>(const Style&, const Style&) = default;
};

// A block of cells from (row, column) to (lastRow, lastColumn), all from 1.
struct Range {
    int row = 1;
    int column = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static Range cell(int row, int column) { return {row, column, row, column}; }
    bool isSingleCell() const { return row == lastRow && column == lastColumn; }
    bool contains(int r, int c) const { return r >= row && r <= lastRow && c >= column && c <= lastColumn; }
};

// A fixed text of a form: a title, a label, a heading. A range of several cells is merged,
// its text in the first cell and its style on all of them.
struct FormText {
    Range range;
    QString text;
    Style style;
};

// The fixed part of one sheet.
struct Form {
    QString name;                        // the sheet's tab
    QList<double> columnWidths;          // from column A, in characters
    QList<QPair<int, double>> rowHeights;  // (row, points)
    QList<FormText> texts;
    bool landscape = false;    // printed on A4
    int headingRow = 0;        // the first of the rows printed atop every page (0: none)
    bool pageNumbers = false;  // each printed page numbered in its footer
    int lastHeadingRow = 0;    // the last of them (0: the first alone)
    int headingColumn = 0;     // a column printed at the left of every page (0: none)
};

// No printed text is smaller than this: a sheet is shrunk to the page's width only as far as
// its smallest text keeps this size; a wider sheet prints at the scale that keeps it and runs
// over pages, its heading rows and column repeated on each.
inline constexpr double kLeastPrintedSize = 9;  // points

class Workbook {
public:
    explicit Workbook(QString fontName = QStringLiteral("SimSun")) : font_(std::move(fontName)) {}

    // Adds a sheet shaped by form; returns its number (the first is 1).
    int addSheet(const Form& form);
    // The sheet a reader opens on (the first when never set).
    void activate(int sheet) { active_ = sheet; }
    // Keeps a sheet in the workbook but neither shows nor prints it (never the active one).
    void hide(int sheet) { sheetAt(sheet).hidden = true; }

    // Puts a form text on sheet (a part of the form whose row the program decides).
    void place(int sheet, const FormText& text);
    // Writes text at (row, column) of sheet (a merged block shows its first cell only).
    // Without a style the cell keeps the style the
    // form gave it (plain when none). A number written as text stays text unless asNumber:
    // then a text that is a number in its plain form ("12", "2.5") becomes that number and any
    // other text stays as it is ("2.50", "007", "3万元").
    void write(int sheet, int row, int column, const QString& text, bool asNumber = false);
    void write(int sheet, int row, int column, const QString& text, const Style& style, bool asNumber = false);

    // Writes the workbook to a temporary file beside path and renames it over path; on any
    // failure path is left as it was and AppError tells the reason.
    void save(const QString& path) const;

private:
    struct Cell {
        QString text;
        Style style;
        bool asNumber = false;
    };
    struct SheetData {
        Form form;
        std::map<std::pair<int, int>, Cell> cells;  // (row, column)
        QList<Range> merged;
        bool hidden = false;

        bool isMerged(int row, int column) const;
        // The form's row heights, and for other rows the height their wrapped texts need.
        std::map<int, double> rowHeights() const;
        // The width of its columns up to the last holding a cell, as wide as a reader prints
        // them at most, in points at full size.
        double printedWidth() const;
        // The size of its smallest text (the plain size when it holds none).
        double smallestTextSize() const;
    };
    SheetData& sheetAt(int sheet);
    const SheetData& sheetAt(int sheet) const;
    void writeInto(const QString& tempPath) const;

    QString font_;
    QList<SheetData> sheets_;
    int active_ = 1;
};

}  // namespace sheet
