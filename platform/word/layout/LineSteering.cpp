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
    int characters = 0;  // those spaced out that take room
    int all = 0;         // those spaced out
    bool chinese = false;  // a Chinese character among them
};

bool isJoiner(QChar c) { return c.unicode() == metrics::kWordJoiner; }

// Whether a word processor may break a line before text[at]: where Unicode's line breaking
// allows it, and anywhere beside a Chinese character (LibreOffice breaks there whatever joins
// it).
bool wordProcessorMayBreak(const QString& text, const std::vector<unsigned char>& unicode, int at) {
    if (unicode[std::size_t(at)] || text[at].isSpace() || text[at - 1].isSpace())
        return true;
    int before = at - 1;
    while (before > 0 && isJoiner(text[before]))
        --before;
    int after = at;
    while (after + 1 < text.size() && isJoiner(text[after]))
        ++after;
    return metrics::breaksAnywhere(text[before].unicode()) || metrics::breaksAnywhere(text[after].unicode());
}

QList<Span> spansOf(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, SpacingAt spacingAt) {
    QList<Span> spans;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const MeasuredLine& line = lines[l];
        const QString& text = line.text();
        const std::vector<unsigned char> unicode = unicodePlacesOf(text);
        const QList<int>& at = starts.value(l);
        for (qsizetype i = 0; i < at.size(); ++i) {
            const int from = at[i];
            int to = i + 1 < at.size() ? at[i + 1] : line.size();
            Span span;
            if (i + 1 < at.size()) {
                // What the word processor would take onto the line next: up to the next place it
                // may break at after the next character that takes room (the blanks before it
                // hang): a Chinese character, or a Latin word or number whole.
                int next = to;
                while (next < line.size() && (text[next].isSpace() || isJoiner(text[next])))
                    ++next;
                if (next < line.size()) {
                    int end = next + (text[next].isHighSurrogate() ? 2 : 1);
                    while (end < line.size() && !wordProcessorMayBreak(text, unicode, end))
                        ++end;
                    span.more = line.leastReach(from, end);
                }
            }
            while (to > from && text[to - 1].isSpace())
                --to;
            span.fits = line.reach(from, to);
            if (spacingAt == SpacingAt::LineEnd) {
                // Its last character takes it all, after it where nothing follows on the line.
                span.characters = span.all = to > from ? 1 : 0;
                spans.append(span);
                continue;
            }
            for (int c = from; c < to; ++c) {
                if (text[c].isLowSurrogate() || !takesSpacing(text[c]))
                    continue;
                span.chinese = span.chinese || (metrics::breaksAnywhere(text[c].unicode()) && text[c].isLetterOrNumber());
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

// The most a line of Latin words is spaced out (twips after each blank or sign): half an em at
// 9 pt. A line that needs more ("Journal of" before "the") is left to the word processor. Chinese
// characters take what their line needs, as a narrow column sets its few characters apart.
constexpr int kMostLatinSpacing = 90;

// The spacing of a line that holds it in a measure: the least that keeps the character after it
// off the line, a third of the way up to the most with which the line still fits; -1 where none
// does. Spacing at a line's end spaces no letters apart.
int spacingOf(const Span& s, int measure, SpacingAt at) {
    if (s.more >= kUnbounded || s.more - kSteeringMargin > measure)
        return 0;
    if (s.characters == 0)
        return -1;
    const int fewest = (measure + kSteeringMargin - s.more) / s.characters + 1;
    const int fitting = (measure - kSteeringMargin - s.fits) / s.all;
    const int most = s.chinese || at == SpacingAt::LineEnd ? fitting : std::min(fitting, kMostLatinSpacing);
    return fewest > most ? -1 : fewest + (most - fewest) / 3;
}

}  // namespace

bool takesSpacing(QChar c) {
    return metrics::breaksAnywhere(c.unicode()) || c.isSpace() || (c.isPunct() && c.category() != QChar::Punctuation_Dash);
}

QList<int> spacingToHold(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width, SpacingAt at) {
    QList<int> spacing;
    for (const Span& s : spansOf(lines, starts, at))
        spacing.append(std::max(spacingOf(s, width, at), 0));
    return spacing;
}

std::optional<Steering> steer(const QList<MeasuredLine>& lines, const QList<QList<int>>& starts, int width, SpacingAt at) {
    const QList<Span> spans = spansOf(lines, starts, at);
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
        const int spacing = spacingOf(s, steering.measure, at);
        if (spacing < 0)
            return std::nullopt;
        steering.spacing.append(spacing);
    }
    return steering;
}

}  // namespace word::layout
