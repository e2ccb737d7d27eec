#include "platform/word/layout/ColumnSearch.h"

#include "platform/word/layout/BreakCosts.h"

#include <algorithm>
#include <set>

namespace word::layout {

namespace {

constexpr int kLeastColumn = 60;  // twips a grid column keeps whatever
constexpr int kMostMoves = 200;   // the search's bound, far above what a form's table takes
constexpr int kMostRounds = 6;    // searches for the rows' heights, more than a form's table takes

}  // namespace

bool ColumnSearch::read(const QList<int>& gridWidths, QList<TableCell> cells) {
    template_ = gridWidths;
    if (template_.size() < 2 || template_.contains(0))
        return false;
    for (const int w : template_)
        tableWidth_ += w;
    std::map<std::pair<int, int>, int> spanIndex;
    for (TableCell& c : cells) {
        if (c.first < 0 || c.first + c.count > template_.size())
            return false;
        const auto [at, added] = spanIndex.try_emplace({c.first, c.count}, int(spans_.size()));
        if (added)
            spans_.append(Span{c.first, c.count});
        rows_ = std::max(rows_, c.row + 1);
        CellOf cell{at->second, c.row, c.margins, std::move(c.content), {}};
        Span& span = spans_[cell.span];
        span.floor = std::max(span.floor, cell.margins + keptFor(cell.content.floor));
        span.crammed = std::max(span.crammed, cell.margins + keptFor(cell.content.crammed));
        span.wanted = std::max({span.wanted, span.floor, cell.margins + textFor(cell.content.shortValue)});
        span.whole = std::max(span.whole, cell.margins + textFor(cell.content.whole));
        cellsOf_[cell.span].append(int(cells_.size()));
        cells_.push_back(std::move(cell));
    }
    if (cells_.empty())
        return false;
    rowCells_ = QList<QList<int>>(rows_);
    for (std::size_t c = 0; c < cells_.size(); ++c)
        rowCells_[cells_[c].row] << int(c);
    QList<bool> typedIn(rows_, false);
    for (const CellOf& cell : cells_)
        for (const Line& line : cell.content.lines)
            for (const Part& part : line.parts)
                typedIn[cell.row] = typedIn[cell.row] || part.kind != Kind::Label;
    for (CellOf& cell : cells_)
        cell.besideValues = typedIn[cell.row];
    // A table too narrow for its short values whole beside its codes lets the codes give way,
    // where it holds what that asks.
    bool roomy = true, crammedFit = false;
    contentWidths(&Span::wanted, &roomy);
    if (!roomy)
        contentWidths(&Span::crammed, &crammedFit);
    if (crammedFit)
        for (Span& span : spans_)
            span.floor = span.crammed;
    start_ = contentWidths();
    for (Span& span : spans_)
        span.floor = std::min(span.floor, widthOf(span, start_));
    return true;
}

// The moves from the content widths, or the moves from the cheapest of the exact splits for the
// rows' heights, the first for rows of one line and each after it for the heights the one before
// gives, while they get cheaper. Where a table costs no more than its rows' least heights,
// nothing is cheaper.
QList<int> ColumnSearch::fit() {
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

Cost ColumnSearch::judge(const QList<int>& widths) { return keeps(widths) ? scoreOf(widths) : kNever; }

int ColumnSearch::step() const { return stepFor(tableWidth_, int(template_.size()), splitSpans()); }

QList<int> ColumnSearch::descend(const QList<int>& start) {
    widths_ = start;
    Scored base = scored(widths_);
    for (int move = 0; move < kMostMoves; ++move) {
        QList<int> better;
        Cost score = base.total;
        for (const QList<int>& candidate : moves()) {
            if (const Cost s = scoreBeside(base, candidate); s < score)
                score = s, better = candidate;
        }
        if (better.isEmpty())
            break;
        widths_ = better;
        base = scored(widths_);
    }
    return widths_;
}

ColumnSearch::Scored ColumnSearch::scored(const QList<int>& widths) {
    Scored s;
    for (const Span& span : spans_)
        s.spanWidths << widthOf(span, widths);
    s.rowLines = QList<int>(rows_, 0);
    for (CellOf& cell : cells_) {
        const Printing& p = printing(cell, s.spanWidths[cell.span] - cell.margins);
        s.cellCosts << costOf(cell, p);
        s.cellLines << p.lines;
        s.total += s.cellCosts.last();
        s.rowLines[cell.row] = std::max(s.rowLines[cell.row], p.lines);
    }
    for (const int lines : s.rowLines)
        s.total += Cost(breakcosts::kWeights.rowLine) * lines;
    return s;
}

// The table's cost at widths beside those base was scored at: only the cells whose spans'
// widths differ are measured, and only their rows' heights found again.
Cost ColumnSearch::scoreBeside(const Scored& base, const QList<int>& widths) {
    ++trial_;
    if (trialOf_.size() != cells_.size()) {
        trialOf_.assign(cells_.size(), 0);
        trialLines_.assign(cells_.size(), 0);
    }
    Cost total = base.total;
    std::vector<int>& rows = rowsTried_;
    rows.clear();
    for (qsizetype s = 0; s < spans_.size(); ++s) {
        const int width = widthOf(spans_[s], widths);
        if (width == base.spanWidths[s])
            continue;
        for (const int c : cellsOf_[int(s)]) {
            CellOf& cell = cells_[std::size_t(c)];
            const Printing& p = printing(cell, width - cell.margins);
            total += costOf(cell, p) - base.cellCosts[c];
            trialOf_[std::size_t(c)] = trial_;
            trialLines_[std::size_t(c)] = p.lines;
            if (std::find(rows.begin(), rows.end(), cell.row) == rows.end())
                rows.push_back(cell.row);
        }
    }
    for (const int row : rows) {
        int lines = 0;
        for (const int c : rowCells_[row])
            lines = std::max(lines, trialOf_[std::size_t(c)] == trial_ ? trialLines_[std::size_t(c)] : base.cellLines[c]);
        total += Cost(breakcosts::kWeights.rowLine) * (lines - base.rowLines[row]);
    }
    return total;
}

QList<ColumnSpan> ColumnSearch::splitSpans() const {
    QList<ColumnSpan> spans;
    for (const Span& s : spans_)
        spans << ColumnSpan{s.first, s.first + s.count};
    return spans;
}

// The exact cheapest split for the rows' heights given: what a cell's lines add past its row's
// height costs as the row grows by them.
std::optional<QList<int>> ColumnSearch::cheapest(const QList<int>& heights) {
    // A column alone in its cells keeps what they keep whatever.
    QList<int> least(template_.size(), kLeastColumn);
    for (const Span& s : spans_)
        if (s.count == 1)
            least[s.first] = std::max(least[s.first], s.floor);
    return cheapestSplit(tableWidth_, least, splitSpans(), [&](int s, int width) {
        if (width < spans_[s].floor)
            return kNever;
        Cost sum = 0;
        for (const int c : cellsOf_[s]) {
            CellOf& cell = cells_[std::size_t(c)];
            const Printing& p = printing(cell, width - cell.margins);
            sum += costOf(cell, p) + Cost(breakcosts::kWeights.rowLine) * std::max(p.lines - heights[cell.row], 0);
        }
        return sum;
    });
}

// Each row's height in lines at these widths: its tallest cell's.
QList<int> ColumnSearch::heightsAt(const QList<int>& widths) {
    QList<int> heights(rows_, 1);
    for (CellOf& cell : cells_)
        heights[cell.row] = std::max(heights[cell.row], printing(cell, textIn(cell, widths)).lines);
    return heights;
}

// What no widths make the table cheaper than: each row as low as its tallest cell across the
// whole table.
Cost ColumnSearch::leastCost() {
    QList<int> heights(rows_, 1);
    for (CellOf& cell : cells_)
        heights[cell.row] = std::max(heights[cell.row], printing(cell, tableWidth_ - cell.margins).lines);
    Cost cost = 0;
    for (const int h : heights)
        cost += Cost(breakcosts::kWeights.rowLine) * h;
    return cost;
}

// What a cell prints costs: a label beside a value (not a heading over a column) wrapped costs
// its lines too, whatever the row's height.
Cost ColumnSearch::costOf(const CellOf& cell, const Printing& p) {
    return p.cost + (cell.besideValues ? Cost(breakcosts::kWeights.labelLine) * p.labelWraps : 0);
}

int ColumnSearch::widthOf(const Span& span, const QList<int>& widths) {
    int sum = 0;
    for (int c = span.first; c < span.first + span.count; ++c)
        sum += widths[c];
    return sum;
}

int ColumnSearch::textIn(const CellOf& cell, const QList<int>& widths) const {
    return widthOf(spans_[cell.span], widths) - cell.margins;
}

const Printing& ColumnSearch::printing(CellOf& cell, int text) {
    if (cell.last >= 0 && cell.seen[std::size_t(cell.last)].range.holds(text))
        return cell.seen[std::size_t(cell.last)];
    // The ranges seen are apart, kept in order: the one that may hold text is the last that
    // starts at or before it.
    auto after = std::upper_bound(cell.seen.begin(), cell.seen.end(), text, [](int t, const Printing& p) { return t < p.range.least; });
    if (after != cell.seen.begin() && std::prev(after)->range.holds(text)) {
        cell.last = std::prev(after) - cell.seen.begin();
        return *std::prev(after);
    }
    cell.last = after - cell.seen.begin();
    return *cell.seen.insert(after, printingOf(cell.content, text));
}

// The table's cost at these widths: its cells' and its rows' heights.
Cost ColumnSearch::scoreOf(const QList<int>& widths) {
    Cost score = 0;
    QList<int> rowLines(rows_, 0);
    QList<int> spanWidths;
    for (const Span& span : spans_)
        spanWidths << widthOf(span, widths);
    for (CellOf& cell : cells_) {
        const Printing& p = printing(cell, spanWidths[cell.span] - cell.margins);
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
QList<int> ColumnSearch::contentWidths(int Span::*floorOf, bool* leastFits) const {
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
        spread(least, *s, s->*floorOf);
        spread(whole, *s, s->whole);
    }
    qint64 sumLeast = 0, sumWhole = 0;
    for (qsizetype c = 0; c < n; ++c) {
        whole[c] = std::max(whole[c], least[c]);
        sumLeast += least[c];
        sumWhole += whole[c];
    }
    if (leastFits)
        *leastFits = sumLeast <= tableWidth_;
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
bool ColumnSearch::keeps(const QList<int>& widths) const {
    return std::all_of(widths.begin(), widths.end(), [](int w) { return w >= kLeastColumn; }) &&
           std::all_of(spans_.begin(), spans_.end(), [&](const Span& s) { return widthOf(s, widths) >= s.floor; });
}

// The moves of a round: for each cell that falls short (a value broken, free text narrow, an
// orphan) or that makes its row as high as it is, the least change of its width that makes
// it print otherwise, or that makes a broken value or narrow free text whole: its room
// taken from one other column, or from what all of them can spare without printing
// otherwise; and for an orphan, the least narrowing that moves its line's break.
QList<QList<int>> ColumnSearch::moves() {
    QList<int> rowLines(rows_, 0);
    leastNow_.clear();
    for (CellOf& cell : cells_) {
        const Printing& p = printing(cell, textIn(cell, widths_));
        rowLines[cell.row] = std::max(rowLines[cell.row], p.lines);
        leastNow_.push_back(p.range.least);
    }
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
    std::vector<QList<int>> moves;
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
                moves.push_back(spared);
                continue;
            }
            for (int out = 0; out < widths_.size(); ++out) {
                if (span.contains(out))
                    continue;
                QList<int> w = spared;
                w[out] -= rest;
                if (keeps(w))
                    moves.push_back(std::move(w));
            }
        }
    }
    std::sort(moves.begin(), moves.end());
    moves.erase(std::unique(moves.begin(), moves.end()), moves.end());
    return QList<QList<int>>(moves.begin(), moves.end());
}

// Takes up to room from what the columns outside the span can spare without any cell printing
// otherwise, from the left, for the column in; returns what it took.
int ColumnSearch::takeSpare(QList<int>& w, const Span& span, int in, int room) {
    int taken = 0;
    const QList<int>& widths = std::as_const(w);
    for (int out = 0; out < w.size() && taken < room; ++out) {
        if (span.contains(out))
            continue;
        int spare = widths[out] - kLeastColumn;
        for (std::size_t c = 0; c < cells_.size(); ++c) {
            const Span& s = spans_[cells_[c].span];
            if (s.contains(out) && !s.contains(in)) {
                const int width = widthOf(s, widths);
                spare = std::min({spare, width - s.floor, width - cells_[c].margins - leastNow_[c]});
            }
        }
        const int take = std::clamp(spare, 0, room - taken);
        w[out] -= take;
        taken += take;
    }
    return taken;
}

}  // namespace word::layout
