#include "PrintedLabels.h"

#include "platform/word/package/Ooxml.h"

#include <QList>
#include <QStringList>

namespace printedlabels {

using word::ooxml::is;
using word::ooxml::qs;

namespace {

QString textOf(pugi::xml_node node) {
    QString text;
    for (pugi::xpath_node t : node.select_nodes(".//w:t"))
        text += qs(t.node().text().get());
    return text;
}

// A text a reader takes as a label: more than blanks, punctuation and numbers.
bool isLabel(const QString& text) {
    for (const QChar c : text)
        if (c.isLetter())
            return true;
    return false;
}

bool holdsBookmark(pugi::xml_node node) { return bool(node.select_node(".//w:bookmarkStart")); }

pugi::xml_node ancestor(pugi::xml_node node, const char* name) {
    for (pugi::xml_node n = node.parent(); n; n = n.parent())
        if (is(n, name))
            return n;
    return {};
}

// The texts of the paragraph around the bookmark: from the bookmark before it (or the
// paragraph's start) up to it, and from it up to the next bookmark (or the paragraph's end).
struct Around {
    QString before;
    QString after;
};

Around textAround(pugi::xml_node paragraph, pugi::xml_node bookmark) {
    struct Walker : pugi::xml_tree_walker {
        pugi::xml_node bookmark;
        Around around;
        bool passed = false;
        bool for_each(pugi::xml_node& n) override {
            if (n == bookmark) {
                passed = true;
            } else if (is(n, "w:bookmarkStart")) {
                if (passed)
                    return false;
                around.before.clear();
            } else if (is(n, "w:t")) {
                (passed ? around.after : around.before) += qs(n.text().get());
            }
            return true;
        }
    } walker;
    walker.bookmark = bookmark;
    paragraph.traverse(walker);
    return {walker.around.before.trimmed(), walker.around.after.trimmed()};
}

// The nearest paragraph before p among its siblings whose text is a label.
QString labelAbove(pugi::xml_node paragraph) {
    for (pugi::xml_node p = paragraph.previous_sibling(); p; p = p.previous_sibling()) {
        if (!is(p, "w:p"))
            return {};  // a table between: the paragraph above is no caption of this one
        const QString text = textOf(p).trimmed();
        if (isLabel(text))
            return text;
    }
    return {};
}

int spanOf(pugi::xml_node cell) {
    const int span = cell.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int();
    return span > 0 ? span : 1;
}

// The cell of a row that covers a grid column.
pugi::xml_node cellAt(pugi::xml_node row, int column) {
    int at = 0;
    for (pugi::xml_node c : row.children("w:tc")) {
        if (column < at + spanOf(c))
            return c;
        at += spanOf(c);
    }
    return {};
}

int columnOf(pugi::xml_node cell) {
    int at = 0;
    for (pugi::xml_node c = cell.previous_sibling("w:tc"); c; c = c.previous_sibling("w:tc"))
        at += spanOf(c);
    return at;
}

bool isLabelCell(pugi::xml_node cell) { return !holdsBookmark(cell) && isLabel(textOf(cell)); }

// The nearest cell to the left that is a label (no value is typed into it), and the row's
// first cell when that names the row.
QString rowLabel(pugi::xml_node cell) {
    QStringList labels;
    for (pugi::xml_node c = cell.previous_sibling("w:tc"); c; c = c.previous_sibling("w:tc")) {
        if (isLabelCell(c)) {
            labels << textOf(c).trimmed();
            break;
        }
    }
    const pugi::xml_node first = cell.parent().child("w:tc");
    if (first != cell && isLabelCell(first) && !labels.contains(textOf(first).trimmed()))
        labels << textOf(first).trimmed();
    return labels.join(QLatin1Char(' '));
}

// The spans of a row's cells: rows of one layout.
QList<int> layoutOf(pugi::xml_node row) {
    QList<int> spans;
    for (pugi::xml_node c : row.children("w:tc"))
        spans << spanOf(c);
    return spans;
}

// The first label cell above in the same column (a cell of a heading row may hold a value
// too: "{aunit}年"); the value cells between are passed over. A record of two rows has a
// heading row of each row's layout: a row of the value's own layout heads it first.
QString columnHeading(pugi::xml_node cell) {
    const int column = columnOf(cell);
    const QList<int> layout = layoutOf(cell.parent());
    for (const bool sameLayout : {true, false}) {
        for (pugi::xml_node row = cell.parent().previous_sibling("w:tr"); row; row = row.previous_sibling("w:tr")) {
            if (sameLayout && layoutOf(row) != layout)
                continue;
            const pugi::xml_node above = cellAt(row, column);
            const bool headingRow = bool(row.child("w:trPr").child("w:tblHeader"));
            if (above && (isLabelCell(above) || (headingRow && isLabel(textOf(above)))))
                return textOf(above).trimmed();
        }
    }
    return {};
}

}  // namespace

QString Label::joined() const {
    QStringList parts;
    for (const QString& part : {inlineText, above, row, heading})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QStringLiteral(" | "));
}

Label labelOf(pugi::xml_node bookmarkStart) {
    Label label;
    const pugi::xml_node paragraph = ancestor(bookmarkStart, "w:p");
    const Around around = textAround(paragraph, bookmarkStart);
    label.inlineText = isLabel(around.before) ? around.before : isLabel(around.after) ? around.after : QString();
    const pugi::xml_node cell = ancestor(paragraph, "w:tc");
    if (label.inlineText.isEmpty())
        label.above = labelAbove(paragraph);
    if (cell) {
        label.row = rowLabel(cell);
        label.heading = columnHeading(cell);
    }
    return label;
}

}  // namespace printedlabels
