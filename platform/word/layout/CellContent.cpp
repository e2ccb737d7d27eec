#include "platform/word/layout/CellContent.h"

#include "platform/word/package/Ooxml.h"
#include "platform/word/layout/PrintedLines.h"

#include <algorithm>

namespace word::layout {

using celltext::Cell;
using celltext::Paragraph;
using celltext::Piece;

int keptFor(int text) { return std::max((text * 100 + 97) / 98, text + metrics::kCellSlack); }

namespace {

// A value that is a code: no Chinese character and no blank (a telephone number, a date, a page
// range, an e-mail address, an identity number).
bool isCode(QStringView text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return metrics::breaksAnywhere(c.unicode()) || c.isSpace(); });
}

// A text that reads as a sentence: one with a full-width sign that ends a clause or a sentence
// (a comma, a stop, a semicolon, a question or an exclamation mark; not one that joins the items
// of a list, "、"), outside brackets (an instrument's "（-80℃，728L）" is a name's).
bool isSentence(QStringView text) {
    int depth = 0;
    for (const QChar c : text) {
        if (c.category() == QChar::Punctuation_Open)
            ++depth;
        else if (c.category() == QChar::Punctuation_Close)
            depth = std::max(depth - 1, 0);
        else if (depth == 0 && c.unicode() >= 0x2E80 && c.category() == QChar::Punctuation_Other && c != u'、')
            return true;
    }
    return false;
}

Kind kindOf(QStringView value, int width, int em) {
    if (isCode(value)) {
        if (value.size() <= metrics::kLongestCode)
            return Kind::Code;
        return isAddress(value) ? Kind::Address : Kind::Value;
    }
    if (value.size() <= metrics::kShortText)
        return Kind::Value;
    return !isSentence(value) && width <= metrics::kLongestValue * em ? Kind::Value : Kind::Free;
}

// The widest run of the characters from, to that a line never breaks inside, of those no longer
// than a code kept whole (a longer one may wrap): a Latin word, a code, a number with its sign
// and its unit ("-80℃，"), with the signs that go with it.
int widestRun(const MeasuredLine& line, int from, int to, const Part* address = nullptr) {
    int widest = 0;
    for (int start = from; start < to;) {
        int end = start + 1;
        while (end < to && !(address ? address->mayBreak(line, end - address->from) : line.mayBreak(end)))
            ++end;
        if (end - start <= metrics::kLongestCode)
            widest = std::max(widest, line.reach(start, end));
        start = end;
    }
    return widest;
}

}  // namespace

Content contentOf(const Cell& cell, int tableWidth) {
    Content content;
    for (const Paragraph& p : cell.paragraphs) {
        content.floor = std::max(content.floor, 2 * p.mark * 10);
        content.crammed = std::max(content.crammed, content.floor);
        for (const QList<Piece>& source : p.lines) {
            Line line;
            line.source = source;
            bool typed = false;
            bool label = false;
            bool tab = false;
            int size = p.mark;
            QList<metrics::Piece> pieces;
            for (const Piece& piece : source) {
                pieces.append(metrics::Piece{piece.text, piece.halfPoints});
                if (!piece.text.trimmed().isEmpty())
                    (piece.typed ? typed : label) = true;
                tab = tab || ooxml::is(piece.node, "w:tab");
                size = std::max(size, piece.halfPoints);
            }
            line.measured = MeasuredLine(pieces);
            const QString& text = line.text();
            const int em = size * 10;
            int from = 0;
            int to = int(text.size());
            while (from < to && text[from].isSpace())
                ++from;
            while (to > from && text[to - 1].isSpace())
                --to;
            if (from < to) {
                auto part = [&](int a, int b) {
                    const int width = line.measured.reach(a, b);
                    const QStringView value = QStringView(text).mid(a, b - a);
                    const Kind kind = kindOf(value, width, em);
                    return Part{a, b, kind, width, em, {}, {}, kind == Kind::Free && !isSentence(value)};
                };
                const Part whole = part(from, to);
                content.whole = std::max(content.whole, whole.width);
                if (!typed) {
                    // A label may wrap, at a cost; what may not break in it stays whole.
                    line.parts.append(Part{from, to, Kind::Label, whole.width, em, {}, {}});
                } else if (label || tab || to - from <= metrics::kShortText) {
                    line.parts.append(whole);
                } else {
                    // Values between blanks (names; a telephone number and an e-mail address), and
                    // each code of a list with its sign; a blank in brackets is a value's own, and
                    // one in a run kept on one line ("2.4 m×0.8 m").
                    const QList<KeptRun> kept = lineBreaksOf(text).kept;
                    auto keptBlank = [&kept](int at) {
                        return std::any_of(kept.begin(), kept.end(), [at](const KeptRun& r) { return r.from < at && at < r.to; });
                    };
                    for (int a = from; a < to;) {
                        int b = a;
                        for (int depth = 0; b < to && (depth > 0 || !text[b].isSpace() || keptBlank(b)); ++b)
                            depth = std::max(depth + (text[b].category() == QChar::Punctuation_Open ? 1
                                                      : text[b].category() == QChar::Punctuation_Close ? -1 : 0), 0);
                        QList<int> ends;  // of the codes of a list, each with its sign
                        for (int c = a + 1; c < b; ++c)
                            if (isJoiningSign(text[c - 1]) && line.measured.mayBreak(c))
                                ends << c;
                        ends << b;
                        bool codes = ends.size() > 1;
                        for (int c = a, k = 0; codes && k < ends.size(); c = ends[k++])
                            codes = isCode(QStringView(text).mid(c, ends[k] - c - (isJoiningSign(text[ends[k] - 1]) ? 1 : 0)));
                        if (codes) {
                            for (int c = a, k = 0; k < ends.size(); c = ends[k++]) {
                                Part code = part(c, ends[k]);
                                if (isJoiningSign(text[ends[k] - 1]))
                                    code.kind = kindOf(QStringView(text).mid(c, ends[k] - 1 - c), code.width, em);
                                line.parts.append(code);
                            }
                        } else {
                            line.parts.append(part(a, b));
                        }
                        for (a = b; a < to && text[a].isSpace();)
                            ++a;
                    }
                    line.apart = line.parts.size() > 1;
                    if (!line.apart)
                        line.parts = {whole};
                }
                for (Part& part : line.parts) {
                    const QString own = text.mid(part.from, part.to - part.from);
                    if (part.kind == Kind::Address) {
                        part.own = addressBreaksOf(own);
                        part.edges = QList<Edge>(own.size() + 1, Edge::Inside);
                        for (int i = 0; i <= own.size(); ++i)
                            if (part.own.before(i))
                                part.edges[i] = Edge::Between;
                    } else if (part.kind != Kind::Free || part.words) {
                        part.edges = edgesOf(own);
                    }
                    // What may not break stays whole: a code, an address's pieces, the runs of
                    // a value or a label; free text keeps half the table at most for its runs.
                    if (part.kind == Kind::Value && part.to - part.from <= metrics::kShortText)
                        content.shortValue = std::max(content.shortValue, part.width);
                    const int runs = widestRun(line.measured, part.from, part.to, &part);
                    const int run = part.kind == Kind::Code ? part.width : runs;
                    content.floor = std::max(content.floor, part.kind == Kind::Free ? std::min(run, tableWidth / 2) : run);
                    content.crammed = std::max(content.crammed, part.kind == Kind::Free ? std::min(runs, tableWidth / 2) : runs);
                }
                if (!typed) {
                    const int unbroken = leastWithoutAlone(line, 2 * em);
                    content.floor = std::max(content.floor, unbroken);
                    content.crammed = std::max(content.crammed, unbroken);
                }
            }
            content.lines.append(line);
        }
    }
    return content;
}

}  // namespace word::layout
