#pragma once
// The Word file carries where its lines may not break to every word processor. Where one side of
// such a place is a letter, a digit or a sign of a Latin face, the two sides are joined with the
// standard characters: a word joiner (U+2060) between them, or a no-break space in place of the
// blank before the place; a word processor breaks a line only where Unicode's line breaking
// allows it, and honours them. Between two Chinese characters (or signs) a word processor breaks
// where its own rules allow, a word joiner or not (LibreOffice breaks "一二三四五⁠六七" after "五"
// in a line of five ems): there the file steers by a paragraph's measure (its indent) instead.
#include "platform/word/package/CellText.h"

#include <QList>
#include <vector>

namespace word::linejoins {

// Joins a line of a paragraph (its pieces, as celltext reads them) at places: join[i] for the
// place before character i of the pieces' text joined. Only text pieces change.
void join(const QList<celltext::Piece>& line, const std::vector<unsigned char>& join);

// The places a line must be joined at whatever the layout chose, in a room (twips) its runs kept
// on one line are held in where it holds them: where Unicode's line breaking forbids a break
// beside a sign ("-40℃", "（Pb"), where the Chinese layout rules forbid one it allows, and inside
// what a typesetter keeps on one line. None between two Chinese characters or signs.
std::vector<unsigned char> placesToJoin(const QList<celltext::Piece>& line, int room);

// The width a paragraph's lines are to be filled in so that no line holds one character alone,
// in as many lines; 0 where none is needed or none does.
int measureWithoutAlone(const QList<QList<celltext::Piece>>& lines, int textWidth);
// Fills a paragraph's lines in that width of its text width, by its indent: on the right, on the
// left where it is set against the right, or on both sides where it is centred.
void setMeasure(pugi::xml_node paragraph, int measure, int textWidth);

}  // namespace word::linejoins
