#pragma once
// The cheapest split of a table's width into its columns, where each cell costs by its own width
// alone: found exactly, boundary by boundary, over every split in steps of width.
#include <QList>
#include <compare>
#include <functional>
#include <limits>
#include <optional>

namespace word::columnsplits {

// What a table prints, summed over its cells and compared the heavier count first.
struct Counts {
    int broken = 0;
    int narrow = 0;
    int orphans = 0;
    int lines = 0;
    // What the values broken lack of sixteen ems (twips), among tables alike: a short value
    // broken reads worse than a long one.
    int shortBroken = 0;
    auto operator<=>(const Counts&) const = default;
    Counts& operator+=(const Counts& c) {
        broken += c.broken, narrow += c.narrow, orphans += c.orphans, lines += c.lines, shortBroken += c.shortBroken;
        return *this;
    }
    // Widths a cell cannot take.
    static Counts never() { return Counts{std::numeric_limits<int>::max() / 2, 0, 0, 0, 0}; }
    bool isNever() const { return broken >= std::numeric_limits<int>::max() / 2; }
};

// Cells of the same columns: from grid column first, up to but not including end.
struct Span {
    int first = 0;
    int end = 1;
};

// The twips the boundaries between columns are set in at the finest, counted from the table's
// left edge (the last column takes what is left): half a millimetre.
inline constexpr int kStep = 30;

// The step the boundaries of a table's split fall on: kStep, or coarser where the table is wide
// or its cells overlap across several boundaries (rows of a record set on different grids), so
// that the search stays quick.
int stepFor(int width, int columns, const QList<Span>& spans);

// The split of width into columns whose spans cost least together (cost: what a span's cells
// print at a width), each column at least its least wide (which bounds the places tried), the
// boundaries on multiples of the step stepFor gives. None when no split has a finite cost.
std::optional<QList<int>> cheapestSplit(int width, const QList<int>& least, const QList<Span>& spans,
                                        const std::function<Counts(int span, int width)>& cost);

}  // namespace word::columnsplits
