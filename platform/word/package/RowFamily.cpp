// Numbered bookmark families in table rows ("eqname1", "eqname2", ...) that grow with a grid.
#include "platform/AppError.h"
#include "platform/word/package/Document.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/package/TableGrid.h"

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
// whose bookmarks all carry the same number and stand in another record of the family too (a
// record printed on two rows). A row beside the list whose bookmarks only happen to end in that
// number (a total "eqtotal3" under three places) is not of the record.
class RecordRows {
public:
    RecordRows(Document& doc, const QString& stem, int number) : doc_(doc), number_(number) {
        // Another record of the family, 0 for a family of one place: then every row beside it
        // whose bookmarks carry its number is taken as its own.
        if (number > 1 && doc.hasBookmark(stem + QString::number(number - 1)))
            other_ = number - 1;
        else if (doc.hasBookmark(stem + QString::number(number + 1)))
            other_ = number + 1;
    }

    // The first and last rows of the record of row.
    std::pair<pugi::xml_node, pugi::xml_node> around(pugi::xml_node row) {
        pugi::xml_node first = row;
        pugi::xml_node last = row;
        while (first.previous_sibling("w:tr") && ofRecord(first.previous_sibling("w:tr")))
            first = first.previous_sibling("w:tr");
        while (last.next_sibling("w:tr") && ofRecord(last.next_sibling("w:tr")))
            last = last.next_sibling("w:tr");
        return {first, last};
    }

private:
    bool ofRecord(pugi::xml_node row) {
        bool any = false;
        for (pugi::xpath_node x : row.select_nodes(".//w:bookmarkStart")) {
            const QString stem = stemFor(qs(x.node().attribute("w:name").value()), number_);
            if (stem.isEmpty() || (other_ && !doc_.hasBookmark(stem + QString::number(other_))))
                return false;
            any = true;
        }
        return any;
    }

    Document& doc_;
    int number_;
    int other_ = 0;
};

// Moves what a paragraph holds but its properties to the end of another.
void moveContent(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_node c = from.first_child(), next; c; c = next) {
        next = c.next_sibling();
        if (!is(c, "w:pPr"))
            to.append_move(c);
    }
}

}  // namespace

void Document::leaveFamilyPlaceEmpty(const QString& stem, int number) {
    const QString name = stem + QString::number(number);
    const pugi::xml_node row = ancestorRow(findBookmarkStart(name));
    if (!row)
        unsupported(QStringLiteral("书签“%1”不在表格行中，无法留作空行").arg(name));
    const auto [first, last] = RecordRows(*this, stem, number).around(row);
    // The place keeps with the row after it as its record's last row did.
    const bool keptWithNext = tablegrid::keepsWithNext(last);
    pugi::xml_node keep = first.child("w:tc").child("w:p");
    const pugi::xml_node after = last.next_sibling("w:tr");
    while (first.next_sibling("w:tr") != after) {
        const pugi::xml_node other = first.next_sibling("w:tr");
        std::vector<pugi::xml_node> marks;
        for (pugi::xpath_node x : other.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd"))
            marks.push_back(x.node());
        for (pugi::xml_node& mark : marks)
            keep.append_move(mark);
        first.parent().remove_child(other);
    }
    for (pugi::xml_node cell = first.child("w:tc"); cell; cell = cell.next_sibling("w:tc")) {
        cell.child("w:tcPr").remove_child("w:vMerge");  // the rows it stood beside are gone
        const pugi::xml_node paragraph = cell.child("w:p");
        while (paragraph.next_sibling("w:p")) {
            moveContent(paragraph.next_sibling("w:p"), paragraph);
            cell.remove_child(paragraph.next_sibling("w:p"));
        }
    }
    first.child("w:trPr").remove_child("w:trHeight");
    tablegrid::setKeepWithNext(first, keptWithNext);
    // Never the first row of a page: the row above keeps with it, and so the empty places after
    // a list's last record stay with it, whatever repeats above them.
    if (const pugi::xml_node above = first.previous_sibling("w:tr"))
        tablegrid::setKeepWithNext(above, true);
    markEmptyPlace(first);
}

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
    auto [first, lastRow] = RecordRows(*this, stem, highest).around(row);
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
