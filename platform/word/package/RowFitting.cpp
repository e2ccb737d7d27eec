// Table rows that keep within a height: text typed into a row that would make it taller is set
// smaller, down to 8 pt (9 pt in a box that can grow), so that a form prints everything typed
// into it; past that the row grows. What the form itself prints (labels, captions, signature
// lines) keeps its size.
#include "platform/word/package/CellText.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/package/TextMetrics.h"
#include "platform/word/layout/LineFill.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace word {

using namespace ooxml;
using namespace celltext;

namespace {

constexpr int kLeastSize = 16;    // typed text is never set smaller than 8 pt
// nor, in a box that can grow (see isBox; its height not fixed), than 9 pt: past that the box
// grows and may run over a page, as running text does, its signature line with its last part.
constexpr int kBoxSize = 18;
constexpr int kAsTyped = std::numeric_limits<int>::max();  // a size no typed text is set down to
// Text set smaller to fit is set closer too: its lines exactly 1.15 times its size, no room
// between its paragraphs.
constexpr int kFittedLeading = 115;  // percent

int fittedLine(int halfPoints) { return halfPoints * 10 * kFittedLeading / 100; }

// A height a cell's text never runs over in its width, found without reading it as text: every
// character an em of the paragraph's largest size, and every line but the last filled but for
// what could not go on it, a Latin word or a Chinese character with a closing sign. A cell
// whose text stays lower than a limit even so is never measured.
int heightBound(pugi::xml_node cell, int width) {
    struct Line {
        qint64 characters = 0;
        qint64 longestWord = 0;  // characters of the longest run that breaks only at its ends
    };
    int height = 0;
    for (pugi::xml_node p = cell.child("w:p"); p; p = p.next_sibling("w:p")) {
        int largest = markSize(p);
        QList<Line> lines(1);
        qint64 word = 0;
        auto endWord = [&] {
            lines.last().longestWord = std::max(lines.last().longestWord, word);
            word = 0;
        };
        forEachRun(p, [&](pugi::xml_node run) {
            largest = std::max(largest, runSize(run, largest));
            for (pugi::xml_node c = run.first_child(); c; c = c.next_sibling()) {
                if (is(c, "w:t")) {
                    for (const char* b = c.text().get(); *b; ++b) {
                        const auto byte = static_cast<unsigned char>(*b);
                        if ((byte & 0xC0) == 0x80)
                            continue;  // inside a character
                        ++lines.last().characters;
                        // A Chinese character (from U+2E80 on) breaks before and after it.
                        const bool chinese = byte > 0xE2 || (byte == 0xE2 && static_cast<unsigned char>(b[1]) >= 0xBA);
                        if (byte == ' ' || chinese)
                            endWord();
                        else
                            ++word;
                    }
                } else if (is(c, "w:tab")) {
                    endWord();
                    lines.last().characters += 4;
                } else if (is(c, "w:br") || is(c, "w:cr")) {
                    endWord();
                    lines.append(Line());
                }
            }
        });
        endWord();
        qint64 count = 0;
        const qint64 em = largest * 10;
        const qint64 room = std::max(1, width * 98 / 100);
        for (const Line& line : lines) {
            const qint64 wide = line.characters * em;
            const qint64 waste = std::max<qint64>(line.longestWord + 1, 3) * em;
            count += wide <= room ? 1 : 2 * waste <= room ? 1 + (wide + room - waste - 1) / (room - waste) : 1 + (2 * wide + room - 1) / room;
        }
        const Spacing s = spacingOf(p);
        height += s.before + s.after + int(std::min<qint64>(count * lineHeight(s, largest), 1 << 30));
    }
    return height;
}

// The height of a cell's text (twips) with its typed text at most size (half-points); typed
// text set smaller than it is typed is set closer.
int heightAt(const Cell& cell, int size) {
    const bool fitted = size < cell.largestTyped;
    int height = 0;
    QList<metrics::Piece> pieces;
    for (const Paragraph& p : cell.paragraphs) {
        const bool closer = fitted && p.typedOnly;
        int largest = closer ? std::min(p.mark, size) : p.mark;
        int count = 0;
        for (const QList<Piece>& line : p.lines) {
            pieces.clear();
            for (const Piece& piece : line) {
                const int halfPoints = piece.typed ? std::min(piece.halfPoints, size) : piece.halfPoints;
                largest = std::max(largest, halfPoints);
                pieces.append(metrics::Piece{piece.text, halfPoints});
            }
            count += layout::lineCount(pieces, cell.width * 98 / 100);  // a little short of the room, to be safe
        }
        height += closer ? count * fittedLine(largest) : p.spacing.before + p.spacing.after + count * lineHeight(p.spacing, largest);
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

// Sets the typed text of a cell at most size, and the paragraphs of typed text alone closer.
void setTypedSize(const Document& doc, const Cell& cell, int size) {
    for (const Paragraph& p : cell.paragraphs) {
        int largest = p.typedOnly ? std::min(p.mark, size) : 0;
        forEachRun(p.node, [&](pugi::xml_node run) {
            if (!isValue(doc, run))
                return;
            const int halfPoints = runSize(run, p.mark);
            if (halfPoints > size)
                setSize(run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr"), size);
            largest = std::max(largest, std::min(halfPoints, size));
        });
        if (!p.typedOnly)
            continue;
        pugi::xml_node node = p.node;
        pugi::xml_node pPr = node.child("w:pPr") ? node.child("w:pPr") : node.prepend_child("w:pPr");
        setSize(ensureChild(pPr, "w:rPr", kParagraphPropertyOrder), std::min(p.mark, size));
        pugi::xml_node spacing = ensureChild(pPr, "w:spacing", kParagraphPropertyOrder);
        for (const char* name : {"w:before", "w:after", "w:line", "w:lineRule"})
            spacing.remove_attribute(name);
        spacing.append_attribute("w:line").set_value(fittedLine(largest));
        spacing.append_attribute("w:lineRule").set_value("exact");
    }
}

// A row's height as its text needs it, or its own height when that is more; measured only
// where the bound says the text may need more (measured: the bound, else).
int rowHeight(const Document& doc, pugi::xml_node row, bool measured = true) {
    int height = intAttribute(row.child("w:trPr").child("w:trHeight"), "w:val", 0);
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
        const int width = textWidthOf(cell);
        if (width <= 0)
            continue;
        const int bound = heightBound(cell, width);
        if (bound > height)
            height = measured ? std::max(height, heightAt(cellOf(doc, cell, width), kAsTyped)) : bound;
    }
    return height;
}

// Sets the typed text of each cell typed into that would run higher than limit smaller, the
// largest size that keeps it within the limit, least at least. Returns whether that does not
// do: the row is to grow.
bool fitRow(const Document& doc, const std::vector<pugi::xml_node>& typedCells, int limit, int least) {
    bool grows = false;
    for (const pugi::xml_node& node : typedCells) {
        const int width = textWidthOf(node);
        if (width <= 0 || heightBound(node, width) <= limit)
            continue;
        const Cell cell = cellOf(doc, node, width);
        if (cell.largestTyped <= least || heightAt(cell, cell.largestTyped) <= limit) {
            grows = grows || (cell.largestTyped > 0 && heightAt(cell, cell.largestTyped) > limit);
            continue;
        }
        // The largest size within the limit: heights fall as the size does.
        int fits = least;
        int over = cell.largestTyped;
        if (heightAt(cell, least) > limit) {
            grows = true;
        } else {
            while (over - fits > 1) {
                const int middle = (fits + over) / 2;
                (heightAt(cell, middle) <= limit ? fits : over) = middle;
            }
        }
        setTypedSize(doc, cell, fits);
    }
    return grows;
}

// A row drawn as one with the row above it: no line between them (a box and its signature line).
bool joinedToAbove(pugi::xml_node row) {
    const pugi::xml_node top = row.child("w:tc").child("w:tcPr").child("w:tcBorders").child("w:top");
    return std::strcmp(top.attribute("w:val").value(), "nil") == 0;
}

// A box: a row of one cell across its table with the rows of its signature line joined under it.
bool isBox(pugi::xml_node row) {
    const pugi::xml_node cell = row.child("w:tc");
    int columns = 0;
    for ([[maybe_unused]] pugi::xml_node c : row.parent().child("w:tblGrid").children("w:gridCol"))
        ++columns;
    const pugi::xml_node next = row.next_sibling("w:tr");
    return cell && !cell.next_sibling("w:tc") && tablegrid::gridSpan(cell) == columns && next && joinedToAbove(next);
}

// A row one of whose cells goes on from the cell above it (the second row of a record).
bool continuesAbove(pugi::xml_node row) {
    for (pugi::xml_node cell = row.child("w:tc"); cell; cell = cell.next_sibling("w:tc"))
        if (tablegrid::continuesAbove(cell))
            return true;
    return false;
}

// Lets a row break across pages, and leaves it free of the row after it but for its signature
// line joined under it, which goes with the box's last part, and an empty place after it, which
// never starts a page.
void letGrow(const Document& doc, pugi::xml_node row) {
    row.child("w:trPr").remove_child("w:cantSplit");
    const pugi::xml_node next = row.next_sibling("w:tr");
    if (!next || !(joinedToAbove(next) || doc.isEmptyPlace(next)))
        tablegrid::setKeepWithNext(row, false);
}

// A row of captions: bold text alone in each paragraph that has text ("研究工作简历：").
bool isCaptionRow(pugi::xml_node row) {
    bool text = false;
    for (pugi::xpath_node x : row.select_nodes("w:tc/w:p//w:r[w:t]")) {
        if (!isOn(x.node().child("w:rPr").child("w:b")))
            return false;
        text = true;
    }
    return text;
}

// What stays with the row below it however tall the rows bound together are: a heading row, a
// row of captions, a box with its signature line, a record's first row with its second, and any
// row with an empty place after it (which never starts a page).
bool staysWithNext(const Document& doc, pugi::xml_node row, pugi::xml_node next) {
    return row.child("w:trPr").child("w:tblHeader") || isCaptionRow(row) || joinedToAbove(next) || continuesAbove(next) ||
           doc.isEmptyPlace(next);
}

// Rows bound together (each keeping with the next) that run higher than a limit break between
// them, but that what stays with the row below it stays so. A table held whole (a short one,
// grown by its records or not) is released once it runs higher than the room allowed a row (one
// closed by a box, than a page), as a long table breaks: its first row stays with the second,
// its last two together; held whole higher than a page, it would leave its heading alone at a
// page's foot. Rows bound together in
// a longer table (its heading with the first records, its last two records) are released once
// they run higher than half a page: held together they would leave a page half empty.
void releaseTallRuns(const Document& doc, pugi::xml_node table, int rowLimit, int halfPage) {
    QList<pugi::xml_node> rows;
    for (pugi::xml_node r = table.child("w:tr"); r; r = r.next_sibling("w:tr"))
        rows << r;
    for (qsizetype first = 0; first < rows.size();) {
        qsizetype last = first;
        while (last + 1 < rows.size() && tablegrid::keepsWithNext(rows[last]))
            ++last;
        const bool wholeTable = first == 0 && last + 1 == rows.size() && rows.size() >= 4;
        // A table closed by a box with its signature line (the experts' opinion under their list)
        // goes to the next page whole rather than leave its box there alone: released only when
        // higher than a page.
        const bool closedByBox = joinedToAbove(rows.last());
        const int limit = wholeTable ? (closedByBox ? 2 * halfPage : rowLimit) : halfPage;
        auto height = [&](bool measured) {
            int sum = 0;
            for (qsizetype r = first; r <= last && sum <= limit; ++r)
                sum += rowHeight(doc, rows[r], measured);
            return sum;
        };
        if (last > first && height(false) > limit && height(true) > limit) {
            const qsizetype from = wholeTable ? first + 1 : first;
            const qsizetype to = wholeTable ? last - 2 : last - 1;
            for (qsizetype r = from; r <= to; ++r)
                if (!staysWithNext(doc, rows[r], rows[r + 1]))
                    tablegrid::setKeepWithNext(rows[r], false);
        }
        first = last + 1;
    }
}

}  // namespace

int Document::textHeight() {
    const pugi::xml_node sect = body().child("w:sectPr");
    const int height = intAttribute(sect.child("w:pgSz"), "w:h", 16838) - intAttribute(sect.child("w:pgMar"), "w:top", 1440) -
                       intAttribute(sect.child("w:pgMar"), "w:bottom", 1440);
    return height > 720 ? height : 13958;
}

void Document::fitTableRows(int maxHeight) {
    requireOpen();
    // The estimate of the lines may fall short: a little is kept in hand.
    auto target = [](int height) { return height * 97 / 100; };
    // Only a cell something was typed into can have grown, and so its row; a table of such rows
    // may have.
    std::vector<std::pair<pugi::xml_node, std::vector<pugi::xml_node>>> rows;  // with their typed cells
    std::vector<pugi::xml_node> tables;
    std::unordered_map<const void*, size_t> rowIndex;
    std::unordered_set<const void*> seenCells, seenTables;
    for (const pugi::xml_node& run : typedRuns()) {
        const pugi::xml_node cell = ancestor(run, "w:tc");
        if (!cell || !seenCells.insert(cell.internal_object()).second || isInserted(cell))
            continue;  // a file of the user's own prints as the user made it
        const pugi::xml_node row = cell.parent();
        const auto [at, added] = rowIndex.try_emplace(row.internal_object(), rows.size());
        if (added)
            rows.emplace_back(row, std::vector<pugi::xml_node>());
        rows[at->second].second.push_back(cell);
        if (seenTables.insert(row.parent().internal_object()).second)
            tables.push_back(row.parent());
    }
    for (const auto& [row, typedCells] : rows) {
        // Rows joined to one another (no line between) print as one: together within the height.
        pugi::xml_node first = row;
        while (joinedToAbove(first) && first.previous_sibling("w:tr"))
            first = first.previous_sibling("w:tr");
        int others = 0;
        for (pugi::xml_node r = first; r; r = r.next_sibling("w:tr")) {
            if (r != first && !joinedToAbove(r))
                break;
            if (r != row)
                others += rowHeight(*this, r);
        }
        pugi::xml_node height = row.child("w:trPr").child("w:trHeight");
        const bool fixed = std::strcmp(height.attribute("w:hRule").value(), "exact") == 0;
        int limit = maxHeight - others;
        if (fixed)
            limit = std::min(limit, intAttribute(height, "w:val", maxHeight));
        if (fitRow(*this, typedCells, target(limit), !fixed && isBox(row) ? kBoxSize : kLeastSize))
            letGrow(*this, row);
        // A box of a fixed height grows rather than cut what it holds, should the estimate fall short.
        if (fixed)
            height.remove_attribute("w:hRule");
    }
    for (const pugi::xml_node& table : tables)
        releaseTallRuns(*this, table, maxHeight, textHeight() / 2);
}

}  // namespace word
