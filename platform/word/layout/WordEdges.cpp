#include "platform/word/layout/WordEdges.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace word::layout {

namespace {

// A Chinese character (a letter or a number of the scripts a line breaks anywhere in).
bool isChinese(QChar c) { return c.unicode() >= 0x2E80 && c.isLetterOrNumber(); }
bool isWord(QChar c) { return c.isLetterOrNumber(); }

// One iterator a thread: making one reads the dictionary.
icu::BreakIterator* wordIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// A short text in brackets reads as one word with them: "（0.2毫米）", "（Ⅱ级A2型）",
// "（GPU 24GB）": up to eight ems, a Latin letter, a digit or a sign about half.
void keepBracketsWhole(const QString& text, QList<Edge>& edges) {
    constexpr int kShortInBrackets = 16;  // half ems
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].category() != QChar::Punctuation_Open)
            continue;
        const qsizetype close = text.indexOf(text[i].mirroredChar(), i + 1);
        if (close < 0 || text[i].mirroredChar() == text[i])
            continue;
        int halves = 0;
        for (qsizetype at = i + 1; at < close; ++at)
            halves += text[at].unicode() >= 0x2E80 ? 2 : 1;
        if (halves > kShortInBrackets)
            continue;
        for (qsizetype at = i + 1; at <= close; ++at)
            edges[at] = Edge::Inside;
        i = close;
    }
}

QList<Edge> edgesFound(const QString& text) {
    const qsizetype n = text.size();
    QList<Edge> edges(n + 1, Edge::Inside);
    edges[0] = Edge::Between;
    // Beside a blank a line breaks between words, whatever the words are.
    for (qsizetype i = 1; i < n; ++i)
        if (text[i - 1].isSpace() || text[i].isSpace())
            edges[i] = Edge::Between;
    icu::BreakIterator* breaks = wordIterator();
    if (breaks && std::any_of(text.begin(), text.end(), isChinese)) {
        const icu::UnicodeString units(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(n));
        breaks->setText(units);
        // The words as the dictionary cuts the text, each [from, to).
        QList<std::pair<int, int>> words;
        for (int32_t from = breaks->first(), to = breaks->next(); to != icu::BreakIterator::DONE; from = to, to = breaks->next())
            words.append({from, to});
        // A Chinese character the dictionary leaves alone: most often a syllable of the word
        // beside it.
        auto alone = [&](const std::pair<int, int>& w) {
            const int characters = w.second - w.first - (text[w.first].isHighSurrogate() ? 1 : 0);
            return characters == 1 && isChinese(text[w.first]);
        };
        for (qsizetype k = 1; k < words.size(); ++k) {
            const auto& before = words[k - 1];
            const auto& after = words[k];
            Edge& edge = edges[after.first];
            if (!isWord(text[before.second - 1]) || !isWord(text[after.first]))
                edge = Edge::Between;
            else if (alone(before) && alone(after))
                edge = Edge::Inside;
            else if (alone(after) || (alone(before) && k == 1))
                edge = Edge::BesideOneCharacter;
            else
                edge = Edge::Between;
        }
    }
    keepBracketsWhole(text, edges);
    return edges;
}

constexpr qsizetype kMostRemembered = 20000;

}  // namespace

QList<Edge> edgesOf(const QString& text) {
    thread_local QHash<QString, QList<Edge>> known;
    if (const auto found = known.constFind(text); found != known.cend())
        return *found;
    if (known.size() >= kMostRemembered)
        known.clear();
    const QList<Edge> edges = edgesFound(text);
    known.insert(text, edges);
    return edges;
}

}  // namespace word::layout
