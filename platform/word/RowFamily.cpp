// Numbered bookmark families in table rows ("eqname1", "eqname2", ...) that grow with a grid.
#include "platform/AppError.h"
#include "platform/word/Document.h"
#include "platform/word/Ooxml.h"
#include "platform/word/TableGrid.h"

#include <QHash>
#include <vector>

namespace word {

using namespace ooxml;

namespace {

// The stem of a name that ends in number (the character before it not a digit), "" otherwise.
QString stemFor(const QString& name, int number) {
    const QString digits = QString::number(number);
    if (name.size() <= digits.size() || !name.endsWith(digits) || name.at(name.size() - digits.size() - 1).isDigit())
        return {};
    return name.left(name.size() - digits.size());
}

pugi::xml_node ancestorRow(pugi::xml_node n) {
    for (; n; n = n.parent())
        if (is(n, "w:tr"))
            return n;
    return {};
}

// Renumbers the copy of a family row from number to next: its numbered bookmarks get the new
// number and fresh ids, its other bookmarks are dropped (they exist once already), and a
// text that is just the row's number (a sequence column) follows.
void renumberRow(Document& doc, pugi::xml_node row, int number, int next) {
    QHash<QString, QString> ids;  // old id -> new id, "" for dropped
    std::vector<pugi::xml_node> removals;
    for (pugi::xpath_node x : row.select_nodes(".//w:bookmarkStart")) {
        pugi::xml_node start = x.node();
        const QString id = qs(start.attribute("w:id").value());
        const QString stem = stemFor(qs(start.attribute("w:name").value()), number);
        if (stem.isEmpty()) {
            ids.insert(id, QString());
            removals.push_back(start);
            continue;
        }
        ids.insert(id, QString::number(doc.nextBookmarkId()));
        start.attribute("w:name").set_value(utf8(stem + QString::number(next)).c_str());
        start.attribute("w:id").set_value(utf8(ids.value(id)).c_str());
        doc.bookmarkAdded(start);
    }
    for (pugi::xpath_node x : row.select_nodes(".//w:bookmarkEnd")) {
        pugi::xml_node end = x.node();
        const QString id = qs(end.attribute("w:id").value());
        if (ids.value(id).isEmpty())
            removals.push_back(end);
        else
            end.attribute("w:id").set_value(utf8(ids.value(id)).c_str());
    }
    for (pugi::xpath_node x : row.select_nodes(".//w:t")) {
        if (qs(x.node().text().get()) == QString::number(number))
            x.node().text().set(utf8(QString::number(next)).c_str());
    }
    for (pugi::xpath_node x : row.select_nodes(".//@w14:paraId | .//@w14:textId"))
        x.parent().remove_attribute(x.attribute());
    for (pugi::xml_node& n : removals)
        n.parent().remove_child(n);
}

// The rows of one record of a family: the row holding the bookmark and the rows beside it
// whose bookmarks all carry the same number (a record printed on two rows).
bool holdsOnlyNumber(pugi::xml_node row, int number) {
    bool any = false;
    for (pugi::xpath_node x : row.select_nodes(".//w:bookmarkStart")) {
        if (stemFor(qs(x.node().attribute("w:name").value()), number).isEmpty())
            return false;
        any = true;
    }
    return any;
}

}  // namespace

void Document::ensureFamilyRows(const QString& stem, int last) {
    if (last < 1 || findBookmarkStart(stem + QString::number(last)))
        return;
    // The highest member there is, looked up by name: the document is not read through again.
    int highest = last - 1;
    while (highest > 0 && !findBookmarkStart(stem + QString::number(highest)))
        --highest;
    if (highest == 0)
        throw AppError(QStringLiteral("Word 文档中没有书签“%1”").arg(stem + QString::number(last)));
    const pugi::xml_node row = ancestorRow(findBookmarkStart(stem + QString::number(highest)));
    if (!row)
        unsupported(QStringLiteral("书签“%1”不在表格行中，无法重复该行").arg(stem + QString::number(highest)));
    pugi::xml_node first = row;
    pugi::xml_node lastRow = row;
    while (first.previous_sibling("w:tr") && holdsOnlyNumber(first.previous_sibling("w:tr"), highest))
        first = first.previous_sibling("w:tr");
    while (lastRow.next_sibling("w:tr") && holdsOnlyNumber(lastRow.next_sibling("w:tr"), highest))
        lastRow = lastRow.next_sibling("w:tr");
    // A table's last record grown: the table goes on holding together as it did, whole (a
    // short table) or its last two records.
    const pugi::xml_node above = first.previous_sibling("w:tr");
    const bool lastTwo = !lastRow.next_sibling("w:tr") && above && tablegrid::keepsWithNext(above);
    bool whole = lastTwo;
    for (pugi::xml_node r = above; r && whole; r = r.previous_sibling("w:tr"))
        whole = tablegrid::keepsWithNext(r);
    for (int next = highest + 1; next <= last; ++next) {
        // The record's rows copied after it, in order; the copy is the record grown next.
        pugi::xml_node copiedFirst, copiedLast = lastRow;
        for (pugi::xml_node r = first;; r = r.next_sibling("w:tr")) {
            copiedLast = lastRow.parent().insert_copy_after(r, copiedLast);
            renumberRow(*this, copiedLast, next - 1, next);
            if (!copiedFirst)
                copiedFirst = copiedLast;
            if (r == lastRow)
                break;
        }
        if (whole || (lastTwo && next == last))
            tablegrid::setKeepWithNext(lastRow, true);
        first = copiedFirst;
        lastRow = copiedLast;
    }
}

}  // namespace word
