#pragma once
// Lines as a word processor fills them: each line holds as much as fits, up to the last place
// a line may break at (LineBreaks.h) whose line fits the width, a blank at its end hanging in the
// margin; a run that may not break and is wider than a line breaks where the line runs out.
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/LineBreaks.h"

#include <QList>
#include <QString>
#include <limits>
#include <vector>

namespace word::layout {

inline constexpr int kUnbounded = std::numeric_limits<int>::max();

// What a line holds a run kept on one line with to spare: its no-break spaces lose the kerning
// of the blanks they stand for, and a word processor sets a line a little wider than reckoned
// ("ZL 2022 1 0345678.9" in a line as wide as it is breaks inside its digits).
inline constexpr int kKeptMargin = 8;

// The widths (twips) in which something is laid out the same: from least, up to but not
// including most.
struct WidthRange {
    int least = 0;
    int most = kUnbounded;
    void take(int from, int to) { least = std::max(least, from), most = std::min(most, to); }
    void take(const WidthRange& r) { take(r.least, r.most); }
    bool holds(int width) const { return width >= least && width < most; }
};

// A line of a paragraph (up to a line break), measured once for every width it is laid out
// in: the room each character takes after the one before it and as a line's first, and the
// places the line may break at.
class MeasuredLine {
public:
    MeasuredLine() = default;
    explicit MeasuredLine(const QList<metrics::Piece>& pieces);

    const QString& text() const { return text_; }
    int size() const { return int(text_.size()); }
    // The room the characters from, to take on one line (twips), blanks at its end not counted
    // but when asked for.
    int reach(int from, int to, bool blanksAtTheEnd = false) const;
    // The least room they may take under another face: a sign reckoned wider than an em (what
    // a machine without the Chinese faces sets it at) an em wide, as those faces set it.
    int leastReach(int from, int to) const;
    // Whether a line may break before the character at.
    bool mayBreak(int at) const { return at > 0 && at < size() && breaks_[std::size_t(at)]; }
    // The room the narrowest run kept on one line (KeptRuns.h) around the place before the
    // character at takes, with kKeptMargin: a line in that room or wider takes no break there.
    // kUnbounded: no such run holds the place.
    int keptWidth(int at) const { return at > 0 && at < size() ? kept_[std::size_t(at)] : kUnbounded; }
    // Whether a line of a width takes a break before the character at; range takes the widths
    // it decides alike.
    bool breaksIn(int at, int width, WidthRange& range) const;
    // The places of the characters from, to are those of breaks (an address's own), given for
    // the part alone.
    void takeBreaks(int from, int to, const LineBreaks& breaks);
    // The same line breaking inside runs kept on one line as at any place Unicode allows.
    MeasuredLine withoutKeptRuns() const;

private:
    QString text_;
    std::vector<qint64> sum_;    // the room the characters before each index take (thousandths of a twip)
    std::vector<qint64> after_;  // what the character at each index takes after the one before it
    std::vector<qint64> first_;  // and as a line's first
    std::vector<qint64> wide_;   // the room the signs reckoned wider than an em before each index take past an em
    std::vector<unsigned char> breaks_;
    std::vector<int> kept_;
};

// Fills the characters from, to of a line in a width (twips) as the word processor does, adding
// to starts where each line after the first starts; range takes the widths it fills the same
// in. Returns the room its last line takes, its blanks at the end included.
int fill(const MeasuredLine& line, int from, int to, int width, QList<int>& starts, WidthRange& range);

// A paragraph laid out in a width, as fill lays it out: where each line starts (an index into
// the pieces' text joined), and the widths it takes the same lines in. An empty paragraph takes
// one line.
struct Layout {
    QList<int> starts;
    int last = 0;  // the room its last line takes, its blanks at the end included
    int least = 0;
    int most = kUnbounded;
};
Layout layOut(const QList<metrics::Piece>& paragraph, int width);
// The lines of that layout alone.
int lineCount(const QList<metrics::Piece>& paragraph, int width);

}  // namespace word::layout
