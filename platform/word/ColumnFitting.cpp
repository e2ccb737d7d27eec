// Table columns chosen by what prints in them: one measure judges a table's printed result at
// given column widths, and a search finds the widths it judges best.
//
// The measure lays out every cell's lines as they will print (broken as the row heights are
// measured) and adds up what each break and line costs, as a typesetter weighs it (the weights
// and their reasons: BreakCosts.h): a value broken inside a word, beside a character that reads
// with its word or between words; a label of the form broken; a character alone on a line; free
// text by how far its lines fall short of six ems; and each row by its height, the tallest of
// its cells. A heading wrapped in a row that is already that tall costs nothing. A value or a
// label that runs over its cell breaks as a typesetter breaks it, where its words meet (a
// dictionary tells them: WordEdges), the break written into the cell; free text runs on as the
// word processor breaks it.
//
// All but the heights depend on each column's width alone (a cell breaks by its own column's
// width): given each row's height, a cell's lines past it costing as the row's height grows,
// the cheapest table is found exactly, over every split of the table's width in small steps
// (ColumnSplits). The heights are then settled: from rows of one line, each split found gives
// the rows their heights for the next search, until a search finds no cheaper table. The
// cheapest split is settled further by moves: room moved from one column to another while the
// table gets cheaper, each move the least that changes what some cell that costs prints, or that
// cell's room taken from what the others can spare without printing otherwise. The same moves
// from the widths a browser or a word processor gives a table by its content (each column its
// whole lines where the table has the room, else its least width and a share of the rest) are
// the other candidate; the cheaper of the two wins.
// The table keeps its width, and each column what it keeps whatever: its codes and Latin words
// whole, two characters, its labels with no character alone on a line.
#include "platform/word/CellText.h"
#include "platform/word/ColumnFitting.h"
#include "platform/word/ColumnSplits.h"
#include "platform/word/Document.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TableGrid.h"
#include "platform/word/TextMetrics.h"
#include "platform/word/WordEdges.h"
#include "platform/word/BreakCosts.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_set>

namespace word {

using namespace ooxml;
using namespace celltext;
using columnsplits::Cost;
using columnsplits::kNever;
using wordedges::Edge;

namespace {

constexpr int kLeastColumn = 60;  // twips a grid column keeps whatever
constexpr int kMostMoves = 200;   // the search's bound, far above what a form's table takes
constexpr int kMostRounds = 6;    // searches for the rows' heights, more than a form's table takes
constexpr int kUnbounded = std::numeric_limits<int>::max();

// LibreOffice sets a line up to 3 twips wider than we reckon it (measured under every font set,
// at 9 and 10.5 pt): a value is reckoned to fit a cell only when it fits its room, twice that
// short of the text's width; what breaks in the text's whole width may break in its room.
constexpr int kReckoning = 6;
int roomOf(int textWidth) { return textWidth - kReckoning; }
// The least text width whose room holds a text as wide as this.
int textFor(int room) { return room >= kUnbounded / 2 ? kUnbounded : room + kReckoning; }
// The text width a cell keeps whatever for a text as wide as this: a label may be set in bold,
// which takes a little more room than reckoned.
int keptFor(int text) { return std::max((text * 100 + 97) / 98, text + metrics::kCellSlack); }

// A value that is a code: no Chinese character and no blank (a telephone number, a date, a page
// range, an e-mail address, an identity number).
bool isCode(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return metrics::breaksAnywhere(c.unicode()) || c.isSpace(); });
}

// The signs that join the codes of a list.
const QRegularExpression kListSigns(QStringLiteral("[，、；]"));

// A text that reads as a sentence: one with a sign that ends a clause.
bool isSentence(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return QStringLiteral("，。；！？").contains(c); });
}

// What a part of a cell's text is: the form's own label; a code kept whole whatever (up to
// twenty-four characters); a value whose breaks cost (up to ten characters, or sixteen ems of a
// text that is no sentence; a longer code); or free text, a longer code among it (it may wrap).
enum class Kind { Label, Code, Value, Free };

Kind kindOf(const QString& value, int width, int em) {
    if (isCode(value))
        return value.size() <= metrics::kLongestCode ? Kind::Code : Kind::Value;
    if (value.size() <= metrics::kShortText)
        return Kind::Value;
    return !isSentence(value) && width <= metrics::kLongestValue * em ? Kind::Value : Kind::Free;
}

// The widest run of a line that never breaks, but one longer than a code (which may wrap): a
// Latin word or a code, with the signs that go with it (the "，" after a code in a list of
// them, the brackets around it).
int longestWord(const QList<Piece>& line) {
    int longest = 0;
    int word = 0;
    int characters = 0;
    auto end = [&] {
        if (characters <= metrics::kLongestCode)
            longest = std::max(longest, word);
        word = characters = 0;
    };
    bool join = false;    // the last character never ends a line: an opening sign
    bool extend = false;  // the last character is a Latin word's
    for (const Piece& piece : line)
        for (const QChar c : piece.text) {
            const char32_t u = c.unicode();
            const bool latin = u < 0x80 || !metrics::breaksAnywhere(u);
            if (c.isSpace() || !(join || (extend && latin) || metrics::isClosing(u)))
                end();
            join = extend = false;
            if (c.isSpace())
                continue;
            word += metrics::advance(u) * piece.halfPoints * 10 / 1000;
            ++characters;
            extend = latin;
            join = metrics::isOpening(u);
        }
    end();
    return longest;
}

// The pieces of the characters from, to (indices into their text joined).
QList<metrics::Piece> slice(const QList<metrics::Piece>& pieces, int from, int to) {
    QList<metrics::Piece> part;
    int at = 0;
    for (const metrics::Piece& p : pieces) {
        const int end = at + int(p.text.size());
        if (end > from && at < to)
            part.append(metrics::Piece{p.text.mid(std::max(from - at, 0), std::min(to, end) - std::max(from, at)), p.halfPoints});
        at = end;
    }
    return part;
}

// The width characters of pieces take on one line (from, to: indices into their text joined),
// as a line is laid out.
int oneLine(const QList<metrics::Piece>& pieces, int from, int to) {
    qint64 width = 0;
    int at = 0;
    char32_t before = 0;
    for (const metrics::Piece& p : pieces) {
        for (qsizetype i = 0; i < p.text.size() && at < to; ++i, ++at) {
            const int index = at;
            char32_t c = p.text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < p.text.size() && p.text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(p.text.at(i), p.text.at(i + 1)), ++i, ++at;
            if (index >= from) {
                width += metrics::advanceAfter(before, c, p.halfPoints);
                before = c;
            }
        }
    }
    return metrics::twipsOf(width);
}

// A part of a line judged as one.
struct Part {
    int from = 0;  // its characters in the line
    int to = 0;
    Kind kind = Kind::Free;
    int width = 0;  // on one line (twips)
    int em = 0;
    QList<Edge> edges;  // a value's or a label's: the place before each of its characters
};

// A line of a cell's paragraph, up to a line break, in the parts the measure judges.
struct Line {
    QList<Piece> source;  // as the cell holds it
    QList<metrics::Piece> pieces;
    QString text;
    QList<Part> parts;
    bool apart = false;  // values between blanks (or codes of a list): broken only between them
    // The room the characters before each index take on one line after one another, and what
    // the character at each index takes there and as a line's first (thousandths of a twip).
    QList<qint64> sum;
    QList<qint64> after;
    QList<qint64> first;
};

// Reckons the room each character of a line takes, once for every width it is laid out in.
void measureCharacters(Line& line) {
    const qsizetype n = line.text.size();
    line.sum = QList<qint64>(n + 1, 0);
    line.after = QList<qint64>(n, 0);
    line.first = QList<qint64>(n, 0);
    int at = 0;
    char32_t before = 0;
    for (const metrics::Piece& p : line.pieces)
        for (qsizetype i = 0; i < p.text.size(); ++i, ++at) {
            const int index = at;
            char32_t c = p.text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < p.text.size() && p.text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(p.text.at(i), p.text.at(i + 1)), ++i, ++at;
            line.after[index] = metrics::advanceAfter(before, c, p.halfPoints);
            line.first[index] = metrics::advanceAfter(0, c, p.halfPoints);
            before = c;
        }
    for (qsizetype i = 0; i < n; ++i)
        line.sum[i + 1] = line.sum[i] + line.after[i];
}

// The text widths between which a cell prints the same: from least, up to but not including most.
struct Range {
    int least = 0;
    int most = kUnbounded;
    void take(int from, int to) { least = std::max(least, from), most = std::min(most, to); }
    // A layout in the room of a text width (reduced) or in the width itself.
    void take(const metrics::Layout& l, bool reduced) {
        reduced ? take(textFor(l.least), textFor(l.most)) : take(l.least, l.most);
    }
    bool holds(int text) const { return text >= least && text < most; }
};

// Where a row of values starts a new line: before each value that does not fit the room after
// what goes before it on its line (free text among them runs on as it will). A line break is
// written after the blank before it (or the sign of a list), but where that blank does not fit
// the room either: the word processor breaks there by itself, and a break of ours after it
// would leave an empty line.
struct Break {
    int at = 0;  // the value's first character
    bool written = true;
};

QList<Break> breaksAmongFreeText(const Line& line, int text, Range& range) {
    QList<Break> breaks;
    if (!line.apart)
        return breaks;
    const int room = roomOf(text);
    int start = 0;
    for (qsizetype k = 1; k < line.parts.size(); ++k) {
        const Part& value = line.parts[k];
        if (value.kind == Kind::Free)
            continue;
        const metrics::Layout before = metrics::layOut(slice(line.pieces, start, value.from), room);
        range.take(before, true);
        const int reach = before.last + value.width;
        if (reach > room) {
            breaks.append(Break{value.from, before.last <= room});
            start = value.from;
            range.take(0, textFor(reach));
        } else {
            range.take(textFor(reach), kUnbounded);
        }
    }
    return breaks;
}

// The room characters from, to of a line take on one line, blanks at its end not counted but
// when asked for.
int reach(const Line& line, int from, int to, bool blanksAtTheEnd = false) {
    while (!blanksAtTheEnd && to > from && line.text[to - 1].isSpace())
        --to;
    if (to <= from)
        return 0;
    return metrics::twipsOf(line.sum[to] - line.sum[from] - line.after[from] + line.first[from]);
}

// A place a line of values may break at.
struct EdgePlace {
    int at;
    bool between;  // between values or words, else beside a character that reads with its word
    int least = 0;  // the least the line ending there takes: a value as long as free text keeps
                    // six characters a line
    bool meet = false;  // where two values meet
};

// The places, of those given, where a line breaks into lines lines + 1 that fit the room, as a
// typesetter evens them: as many as may ending where values meet or after a blank or a sign
// ("、", "，"), then the shortest as long as it can be, then the later places. A line but the
// last takes least at least. None where no lines fit.
QList<int> evenly(const Line& line, const QList<EdgePlace>& places, int breaks, int least, int room, Range& range) {
    const int end = int(line.text.size());
    QList<int> at{0};
    QList<bool> strong{false};
    for (const EdgePlace& place : places) {
        at << place.at;
        strong << (place.meet || line.text[place.at - 1].isSpace() || QStringLiteral("、，；").contains(line.text[place.at - 1]));
    }
    at << end;
    strong << false;
    const qsizetype n = at.size();
    auto fits = [&](qsizetype i, qsizetype j) {
        const int width = reach(line, at[i], at[j]);
        if (width > room) {
            range.take(0, textFor(width));
            return -1;
        }
        range.take(textFor(width), kUnbounded);
        return width;
    };
    // best[k][j]: the lines 0..k ending at place j (the strong places ended at, then the
    // shortest line), and the place the last of them starts at.
    struct Best {
        int shortest = -1;
        int signs = 0;
        qsizetype from = -1;
    };
    QList<QList<Best>> best(breaks + 1, QList<Best>(n));
    for (int k = 0; k <= breaks; ++k)
        for (qsizetype j = 1; j < n; ++j) {
            if ((k == breaks) != (j == n - 1))
                continue;
            for (qsizetype i = k == 0 ? 0 : 1; i < j; ++i) {
                if ((k == 0) != (i == 0) || (k > 0 && best[k - 1][i].shortest < 0))
                    continue;
                const int width = fits(i, j);
                if (width < 0 || (j < n - 1 && width < least))
                    continue;
                const int shortest = k == 0 ? width : std::min(best[k - 1][i].shortest, width);
                const int signs = (k == 0 ? 0 : best[k - 1][i].signs) + (strong[j] ? 1 : 0);
                Best& b = best[k][j];
                if (b.shortest < 0 || signs > b.signs || (signs == b.signs && shortest >= b.shortest))
                    b = Best{shortest, signs, i};
            }
        }
    if (best[breaks][n - 1].shortest < 0)
        return {};
    QList<int> result;
    for (qsizetype k = breaks, j = n - 1; k > 0; --k) {
        j = best[k][j].from;
        result.prepend(at[j]);
    }
    return result;
}

// Where a line of values and labels (no free text) breaks, as a typesetter breaks it: each
// printed line holds as much as fits, ending where two values meet or between the words of a
// value or a label, else beside a character that reads with its word; a word wider than the room
// runs out where the word processor breaks it. Every break but those is written.
QList<Break> breaksAtEdges(const Line& line, int text, Range& range) {
    using Place = EdgePlace;
    QList<Place> places;
    for (qsizetype k = 0; k < line.parts.size(); ++k) {
        const Part& part = line.parts[k];
        if (k > 0)
            places.append(Place{part.from, true, 0, true});
        if (part.kind == Kind::Code)
            continue;
        const int least = part.width > breakcosts::kWeights.shortValueEms * part.em ? metrics::kLeastMeasure * part.em : 0;
        for (int i = part.from + 1; i < part.to; ++i) {
            const Edge edge = part.edges.value(i - part.from, Edge::Inside);
            const QChar c = line.text[i];
            if (edge == Edge::Inside || c.isSpace() || c.isLowSurrogate() || metrics::isClosing(c.unicode()) ||
                metrics::isOpening(line.text[i - 1].unicode()))
                continue;
            places.append(Place{i, edge == Edge::Between, least});
        }
    }
    const int room = roomOf(text);
    const int end = int(line.text.size());
    QList<Break> breaks;
    bool allBetween = true;  // every break falls between values or words
    for (int start = 0;;) {
        const int rest = reach(line, start, end);
        if (rest <= room) {
            range.take(textFor(rest), kUnbounded);
            if (allBetween && !breaks.isEmpty()) {
                QList<Place> between;
                for (const Place& place : places)
                    if (place.between)
                        between << place;
                const int least = places.isEmpty() ? 0 : std::max_element(places.begin(), places.end(), [](const Place& a, const Place& b) {
                                                             return a.least < b.least;
                                                         })->least;
                const QList<int> even = evenly(line, between, int(breaks.size()), least, room, range);
                if (!even.isEmpty()) {
                    breaks.clear();
                    for (int at = 0, k = 0; k < even.size(); at = even[k++])
                        breaks.append(Break{even[k], !line.text[even[k] - 1].isSpace() || reach(line, at, even[k], true) <= room});
                }
            }
            return breaks;
        }
        range.take(0, textFor(rest));
        // The farthest place of the better kind whose line fits; the next place of that kind, or
        // the line's end, does not.
        std::optional<Place> chosen;
        for (const bool between : {true, false}) {
            for (const Place& place : places) {
                if (place.at <= start || place.between != between)
                    continue;
                const int width = reach(line, start, place.at);
                if (width < place.least)
                    continue;
                if (width > room) {
                    range.take(0, textFor(width));
                    break;
                }
                range.take(textFor(width), kUnbounded);
                chosen = place;
            }
            if (chosen)
                break;
        }
        allBetween = allBetween && chosen && chosen->between;
        if (chosen) {
            // After a blank that does not fit, the word processor breaks by itself.
            const bool written = !line.text[chosen->at - 1].isSpace() || reach(line, start, chosen->at, true) <= room;
            breaks.append(Break{chosen->at, written});
            start = chosen->at;
            continue;
        }
        const metrics::Layout l = metrics::layOut(slice(line.pieces, start, end), room);
        range.take(l, true);
        if (l.starts.size() < 2)
            return breaks;
        start += l.starts[1];
        breaks.append(Break{start, false});
    }
}

// Where a line breaks besides where the word processor breaks it by itself.
QList<Break> breaksOf(const Line& line, int text, Range& range) {
    const bool free = std::any_of(line.parts.begin(), line.parts.end(), [](const Part& p) { return p.kind == Kind::Free; });
    return free ? breaksAmongFreeText(line, text, range) : breaksAtEdges(line, text, range);
}

// Where each printed line of a line starts, its values broken between them as given, in a room
// (reduced: the room of a text width, else the width itself).
QList<int> printedLines(const Line& line, const QList<Break>& breaks, int room, bool reduced, Range& range) {
    QList<int> starts;
    int from = 0;
    for (qsizetype k = 0; k <= breaks.size(); ++k) {
        const int to = k < breaks.size() ? breaks[k].at : int(line.text.size());
        // What fits on a line is laid out on one without reading it again.
        if (const int width = reach(line, from, to); width <= room) {
            range.take(reduced ? textFor(width) : width, kUnbounded);
            starts.append(from);
        } else {
            const metrics::Layout l = metrics::layOut(slice(line.pieces, from, to), room);
            range.take(l, reduced);
            for (const int s : l.starts)
                starts.append(from + s);
        }
        from = to;
    }
    return starts;
}

// What a cell prints costs, and the lines it takes (its row's height is its tallest cell's).
struct Marks {
    Cost cost = 0;
    int lines = 0;
    int labelWraps = 0;  // the lines a label of the form takes past those its form gives it
};

// The cost of a value or a label broken before its character at (an index into the part).
Cost breakCost(const Part& part, int at) {
    const breakcosts::Weights& w = breakcosts::kWeights;
    const Edge edge = part.edges.value(at, Edge::Inside);
    if (part.kind == Kind::Label)
        return edge == Edge::Inside ? w.labelInsideWord : edge == Edge::BesideOneCharacter ? w.labelBesideOneCharacter : 0;
    return edge == Edge::Inside ? w.valueInsideWord : edge == Edge::BesideOneCharacter ? w.valueBesideOneCharacter : w.valueBetweenWords;
}

void mark(const Line& line, const QList<int>& starts, Marks& marks) {
    const breakcosts::Weights& w = breakcosts::kWeights;
    marks.lines += int(starts.size());
    auto lineOf = [&starts](int at) { return int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1; };
    for (const Part& part : line.parts) {
        const int first = lineOf(part.from);
        const int last = lineOf(part.to - 1);
        if (first == last)
            continue;
        if (part.kind == Kind::Label)
            marks.labelWraps += last - first;
        if (part.kind != Kind::Free)
            for (int l = first + 1; l <= last; ++l)
                marks.cost += breakCost(part, starts[l] - part.from);
        if (part.kind == Kind::Value || part.kind == Kind::Code)
            marks.cost += Cost(w.shortValueEm) * std::max(w.shortValueEms * part.em - part.width, 0) / part.em;
        for (int l = first; l <= last; ++l) {
            const int from = std::max(part.from, starts[l]);
            const int to = std::min(part.to, l + 1 < starts.size() ? starts[l + 1] : int(line.text.size()));
            int letters = 0;
            int halves = 0;  // a Chinese character two, a Latin letter, a digit or a sign one
            for (int i = from; i < to; ++i) {
                const QChar c = line.text[i];
                if (c.isSpace())
                    continue;
                halves += metrics::breaksAnywhere(c.unicode()) ? 2 : 1;
                if (!c.isPunct() && !c.isSymbol())
                    ++letters;
            }
            if (letters == 1)
                marks.cost += part.kind == Kind::Label ? w.labelAlone : w.alone;
            // A whole line of free text (or of a value as long): not its last, nor a first that
            // follows other text.
            const bool whole = l < last && (l > first || line.text.left(from).mid(starts[l]).trimmed().isEmpty());
            const bool long_ = part.kind == Kind::Free || (part.kind == Kind::Value && part.width > w.shortValueEms * part.em);
            if (long_ && whole && halves < 2 * metrics::kLeastMeasure)
                marks.cost += Cost(w.narrowFreeTextEm) * (2 * metrics::kLeastMeasure - halves) / 2;
        }
    }
}

// The least text width from least up in which a line prints no character alone on a line of its
// own: what a label of the form keeps whatever.
int leastWithoutAlone(const Line& line, int least) {
    for (int text = least;;) {
        Range range;
        const QList<int> starts = printedLines(line, breaksOf(line, text, range), roomOf(text), true, range);
        bool alone = false;
        for (qsizetype l = 0; l < starts.size() && !alone; ++l) {
            const int end = l + 1 < starts.size() ? starts[l + 1] : int(line.text.size());
            const QString printed = line.text.mid(starts[l], end - starts[l]);
            alone = std::count_if(printed.begin(), printed.end(), [](QChar c) { return c.isLetterOrNumber(); }) == 1;
        }
        if (!alone || range.most >= kUnbounded / 2)
            return text;
        text = std::max(range.most, text + 1);
    }
}

// A cell's text as the measure judges it.
struct Content {
    QList<Line> lines;
    int floor = 0;  // text width it keeps whatever: labels, codes and Latin words, two characters
    int whole = 0;  // text width its widest line takes on one line
};

Content contentOf(const Cell& cell, int tableWidth) {
    Content content;
    for (const Paragraph& p : cell.paragraphs) {
        content.floor = std::max(content.floor, 2 * p.mark * 10);
        for (const QList<Piece>& source : p.lines) {
            Line line;
            line.source = source;
            bool typed = false;
            bool label = false;
            bool tab = false;
            int size = p.mark;
            for (const Piece& piece : source) {
                line.pieces.append(metrics::Piece{piece.text, piece.halfPoints});
                line.text += piece.text;
                if (!piece.text.trimmed().isEmpty())
                    (piece.typed ? typed : label) = true;
                tab = tab || is(piece.node, "w:tab");
                size = std::max(size, piece.halfPoints);
            }
            measureCharacters(line);
            const int em = size * 10;
            int from = 0;
            int to = int(line.text.size());
            while (from < to && line.text[from].isSpace())
                ++from;
            while (to > from && line.text[to - 1].isSpace())
                --to;
            if (from < to) {
                auto part = [&](int a, int b) {
                    const int width = oneLine(line.pieces, a, b);
                    return Part{a, b, kindOf(line.text.mid(a, b - a), width, em), width, em, {}};
                };
                const Part whole = part(from, to);
                content.whole = std::max(content.whole, whole.width);
                if (!typed) {
                    // A label may wrap, at a cost; its Latin words and codes stay whole.
                    line.parts.append(Part{from, to, Kind::Label, whole.width, em, {}});
                    content.floor = std::max(content.floor, longestWord(source));
                } else if (label || tab || to - from <= metrics::kShortText) {
                    line.parts.append(whole);
                } else {
                    // Values between blanks (names; a telephone number and an e-mail address), and
                    // each code of a list with its sign.
                    for (int a = from; a < to;) {
                        int b = a;
                        while (b < to && !line.text[b].isSpace())
                            ++b;
                        const QString word = line.text.mid(a, b - a);
                        const QStringList codes = word.split(kListSigns, Qt::SkipEmptyParts);
                        if (codes.size() > 1 && std::all_of(codes.begin(), codes.end(), isCode)) {
                            for (int c = a; c < b;) {
                                int d = c + 1;
                                while (d < b && !kListSigns.match(QString(line.text[d - 1])).hasMatch())
                                    ++d;
                                Part code = part(c, d);
                                if (kListSigns.match(line.text.mid(d - 1, 1)).hasMatch())
                                    code.kind = kindOf(line.text.mid(c, d - 1 - c), code.width, em);
                                line.parts.append(code);
                                c = d;
                            }
                        } else {
                            line.parts.append(part(a, b));
                        }
                        for (a = b; a < to && line.text[a].isSpace();)
                            ++a;
                    }
                    line.apart = line.parts.size() > 1;
                    if (!line.apart)
                        line.parts = {whole};
                }
                for (Part& part : line.parts) {
                    if (part.kind != Kind::Free)
                        part.edges = wordedges::edgesOf(line.text.mid(part.from, part.to - part.from));
                    if (part.kind == Kind::Code)
                        content.floor = std::max(content.floor, part.width);
                    else if (part.kind == Kind::Free)
                        content.floor = std::max(content.floor, std::min(longestWord(source), tableWidth / 2));
                }
                if (!typed)
                    content.floor = std::max(content.floor, leastWithoutAlone(line, 2 * em));
            }
            content.lines.append(line);
        }
    }
    return content;
}

// What a cell prints in a text width: the widths it prints the same in, its cost and its lines.
// A line is laid out in the whole width and in its room; a value is whole when it is whole in
// the room, and a line's break falls where either puts it.
struct Printing {
    Range range;
    Cost cost = 0;
    int lines = 0;
    int labelWraps = 0;
};

Printing printingOf(const Content& content, int text) {
    Printing printing;
    for (const Line& line : content.lines) {
        const QList<Break> breaks = breaksOf(line, text, printing.range);
        Marks inWidth, inRoom;
        mark(line, printedLines(line, breaks, text, false, printing.range), inWidth);
        mark(line, printedLines(line, breaks, roomOf(text), true, printing.range), inRoom);
        printing.cost += std::max(inWidth.cost, inRoom.cost);
        printing.lines += std::max(inWidth.lines, inRoom.lines);
        printing.labelWraps += std::max(inWidth.labelWraps, inRoom.labelWraps);
    }
    return printing;
}

class Fitting {
public:
    // The table's cells (each with its text as the measure judges it), but those that go on from
    // the cell above and those across the table, whose width no move changes; false when the
    // grid is not understood.
    bool read(pugi::xml_node table, const std::vector<std::pair<pugi::xml_node, Content>>& contents) {
        for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
            template_ << c.attribute("w:w").as_int(0);
        if (template_.size() < 2 || template_.contains(0))
            return false;
        for (const int w : template_)
            tableWidth_ += w;
        pugi::xml_node row;
        for (const auto& [node, content] : contents) {
            if (node.parent() != row) {
                row = node.parent();
                ++rows_;
            }
            const int first = tablegrid::gridColumnOf(node);
            const int count = tablegrid::gridSpan(node);
            if (first + count > template_.size())
                return false;
            if (tablegrid::continuesAbove(node) || count == template_.size())
                continue;
            const auto [at, added] = spanIndex_.try_emplace({first, count}, int(spans_.size()));
            if (added)
                spans_.append(Span{first, count});
            CellOf cell{at->second, rows_ - 1, horizontalMargins(node, table), content, {}};
            Span& span = spans_[cell.span];
            span.floor = std::max(span.floor, cell.margins + keptFor(cell.content.floor));
            span.whole = std::max(span.whole, cell.margins + textFor(cell.content.whole));
            cellsOf_[cell.span].append(int(cells_.size()));
            cells_.append(cell);
        }
        if (cells_.isEmpty())
            return false;
        QList<bool> typedIn(rows_, false);
        for (const CellOf& cell : cells_)
            for (const Line& line : cell.content.lines)
                for (const Part& part : line.parts)
                    typedIn[cell.row] = typedIn[cell.row] || part.kind != Kind::Label;
        for (CellOf& cell : cells_)
            cell.besideValues = typedIn[cell.row];
        start_ = contentWidths();
        for (Span& span : spans_)
            span.floor = std::min(span.floor, widthOf(span, start_));
        return true;
    }

    // The widths the measure finds best: the moves from the content widths, or the moves from
    // the cheapest of the exact splits for the rows' heights, the first for rows of one line and
    // each after it for the heights the one before gives, while they get cheaper. Where a table
    // costs no more than its rows' least heights, nothing is cheaper.
    QList<int> fit() {
        QList<int> best = descend(start_);
        Cost bestCost = scoreOf(best);
        const Cost least = leastCost();
        QList<int> heights(rows_, 1);
        std::optional<QList<int>> found;  // the cheapest split the searches found
        Cost foundCost = kNever;
        for (int round = 0; round < kMostRounds && bestCost > least; ++round) {
            const std::optional<QList<int>> exact = cheapest(heights);
            if (!exact)
                break;
            const Cost cost = scoreOf(*exact);
            const bool cheaper = cost < foundCost;
            if (cheaper)
                found = exact, foundCost = cost;
            const QList<int> next = heightsAt(*exact);
            if ((!cheaper && round > 0) || next == heights)
                break;
            heights = next;
        }
        if (found) {
            const QList<int> settled = descend(*found);
            if (const Cost cost = scoreOf(settled); cost < bestCost)
                best = settled;
        }
        return best;
    }

    // The table's cost at these widths; never where they do not keep what a column keeps
    // whatever.
    Cost judge(const QList<int>& widths) { return keeps(widths) ? scoreOf(widths) : kNever; }
    int step() const { return columnsplits::stepFor(tableWidth_, int(template_.size()), splitSpans()); }

private:
    QList<int> descend(const QList<int>& start) {
        widths_ = start;
        Cost score = scoreOf(widths_);
        for (int move = 0; move < kMostMoves; ++move) {
            QList<int> better;
            for (const QList<int>& candidate : moves()) {
                if (const Cost s = scoreOf(candidate); s < score)
                    score = s, better = candidate;
            }
            if (better.isEmpty())
                break;
            widths_ = better;
        }
        return widths_;
    }

    QList<columnsplits::Span> splitSpans() const {
        QList<columnsplits::Span> spans;
        for (const Span& s : spans_)
            spans << columnsplits::Span{s.first, s.first + s.count};
        return spans;
    }

    // The exact cheapest split for the rows' heights given: what a cell's lines add past its
    // row's height costs as the row grows by them.
    std::optional<QList<int>> cheapest(const QList<int>& heights) {
        // A column alone in its cells keeps what they keep whatever.
        QList<int> least(template_.size(), kLeastColumn);
        for (const Span& s : spans_)
            if (s.count == 1)
                least[s.first] = std::max(least[s.first], s.floor);
        return columnsplits::cheapestSplit(tableWidth_, least, splitSpans(), [&](int s, int width) {
            if (width < spans_[s].floor)
                return kNever;
            Cost sum = 0;
            for (const int c : cellsOf_[s]) {
                CellOf& cell = cells_[c];
                const Printing& p = printing(cell, width - cell.margins);
                sum += costOf(cell, p) + Cost(breakcosts::kWeights.rowLine) * std::max(p.lines - heights[cell.row], 0);
            }
            return sum;
        });
    }

    // Each row's height in lines at these widths: its tallest cell's.
    QList<int> heightsAt(const QList<int>& widths) {
        QList<int> heights(rows_, 1);
        for (CellOf& cell : cells_)
            heights[cell.row] = std::max(heights[cell.row], printing(cell, textIn(cell, widths)).lines);
        return heights;
    }

    // What no widths make the table cheaper than: each row as low as its tallest cell across the
    // whole table.
    Cost leastCost() {
        QList<int> heights(rows_, 1);
        for (CellOf& cell : cells_)
            heights[cell.row] = std::max(heights[cell.row], printing(cell, tableWidth_ - cell.margins).lines);
        Cost cost = 0;
        for (const int h : heights)
            cost += Cost(breakcosts::kWeights.rowLine) * h;
        return cost;
    }

    struct Span {
        int first = 0;
        int count = 1;
        int floor = 0;  // its width (margins included) whatever
        int whole = 0;  // every line of it on one line
        bool contains(int column) const { return column >= first && column < first + count; }
    };
    struct CellOf {
        int span = 0;
        int row = 0;
        int margins = 0;
        Content content;
        QList<Printing> seen;  // what it prints in the rooms measured so far, by where they start
        bool besideValues = false;  // in a row that holds what was typed: a label, not a heading
    };

    // What a cell prints costs: a label beside a value (not a heading over a column) wrapped
    // costs its lines too, whatever the row's height.
    static Cost costOf(const CellOf& cell, const Printing& p) {
        return p.cost + (cell.besideValues ? Cost(breakcosts::kWeights.labelLine) * p.labelWraps : 0);
    }

    static int widthOf(const Span& span, const QList<int>& widths) {
        int sum = 0;
        for (int c = span.first; c < span.first + span.count; ++c)
            sum += widths[c];
        return sum;
    }
    int textIn(const CellOf& cell, const QList<int>& widths) const { return widthOf(spans_[cell.span], widths) - cell.margins; }

    const Printing& printing(CellOf& cell, int text) {
        // The ranges seen are apart, kept in order: the one that may hold text is the last that
        // starts at or before it.
        auto after = std::upper_bound(cell.seen.begin(), cell.seen.end(), text,
                                      [](int t, const Printing& p) { return t < p.range.least; });
        if (after != cell.seen.begin() && std::prev(after)->range.holds(text))
            return *std::prev(after);
        return *cell.seen.insert(after, printingOf(cell.content, text));
    }

    // The table's cost at these widths: its cells' and its rows' heights.
    Cost scoreOf(const QList<int>& widths) {
        Cost score = 0;
        QList<int> rowLines(rows_, 0);
        for (CellOf& cell : cells_) {
            const Printing& p = printing(cell, textIn(cell, widths));
            score += costOf(cell, p);
            rowLines[cell.row] = std::max(rowLines[cell.row], p.lines);
        }
        for (const int lines : rowLines)
            score += Cost(breakcosts::kWeights.rowLine) * lines;
        return score;
    }

    // The widths browsers and word processors give a table by its content: each column its
    // whole lines where the table has the room, the rest shared in the form's proportions;
    // else its least width and a share of the rest as its whole lines want more; else its
    // least width, all of them narrower alike.
    QList<int> contentWidths() const {
        const qsizetype n = template_.size();
        QList<int> least(n, 0), whole(n, 0);
        QList<const Span*> order;
        for (const Span& s : spans_)
            order << &s;
        std::stable_sort(order.begin(), order.end(), [](const Span* a, const Span* b) { return a->count < b->count; });
        // A span wider than its columns widens them, as their whole lines want more.
        auto spread = [&whole](QList<int>& widths, const Span& s, int wanted) {
            const int more = wanted - widthOf(s, widths);
            if (more <= 0)
                return;
            const int weight = widthOf(s, whole);
            int given = 0;
            for (int c = s.first; c < s.first + s.count; ++c) {
                const int share = c + 1 < s.first + s.count ? (weight > 0 ? int(qint64(more) * whole[c] / weight) : more / s.count)
                                                            : more - given;
                widths[c] += share;
                given += share;
            }
        };
        for (const Span* s : order) {
            spread(least, *s, s->floor);
            spread(whole, *s, s->whole);
        }
        qint64 sumLeast = 0, sumWhole = 0;
        for (qsizetype c = 0; c < n; ++c) {
            whole[c] = std::max(whole[c], least[c]);
            sumLeast += least[c];
            sumWhole += whole[c];
        }
        QList<int> widths(n, 0);
        for (qsizetype c = 0; c < n; ++c) {
            if (sumWhole <= tableWidth_)
                widths[c] = whole[c] + int((tableWidth_ - sumWhole) * template_[c] / tableWidth_);
            else if (sumLeast <= tableWidth_)
                widths[c] = least[c] + int((tableWidth_ - sumLeast) * (whole[c] - least[c]) / (sumWhole - sumLeast));
            else
                widths[c] = int(least[c] * tableWidth_ / sumLeast);
        }
        // What rounding left over, and what a column lacks of its least, from the widest.
        for (int c = 0; c < n; ++c) {
            int& widest = *std::max_element(widths.begin(), widths.end());
            const int lacking = std::max(kLeastColumn - widths[c], 0);
            widths[c] += lacking;
            widest -= lacking;
        }
        int sum = 0;
        for (const int w : widths)
            sum += w;
        *std::max_element(widths.begin(), widths.end()) += tableWidth_ - sum;
        return widths;
    }

    // Whether widths keep every column and every span what it keeps whatever.
    bool keeps(const QList<int>& widths) const {
        return std::all_of(widths.begin(), widths.end(), [](int w) { return w >= kLeastColumn; }) &&
               std::all_of(spans_.begin(), spans_.end(), [&](const Span& s) { return widthOf(s, widths) >= s.floor; });
    }

    // The moves of a round: for each cell that falls short (a value broken, free text narrow, an
    // orphan) or that makes its row as high as it is, the least change of its width that makes
    // it print otherwise, or that makes a broken value or narrow free text whole: its room
    // taken from one other column, or from what all of them can spare without printing
    // otherwise; and for an orphan, the least narrowing that moves its line's break.
    QList<QList<int>> moves() {
        QList<int> rowLines(rows_, 0);
        for (CellOf& cell : cells_)
            rowLines[cell.row] = std::max(rowLines[cell.row], printing(cell, textIn(cell, widths_)).lines);
        std::set<std::pair<int, int>> targets;  // a span and a width
        for (CellOf& cell : cells_) {
            const int text = textIn(cell, widths_);
            const Printing p = printing(cell, text);
            if (costOf(cell, p) == 0 && !(p.lines == rowLines[cell.row] && p.lines > 1))
                continue;
            if (p.range.most < kUnbounded)
                targets.insert({cell.span, cell.margins + p.range.most});
            if (p.cost > 0 && p.range.least > 0)
                targets.insert({cell.span, cell.margins + p.range.least - 1});
            for (const Line& line : cell.content.lines)
                for (const Part& part : line.parts) {
                    const int wanted = textFor(part.kind == Kind::Free ? metrics::kLeastMeasure * part.em : part.width);
                    if (part.kind != Kind::Label && wanted > text)
                        targets.insert({cell.span, cell.margins + wanted});
                }
        }
        std::set<QList<int>> moves;
        for (const auto& [index, width] : targets) {
            const Span& span = spans_[index];
            const int change = width - widthOf(span, widths_);
            if (change == 0)
                continue;
            for (int in = span.first; in < span.first + span.count; ++in) {
                // Wider: what the others can spare without printing otherwise, the rest from any
                // one of them. Narrower: the room to any one of them.
                QList<int> spared = widths_;
                spared[in] += change;
                const int rest = change > 0 ? change - takeSpare(spared, span, in, change) : change;
                if (rest == 0) {
                    moves.insert(spared);
                    continue;
                }
                for (int out = 0; out < widths_.size(); ++out) {
                    if (span.contains(out))
                        continue;
                    QList<int> w = spared;
                    w[out] -= rest;
                    if (keeps(w))
                        moves.insert(w);
                }
            }
        }
        return QList<QList<int>>(moves.begin(), moves.end());
    }

    // Takes up to room from what the columns outside the span can spare without any cell printing
    // otherwise, from the left, for the column in; returns what it took.
    int takeSpare(QList<int>& w, const Span& span, int in, int room) {
        int taken = 0;
        for (int out = 0; out < w.size() && taken < room; ++out) {
            if (span.contains(out))
                continue;
            int spare = w[out] - kLeastColumn;
            for (CellOf& cell : cells_) {
                const Span& s = spans_[cell.span];
                if (s.contains(out) && !s.contains(in)) {
                    const int least = printing(cell, textIn(cell, widths_)).range.least;
                    spare = std::min({spare, widthOf(s, w) - s.floor, widthOf(s, w) - cell.margins - least});
                }
            }
            const int take = std::clamp(spare, 0, room - taken);
            w[out] -= take;
            taken += take;
        }
        return taken;
    }

    QList<int> template_;  // the grid's widths as the form gives them
    int tableWidth_ = 0;
    QList<int> start_;  // the content widths
    QList<int> widths_;
    QList<Span> spans_;
    std::map<int, QList<int>> cellsOf_;  // each span's cells
    std::map<std::pair<int, int>, int> spanIndex_;
    QList<CellOf> cells_;
    int rows_ = 0;
};

void setWidths(pugi::xml_node table, const QList<int>& widths) {
    int c = 0;
    for (pugi::xml_node column : table.child("w:tblGrid").children("w:gridCol"))
        column.attribute("w:w").set_value(widths[c++]);
    for (pugi::xml_node row = table.child("w:tr"); row; row = row.next_sibling("w:tr"))
        for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
            int width = 0;
            for (int g = tablegrid::gridColumnOf(cell), end = g + tablegrid::gridSpan(cell); g < end; ++g)
                width += widths[g];
            tablegrid::setCellWidth(cell, width);
        }
}

// A line that runs over its cell breaks where the measure laid it out: between values in a row
// of them (names; a name, a telephone number and an e-mail address; codes of a list), after the
// blank (or the sign) before each value that starts a line, and inside a value or a label at the
// edge of its words: a line break written there.
void writeBreaks(pugi::xml_node node, const Content& content) {
    for (const Line& line : content.lines) {
        Range range;
        const QList<Break> breaks = breaksOf(line, textWidthOf(node), range);
        // From the last: a split leaves the offsets before it as they were.
        for (auto b = breaks.rbegin(); b != breaks.rend(); ++b) {
            if (!b->written)
                continue;
            int at = b->at;  // in the piece of the character before it
            const Piece* piece = nullptr;
            for (const Piece& p : line.source) {
                if (at <= p.text.size()) {
                    piece = &p;
                    break;
                }
                at -= int(p.text.size());
            }
            if (!piece || !is(piece->node, "w:t"))
                continue;
            pugi::xml_node t = piece->node;
            const QString text = qs(t.text().get());
            t.text().set(utf8(text.left(at)).c_str());
            pugi::xml_node br = t.parent().insert_child_after("w:br", t);
            if (at < text.size()) {
                pugi::xml_node rest = t.parent().insert_child_after("w:t", br);
                rest.append_attribute("xml:space").set_value("preserve");
                rest.text().set(utf8(text.mid(at)).c_str());
            }
        }
    }
}

using TableContents = std::vector<std::pair<pugi::xml_node, Content>>;

TableContents contentsOf(const Document& doc, pugi::xml_node table) {
    int tableWidth = 0;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        tableWidth += c.attribute("w:w").as_int(0);
    TableContents cells;
    for (pugi::xpath_node cell : table.select_nodes("w:tr/w:tc"))
        cells.emplace_back(cell.node(), contentOf(cellOf(doc, cell.node(), 0), tableWidth));
    return cells;
}

}  // namespace

namespace columnfitting {

TableMeasure measureOf(const Document& doc, pugi::xml_node table) {
    auto fitting = std::make_shared<Fitting>();
    if (!fitting->read(table, contentsOf(doc, table)))
        return {};
    return {[fitting](const QList<int>& widths) { return fitting->judge(widths); }, [fitting] { return fitting->fit(); },
            fitting->step()};
}

}  // namespace columnfitting

void Document::fitTableColumns() {
    requireOpen();
    std::unordered_set<const void*> seen;
    std::vector<pugi::xml_node> tables;
    for (const pugi::xml_node& run : typedRuns()) {
        const pugi::xml_node table = ancestor(run, "w:tbl");
        if (table && seen.insert(table.internal_object()).second && !isInserted(table))
            tables.push_back(table);
    }
    for (const pugi::xml_node& table : tables) {
        const TableContents cells = contentsOf(*this, table);
        if (Fitting fitting; fitting.read(table, cells))
            setWidths(table, fitting.fit());
        for (const auto& [node, content] : cells)
            writeBreaks(node, content);
    }
}

}  // namespace word
