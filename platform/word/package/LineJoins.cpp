#include "platform/word/package/LineJoins.h"

#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/SteeredLines.h"
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/CellContent.h"
#include "platform/word/layout/LineBreaks.h"
#include "platform/word/layout/LineFill.h"

#include <algorithm>

namespace word {

using namespace ooxml;
using namespace celltext;

namespace linejoins {

namespace {

QString textOf(const QList<Piece>& line) {
    QString text;
    for (const Piece& p : line)
        text += p.text;
    return text;
}

bool isJoiner(QChar c) { return c.unicode() == metrics::kWordJoiner; }
// A sign: no letter, no digit, no blank.
bool isSign(QChar c) { return !c.isLetterOrNumber() && !c.isSpace() && !isJoiner(c); }

// A place Unicode's line breaking forbids that a word processor takes here and there: a sign
// beside a Chinese character or sign ("（Pb", "度-"), or a minus before its number ("-/40℃"):
// a hyphen that follows no letter nor digit. Inside a Latin word, a date or an address it keeps
// what Unicode says.
bool beside(const QString& text, int at) {
    const QChar before = text[at - 1], after = text[at];
    const bool chinese = metrics::breaksAnywhere(before.unicode()) || metrics::breaksAnywhere(after.unicode());
    const bool minus = (before == u'-' || before == u'\u2212') && after.isDigit() && (at < 2 || !text[at - 2].isLetterOrNumber());
    return (chinese && (isSign(before) || isSign(after))) || minus;
}

// The hyphen of a range of numbers ("2301-2319"), which LibreOffice breaks after: joined inside
// a run kept on one line ("44(11): 2301-2319").
bool inRange(const QString& text, int at) {
    return text[at - 1] == u'-' && text[at].isDigit() && at >= 2 && text[at - 2].isDigit();
}

// A place the word processor's own rules for Chinese text keep (its lists of signs no line ends
// or starts with): an opening quote or bracket before a Chinese character, a closing one after
// one. A joiner there undoes them: LibreOffice then breaks after "“" in "条“⁠合".
bool keptByItsOwnRules(QChar before, QChar after) {
    const auto opens = [](QChar c) { return c.category() == QChar::Punctuation_Open || c.category() == QChar::Punctuation_InitialQuote; };
    const auto closes = [](QChar c) { return c.category() == QChar::Punctuation_Close || c.category() == QChar::Punctuation_FinalQuote; };
    return (opens(before) && metrics::breaksAnywhere(after.unicode())) || (closes(after) && metrics::breaksAnywhere(before.unicode()));
}

}  // namespace

void join(const QList<Piece>& line, const std::vector<unsigned char>& places) {
    QList<QString> texts;
    for (const Piece& p : line)
        texts << p.text;
    // Where each character is: its piece and its index there.
    QList<std::pair<int, int>> at;
    for (int k = 0; k < texts.size(); ++k)
        for (int i = 0; i < texts[k].size(); ++i)
            at.append({k, i});
    // From the last, so that a joiner put in leaves the indices before it as they were.
    for (qsizetype i = at.size() - 1; i > 0; --i) {
        if (std::size_t(i) >= places.size() || !places[std::size_t(i)])
            continue;
        const auto [k, j] = at[i];
        const auto [kb, jb] = at[i - 1];
        if (!is(line[k].node, "w:t") || !is(line[kb].node, "w:t"))
            continue;
        if (texts[kb][jb].isSpace())
            texts[kb][jb] = QChar(metrics::kNoBreakSpace);
        else
            texts[k].insert(j, QChar(metrics::kWordJoiner));
    }
    for (int k = 0; k < texts.size(); ++k)
        if (texts[k] != line[k].text)
            line[k].node.text().set(utf8(texts[k]).c_str());
}

std::vector<unsigned char> placesToJoin(const QList<Piece>& line, int room) {
    const QString text = textOf(line);
    std::vector<unsigned char> places(std::size_t(text.size()) + 1, 0);
    if (text.size() < 2)
        return places;
    const std::vector<unsigned char> unicode = layout::unicodePlacesOf(text);
    QList<metrics::Piece> pieces;
    for (const Piece& p : line)
        pieces.append(metrics::Piece{p.text, p.halfPoints});
    const layout::MeasuredLine measured(pieces);
    for (int i = 1; i < text.size(); ++i) {
        const QChar before = text[i - 1], after = text[i];
        if (isJoiner(before) || isJoiner(after) || before.unicode() == metrics::kNoBreakSpace || after.isSpace())
            continue;
        if ((metrics::breaksAnywhere(before.unicode()) && metrics::breaksAnywhere(after.unicode())) || keptByItsOwnRules(before, after))
            continue;  // the word processor's own rules decide, joined or not
        const bool mayBreak = measured.mayBreak(i) && measured.keptWidth(i) > room;
        if (unicode[std::size_t(i)])
            places[std::size_t(i)] = !mayBreak;
        else if (!before.isSpace())
            places[std::size_t(i)] = beside(text, i) || (inRange(text, i) && measured.keptWidth(i) <= room);
    }
    return places;
}

namespace {

QList<layout::MeasuredLine> measured(const QList<QList<Piece>>& lines) {
    QList<layout::MeasuredLine> result;
    for (const QList<Piece>& line : lines) {
        QList<metrics::Piece> pieces;
        for (const Piece& p : line)
            pieces.append(metrics::Piece{p.text, p.halfPoints});
        result.append(layout::MeasuredLine(pieces));
    }
    return result;
}

// Whether a line the word processor fills in a width holds one character alone (a letter, a
// digit or a Chinese character, the signs beside it aside), and how many lines it takes.
bool holdsOneAlone(const layout::MeasuredLine& line, int width, int& lines) {
    QList<int> starts{0};
    layout::WidthRange range;
    layout::fill(line, 0, line.size(), std::max(width, 1), starts, range);
    lines += int(starts.size());
    for (qsizetype l = 0; l < starts.size() && starts.size() > 1; ++l) {
        const int end = l + 1 < starts.size() ? starts[l + 1] : line.size();
        const QStringView printed = QStringView(line.text()).mid(starts[l], end - starts[l]);
        if (std::count_if(printed.begin(), printed.end(), [](QChar c) { return c.isLetterOrNumber(); }) == 1)
            return true;
    }
    return false;
}

}  // namespace

int measureWithoutAlone(const QList<QList<Piece>>& lines, int textWidth) {
    const QList<layout::MeasuredLine> all = measured(lines);
    auto alone = [&all](int width, int& count) {
        bool any = false;
        for (const layout::MeasuredLine& line : all)
            any = holdsOneAlone(line, width, count) || any;
        return any;
    };
    // Only where the word processor leaves one alone however it sets the line, wide or narrow.
    int counted = 0, wide = 0;
    if (!alone(layout::roomOf(textWidth), counted) || !alone(textWidth, wide))
        return 0;
    // Narrower by half a millimetre at a time, up to three ems of the body's text.
    constexpr int kStep = 30;
    constexpr int kFarthest = 3 * 210;
    for (int width = textWidth - kStep; width >= textWidth - kFarthest && width > 0; width -= kStep) {
        int narrow = 0, wide = 0;
        if (!alone(layout::roomOf(width), narrow) && !alone(width, wide) && narrow <= counted && wide <= counted)
            return width;
    }
    return 0;
}

void setMeasure(pugi::xml_node paragraph, int measure, int textWidth) {
    const int narrower = textWidth - measure;
    if (measure <= 0 || narrower <= 0)
        return;
    pugi::xml_node pPr = paragraph.child("w:pPr");
    if (!pPr)
        pPr = paragraph.prepend_child("w:pPr");
    const QString alignment = val(pPr.child("w:jc"));
    pugi::xml_node ind = ensureChild(pPr, "w:ind", kParagraphPropertyOrder);
    auto add = [&ind](const char* side, int twips) {
        pugi::xml_attribute a = ind.attribute(side);
        if (!a)
            a = ind.append_attribute(side);
        a.set_value(a.as_int(0) + twips);
    };
    if (alignment == QLatin1String("center")) {
        add("w:left", narrower / 2);
        add("w:right", narrower - narrower / 2);
    } else if (alignment == QLatin1String("right") || alignment == QLatin1String("end")) {
        add("w:left", narrower);
    } else {
        add("w:right", narrower);
    }
}

}  // namespace linejoins

void Document::joinWhereLinesMayNotBreak() {
    requireOpen();
    const int bodyWidth = textWidth();
    for (pugi::xpath_node found : body().select_nodes(".//w:p")) {
        const pugi::xml_node p = found.node();
        if (isInserted(p))
            continue;
        const pugi::xml_node cell = ancestor(p, "w:tc");
        const int width = cell ? textWidthOf(cell) : bodyWidth;
        // Each line as typed, the breaks the layout wrote in it aside: those places stay free.
        const steeredlines::TypedLines typed = steeredlines::typedLinesOf(*this, p);
        for (qsizetype l = 0; l < typed.lines.size(); ++l) {
            std::vector<unsigned char> places = linejoins::placesToJoin(typed.lines[l], layout::roomOf(width));
            for (const int at : typed.written[l])
                places[std::size_t(at)] = 0;
            linejoins::join(typed.lines[l], places);
        }
        // Lines no measure and spacing steer as the layout broke them are left to the word
        // processor, as lines the layout did not break.
        const bool steered = !typed.breaks.empty() && steeredlines::steerWrittenBreaks(*this, p, width);
        if (!typed.breaks.empty() && !steered)
            steeredlines::takeOutWrittenBreaks(*this, p);
        if (!steered) {
            // A paragraph set in from its cell keeps its measure.
            if (typed.lines.size() == 1 && !p.child("w:pPr").child("w:ind"))
                linejoins::setMeasure(p, linejoins::measureWithoutAlone(paragraphOf(*this, p).lines, width), width);
            steeredlines::holdKeptRuns(*this, p, width);
        }
    }
}

}  // namespace word
