#pragma once
// The search for a table's column widths: those whose print costs least (PrintCost.h), the
// table keeping its width and each column what it keeps whatever (its codes and runs that may
// not break whole, two characters, its labels with no character alone on a line).
//
// All but the rows' heights depend on each column's width alone (a cell breaks by its own
// columns' width): given each row's height, a cell's lines past it costing as the row's height
// grows, the cheapest table is found exactly, over every split of the table's width in small
// steps (ColumnSplits.h). The heights are then settled: from rows of one line, each split found
// gives the rows their heights for the next search, until a search finds no cheaper table. The
// cheapest split is settled further by moves: room moved from one column to another while the
// table gets cheaper, each move the least that changes what some cell that costs prints, or that
// cell's room taken from what the others can spare without printing otherwise. The same moves
// from the widths a browser or a word processor gives a table by its content (each column its
// whole lines where the table has the room, else its least width and a share of the rest) are
// the other candidate; the cheaper of the two wins.
#include "platform/word/layout/CellContent.h"
#include "platform/word/layout/ColumnSplits.h"
#include "platform/word/layout/PrintCost.h"

#include <QList>
#include <map>
#include <optional>
#include <vector>

namespace word::layout {

// A cell of a table as the search takes it: the grid columns it spans, its row, its margins
// (twips) and its text. Cells that go on from the cell above, and those across the table, whose
// width no split changes, are left out.
struct TableCell {
    int first = 0;
    int count = 1;
    int row = 0;
    int margins = 0;
    Content content;
};

class ColumnSearch {
public:
    // The table's grid as its form gives it, and its cells; false when there is nothing to
    // choose (fewer than two columns, a column of no width, no cell).
    bool read(const QList<int>& gridWidths, QList<TableCell> cells);
    // The widths the measure finds best.
    QList<int> fit();
    // The table's cost at these widths; never where they do not keep what a column keeps
    // whatever.
    Cost judge(const QList<int>& widths);
    // The step the exact search splits the table's width in.
    int step() const;

private:
    struct Span {
        int first = 0;
        int count = 1;
        int floor = 0;  // its width (margins included) whatever
        int crammed = 0;  // the same in a table too narrow for every span's floor and short values
        int wanted = 0;   // its floor, its short values whole
        int whole = 0;  // every line of it on one line
        bool contains(int column) const { return column >= first && column < first + count; }
    };
    struct CellOf {
        int span = 0;
        int row = 0;
        int margins = 0;
        Content content;
        std::vector<Printing> seen;  // what it prints in the rooms measured so far, by where they start
        std::ptrdiff_t last = -1;    // the one of them asked for last: most often asked for again
        bool besideValues = false;  // in a row that holds what was typed: a label, not a heading
    };

    // A table's print at widths, cell by cell: what the moves from these widths are judged
    // against.
    struct Scored {
        QList<int> spanWidths;
        QList<Cost> cellCosts;
        QList<int> cellLines;
        QList<int> rowLines;
        Cost total = 0;
    };
    Scored scored(const QList<int>& widths);
    Cost scoreBeside(const Scored& base, const QList<int>& widths);

    QList<int> descend(const QList<int>& start);
    QList<ColumnSpan> splitSpans() const;
    std::optional<QList<int>> cheapest(const QList<int>& heights);
    QList<int> heightsAt(const QList<int>& widths);
    Cost leastCost();
    static Cost costOf(const CellOf& cell, const Printing& p);
    static int widthOf(const Span& span, const QList<int>& widths);
    int textIn(const CellOf& cell, const QList<int>& widths) const;
    const Printing& printing(CellOf& cell, int text);
    Cost scoreOf(const QList<int>& widths);
    // The widths a browser gives the table by its content, each span at least as wide as
    // floorOf says; leastFits, whether the table holds those.
    QList<int> contentWidths(int Span::*floorOf = &Span::floor, bool* leastFits = nullptr) const;
    bool keeps(const QList<int>& widths) const;
    QList<QList<int>> moves();
    int takeSpare(QList<int>& w, const Span& span, int in, int room);

    QList<int> template_;  // the grid's widths as the form gives them
    int tableWidth_ = 0;
    QList<int> start_;  // the content widths
    QList<int> widths_;
    QList<Span> spans_;
    std::map<int, QList<int>> cellsOf_;  // each span's cells
    QList<QList<int>> rowCells_;         // each row's cells
    std::vector<int> leastNow_;          // each cell's least text width that prints as at widths_
    std::vector<int> rowsTried_;         // the rows a trial measured cells of
    std::vector<int> trialLines_;        // a cell's lines at the widths tried, where trialOf_ says
    std::vector<int> trialOf_;           // which trial measured the cell, 0: none yet
    int trial_ = 0;
    std::vector<CellOf> cells_;
    int rows_ = 0;
};

}  // namespace word::layout
