#include "platform/word/layout/LineSteering.h"

#include "platform/word/package/TextMetrics.h"

#include <algorithm>

namespace word::layout {

namespace {

// A printed line as the steering weighs it: the room it takes, the room it would take with the
// character after it (kUnbounded for a paragraph's last), and its characters, those that take
// room and all.
struct Span {
    int fits = 0;
    int more = kUnbounded;
    int characters = 0;
    int all = 0;
};

bool isJoiner(QChar c) { return c.unicode() == metrics::kWordJoiner; }

QList<Span> spansOf(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts) {
    QList<Span> spans;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const MeasuredLine& line = lines[l];
        const QString& text = line.text();
        const QList<int>& at = starts.value(l);
        for (qsizetype i = 0; i < at.size(); ++i) {
            const int from = at[i];
            int to = i + 1 < at.size() ? at[i + 1] : line.size();
            Span span;
            if (i + 1 < at.size()) {
                // The next character that takes room, and the blanks before it, which hang.
                int next = to;
                while (next < line.size() && (text[next].isSpace() || isJoiner(text[next])))
                    ++next;
                if (next < line.size())
                    span.more = line.leastReach(from, next + (text[next].isHighSurrogate() ? 2 : 1));
            }
            while (to > from && text[to - 1].isSpace())
                --to;
            span.fits = line.reach(from, to);
            for (int c = from; c < to; ++c) {
                if (text[c].isLowSurrogate())
                    continue;
                ++span.all;
                span.characters += isJoiner(text[c]) ? 0 : 1;
            }
            spans.append(span);
        }
    }
    return spans;
}

// What LibreOffice sets wider than we reckon a line at most (kReckoning is twice that).
constexpr int kWider = 3;

// The spacing of a line that holds it in a measure: the least that keeps the character after it
// off the line, a third of the way up to the most with which the line still fits; -1 where none
// does.
int spacingOf(const Span& s, int measure) {
    if (s.more >= kUnbounded || s.more - kSteeringMargin > measure)
        return 0;
    if (s.characters == 0)
        return -1;
    const int fewest = (measure + kSteeringMargin - s.more) / s.characters + 1;
    const int most = (measure - kSteeringMargin - s.fits) / s.all;
    return fewest > most ? -1 : fewest + (most - fewest) / 3;
}

}  // namespace

QList<int> spacingToHold(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width) {
    QList<int> spacing;
    for (const Span& s : spansOf(lines, starts))
        spacing.append(std::max(spacingOf(s, width), 0));
    return spacing;
}

std::optional<Steering> steer(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width) {
    const QList<Span> spans = spansOf(lines, starts);
    int widest = 0;
    int narrowest = kUnbounded;  // the widest measure in which no line takes the character after it
    for (const Span& s : spans) {
        widest = std::max(widest, s.fits);
        if (s.more < kUnbounded)
            narrowest = std::min(narrowest, s.more - kSteeringMargin - 1);
    }
    if (widest + kWider > width)
        return std::nullopt;
    // As wide as may be: a word processor sets a line of Chinese and Latin text (a sign after a
    // Chinese character in its Chinese face, a Greek letter spaced from it) wider than reckoned
    // more often and by more than narrower.
    Steering steering;
    steering.measure = std::min(width, narrowest);
    if (steering.measure >= widest + kWider) {
        steering.spacing = QList<int>(spans.size(), 0);
        return steering;
    }
    // The lines too short for the measure are spaced out until the character after them misses it.
    steering.measure = std::min(width, widest + kSteeringMargin);
    for (const Span& s : spans) {
        const int spacing = spacingOf(s, steering.measure);
        if (spacing < 0)
            return std::nullopt;
        steering.spacing.append(spacing);
    }
    return steering;
}

}  // namespace word::layout
