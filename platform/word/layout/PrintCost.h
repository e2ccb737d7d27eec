#pragma once
// What a cell prints costs in a text width, as a typesetter weighs it (the weights and their
// reasons: BreakCosts.h): a value broken inside a word, beside a character that reads with its
// word or between words; an address broken at its signs; a break where Unicode allows none; a
// label of the form broken; a character alone on a line; free text by how far its lines fall
// short of six ems; and the lines it takes, its row's height being its tallest cell's.
#include "platform/word/layout/BreakCosts.h"
#include "platform/word/layout/CellContent.h"

namespace word::layout {

// What a cell prints in a text width: the text widths it prints the same in, its cost and its
// lines. A line is laid out in the whole width and in its room; a value is whole when it is
// whole in the room, and a line's break falls where either puts it.
struct Printing {
    WidthRange range;
    Cost cost = 0;
    int lines = 0;
    int labelWraps = 0;  // the lines a label of the form takes past those its form gives it
};
Printing printingOf(const Content& content, int text);

}  // namespace word::layout
