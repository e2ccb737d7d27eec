// Table rows that keep within a height: a cell whose text would make its row taller is set
// smaller, so that a form prints everything typed into it without a row running over a page.
#include "platform/word/Document.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TextMetrics.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace word {

using namespace ooxml;

namespace {

constexpr int kDefaultSize = 21;  // half-points, the documents' body text
constexpr int kDefaultCellMargin = 108;

int intAttribute(pugi::xml_node n, const char* name, int fallback) {
    const pugi::xml_attribute a = n.attribute(name);
    return a ? a.as_int(fallback) : fallback;
}

// The size of a paragraph's own text, as its mark or its style gives it.
int markSize(pugi::xml_node paragraph) {
    const pugi::xml_node props = paragraph.child("w:pPr");
    if (const pugi::xml_node sz = props.child("w:rPr").child("w:sz"))
        return intAttribute(sz, "w:val", kDefaultSize);
    const QString style = val(props.child("w:pStyle"));
    return style == QLatin1String("Title")      ? 36
           : style == QLatin1String("Heading1") ? 28
           : style == QLatin1String("Heading2") ? 24
                                                : kDefaultSize;
}

int runSize(pugi::xml_node run, int fallback) {
    const pugi::xml_node sz = run.child("w:rPr").child("w:sz");
    return sz ? intAttribute(sz, "w:val", fallback) : fallback;
}

// A paragraph as lines of pieces (a line break starts a new line), each piece in its size.
QList<QList<metrics::Piece>> linesOf(pugi::xml_node paragraph, int* largest) {
    const int own = markSize(paragraph);
    *largest = own;
    QList<QList<metrics::Piece>> lines(1);
    for (pugi::xpath_node x : paragraph.select_nodes(".//w:r")) {
        const pugi::xml_node run = x.node();
        const int size = runSize(run, own);
        *largest = std::max(*largest, size);
        for (pugi::xml_node c : run.children()) {
            if (is(c, "w:t"))
                lines.last().append(metrics::Piece{qs(c.text().get()), size});
            else if (is(c, "w:tab"))
                lines.last().append(metrics::Piece{QStringLiteral("    "), size});
            else if (is(c, "w:br") || is(c, "w:cr"))
                lines.append(QList<metrics::Piece>());
        }
    }
    return lines;
}

struct Spacing {
    int before = 0;
    int after = 0;
    int line = 0;  // twips when exact, else 0
    double autoFactor = 1.0;  // of a single line, when not exact
};

Spacing spacingOf(pugi::xml_node paragraph) {
    const pugi::xml_node s = paragraph.child("w:pPr").child("w:spacing");
    Spacing spacing;
    spacing.before = intAttribute(s, "w:before", 0);
    spacing.after = intAttribute(s, "w:after", 0);
    const QString rule = qs(s.attribute("w:lineRule").value());
    const int line = intAttribute(s, "w:line", 240);
    if (rule == QLatin1String("exact") || rule == QLatin1String("atLeast"))
        spacing.line = line;
    else
        spacing.autoFactor = line / 240.0;
    return spacing;
}

// A caption ("**取得的成果**"): a paragraph of bold text alone, which keeps its size.
bool isCaption(pugi::xml_node paragraph) {
    bool text = false;
    for (pugi::xpath_node x : paragraph.select_nodes(".//w:r[w:t]")) {
        if (!isOn(x.node().child("w:rPr").child("w:b")))
            return false;
        text = true;
    }
    return text;
}

// Text set smaller to fit is set closer too: its lines exactly 1.15 times its size, no room
// between its paragraphs.
constexpr int kFittedLeading = 115;  // percent

int scaledSize(int halfPoints, double scale) { return std::max(2, int(std::lround(halfPoints * scale))); }
int fittedLine(int halfPoints, double scale) { return scaledSize(halfPoints, scale) * 10 * kFittedLeading / 100; }

// The height of a cell's text (twips) in its width, its sizes but the captions' scaled by scale.
int cellHeight(pugi::xml_node cell, int width, double wholeScale) {
    int height = 0;
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        const double scale = isCaption(p) ? 1.0 : wholeScale;
        int largest = kDefaultSize;
        QList<QList<metrics::Piece>> lines = linesOf(p, &largest);
        int count = 0;
        for (QList<metrics::Piece>& line : lines) {
            for (metrics::Piece& piece : line)
                piece.halfPoints = scaledSize(piece.halfPoints, scale);
            count += metrics::lineCount(line, width * 98 / 100);  // a little short of the room, to be safe
        }
        const Spacing s = spacingOf(p);
        if (scale < 1) {
            height += count * fittedLine(largest, scale);
            continue;
        }
        // A line not set exactly is about a fifth higher than its size.
        const double lineHeight = s.line > 0 ? s.line : largest * 10 * 1.2 * s.autoFactor;
        height += s.before + s.after + int(std::ceil(count * lineHeight));
    }
    return height;
}

void setSize(pugi::xml_node props, int halfPoints) {
    for (const char* name : {"w:sz", "w:szCs"}) {
        pugi::xml_node sz = ensureChild(props, name, kRunPropertyOrder);
        sz.remove_attribute("w:val");
        sz.append_attribute("w:val").set_value(halfPoints);
    }
}

// Sets every size of the cell's text but its captions' scaled by scale, closer set.
void scaleCell(pugi::xml_node cell, double scale) {
    auto scaled = [scale](int halfPoints) { return scaledSize(halfPoints, scale); };
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        if (isCaption(p))
            continue;
        int largest = kDefaultSize;
        linesOf(p, &largest);
        const int own = markSize(p);
        for (pugi::xpath_node x : p.select_nodes(".//w:r")) {
            pugi::xml_node run = x.node();
            const int size = runSize(run, own);
            pugi::xml_node props = run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr");
            setSize(props, scaled(size));
        }
        pugi::xml_node pPr = p.child("w:pPr") ? p.child("w:pPr") : p.prepend_child("w:pPr");
        setSize(ensureChild(pPr, "w:rPr", kParagraphPropertyOrder), scaled(own));
        pugi::xml_node spacing = ensureChild(pPr, "w:spacing", kParagraphPropertyOrder);
        for (const char* name : {"w:before", "w:after", "w:line", "w:lineRule"})
            spacing.remove_attribute(name);
        spacing.append_attribute("w:line").set_value(fittedLine(largest, scale));
        spacing.append_attribute("w:lineRule").set_value("exact");
    }
}

int largestSize(pugi::xml_node cell) {
    int largest = 2;
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        int size = kDefaultSize;
        linesOf(p, &size);
        if (!isCaption(p))
            largest = std::max(largest, size);
    }
    return largest;
}

// Room left and right inside a cell: its own margins, else its table's, else the default's.
int horizontalMargins(pugi::xml_node cell, pugi::xml_node table) {
    int margins = 0;
    for (const char* side : {"w:left", "w:right"}) {
        pugi::xml_node m = cell.child("w:tcPr").child("w:tcMar").child(side);
        if (!m)
            m = table.child("w:tblPr").child("w:tblCellMar").child(side);
        margins += m ? intAttribute(m, "w:w", kDefaultCellMargin) : kDefaultCellMargin;
    }
    return margins;
}

}  // namespace

int Document::textHeight() {
    const pugi::xml_node sect = body().child("w:sectPr");
    const int height = intAttribute(sect.child("w:pgSz"), "w:h", 16838) - intAttribute(sect.child("w:pgMar"), "w:top", 1440) -
                       intAttribute(sect.child("w:pgMar"), "w:bottom", 1440);
    return height > 720 ? height : 13958;
}

namespace {

// A row drawn as one with the row above it: no line between them (a box and its signature line).
bool joinedToAbove(pugi::xml_node row) {
    const pugi::xml_node top = row.child("w:tc").child("w:tcPr").child("w:tcBorders").child("w:top");
    return top && val(top) == QLatin1String("nil");
}

// A row's height as its text needs it, or its own height when that is more.
int rowHeight(pugi::xml_node row) {
    int height = intAttribute(row.child("w:trPr").child("w:trHeight"), "w:val", 0);
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
        const int width = intAttribute(cell.child("w:tcPr").child("w:tcW"), "w:w", 0) - horizontalMargins(cell, row.parent());
        if (width > 0)
            height = std::max(height, cellHeight(cell, width, 1.0));
    }
    return height;
}

// Sets the cells of a row whose text runs higher than limit smaller, to fit.
void fitRow(pugi::xml_node row, int limit) {
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
        const int width = intAttribute(cell.child("w:tcPr").child("w:tcW"), "w:w", 0) - horizontalMargins(cell, row.parent());
        if (width <= 0 || cellHeight(cell, width, 1.0) <= limit)
            continue;
        const int largest = largestSize(cell);
        for (int size = largest - 1; size >= 2; --size) {
            const double scale = double(size) / largest;
            if (cellHeight(cell, width, scale) <= limit || size == 2) {
                scaleCell(cell, scale);
                break;
            }
        }
    }
}

bool keepsWithNext(pugi::xml_node row) {
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc"))
        for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p"))
            if (!p.child("w:pPr").child("w:keepNext"))
                return false;
    return true;
}

// A table held whole on one page (a short one) that has grown higher than the room allowed a
// row breaks between its rows as a long one does: its first row stays with the second (and the
// caption above), its last two rows together, a box with the line joined under it.
void releaseTallTable(const QList<pugi::xml_node>& rows, int maxHeight) {
    if (rows.size() < 4 || !std::all_of(rows.begin(), rows.end() - 1, keepsWithNext))
        return;
    int height = 0;
    for (const pugi::xml_node& row : rows)
        height += rowHeight(row);
    if (height <= maxHeight)
        return;
    for (qsizetype r = 1; r + 2 < rows.size(); ++r) {
        if (joinedToAbove(rows[r + 1]))
            continue;
        for (pugi::xpath_node x : rows[r].select_nodes("w:tc/w:p/w:pPr/w:keepNext"))
            x.parent().remove_child(x.node());
    }
}

}  // namespace

void Document::fitTableRows(int maxHeight) {
    requireOpen();
    // The estimate of the lines may fall short: a little is kept in hand.
    auto target = [](int height) { return height * 97 / 100; };
    for (pugi::xpath_node t : body().select_nodes(".//w:tbl")) {
        if (isInserted(t.node()))
            continue;  // a file of the user's own prints as the user made it
        QList<pugi::xml_node> rows;
        for (pugi::xml_node r = t.node().child("w:tr"); r; r = r.next_sibling("w:tr"))
            rows << r;
        // Rows joined to one another (no line between) print as one: together within the height.
        for (qsizetype first = 0; first < rows.size();) {
            qsizetype end = first + 1;
            while (end < rows.size() && joinedToAbove(rows[end]))
                ++end;
            QList<int> heights;
            for (qsizetype r = first; r < end; ++r)
                heights << rowHeight(rows[r]);
            const int together = std::accumulate(heights.begin(), heights.end(), 0);
            for (qsizetype r = first; r < end; ++r) {
                pugi::xml_node height = rows[r].child("w:trPr").child("w:trHeight");
                const bool fixed = qs(height.attribute("w:hRule").value()) == QLatin1String("exact");
                const int others = together - heights[r - first];
                int limit = maxHeight - others;
                if (fixed)
                    limit = std::min(limit, intAttribute(height, "w:val", maxHeight));
                fitRow(rows[r], target(limit));
                // A box of a fixed height grows rather than cut what it holds, should the estimate fall short.
                if (fixed)
                    height.remove_attribute("w:hRule");
            }
            first = end;
        }
        releaseTallTable(rows, maxHeight);
    }
}

}  // namespace word
