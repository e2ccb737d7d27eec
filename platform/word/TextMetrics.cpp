#include "platform/word/TextMetrics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace word::metrics {

namespace {

// Times New Roman's widths of the printable ASCII characters, from the blank (32) to "~" (126).
constexpr std::array<short, 95> kTimes = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278,  // blank to "/"
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500,                                  // digits
    278, 278, 564, 564, 564, 444, 921,                                                 // ":" to "@"
    722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722, 556,  // A to P
    722, 667, 556, 611, 722, 722, 944, 722, 722, 611,                                  // Q to Z
    333, 278, 333, 469, 500, 333,                                                      // "[" to "`"
    444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500, 500,  // a to p
    500, 333, 389, 278, 500, 500, 722, 500, 500, 444,                                  // q to z
    480, 200, 480, 541,                                                                // "{" to "~"
};

// Whether c is one of signs, looked up often: Chinese characters and Latin letters at once.
bool isOneOf(char32_t c, std::u32string_view signs) {
    if ((c >= 0x3400 && c < 0xFF00) || (c < 0x80 && QChar::isLetterOrNumber(c)))
        return false;
    return signs.find(c) != std::u32string_view::npos;
}

}  // namespace

bool isClosing(char32_t c) { return isOneOf(c, U"，。、；：！？）》」』】〕〉’”…·,.;:!?)]}%"); }

bool isOpening(char32_t c) { return isOneOf(c, U"（《「『【〔〈‘“([{"); }

bool breaksAnywhere(char32_t c) { return c >= 0x2E80; }

int advance(char32_t c) {
    if (c >= 32 && c <= 126)
        return kTimes[c - 32];
    if (c < 0x2E80)
        return 600;  // accented letters and the like
    return 1000;
}

int spacing(char32_t before, char32_t c) {
    auto latin = [](char32_t x) { return x < 0x80 && QChar::isLetterOrNumber(x); };
    return (breaksAnywhere(before) && latin(c)) || (latin(before) && breaksAnywhere(c)) ? kScriptSpacing : 0;
}

int advanceAfter(char32_t before, char32_t c, int halfPoints) {
    return int(qint64(advance(c) + spacing(before, c)) * halfPoints * 10 / 1000);
}

int textWidth(const QString& text, int halfPoints) {
    qint64 thousandths = 0;
    char32_t before = 0;
    for (const char32_t c : text.toUcs4()) {
        thousandths += advance(c) + spacing(before, c);
        before = c;
    }
    return int(thousandths * halfPoints * 10 / 1000);
}

int textWidth(const QString& text, int halfPoints, bool bold) {
    if (!bold)
        return textWidth(text, halfPoints);
    // A bold Latin letter is a little wider; a Chinese character stays an em.
    QString latin = text;
    latin.removeIf([](QChar c) { return breaksAnywhere(c.unicode()); });
    return textWidth(text, halfPoints) + textWidth(latin, halfPoints) * 5 / 100;
}

namespace {

// Breaks a paragraph into lines in a width, calling newLine(at) where each line after the first
// starts (an index into the pieces' text joined). Returns the widths it takes the same lines in.
template <typename NewLine>
Layout breakLines(const QList<Piece>& paragraph, int width, NewLine&& newLine) {
    width = std::max(width, 1);
    Layout layout;
    layout.most = std::numeric_limits<int>::max();
    // Units a line may not break inside: a Chinese character with the closing signs after it, a
    // Latin word, a blank (which may hang at a line's end). Each is placed once complete; the
    // advance of each of its characters is kept, for a word broken inside.
    struct Unit {
        int from = 0;  // its first character
        int width = 0;
        bool blank = false;
        std::vector<std::pair<int, int>> characters;  // where each starts, and its advance
    };
    int x = 0;  // the room taken on the line so far
    auto place = [&](const Unit& u) {
        if (u.blank) {
            x += u.width;
            return;
        }
        if (x > 0 && x + u.width > width) {
            layout.most = std::min(layout.most, x + u.width);  // where it would have fitted
            newLine(u.from);
            x = 0;
        }
        if (x + u.width <= width) {
            x += u.width;
            layout.least = std::max(layout.least, x);
            return;
        }
        // Wider than a line: broken where the line runs out, a character on each line at least.
        // Any other width breaks it elsewhere.
        layout.least = width;
        layout.most = std::min(layout.most, width + 1);
        for (const auto& [at, advance] : u.characters) {
            if (x > 0 && x + advance > width) {
                newLine(at);
                x = 0;
            }
            x += advance;
        }
    };
    Unit unit;
    bool started = false;  // a unit is being made
    bool inWord = false;
    auto begin = [&](int at, int w, bool blank) {
        if (started)
            place(unit);
        unit.from = at;
        unit.width = w;
        unit.blank = blank;
        unit.characters.clear();
        unit.characters.emplace_back(at, w);
        started = true;
    };
    auto extend = [&](int at, int w) {
        unit.width += w;
        unit.characters.emplace_back(at, w);
    };
    char32_t before = 0;
    int offset = 0;  // of the piece in the text joined
    for (const Piece& piece : paragraph) {
        const QString& text = piece.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int at = offset + int(i);
            char32_t c = text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1)), ++i;
            const int w = advanceAfter(before, c, piece.halfPoints);
            before = c;
            if (c == U' ') {
                begin(at, w, true);
                inWord = false;
            } else if (isClosing(c) && started && !unit.blank) {
                extend(at, w);
            } else if (breaksAnywhere(c)) {
                begin(at, w, false);
                inWord = false;
            } else if (inWord) {
                extend(at, w);
            } else {
                begin(at, w, false);
                inWord = true;
            }
        }
        offset += int(text.size());
    }
    if (started)
        place(unit);
    layout.last = x;
    return layout;
}

}  // namespace

Layout layOut(const QList<Piece>& paragraph, int width) {
    QList<int> starts{0};
    Layout layout = breakLines(paragraph, width, [&starts](int at) { starts.append(at); });
    layout.starts = std::move(starts);
    return layout;
}

int lineCount(const QList<Piece>& paragraph, int width) {
    int lines = 1;
    breakLines(paragraph, width, [&lines](int) { ++lines; });
    return lines;
}

}  // namespace word::metrics
