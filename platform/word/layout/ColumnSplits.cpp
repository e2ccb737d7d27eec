// Dynamic programming over the boundaries between columns, left to right. What a cell costs
// depends on the places of its two boundaries, so the state at a boundary is the places of
// every boundary a cell still open there started at (its own included): one place for a table
// whose rows share one grid, two or three where a record's rows are set on different grids.
#include "platform/word/layout/ColumnSplits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace word::layout {

namespace {

// States times the places of the next boundary times the boundaries: about a millisecond for a
// table of seven columns at the finest step (every place measures each cell's layout too).
constexpr double kMostSteps = 1e6;

struct Entry {
    Cost cost = kNever;
    int before = -1;  // the state at the boundary before
};

}  // namespace

namespace {

// The boundaries whose places a state holds: each boundary before the last, and the starts of
// the cells that go on past it.
std::vector<std::vector<int>> heldAt(int columns, const QList<ColumnSpan>& spans) {
    std::vector<std::vector<int>> open(columns + 1);
    for (int k = 0; k < columns; ++k) {
        open[k].push_back(k);
        for (const ColumnSpan& s : spans)
            if (s.first < k && s.end > k && std::find(open[k].begin(), open[k].end(), s.first) == open[k].end())
                open[k].push_back(s.first);
    }
    return open;
}

}  // namespace

int stepFor(int width, int columns, const QList<ColumnSpan>& spans) {
    std::size_t held = 1;
    for (const auto& o : heldAt(columns, spans))
        held = std::max(held, o.size());
    const double mostPlaces = std::pow(kMostSteps / std::max(columns, 1), 1.0 / double(held + 1));
    if ((width - 1) / kStep + 2 <= mostPlaces)
        return kStep;
    return int(std::ceil(width / std::max(mostPlaces - 2, 1.0)));
}

std::optional<QList<int>> cheapestSplit(int width, const QList<int>& least, const QList<ColumnSpan>& spans,
                                        const std::function<Cost(int span, int width)>& cost) {
    const int n = int(least.size());
    // What the columns from each on keep together.
    std::vector<int> kept(n + 1, 0);
    for (int k = n - 1; k >= 0; --k)
        kept[k] = kept[k + 1] + least[k];
    if (n < 1 || width < kept[0])
        return std::nullopt;
    const std::vector<std::vector<int>> open = heldAt(n, spans);
    const int step = stepFor(width, n, spans);
    const int inside = (width - 1) / step;  // places 1..inside; 0 the left edge
    const int edge = inside + 1;
    const int radix = edge + 1;
    auto placeOf = [&](int g) { return g == edge ? width : g * step; };

    // Each span's cost by its width: between two inner places the width is a multiple of the
    // step, up to the right edge it is what the start leaves.
    std::vector<std::vector<std::optional<Cost>>> costs(spans.size(), std::vector<std::optional<Cost>>(radix));
    auto spanCost = [&](int s, int from, int to) -> Cost {
        const int key = to == edge ? from : to - from;
        std::optional<Cost>& c = costs[s][key];
        if (!c)
            c = cost(s, placeOf(to) - placeOf(from));
        return *c;
    };
    std::vector<std::vector<int>> ending(n + 1);  // spans by their last boundary
    for (int s = 0; s < spans.size(); ++s)
        ending[spans[s].end].push_back(s);

    auto sizeOf = [&](int k) {
        std::size_t size = 1;
        for (std::size_t i = 0; i < open[k].size(); ++i)
            size *= radix;
        return size;
    };
    std::vector<std::vector<Entry>> states(n + 1);
    states[0].assign(sizeOf(0), Entry{});
    states[0][0].cost = 0;
    std::vector<int> at(n + 1, 0);  // places of the boundaries held
    for (int k = 0; k < n; ++k) {
        states[k + 1].assign(sizeOf(k + 1), Entry{});
        const std::vector<int>& held = open[k];
        const std::vector<int>& next = open[k + 1];
        for (std::size_t index = 0; index < states[k].size(); ++index) {
            const Entry& from = states[k][index];
            if (from.cost >= kNever)
                continue;
            std::size_t rest = index;
            for (const int b : held)
                at[b] = int(rest % radix), rest /= radix;
            // The next boundary leaves every column after it its least width.
            const int lowest = k + 1 == n ? edge : at[k] + (least[k] + step - 1) / step;
            const int highest = k + 1 == n ? edge : (width - kept[k + 1]) / step;
            for (int g = lowest; g <= std::min(highest, inside) || (g == edge && k + 1 == n); ++g) {
                if (placeOf(g) - placeOf(at[k]) < least[k])
                    continue;
                at[k + 1] = g;
                Cost cost = from.cost;
                bool possible = true;
                for (const int s : ending[k + 1]) {
                    const Cost c = spanCost(s, at[spans[s].first], g);
                    if (c >= kNever) {
                        possible = false;
                        break;
                    }
                    cost += c;
                }
                if (!possible)
                    continue;
                std::size_t to = 0;
                for (auto b = next.rbegin(); b != next.rend(); ++b)
                    to = to * radix + std::size_t(at[*b]);
                Entry& e = states[k + 1][to];
                if (cost < e.cost)
                    e = Entry{cost, int(index)};
                if (k + 1 == n)
                    break;
            }
        }
    }
    if (states[n][0].cost >= kNever)
        return std::nullopt;
    // Back from the right edge: each state holds its boundary's place.
    QList<int> places(n + 1, 0);
    places[n] = width;
    int index = states[n][0].before;
    for (int k = n - 1; k > 0; --k) {
        places[k] = placeOf(index % radix);  // the boundary itself is held first
        index = states[k][std::size_t(index)].before;
    }
    QList<int> widths;
    for (int k = 0; k < n; ++k)
        widths << places[k + 1] - places[k];
    return widths;
}

}  // namespace word::layout
