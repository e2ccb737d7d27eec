#pragma once
// The cheapest split of a table's width into its columns, where each cell costs by its own width
// alone: found exactly, boundary by boundary, over every split in steps of width.
#include "platform/word/layout/BreakCosts.h"

#include <QList>
#include <functional>
#include <optional>

namespace word::layout {

// Cells of the same columns: from grid column first, up to but not including end.
struct ColumnSpan {
    int first = 0;
    int end = 1;
};

// The twips the boundaries between columns are set in at the finest, counted from the table's
// left edge (the last column takes what is left): half a millimetre.
inline constexpr int kStep = 30;

// The step the boundaries of a table's split fall on: kStep, or coarser where the table is wide
// or its cells overlap across several boundaries (rows of a record set on different grids), so
// that the search stays quick.
int stepFor(int width, int columns, const QList<ColumnSpan>& spans);

// The split of width into columns whose spans cost least together (cost: what a span's cells
// print at a width costs), each column at least its least wide (which bounds the places tried), the
// boundaries on multiples of the step stepFor gives. None when no split has a finite cost.
std::optional<QList<int>> cheapestSplit(int width, const QList<int>& least, const QList<ColumnSpan>& spans,
                                        const std::function<Cost(int span, int width)>& cost);

}  // namespace word::layout
