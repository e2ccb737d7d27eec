#pragma once
// Where a cell's line breaks when it runs over its cell: a value or a label as a typesetter
// breaks it (each printed line as full as it goes, ending where values meet or where its words
// do, on a place a line may break at), the break written into the cell; free text and what
// no such place fits as the word processor fills it.
#include "platform/word/layout/CellContent.h"

#include <QList>

namespace word::layout {

// A line break: one written into the cell, or one the word processor takes by itself (after a
// blank that does not fit the room, where a break of ours would leave an empty line).
struct Break {
    int at = 0;  // the first character of the line it starts
    bool written = true;
};

// The room a line of a cell's text is reckoned to print in, in a text width: a label's line, set
// in bold or kerned, with the margin a cell keeps for that.
int roomFor(const Line& line, int text);

// Where a line breaks in a text width besides where the word processor breaks it by itself;
// range takes the text widths it breaks the same in.
QList<Break> breaksOf(const Line& line, int text, WidthRange& range);

// Where each printed line of a line starts, its breaks as given, in a room (reduced: the room of
// a text width, and range takes text widths; else the width itself).
QList<int> printedLines(const Line& line, const QList<Break>& breaks, int room, bool reduced, WidthRange& range);

// The least text width from least up in which a line prints no character alone on a line of its
// own: what a label of the form keeps whatever.
int leastWithoutAlone(const Line& line, int least);

}  // namespace word::layout
