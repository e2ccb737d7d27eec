#include "platform/word/TextMetrics.h"

#include <algorithm>
#include <array>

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

}  // namespace

bool isClosing(char32_t c) {
    static const std::u32string closing = U"，。、；：！？）》」』】〕〉’”…·,.;:!?)]}%";
    return closing.find(c) != std::u32string::npos;
}

bool isOpening(char32_t c) {
    static const std::u32string opening = U"（《「『【〔〈‘“([{";
    return opening.find(c) != std::u32string::npos;
}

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

int lineCount(const QList<Piece>& paragraph, int width) {
    width = std::max(width, 1);
    // Units a line may not break inside: a Chinese character with the closing signs after it,
    // a Latin word, a blank (which may hang at a line's end). Each is placed once complete.
    struct Unit {
        int width = 0;
        bool blank = false;
    };
    int lines = 1;
    int x = 0;
    auto place = [&](const Unit& u) {
        if (u.blank) {
            x += u.width;
            return;
        }
        if (x + u.width <= width || x == 0) {
            x += u.width;
        } else {
            ++lines;
            x = u.width;
        }
        // A word wider than a line is broken inside.
        while (x > width) {
            ++lines;
            x -= width;
        }
    };
    Unit unit;
    bool started = false;  // a unit is being made
    bool inWord = false;
    auto begin = [&](int w, bool blank) {
        if (started)
            place(unit);
        unit = Unit{w, blank};
        started = true;
    };
    char32_t before = 0;
    for (const Piece& piece : paragraph) {
        const QString& text = piece.text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            char32_t c = text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1)), ++i;
            const int w = int(qint64(advance(c) + spacing(before, c)) * piece.halfPoints * 10 / 1000);
            before = c;
            if (c == U' ') {
                begin(w, true);
                inWord = false;
            } else if (isClosing(c) && started && !unit.blank) {
                unit.width += w;
            } else if (breaksAnywhere(c)) {
                begin(w, false);
                inWord = false;
            } else if (inWord) {
                unit.width += w;
            } else {
                begin(w, false);
                inWord = true;
            }
        }
    }
    if (started)
        place(unit);
    return lines;
}

}  // namespace word::metrics
