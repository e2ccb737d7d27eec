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

// Times New Roman's kerning pairs (which its stand-ins share), applied as LibreOffice sets a
// line: "Ve" is a ninth of an em narrower than its letters.
struct KernPair {
    char first;
    char second;
    short amount;
};
constexpr KernPair kKerning[] = {
    {' ', 'A', -55},  {' ', 'T', -18},  {' ', 'V', -18},  {' ', 'W', -18},  {' ', 'Y', -37},  {'1', '1', -37},  {'A', ' ', -55},
    {'A', 'T', -111}, {'A', 'V', -129}, {'A', 'W', -80},  {'A', 'Y', -92},  {'A', 'v', -74},  {'A', 'w', -92},  {'A', 'y', -92},
    {'F', ',', -80},  {'F', '.', -80},  {'F', 'A', -74},  {'L', ' ', -37},  {'L', 'T', -92},  {'L', 'V', -92},  {'L', 'W', -74},
    {'L', 'Y', -100}, {'L', 'y', -55},  {'P', ' ', -37},  {'P', ',', -111}, {'P', '.', -111}, {'P', 'A', -92},  {'R', 'T', -60},
    {'R', 'V', -80},  {'R', 'W', -55},  {'R', 'Y', -55},  {'R', 'y', -40},  {'T', ' ', -18},  {'T', ',', -74},  {'T', '-', -92},
    {'T', '.', -74},  {'T', ':', -50},  {'T', ';', -55},  {'T', 'A', -80},  {'T', 'O', -18},  {'T', 'a', -70},  {'T', 'c', -70},
    {'T', 'e', -70},  {'T', 'i', -35},  {'T', 'o', -70},  {'T', 'r', -35},  {'T', 's', -70},  {'T', 'u', -35},  {'T', 'w', -70},
    {'T', 'y', -70},  {'V', ' ', -18},  {'V', ',', -129}, {'V', '-', -92},  {'V', '.', -129}, {'V', ':', -74},  {'V', ';', -74},
    {'V', 'A', -129}, {'V', 'a', -111}, {'V', 'e', -111}, {'V', 'i', -60},  {'V', 'o', -129}, {'V', 'r', -60},  {'V', 'u', -60},
    {'V', 'y', -111}, {'W', ' ', -18},  {'W', ',', -92},  {'W', '-', -55},  {'W', '.', -92},  {'W', ':', -37},  {'W', ';', -37},
    {'W', 'A', -111}, {'W', 'a', -80},  {'W', 'e', -80},  {'W', 'i', -40},  {'W', 'o', -80},  {'W', 'r', -40},  {'W', 'u', -40},
    {'W', 'y', -60},  {'Y', ' ', -37},  {'Y', ',', -129}, {'Y', '-', -111}, {'Y', '.', -129}, {'Y', ':', -92},  {'Y', ';', -92},
    {'Y', 'A', -111}, {'Y', 'a', -100}, {'Y', 'e', -100}, {'Y', 'i', -55},  {'Y', 'o', -100}, {'Y', 'p', -92},  {'Y', 'q', -111},
    {'Y', 'u', -111}, {'Y', 'v', -100}, {'f', 'f', -18},  {'r', ',', -40},  {'r', '-', -20},  {'r', '.', -55},  {'r', 'g', -18},
    {'v', ',', -65},  {'v', '.', -65},  {'w', ',', -65},  {'w', '.', -65},  {'y', ',', -65},  {'y', '.', -65},
};

// The pairs by their characters, looked up for every character measured.
constexpr auto kKernTable = [] {
    std::array<short, 95 * 95> table{};
    for (const KernPair& p : kKerning)
        table[std::size_t(p.first - 32) * 95 + std::size_t(p.second - 32)] = p.amount;
    return table;
}();

bool printableAscii(char32_t c) { return c >= 32 && c <= 126; }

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
    // Beside a Chinese character, not beside a full-width sign ("（0.2", none before the "0").
    auto chinese = [](char32_t x) { return breaksAnywhere(x) && QChar::isLetterOrNumber(x); };
    return (chinese(before) && latin(c)) || (latin(before) && chinese(c)) ? kScriptSpacing : 0;
}

int kerning(char32_t before, char32_t c) {
    return printableAscii(before) && printableAscii(c) ? kKernTable[std::size_t(before - 32) * 95 + std::size_t(c - 32)] : 0;
}

qint64 advanceAfter(char32_t before, char32_t c, int halfPoints) {
    return qint64(advance(c) + spacing(before, c) + kerning(before, c)) * halfPoints * 10;
}

int twipsOf(qint64 thousandths) { return int((thousandths + 999) / 1000); }

int textWidth(const QString& text, int halfPoints) {
    qint64 thousandths = 0;
    char32_t before = 0;
    for (const char32_t c : text.toUcs4()) {
        thousandths += advance(c) + spacing(before, c) + kerning(before, c);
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
    const qint64 room = qint64(width) * 1000;  // in thousandths of a twip, as the advances
    Layout layout;
    layout.most = std::numeric_limits<int>::max();
    // Units a line may not break inside: a Chinese character with the closing signs after it, a
    // Latin word, a blank (which may hang at a line's end). Each is placed once complete; the
    // advance of each of its characters is kept, for a word broken inside.
    struct Unit {
        int from = 0;  // its first character
        qint64 width = 0;
        bool blank = false;
        std::vector<std::pair<int, qint64>> characters;  // where each starts, and its advance
    };
    qint64 x = 0;  // the room taken on the line so far
    auto place = [&](const Unit& u) {
        if (u.blank) {
            x += u.width;
            return;
        }
        if (x > 0 && x + u.width > room) {
            layout.most = std::min(layout.most, twipsOf(x + u.width));  // where it would have fitted
            newLine(u.from);
            x = 0;
        }
        if (x + u.width <= room) {
            x += u.width;
            layout.least = std::max(layout.least, twipsOf(x));
            return;
        }
        // Wider than a line: broken where the line runs out, a character on each line at least.
        // Any other width breaks it elsewhere.
        layout.least = width;
        layout.most = std::min(layout.most, width + 1);
        for (const auto& [at, advance] : u.characters) {
            if (x > 0 && x + advance > room) {
                newLine(at);
                x = 0;
            }
            x += advance;
        }
    };
    Unit unit;
    bool started = false;  // a unit is being made
    bool inWord = false;
    auto begin = [&](int at, qint64 w, bool blank) {
        if (started)
            place(unit);
        unit.from = at;
        unit.width = w;
        unit.blank = blank;
        unit.characters.clear();
        unit.characters.emplace_back(at, w);
        started = true;
    };
    auto extend = [&](int at, qint64 w) {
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
            const qint64 w = advanceAfter(before, c, piece.halfPoints);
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
    layout.last = twipsOf(x);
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
