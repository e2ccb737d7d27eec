#pragma once
// A table cell's text as the measure reads it: each line (up to a line break) measured once, in
// the parts the measure judges alike (the form's label, a code, an address, a value, free text),
// each value's and label's places told apart by where its words meet; and the width the cell
// keeps whatever.
#include "platform/word/package/CellText.h"
#include "platform/word/layout/LineFill.h"
#include "platform/word/layout/WordEdges.h"

#include <QList>

namespace word::layout {

// LibreOffice sets a line up to 3 twips wider than we reckon it (measured under every font set,
// at 9 and 10.5 pt): a value is reckoned to fit a cell only when it fits its room, twice that
// short of the text's width; what breaks in the text's whole width may break in its room.
inline constexpr int kReckoning = 6;
inline int roomOf(int textWidth) { return textWidth - kReckoning; }
// The least text width whose room holds a text as wide as this.
inline int textFor(int room) { return room >= kUnbounded / 2 ? kUnbounded : room + kReckoning; }
// The text width a cell keeps whatever for a text as wide as this: a label may be set in bold,
// and a kerning pair or a face's own widths set a line a little wider than reckoned.
int keptFor(int text);

// A full-width sign that joins what it stands between and a line may break after: a comma, a
// stop, a semicolon, the sign of a list ("、"); it separates the codes of a list.
inline bool isJoiningSign(QChar c) { return c.unicode() >= 0x2E80 && c.isPunct(); }

// What a part of a cell's line is: the form's own label; a code kept whole whatever (up to
// twenty-four characters); an e-mail or a web address longer than that; a value whose breaks
// cost (up to ten characters, or twenty-four ems of a text that is no sentence; a longer code);
// or free text.
enum class Kind { Label, Code, Address, Value, Free };

// A part of a line judged as one.
struct Part {
    int from = 0;  // its characters in the line
    int to = 0;
    Kind kind = Kind::Free;
    int width = 0;  // on one line (twips)
    int em = 0;
    QList<Edge> edges;  // a value's, a label's or an address's: the place before each of its characters
    LineBreaks own;     // an address's own places, given for the part alone
    bool words = false;  // free text that is no sentence (a title, a long name): its lines end
                         // where its words meet wherever as many lines allow it
    // Whether a line of the part may break before its character at (an index into the part):
    // where Unicode's line breaking allows it, an address where style guides do.
    bool mayBreak(const MeasuredLine& line, int at) const {
        return kind == Kind::Address ? own.before(at) : line.mayBreak(from + at);
    }
};

// A line of a cell's paragraph, up to a line break, in the parts the measure judges.
struct Line {
    QList<celltext::Piece> source;  // as the cell holds it
    MeasuredLine measured;
    QList<Part> parts;
    bool apart = false;  // values between blanks (or codes of a list): broken only between them
    const QString& text() const { return measured.text(); }
};

// A cell's text as the measure judges it.
struct Content {
    QList<Line> lines;
    int floor = 0;  // text width it keeps whatever: labels, codes, addresses' pieces, runs that
                    // may not break, two characters
    int crammed = 0;  // the same in a table too narrow for every column's floor and short
                      // values: a code gives way where Unicode lets its line break
                      // ("RSA-5126B-/SPX-2024"), so that an address keeps its pieces and a
                      // short value its words
    int shortValue = 0;  // text width its widest short value takes on one line ("氢原子钟")
    int whole = 0;  // text width its widest line takes on one line
};

Content contentOf(const celltext::Cell& cell, int tableWidth);

}  // namespace word::layout
