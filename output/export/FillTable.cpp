/*
 * Interprets the fill tables: fill walks the steps in order, reads each value from the page and
 * hands it to the filler, while bookmarksOf walks the same steps without a page and lists the
 * bookmarks they name. Grid steps go through fillFamily or fillCounted, which both type their rows
 * with typeRow. A Part step makes either walk call itself on the shared run. A new step kind
 * therefore needs a case in both switches.
 */
#include "output/export/FillTable.h"

namespace wordexport {

namespace {

QString name(const char* text) { return QString::fromLatin1(text); }

QString yesNoWord(bool ticked) { return ticked ? QStringLiteral("是") : QStringLiteral("否"); }

// The joiner is added whenever a second column is set, even if one of the two cells is empty.
QString cellText(const Fill& target, const QString& grid, int row, const FamilyColumn& c) {
    QString text = target.page.cell(grid, row, c.column);
    if (c.joinedColumn >= 0)
        text += QString::fromUtf8(c.joiner) + target.page.cell(grid, row, c.joinedColumn);
    return text;
}

void typeRow(const Fill& target, const QString& grid, int row, std::span<const FamilyColumn> columns, int number) {
    const QString suffix = QString::number(number);
    for (const FamilyColumn& c : columns)
        target.filler.type(name(c.stem) + suffix, cellText(target, grid, row, c));
}

// Growing comes first, because a bookmark must exist before it is typed at; then the keyed rows
// are typed, and last the places without a record are reported.
void fillFamily(const Step& step, const Fill& target) {
    const QString grid = name(step.control);
    // A key column of -1 accepts every row. With blanksCount a key of blanks counts as filled,
    // otherwise it is trimmed first.
    auto keyed = [&](int row) {
        if (step.keyColumn < 0)
            return true;
        const QString key = target.page.cell(grid, row, step.keyColumn);
        return !(step.blanksCount ? key : key.trimmed()).isEmpty();
    };
    const int gridLast = target.page.rowCount(grid) - 1;
    // A fixed family stops at the template's last row or the grid's, whichever is smaller; a
    // growing one starts from the grid's last row.
    int last = step.grows ? gridLast : std::min(step.lastRow, gridLast);
    if (step.grows) {
        // With 5 template rows and a grid reaching row 8 whose rows 7 and 8 have no key, last
        // drops to 6 and the family grows to 6. An unkeyed row between keyed ones stays and
        // becomes an empty place.
        while (last > step.lastRow && !keyed(last))
            --last;  // no empty rows are added past the template's own
        for (const FamilyColumn& c : step.columns)
            target.filler.growFamily(name(c.stem), last + step.numberOffset);
    }
    // Numbers follow the grid row, so a skipped row leaves a gap rather than moving later rows up.
    // With first row 0 and offset 1, row 0 types at number 1.
    for (int row = step.firstRow; row <= last; ++row)
        if (keyed(row))  // a row without its key types nothing, not even empty texts
            typeRow(target, grid, row, step.columns, row + step.numberOffset);
    // A list's places without a record, the template's beyond the grid's rows too.
    if (step.grows)
        for (int row = step.firstRow; row <= std::max(last, step.lastRow); ++row)
            if (row > gridLast || !keyed(row))
                target.filler.emptyPlace(name(step.columns.front().stem), row + step.numberOffset);
}

// Collects the records of all source grids before typing, since the total decides whether the
// template must grow. Numbers run on without gaps: grids with 3 and 2 records take 1 to 3 and 4 to
// 5.
void fillCounted(const Step& step, const Fill& target) {
    struct Record {
        // Points into the step's own sources, which outlive this call.
        const CountedRows* source;
        int row;
    };
    QList<Record> records;
    for (const CountedRows& source : step.sources) {
        const QString grid = name(source.grid);
        // The key is not trimmed here, so a cell of blanks makes a record.
        for (int row = 1; row < target.page.rowCount(grid); ++row)
            if (!target.page.cell(grid, row, source.keyColumn).isEmpty())
                records.append({&source, row});
    }
    QStringList stems;  // the grids share the family's stems
    for (const CountedRows& source : step.sources)
        for (const FamilyColumn& c : source.columns)
            if (!stems.contains(name(c.stem)))
                stems.append(name(c.stem));
    // Each distinct stem is grown once, and only when the records exceed the template's rows.
    if (records.size() > step.lastRow)
        for (const QString& stem : stems)
            target.filler.growFamily(stem, int(records.size()));
    int number = 1;
    for (const Record& r : records)
        typeRow(target, name(r.source->grid), r.row, r.source->columns, number++);
    // Continues from the number after the last record: 5 records in 8 rows leave places 6, 7 and
    // 8. The first stem stands for the whole place, so the sources need at least one column.
    for (; number <= step.lastRow; ++number)
        target.filler.emptyPlace(stems.front(), number);
}

// A piece with a control gives its printed value, any other its literal. Fixed texts stay even
// when the values around them are empty.
QString joinedText(const Step& step, const Fill& target) {
    QString text;
    for (const Piece& p : step.pieces)
        text += p.control ? target.page.printedText(name(p.control)) : QString::fromUtf8(p.literal);
    return text;
}

}  // namespace

void fill(std::span<const Step> steps, const Fill& target) {
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Text:
            target.filler.type(name(step.bookmark), target.page.printedText(name(step.control)));
            break;
        case Step::Kind::YesNo:
            target.filler.type(name(step.bookmark), yesNoWord(target.page.isChecked(name(step.control))));
            break;
        case Step::Kind::Numbered:
            for (int n = step.firstRow; n <= step.lastRow; ++n)
                target.filler.type(name(step.bookmark) + QString::number(n),
                                   target.page.printedText(name(step.control) + QString::number(n)));
            break;
        case Step::Kind::Family: fillFamily(step, target); break;
        case Step::Kind::Rule: step.rule(target); break;
        case Step::Kind::Part: fill({step.part, step.partSize}, target); break;
        case Step::Kind::Joined: target.filler.type(name(step.bookmark), joinedText(step, target)); break;
        case Step::Kind::Captions:
            // Each ticked box types separately at the same bookmark, and later text lands in
            // front, so the last ticked box in the list reads first. With none ticked, nothing is
            // typed.
            for (const char* box : step.boxes)
                if (target.page.isChecked(name(box)))
                    target.filler.type(name(step.bookmark), target.page.caption(name(box)) + QString::fromUtf8(step.suffix));
            break;
        case Step::Kind::Counted: fillCounted(step, target); break;
        }
    }
}

// Depends on the table alone, so growing and counted families are listed for the template's own
// rows, not for numbers added during a fill.
QStringList bookmarksOf(std::span<const Step> steps) {
    QStringList names;
    // Keeps the first occurrence, so sources sharing stems and steps sharing a bookmark add each
    // name once.
    auto add = [&names](const QString& n) {
        if (!names.contains(n))
            names.append(n);
    };
    auto addFamily = [&add](std::span<const FamilyColumn> columns, int first, int last) {
        for (int number = first; number <= last; ++number)
            for (const FamilyColumn& c : columns)
                add(name(c.stem) + QString::number(number));
    };
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Kind::Text:
        case Step::Kind::YesNo:
        case Step::Kind::Joined:
        case Step::Kind::Captions: add(name(step.bookmark)); break;
        case Step::Kind::Numbered:
            for (int n = step.firstRow; n <= step.lastRow; ++n)
                add(name(step.bookmark) + QString::number(n));
            break;
        case Step::Kind::Family:
            // Applies the same offset as the typing does: rows 0 to 7 with offset 1 give numbers 1
            // to 8.
            addFamily(step.columns, step.firstRow + step.numberOffset, step.lastRow + step.numberOffset);
            break;
        case Step::Kind::Counted:
            for (const CountedRows& source : step.sources)
                addFamily(source.columns, 1, step.lastRow);
            break;
        case Step::Kind::Rule:
            // A rule's code cannot be inspected from here, so its declared list has to be kept in
            // step with what it types at.
            for (const char* b : step.ruleBookmarks)
                add(name(b));
            break;
        case Step::Kind::Part:
            for (const QString& b : bookmarksOf({step.part, step.partSize}))
                add(b);
            break;
        }
    }
    return names;
}

}  // namespace wordexport
