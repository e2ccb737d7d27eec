#include "platform/word/layout/PrintCost.h"

#include "platform/word/layout/BreakCosts.h"
#include "platform/word/layout/PrintedLines.h"

#include <algorithm>

namespace word::layout {

namespace {

// What a line of a cell prints costs, and the lines it takes.
struct Marks {
    Cost cost = 0;
    int lines = 0;
    int labelWraps = 0;
};

// The cost of a part broken at an edge of its words.
Cost edgeCost(const Part& part, Edge edge) {
    const breakcosts::Weights& w = breakcosts::kWeights;
    switch (part.kind) {
    case Kind::Free:
        return 0;
    case Kind::Label:
        return edge == Edge::Inside ? w.labelInsideWord : edge == Edge::BesideOneCharacter ? w.labelBesideOneCharacter : 0;
    case Kind::Address:
        return edge == Edge::Between ? w.addressAtItsSigns : w.forbidden;
    default:
        return edge == Edge::Inside ? w.valueInsideWord : edge == Edge::BesideOneCharacter ? w.valueBesideOneCharacter : w.valueBetweenWords;
    }
}

// The cost of a part broken before its character at (an index into the part).
Cost breakCost(const Line& line, const Part& part, int at) {
    const breakcosts::Weights& w = breakcosts::kWeights;
    if (!part.mayBreak(line.measured, at))
        return w.forbidden;
    const Edge edge = part.edges.value(at, Edge::Inside);
    const Cost kept = part.kind != Kind::Address && line.measured.keptWidth(part.from + at) < kUnbounded ? w.keptApart : 0;
    return std::max(kept, edgeCost(part, edge));
}

void mark(const Line& line, const QList<int>& starts, Marks& marks) {
    const breakcosts::Weights& w = breakcosts::kWeights;
    const QString& text = line.text();
    marks.lines += int(starts.size());
    auto lineOf = [&starts](int at) { return int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1; };
    for (const Part& part : line.parts) {
        const int first = lineOf(part.from);
        const int last = lineOf(part.to - 1);
        if (first == last)
            continue;
        if (part.kind == Kind::Label)
            marks.labelWraps += last - first;
        for (int l = first + 1; l <= last; ++l)
            marks.cost += breakCost(line, part, starts[l] - part.from);
        if (part.kind == Kind::Value || part.kind == Kind::Code || part.kind == Kind::Address)
            marks.cost += Cost(w.shortValueEm) * std::max(w.shortValueEms * part.em - part.width, 0) / part.em;
        for (int l = first; l <= last; ++l) {
            const int from = std::max(part.from, starts[l]);
            const int to = std::min(part.to, l + 1 < starts.size() ? starts[l + 1] : int(text.size()));
            int letters = 0;
            int halves = 0;  // a Chinese character two, a Latin letter, a digit or a sign one
            for (int i = from; i < to; ++i) {
                const QChar c = text[i];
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
            const bool whole = l < last && (l > first || QStringView(text).mid(starts[l], from - starts[l]).trimmed().isEmpty());
            const bool long_ = part.kind == Kind::Free || (part.kind == Kind::Value && part.width > w.shortValueEms * part.em);
            if (long_ && whole && halves < 2 * metrics::kLeastMeasure)
                marks.cost += Cost(w.narrowFreeTextEm) * (2 * metrics::kLeastMeasure - halves) / 2;
        }
    }
}

}  // namespace

Printing printingOf(const Content& content, int text) {
    Printing printing;
    for (const Line& line : content.lines) {
        const QList<Break> breaks = breaksOf(line, text, printing.range);
        Marks inWidth, inRoom;
        mark(line, printedLines(line, breaks, text, false, printing.range), inWidth);
        mark(line, printedLines(line, breaks, roomFor(line, text), true, printing.range), inRoom);
        printing.cost += std::max(inWidth.cost, inRoom.cost);
        printing.lines += std::max(inWidth.lines, inRoom.lines);
        printing.labelWraps += std::max(inWidth.labelWraps, inRoom.labelWraps);
    }
    return printing;
}

}  // namespace word::layout
