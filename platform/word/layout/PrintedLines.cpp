#include "platform/word/layout/PrintedLines.h"

#include "platform/word/layout/BreakCosts.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace word::layout {

namespace {

// How much narrower than its text width a line is reckoned to print in: a label's by the
// margin a cell keeps for bold text and kerning pairs, any other by what LibreOffice may set
// wider than reckoned.
int reckoningOf(const Line& line) {
    const bool label = !line.parts.isEmpty() &&
                       std::all_of(line.parts.begin(), line.parts.end(), [](const Part& p) { return p.kind == Kind::Label; });
    return label ? metrics::kCellSlack : kReckoning;
}

// Text widths of widths of the line's room.
int textOf(const Line& line, int room) { return room >= kUnbounded / 2 ? kUnbounded : room + reckoningOf(line); }
void takeRoom(const Line& line, WidthRange& range, const WidthRange& inRoom) {
    range.take(textOf(line, inRoom.least), textOf(line, inRoom.most));
}

// Where a row of values starts a new line: before each value that does not fit the room after
// what goes before it on its line (free text among them runs on as it will). A line break is
// written after the blank before it (or the sign of a list), but where that blank does not fit
// the room either.
QList<Break> breaksAmongFreeText(const Line& line, int text, WidthRange& range) {
    QList<Break> breaks;
    if (!line.apart)
        return breaks;
    const int room = roomFor(line, text);
    int start = 0;
    QList<int> starts;
    for (qsizetype k = 1; k < line.parts.size(); ++k) {
        const Part& value = line.parts[k];
        if (value.kind == Kind::Free)
            continue;
        WidthRange inRoom;
        starts.clear();
        const int last = fill(line.measured, start, value.from, room, starts, inRoom);
        takeRoom(line, range, inRoom);
        const int reach = last + value.width;
        if (reach > room) {
            breaks.append(Break{value.from, last <= room});
            start = value.from;
            range.take(0, textOf(line, reach));
        } else {
            range.take(textOf(line, reach), kUnbounded);
        }
    }
    return breaks;
}

// The letters, digits and Chinese characters of text from, to.
int lettersIn(const QString& text, int from, int to) {
    return int(std::count_if(text.begin() + from, text.begin() + to, [](QChar c) { return c.isLetterOrNumber(); }));
}

// A place a line of values may break at.
struct Place {
    int at;
    bool between;   // between values or words, else beside a character that reads with its word
    int least = 0;  // the least the line ending there takes: a value as long as free text keeps
                    // six characters a line
    bool meet = false;  // where two values meet
    bool own = false;   // an address's own: a short line of it is better than a name broken
};

// How lines alike in cost are chosen: the shortest as long as it can be (then the later
// places), or each as full as it goes, as the word processor fills them.
enum class Evening { Shortest, Fullest };

// The places a line breaks at into breaks + 1 lines that fit the room, of the places given (the
// line's start first, its end last), as a typesetter evens them: the least cost of the places
// broken at and of the lines (lineCost, of the places a line starts and ends at), then as evening
// says. A line but the last takes least at least. None where no lines fit; range takes the text
// widths that choose alike.
QList<int> evenLines(const Line& line, const std::vector<int>& at, const std::vector<Cost>& placeCost,
                     const std::function<Cost(int, int)>& lineCost, Evening evening, int breaks, int least, int room,
                     WidthRange& range) {
    const int n = int(at.size());
    // best[k][j]: the lines 0..k ending at place j, and the place the last of them starts at.
    struct Best {
        Cost cost = 0;
        int shortest = -1;
        int from = -1;
    };
    std::vector<Best> best(std::size_t(breaks + 1) * std::size_t(n));
    auto cell = [&](int k, int j) -> Best& { return best[std::size_t(k) * std::size_t(n) + std::size_t(j)]; };
    for (int k = 0; k <= breaks; ++k)
        for (int j = 1; j < n; ++j) {
            if ((k == breaks) != (j == n - 1))
                continue;
            // From the nearest place back: a line from an earlier place is longer still.
            for (int i = k == 0 ? 0 : j - 1; i >= (k == 0 ? 0 : 1); --i) {
                const int width = line.measured.reach(at[std::size_t(i)], at[std::size_t(j)]);
                if (width > room) {
                    range.take(0, textOf(line, width));
                    break;
                }
                range.take(textOf(line, width), kUnbounded);
                if ((k > 0 && cell(k - 1, i).shortest < 0) || (j < n - 1 && width < least))
                    continue;
                const Cost cost = (k == 0 ? 0 : cell(k - 1, i).cost) + placeCost[std::size_t(j)] + lineCost(i, j);
                const int shortest = k == 0 ? width : std::min(cell(k - 1, i).shortest, width);
                Best& b = cell(k, j);
                // From the nearest place back, the first of those alike ends the lines before
                // it latest.
                if (b.shortest < 0 || cost < b.cost || (cost == b.cost && evening == Evening::Shortest && shortest > b.shortest))
                    b = Best{cost, shortest, i};
            }
        }
    if (cell(breaks, n - 1).shortest < 0)
        return {};
    QList<int> result;
    for (int k = breaks, j = n - 1; k > 0; --k) {
        j = cell(k, j).from;
        result.prepend(at[std::size_t(j)]);
    }
    return result;
}

// The places, of those given, where a line breaks into breaks + 1 lines that fit the room, as
// a typesetter evens them: as many as may ending where values meet or after a blank or a sign,
// then the shortest as long as it can be, then the later places. A line but the last takes
// least at least. None where no lines fit.
QList<int> evenly(const Line& line, const QList<Place>& places, int breaks, int least, int room, WidthRange& range) {
    const QString& text = line.text();
    std::vector<int> at{0};
    std::vector<Cost> placeCost{0};
    for (const Place& place : places) {
        at.push_back(place.at);
        placeCost.push_back(place.meet || text[place.at - 1].isSpace() || isJoiningSign(text[place.at - 1]) ? -1 : 0);
    }
    at.push_back(line.measured.size());
    placeCost.push_back(0);
    return evenLines(line, at, placeCost, [](int, int) { return Cost(0); }, Evening::Shortest, breaks, least, room, range);
}

// Where a line of values and labels (no free text) breaks, as a typesetter breaks it: each
// printed line holds as much as fits, ending where two values meet or between the words of a
// value or a label (an address at its own places), else beside a character that reads with its
// word; a word wider than the room runs out where the line does. Every break is written but one
// after a blank that does not fit the room, where the word processor breaks by itself.
QList<Break> breaksAtEdges(const Line& line, int text, WidthRange& range) {
    const QString& chars = line.text();
    const int room = roomFor(line, text);
    WidthRange inRoom;  // the rooms that keep the same runs whole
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
            if (edge == Edge::Inside || !part.mayBreak(line.measured, i - part.from))
                continue;
            if (part.kind != Kind::Address && !line.measured.breaksIn(i, room, inRoom))
                continue;  // a run kept on one line where the room holds it
            places.append(Place{i, edge == Edge::Between, least, false, part.kind == Kind::Address});
        }
    }
    takeRoom(line, range, inRoom);
    const int end = line.measured.size();
    QList<Break> breaks;
    bool allBetween = true;  // every break falls between values or words
    QList<int> starts;
    for (int start = 0;;) {
        const int rest = line.measured.reach(start, end);
        if (rest <= room) {
            range.take(textOf(line, rest), kUnbounded);
            if (allBetween && !breaks.isEmpty()) {
                QList<Place> between;
                int least = 0;
                for (const Place& place : places) {
                    least = std::max(least, place.least);
                    if (place.between)
                        between << place;
                }
                const QList<int> even = evenly(line, between, int(breaks.size()), least, room, range);
                if (!even.isEmpty()) {
                    breaks.clear();
                    for (int at = 0, k = 0; k < even.size(); at = even[k++])
                        breaks.append(Break{even[k], !chars[even[k] - 1].isSpace() || line.measured.reach(at, even[k], true) <= room});
                }
            }
            return breaks;
        }
        range.take(0, textOf(line, rest));
        // The farthest place of the better kind whose line fits; the next place of that kind, or
        // the line's end, does not.
        std::optional<Place> chosen;
        for (const bool between : {true, false}) {
            for (const Place& place : places) {
                if (place.at <= start || place.between != between || lettersIn(chars, place.at, end) == 1)
                    continue;  // not before a last character alone ("氢原子/钟")
                const int width = line.measured.reach(start, place.at);
                if (width < place.least && !place.own)
                    continue;
                if (width > room) {
                    range.take(0, textOf(line, width));
                    break;
                }
                range.take(textOf(line, width), kUnbounded);
                chosen = place;
            }
            if (chosen)
                break;
        }
        allBetween = allBetween && chosen && chosen->between;
        if (chosen) {
            // After a blank that does not fit, the word processor breaks by itself.
            const bool written = !chars[chosen->at - 1].isSpace() || line.measured.reach(start, chosen->at, true) <= room;
            breaks.append(Break{chosen->at, written});
            start = chosen->at;
            continue;
        }
        WidthRange filled;
        starts.clear();
        fill(line.measured, start, end, room, starts, filled);
        takeRoom(line, range, filled);
        if (starts.isEmpty())
            return breaks;
        // Written too: left to itself, the word processor fits a character more in the cell's
        // whole width than in its room ("（出版年/度）"), and breaks a run it has no place in
        // where it likes ("（/Python/Arduino/）": it takes no break after "/").
        int at = starts.first();
        if (lettersIn(chars, at, end) == 1)  // one character less, rather than it alone after
            for (int earlier = at - 1; earlier > start; --earlier)
                if (line.measured.mayBreak(earlier)) {
                    at = earlier;
                    break;
                }
        breaks.append(Break{at, !chars[at - 1].isSpace() || line.measured.reach(start, at, true) <= room});
        start = at;
    }
}

// Where a long value that is no sentence (a patent's or a paper's title, an instrument's long
// name) of up to three lines breaks: in as many lines as the word processor fills it in, each
// fitting the room, its lines ending where its words meet wherever those lines allow it (else
// beside a character that reads with its word), none holding one character alone nor, but the
// last, fewer than six ems, each as full as it goes (the less the word processor is steered).
QList<Break> breaksAtWords(const Line& line, int text, WidthRange& range) {
    const Part& part = line.parts.first();
    const QString& chars = line.text();
    const int room = roomFor(line, text);
    const int end = line.measured.size();
    QList<int> filled;
    WidthRange inRoom;
    fill(line.measured, 0, end, room, filled, inRoom);
    takeRoom(line, range, inRoom);
    // A text of more lines reads as free text, broken where its lines run out.
    constexpr int kMostLines = 3;
    const int breaks = int(filled.size());
    if (breaks == 0 || breaks >= kMostLines)
        return {};
    const breakcosts::Weights& w = breakcosts::kWeights;
    std::vector<int> at{0};
    std::vector<Cost> edgeCost{0};
    inRoom = WidthRange{};
    for (int i = part.from + 1; i < part.to; ++i) {
        if (!line.measured.breaksIn(i, room, inRoom))
            continue;
        const Edge edge = part.edges.value(i - part.from, Edge::Inside);
        at.push_back(i);
        edgeCost.push_back(edge == Edge::Inside ? w.valueInsideWord : edge == Edge::BesideOneCharacter ? w.valueBesideOneCharacter : 0);
    }
    takeRoom(line, range, inRoom);
    at.push_back(end);
    edgeCost.push_back(0);
    const int least = metrics::kLeastMeasure * part.em;  // a line but the last, as free text keeps
    auto alone = [&](int i, int j) { return lettersIn(chars, at[std::size_t(i)], at[std::size_t(j)]) == 1 ? Cost(w.labelAlone) : 0; };
    QList<Break> result;
    for (const int place : evenLines(line, at, edgeCost, alone, Evening::Fullest, breaks, least, room, range))
        result.append(Break{place, true});
    for (qsizetype k = 0, start = 0; k < result.size(); start = result[k++].at)
        result[k].written = !chars[result[k].at - 1].isSpace() || line.measured.reach(int(start), result[k].at, true) <= room;
    return result;
}

}  // namespace

int roomFor(const Line& line, int text) { return text - reckoningOf(line); }

QList<Break> breaksOf(const Line& line, int text, WidthRange& range) {
    if (line.parts.size() == 1 && line.parts.first().words)
        return breaksAtWords(line, text, range);
    const bool free = std::any_of(line.parts.begin(), line.parts.end(), [](const Part& p) { return p.kind == Kind::Free; });
    return free ? breaksAmongFreeText(line, text, range) : breaksAtEdges(line, text, range);
}

QList<int> printedLines(const Line& line, const QList<Break>& breaks, int room, bool reduced, WidthRange& range) {
    QList<int> starts;
    int from = 0;
    for (qsizetype k = 0; k <= breaks.size(); ++k) {
        const int to = k < breaks.size() ? breaks[k].at : line.measured.size();
        starts.append(from);
        WidthRange filled;
        fill(line.measured, from, to, room, starts, filled);
        if (reduced)
            takeRoom(line, range, filled);
        else
            range.take(filled);
        from = to;
    }
    return starts;
}

int leastWithoutAlone(const Line& line, int least) {
    for (int text = least;;) {
        WidthRange range;
        const QList<int> starts = printedLines(line, breaksOf(line, text, range), roomFor(line, text), true, range);
        bool alone = false;
        for (qsizetype l = 0; l < starts.size() && !alone; ++l) {
            alone = lettersIn(line.text(), starts[l], l + 1 < starts.size() ? starts[l + 1] : line.measured.size()) == 1;
        }
        if (!alone || range.most >= kUnbounded / 2)
            return text;
        text = std::max(range.most, text + 1);
    }
}

}  // namespace word::layout
