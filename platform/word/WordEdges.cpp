#include "platform/word/WordEdges.h"

#include "platform/word/TextMetrics.h"

#include <algorithm>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace word::wordedges {

namespace {

bool isChinese(QChar c) { return metrics::breaksAnywhere(c.unicode()) && c.isLetterOrNumber(); }
bool isWord(QChar c) { return c.isLetterOrNumber(); }

// Words of one character that stand on their own: those that join or lead into what follows
// them ("模拟/与模型", "监测/及预警"), which a line breaks before, and those that close what goes
// before them ("产品的/融合", "样机等/成果"), which a line breaks after.
bool leadsOn(QChar c) { return QStringLiteral("与和及或并兼暨对于在以为").contains(c); }
bool closes(QChar c) { return QStringLiteral("的之等").contains(c); }
bool standsAlone(QChar c) { return leadsOn(c) || closes(c); }
// Characters the dictionary leaves alone that end the word before them (a place's, a body's, a
// post's or an instrument's: "Velmora市", "气象局", "工程师", "监测仪"), and those that begin the word
// after them ("副院长", "正高级"): a line breaks on their other side as between two words.
bool endsAWord(QChar c) { return QStringLiteral("市省县区镇局处院所站室厂司部师员仪").contains(c); }
bool beginsAWord(QChar c) { return QStringLiteral("副正总").contains(c); }
// A branch ("市分行", "Velmora分公司", "中山路支行") is named with the place before it.
bool namesABranch(const QString& text, int at) {
    static const QStringList kBranches{QStringLiteral("分行"), QStringLiteral("支行"), QStringLiteral("分公司"),
                                       QStringLiteral("分院"), QStringLiteral("分局"), QStringLiteral("分中心")};
    return std::any_of(kBranches.begin(), kBranches.end(), [&](const QString& b) { return QStringView(text).mid(at).startsWith(b); });
}

// One iterator a thread: making one reads the dictionary.
icu::BreakIterator* wordBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// A short text in brackets reads as one word with them: "（0.2毫米）", "（出版年度）".
void keepBracketsWhole(const QString& text, QList<Edge>& edges) {
    static const QString kOpening = QStringLiteral("（(【《“「");
    static const QString kClosing = QStringLiteral("）)】》”」");
    constexpr int kShortInBrackets = 8;  // characters
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype kind = kOpening.indexOf(text[i]);
        if (kind < 0)
            continue;
        const qsizetype close = text.indexOf(kClosing[kind], i + 1);
        if (close < 0 || close - i - 1 > kShortInBrackets)
            continue;
        for (qsizetype at = i + 1; at <= close; ++at)
            edges[at] = Edge::Inside;
        i = close;
    }
}

}  // namespace

QList<Edge> edgesOf(const QString& text) {
    const qsizetype n = text.size();
    QList<Edge> edges(n + 1, Edge::Inside);
    edges[0] = Edge::Between;
    // Beside a blank a line breaks between words, whatever the words are.
    for (qsizetype i = 1; i < n; ++i)
        if (text[i - 1].isSpace() || text[i].isSpace())
            edges[i] = Edge::Between;
    icu::BreakIterator* breaks = wordBreaks();
    if (!breaks || std::none_of(text.begin(), text.end(), isChinese))
        return edges;  // a code: one word
    const icu::UnicodeString units(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(n));
    breaks->setText(units);
    // The words as the dictionary cuts the text, each [from, to).
    QList<std::pair<int, int>> words;
    for (int32_t from = breaks->first(), to = breaks->next(); to != icu::BreakIterator::DONE; from = to, to = breaks->next())
        words.append({from, to});
    // A character the dictionary leaves alone, but for a word of one character that stands on
    // its own.
    auto leftAlone = [&](const std::pair<int, int>& w) {
        const int characters = w.second - w.first - (text[w.first].isHighSurrogate() ? 1 : 0);
        return characters == 1 && isChinese(text[w.first]) && !standsAlone(text[w.first]);
    };
    auto edgeBetween = [&](const std::pair<int, int>& before, const std::pair<int, int>& after) {
        const QChar last = text[before.second - 1];
        const QChar first = text[after.first];
        if (!isWord(last) || !isWord(first))
            return Edge::Between;
        const bool alone = leftAlone(before), next = leftAlone(after);
        if ((next && endsAWord(first)) || (alone && beginsAWord(last)) || namesABranch(text, after.first))
            return Edge::BesideOneCharacter;
        // A word that leads on does not end a line, nor does one that closes start it.
        auto one = [](const std::pair<int, int>& w) { return w.second - w.first == 1; };
        if ((one(before) && leadsOn(last)) || (one(after) && closes(first)))
            return Edge::BesideOneCharacter;
        if ((alone && endsAWord(last)) || (next && beginsAWord(first)))
            return Edge::Between;
        if (alone && next)
            return Edge::Inside;
        return alone || next ? Edge::BesideOneCharacter : Edge::Between;
    };
    for (qsizetype k = 1; k < words.size(); ++k)
        edges[words[k].first] = edgeBetween(words[k - 1], words[k]);
    keepBracketsWhole(text, edges);
    return edges;
}

}  // namespace word::wordedges
