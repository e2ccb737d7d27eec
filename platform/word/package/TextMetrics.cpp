#include "platform/word/package/TextMetrics.h"

#include "platform/word/package/SignFaces.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unicode/uchar.h>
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

}  // namespace

bool breaksAnywhere(char32_t c) { return c >= 0x2E80; }

int advance(char32_t c) {
    if (c >= 32 && c <= 126)
        return kTimes[c - 32];
    if (c == kWordJoiner || c == kZeroWidthSpace)
        return 0;
    if (c == kNoBreakSpace)
        return kTimes[0];
    if (c >= 0x2E80)
        return 1000;
    // A sign East Asian text sets wide (UAX #11), from the general punctuation on ("℃", "Ⅱ", "①",
    // "…", "→"), where no Latin face takes it: the Chinese faces set it an em wide, and a machine
    // without them a little wider ("℃" in DejaVu, 1.12 em), which is reckoned.
    if (c >= 0x2000 && !signfaces::takesLatinFace(c)) {
        const int width = u_getIntPropertyValue(UChar32(c), UCHAR_EAST_ASIAN_WIDTH);
        if (width == U_EA_WIDE || width == U_EA_FULLWIDTH || width == U_EA_AMBIGUOUS)
            return 1120;
    }
    return 600;  // accented letters and the like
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
        if (c == kWordJoiner || c == kZeroWidthSpace)
            continue;  // it joins what stands beside it (or marks a place to break), taking no room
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

}  // namespace word::metrics
