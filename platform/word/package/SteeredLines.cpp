#include "platform/word/package/SteeredLines.h"

#include "platform/word/package/Document.h"
#include "platform/word/package/LineJoins.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/layout/CellContent.h"
#include "platform/word/layout/LineBreaks.h"
#include "platform/word/layout/LineSteering.h"

#include <algorithm>

namespace word::steeredlines {

using namespace ooxml;
using namespace celltext;

namespace {

int sizeOf(const QList<Piece>& line) {
    int size = 0;
    for (const Piece& p : line)
        size += int(p.text.size());
    return size;
}

layout::MeasuredLine measuredOf(const QList<Piece>& line) {
    QList<metrics::Piece> pieces;
    for (const Piece& p : line)
        pieces.append(metrics::Piece{p.text, p.halfPoints});
    return layout::MeasuredLine(pieces);
}

// The line as a word processor breaks it after Chinese text, which no joining character holds:
// a no-break space as a blank, a word joiner as a place to break.
layout::MeasuredLine unjoined(const QList<Piece>& line) {
    QList<metrics::Piece> pieces;
    for (const Piece& p : line) {
        QString text = p.text;
        text.replace(QChar(metrics::kNoBreakSpace), QLatin1Char(' ')).replace(QChar(metrics::kWordJoiner), QChar(metrics::kZeroWidthSpace));
        pieces.append(metrics::Piece{text, p.halfPoints});
    }
    return layout::MeasuredLine(pieces);
}

// Moves what follows the character at of a run's text child (and the children after it) into a
// run of its own after it, with the same properties; returns that run.
pugi::xml_node splitRun(Document& doc, pugi::xml_node t, int at) {
    const pugi::xml_node run = t.parent();
    pugi::xml_node rest = run.parent().insert_child_after("w:r", run);
    if (const pugi::xml_node props = run.child("w:rPr"))
        rest.append_copy(props);
    if (doc.isTyped(run))
        doc.markTyped(rest);
    pugi::xml_node from = t;
    if (at > 0) {
        const QString text = qs(t.text().get());
        t.text().set(utf8(text.left(at)).c_str());
        pugi::xml_node tail = rest.append_child("w:t");
        tail.append_attribute("xml:space").set_value("preserve");
        tail.text().set(utf8(text.mid(at)).c_str());
        from = t.next_sibling();
    }
    while (from) {
        const pugi::xml_node next = from.next_sibling();
        rest.append_move(from);
        from = next;
    }
    return rest;
}

bool startsRun(pugi::xml_node t) {
    for (pugi::xml_node before = t.previous_sibling(); before; before = before.previous_sibling())
        if (!is(before, "w:rPr"))
            return false;
    return true;
}

// Spaces the characters a, b of a text node out by twips each, in a run of their own.
void spaceOutRun(Document& doc, pugi::xml_node t, int a, int b, int twips) {
    if (b < qs(t.text().get()).size())  // a later stretch split off already is not here
        splitRun(doc, t, b);
    pugi::xml_node run = t.parent();
    if (a > 0 || !startsRun(t))
        run = splitRun(doc, t, a);
    pugi::xml_node props = run.child("w:rPr");
    if (!props)
        props = run.prepend_child("w:rPr");
    pugi::xml_node spacing = ensureChild(props, "w:spacing", kRunPropertyOrder);
    if (!spacing.attribute("w:val"))
        spacing.append_attribute("w:val");
    spacing.attribute("w:val").set_value(twips);
}

// Where the last character of text[first, to) starts, with the marks and variation selectors
// typed after it, which the word processor draws with it only in its run.
int lastCharacterStart(const QString& text, int first, int to) {
    int at = to;
    while (at > first) {
        int start = at - 1;
        if (text[start].isLowSurrogate() && start > first && text[start - 1].isHighSurrogate())
            --start;
        const char32_t c = QStringView(text).mid(start, at - start).toUcs4().value(0);
        at = start;
        const bool mark = QChar::isMark(c) || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
        if (!mark)
            break;
    }
    return at;
}

// Spaces the characters from, to of a line out by twips each: those that take spacing
// (layout::takesSpacing), or only the last that takes room, after which nothing follows on its
// line.
void spaceOut(Document& doc, const QList<Piece>& line, int from, int to, int twips, layout::SpacingAt at) {
    int start = 0;
    QList<std::pair<const Piece*, int>> pieces;  // each piece and where it starts
    for (const Piece& piece : line) {
        pieces.append({&piece, start});
        start += int(piece.text.size());
    }
    // From the last: a text node keeps the text before a stretch split off.
    for (qsizetype k = pieces.size() - 1; k >= 0; --k) {
        const Piece& piece = *pieces[k].first;
        const int first = std::max(from, pieces[k].second) - pieces[k].second;
        const int last = std::min(to, pieces[k].second + int(piece.text.size())) - pieces[k].second;
        if (first >= last || !is(piece.node, "w:t"))
            continue;
        if (at == layout::SpacingAt::LineEnd) {
            int b = last;
            while (b > first && (piece.text[b - 1].isSpace() || piece.text[b - 1].unicode() == metrics::kWordJoiner ||
                                 piece.text[b - 1].unicode() == metrics::kZeroWidthSpace))
                --b;
            if (b == first)
                continue;
            spaceOutRun(doc, piece.node, lastCharacterStart(piece.text, first, b), b, twips);
            return;
        }
        for (int b = last; b > first;) {
            while (b > first && !layout::takesSpacing(piece.text[b - 1]))
                --b;
            int a = b;
            while (a > first && layout::takesSpacing(piece.text[a - 1]))
                --a;
            if (a < b)
                spaceOutRun(doc, piece.node, a, b, twips);
            b = a;
        }
    }
}

// Where a paragraph's lines take their spacing: at their ends where it is set flush left.
layout::SpacingAt spacingAtOf(pugi::xml_node paragraph) {
    const QString alignment = val(paragraph.child("w:pPr").child("w:jc"));
    return alignment == QLatin1String("left") || alignment == QLatin1String("start") ? layout::SpacingAt::LineEnd
                                                                                      : layout::SpacingAt::Characters;
}

// Whether a line breaking before the character at takes a zero-width space to break there in
// LibreOffice: where Unicode's line breaking gives no place (an address's own places, a run too
// wide for its line), and after a full-width sign before a Latin letter or a digit ("，/FWHM"),
// where it breaks inside the Latin word instead, where the line runs out; and at an address's
// signs, where it breaks before "/" as readily as after it ("https:/" / "/www").
bool needsBreakMark(const QString& text, const std::vector<unsigned char>& unicode, int at) {
    const QChar before = text[at - 1], after = text[at];
    if (before.isSpace() || after.isSpace())
        return false;
    return !unicode[std::size_t(at)] || before == u'/' || before == u'@' || after == u'.' ||
           (metrics::breaksAnywhere(before.unicode()) && before.isPunct() && after.isLetterOrNumber() &&
            !metrics::breaksAnywhere(after.unicode()));
}

// Takes a written line break out, the text after it joined to the text before it, a zero-width
// space between where one is needed.
void takeOut(pugi::xml_node br, bool mark) {
    pugi::xml_node before = br.previous_sibling();
    const pugi::xml_node after = br.next_sibling();
    if (is(before, "w:t")) {
        std::string text = before.text().get();
        if (mark)
            text += utf8(QString(QChar(metrics::kZeroWidthSpace)));
        if (is(after, "w:t")) {
            text += after.text().get();
            br.parent().remove_child(after);
        }
        before.text().set(text.c_str());
        if (!before.attribute("xml:space"))
            before.append_attribute("xml:space").set_value("preserve");
    }
    br.parent().remove_child(br);
}

// The width a paragraph's lines are filled in: its text's, less its indents.
int measureOf(pugi::xml_node paragraph, int textWidth) {
    const pugi::xml_node ind = paragraph.child("w:pPr").child("w:ind");
    return textWidth - ind.attribute("w:left").as_int(0) - ind.attribute("w:right").as_int(0);
}

}  // namespace

TypedLines typedLinesOf(const Document& doc, pugi::xml_node paragraph) {
    const Paragraph read = paragraphOf(doc, paragraph);
    std::vector<pugi::xml_node> all;  // every line break, in the order paragraphOf meets them
    forEachRun(paragraph, [&all](pugi::xml_node run) {
        for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling())
            if (is(c, "w:br") || is(c, "w:cr"))
                all.push_back(c);
    });
    TypedLines typed;
    typed.lines.append(read.lines.value(0));
    typed.written.append(QList<int>());
    for (qsizetype k = 1; k < read.lines.size(); ++k) {
        const pugi::xml_node br = std::size_t(k - 1) < all.size() ? all[std::size_t(k - 1)] : pugi::xml_node();
        if (br && doc.isWrittenBreak(br)) {
            typed.written.last().append(sizeOf(typed.lines.last()));
            typed.lines.last().append(read.lines[k]);
            typed.breaks.push_back(br);
        } else {
            typed.lines.append(read.lines[k]);
            typed.written.append(QList<int>());
        }
    }
    return typed;
}

void takeOutWrittenBreaks(Document& doc, pugi::xml_node paragraph) {
    for (const pugi::xml_node br : typedLinesOf(doc, paragraph).breaks)
        takeOut(br, false);
}

bool steerWrittenBreaks(Document& doc, pugi::xml_node paragraph, int textWidth) {
    const TypedLines typed = typedLinesOf(doc, paragraph);
    if (typed.breaks.empty())
        return true;
    QList<layout::MeasuredLine> lines;
    for (const QList<Piece>& line : typed.lines)
        lines.append(measuredOf(line));
    // Where each printed line starts: at each written break, and where the word processor fills
    // the text between them: in the text's width as it did beside the written breaks (a line the
    // layout reckoned a little too wide for its room goes whole), else in that room.
    struct Range {
        int line, from, to;
    };
    QList<Range> ranges;
    std::optional<layout::Steering> steering;
    for (const int width : {textWidth, layout::roomOf(textWidth)}) {
        ranges.clear();
        QList<QList<int>> starts;
        for (qsizetype l = 0; l < lines.size(); ++l) {
            const layout::MeasuredLine& line = lines[l];
            QList<int> at{0};
            int from = 0;
            for (qsizetype k = 0; k <= typed.written[l].size(); ++k) {
                const int to = k < typed.written[l].size() ? typed.written[l][k] : line.size();
                if (k > 0)
                    at.append(from);
                layout::WidthRange range;
                layout::fill(line, from, to, std::max(width, 1), at, range);
                from = to;
            }
            for (qsizetype i = 0; i < at.size(); ++i)
                ranges.append(Range{int(l), at[i], i + 1 < at.size() ? at[i + 1] : line.size()});
            starts.append(at);
        }
        steering = layout::steer(lines, starts, textWidth, spacingAtOf(paragraph));
        if (steering)
            break;
    }
    if (!steering)
        return false;
    std::size_t b = 0;
    QList<QList<int>> marks;  // of each line, the places a zero-width space went before
    for (qsizetype l = 0; l < typed.lines.size(); ++l) {
        const QString& text = lines[l].text();
        const std::vector<unsigned char> unicode = layout::unicodePlacesOf(text);
        marks.append(QList<int>());
        for (const int at : typed.written[l]) {
            const bool mark = needsBreakMark(text, unicode, at);
            takeOut(typed.breaks[b++], mark);
            if (mark)
                marks.last().append(at);
        }
    }
    const TypedLines joined = typedLinesOf(doc, paragraph);
    // From the last: a run split leaves the text before it as it was. A line's zero-width space
    // at its end is not spaced out.
    for (qsizetype i = ranges.size() - 1; i >= 0; --i) {
        const QList<int>& before = marks[ranges[i].line];
        auto shifted = [&before](int at, bool atToo) {
            return at + int(std::count_if(before.begin(), before.end(), [&](int m) { return m < at || (atToo && m == at); }));
        };
        if (const int twips = steering->spacing.value(i); twips > 0)
            spaceOut(doc, joined.lines.value(ranges[i].line), shifted(ranges[i].from, true), shifted(ranges[i].to, false), twips,
                     spacingAtOf(paragraph));
    }
    linejoins::setMeasure(paragraph, steering->measure, textWidth);
    return true;
}

void holdKeptRuns(Document& doc, pugi::xml_node paragraph, int textWidth) {
    const pugi::xml_node ind = paragraph.child("w:pPr").child("w:ind");
    if (ind.attribute("w:firstLine") || ind.attribute("w:hanging") || ind.attribute("w:firstLineChars"))
        return;  // its first line is filled in another width
    const int measure = measureOf(paragraph, textWidth);
    const TypedLines typed = typedLinesOf(doc, paragraph);
    QList<layout::MeasuredLine> lines;
    QList<QList<int>> starts;
    bool early = false;
    for (const QList<Piece>& piece : typed.lines) {
        lines.append(measuredOf(piece));
        const layout::MeasuredLine& line = lines.last();
        QList<int> at{0}, naive{0};
        layout::WidthRange range;
        layout::fill(line, 0, line.size(), std::max(measure, 1), at, range);
        // Only a line that wraps and holds what a word processor may not keep together there.
        const bool joined = std::any_of(line.text().begin(), line.text().end(), [](QChar c) {
            return c.unicode() == metrics::kWordJoiner || c.unicode() == metrics::kNoBreakSpace;
        });
        if (at.size() > 1 && (joined || !layout::lineBreaksOf(line.text()).kept.isEmpty())) {
            layout::fill(unjoined(piece).withoutKeptRuns(), 0, line.size(), std::max(measure, 1), naive, range);
            early = early || at != naive;
        }
        starts.append(at);
    }
    if (!early)
        return;
    const layout::SpacingAt at = spacingAtOf(paragraph);
    const QList<int> spacing = layout::spacingToHold(lines, starts, measure, at);
    int i = int(spacing.size());
    for (qsizetype l = typed.lines.size() - 1; l >= 0; --l)
        for (qsizetype k = starts[l].size() - 1; k >= 0; --k)
            if (const int twips = spacing.value(--i); twips > 0)
                spaceOut(doc, typed.lines[l], starts[l][k], k + 1 < starts[l].size() ? starts[l][k + 1] : lines[l].size(), twips, at);
}

}  // namespace word::steeredlines
