/*
 * Text is measured once into running sums, so that the room of any stretch is a subtraction, and
 * lines are then filled from those sums for a given width. A MeasuredLine takes its places to
 * break and its kept runs from lineBreaksOf; fill asks it at each place whether to break and how
 * far the text reaches. Each comparison with the width also narrows a WidthRange, so the result
 * comes with the widths that would give the same lines. layOut ties the steps together for one
 * paragraph.
 */
#include "platform/word/layout/LineFill.h"

#include <algorithm>

namespace word::layout {

MeasuredLine::MeasuredLine(const QList<metrics::Piece>& pieces) {
    for (const metrics::Piece& p : pieces)
        text_ += p.text;
    const std::size_t n = std::size_t(text_.size());
    sum_.assign(n + 1, 0);
    after_.assign(n, 0);
    first_.assign(n, 0);
    std::vector<qint64> wide(n, 0);
    std::size_t at = 0;
    // Carried across pieces, so a piece's first character is measured after the last one of the
    // piece before.
    char32_t before = 0;
    for (const metrics::Piece& p : pieces)
        for (qsizetype i = 0; i < p.text.size(); ++i, ++at) {
            // A surrogate pair puts its whole room on its high half; the low half keeps 0.
            const std::size_t index = at;
            char32_t c = p.text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < p.text.size() && p.text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(p.text.at(i), p.text.at(i + 1)), ++i, ++at;
            if (c == metrics::kWordJoiner || c == metrics::kZeroWidthSpace)
                continue;  // no room, and the characters beside it are set as if it were not there
            after_[index] = metrics::advanceAfter(before, c, p.halfPoints);
            first_[index] = metrics::advanceAfter(0, c, p.halfPoints);
            wide[index] = qint64(std::max(metrics::advance(c) - 1000, 0)) * p.halfPoints * 10;
            before = c;
        }
    wide_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        sum_[i + 1] = sum_[i] + after_[i];
        wide_[i + 1] = wide_[i] + wide[i];
    }
    // The kept runs are measured with reach, so the sums must be complete by here.
    const LineBreaks breaks = lineBreaksOf(text_);
    breaks_ = breaks.mayBreak;
    kept_.assign(n + 1, kUnbounded);
    for (const KeptRun& run : breaks.kept) {
        const int width = reach(run.from, run.to) + kKeptMargin;
        // Where runs overlap, the narrowest decides. A run that takes 400 twips stores 408 at each
        // place inside it, not at its own start.
        for (int i = run.from + 1; i < run.to; ++i)
            kept_[std::size_t(i)] = std::min(kept_[std::size_t(i)], width);
    }
}

bool MeasuredLine::breaksIn(int at, int width, WidthRange& range) const {
    if (!mayBreak(at))
        return false;
    // With 408 stored, a width of 408 refuses the break and the range starts at 408; a width of
    // 407 takes it and the range ends before 408.
    const int kept = keptWidth(at);
    if (kept <= width) {
        range.take(kept, kUnbounded);
        return false;
    }
    if (kept < kUnbounded)
        range.take(0, kept);
    return true;
}

int MeasuredLine::reach(int from, int to, bool blanksAtTheEnd) const {
    while (!blanksAtTheEnd && to > from && text_[to - 1].isSpace())
        --to;
    if (to <= from)
        return 0;
    // The first character's room after its neighbour is swapped for its room at a line's start.
    return metrics::twipsOf(sum_[std::size_t(to)] - sum_[std::size_t(from)] - after_[std::size_t(from)] + first_[std::size_t(from)]);
}

int MeasuredLine::leastReach(int from, int to) const {
    const int reached = reach(from, to);
    // A stretch of blanks alone stays 0 and has nothing taken off.
    return reached == 0 ? 0 : reached - metrics::twipsOf(wide_[std::size_t(to)] - wide_[std::size_t(from)]);
}

void MeasuredLine::takeBreaks(int from, int to, const LineBreaks& breaks) {
    // The place before the part's first character stays the line's own, since breaks knows only
    // the inside of the part.
    for (int i = from + 1; i < to; ++i) {
        breaks_[std::size_t(i)] = breaks.before(i - from);
        kept_[std::size_t(i)] = kUnbounded;
    }
}

MeasuredLine MeasuredLine::withoutKeptRuns() const {
    MeasuredLine line = *this;
    std::fill(line.kept_.begin(), line.kept_.end(), kUnbounded);
    return line;
}

int fill(const MeasuredLine& line, int from, int to, int width, QList<int>& starts, WidthRange& range) {
    for (int start = from;;) {
        const int rest = line.reach(start, to);
        if (rest <= width) {
            range.take(rest, kUnbounded);
            return line.reach(start, to, true);
        }
        // The farthest place whose line fits; the next place, or the end, does not.
        int chosen = -1;
        // Stays at the end if no place proves too wide; the end itself is known not to fit, as
        // rest is over the width.
        int next = to;
        for (int at = start + 1; at < to; ++at) {
            if (!line.breaksIn(at, width, range))
                continue;
            if (line.reach(start, at) > width) {
                next = at;
                break;
            }
            chosen = at;
        }
        if (chosen > 0) {
            // If the chosen place reaches 2000 twips and the next 2300, widths from 2000 to 2299
            // give this line.
            range.take(line.reach(start, chosen), line.reach(start, next));
        } else {
            // A run wider than the line: broken where the line runs out, a character at least.
            auto nextCharacter = [&](int i) {
                // Steps over low surrogates, so a forced break never splits a pair.
                for (++i; i < to && line.text()[i].isLowSurrogate(); ++i) {
                }
                return i;
            };
            const int least = nextCharacter(start);
            chosen = least;
            for (int more = nextCharacter(chosen); more < next && line.reach(start, more) <= width; more = nextCharacter(chosen))
                chosen = more;
            // A line of one character is forced in any narrower width too, so its range starts at
            // 0.
            range.take(chosen > least ? line.reach(start, chosen) : 0, line.reach(start, nextCharacter(chosen)));
        }
        starts.append(chosen);
        start = chosen;
    }
}

Layout layOut(const QList<metrics::Piece>& paragraph, int width) {
    const MeasuredLine line(paragraph);
    Layout layout;
    // fill adds only the later lines, so the first is entered here; an empty paragraph keeps just
    // this one.
    layout.starts = {0};
    WidthRange range;
    // The width is at least 1 because fill ends only once the rest fits, and an empty rest takes
    // 0.
    layout.last = fill(line, 0, line.size(), std::max(width, 1), layout.starts, range);
    layout.least = range.least;
    layout.most = range.most;
    return layout;
}

int lineCount(const QList<metrics::Piece>& paragraph, int width) { return int(layOut(paragraph, width).starts.size()); }

}  // namespace word::layout
