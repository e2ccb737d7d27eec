#include "platform/word/layout/LineBreaks.h"

#include <QHash>
#include <QRegularExpression>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace word::layout {

namespace {

// One iterator a thread: making one reads the rules.
icu::BreakIterator* lineIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(icu::Locale::getChinese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// The places of the texts measured so far: a table's texts are laid out in many widths.
constexpr qsizetype kMostRemembered = 20000;

}  // namespace

std::vector<unsigned char> unicodePlacesOf(const QString& text) {
    std::vector<unsigned char> places(std::size_t(text.size()) + 1, 0);
    if (icu::BreakIterator* lines = lineIterator()) {
        const icu::UnicodeString units(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
        lines->setText(units);
        for (int32_t at = lines->next(); at != icu::BreakIterator::DONE && at < text.size(); at = lines->next())
            places[std::size_t(at)] = 1;
    }
    return places;
}

namespace {

// The interpunct of a transliterated name ("叶卡捷琳娜·彼得罗娃") and its like, which Unicode
// takes for a letter, and a closing quote, which Unicode lets start a line after Chinese text:
// the Chinese layout rules start no line with them, nor end one with an opening quote.
bool startsNoLine(QChar c) { return c == u'\u00B7' || c == u'\u2027' || c.category() == QChar::Punctuation_FinalQuote; }
bool endsNoLine(QChar c) { return c.category() == QChar::Punctuation_InitialQuote; }

}  // namespace

LineBreaks lineBreaksOf(const QString& text) {
    thread_local QHash<QString, LineBreaks> known;
    if (const auto found = known.constFind(text); found != known.cend())
        return *found;
    if (known.size() >= kMostRemembered)
        known.clear();
    LineBreaks breaks;
    breaks.mayBreak = unicodePlacesOf(text);
    for (qsizetype i = 1; i < text.size(); ++i)
        if (startsNoLine(text[i]) || endsNoLine(text[i - 1]))
            breaks.mayBreak[std::size_t(i)] = 0;
    for (const KeptRun& run : keptRunsOf(text))
        for (int i = run.from + 1; i < run.to; ++i)
            if (breaks.mayBreak[std::size_t(i)]) {
                breaks.kept.append(run);
                break;
            }
    known.insert(text, breaks);
    return breaks;
}

bool isAddress(QStringView text) {
    static const QRegularExpression address(QStringLiteral("^(?:[\\w.+-]+@[\\w-]+(?:\\.[\\w-]+)+|(?:https?://|www\\.)\\S+)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return text.size() > 4 && address.match(text.toString()).hasMatch();
}

LineBreaks addressBreaksOf(QStringView text) {
    LineBreaks breaks;
    breaks.mayBreak.assign(std::size_t(text.size()) + 1, 0);
    for (qsizetype i = 1; i < text.size(); ++i)
        breaks.mayBreak[std::size_t(i)] = text[i - 1] == u'@' || (text[i - 1] == u'/' && text[i] != u'/') || text[i] == u'.';
    return breaks;
}

}  // namespace word::layout
