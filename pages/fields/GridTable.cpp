/*
 * Carries the items of a repeated document element into the rows of a string grid and back,
 * steered by a GridSpec that says which column holds which field. Layout writes the headings
 * first, because the date and missing-key messages later read them out of row 0. Loading fills
 * rows from items, while storing empties the element and rebuilds it from the rows that count as
 * items. The check for rows without a key uses the same row test as the store, so it finds rows
 * the store would drop.
 */
#include "pages/fields/GridTable.h"

#include "model/ListView.h"
#include "model/ValueRules.h"
#include "output/checks/ValidityRules.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"
#include "platform/AppError.h"
#include "platform/Clock.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <cstring>

namespace fields {

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

QStringList strings(std::span<const char* const> texts) {
    QStringList out;
    for (const char* t : texts)
        out << str(t);
    return out;
}

// A field the grid has no column for is read without creating it.
QString presentText(const model::Element& item, const char* name) {
    const pugi::xml_node node = item.xml().node.child(name);
    // A missing child reads as an empty string, which writeItem skips for a hidden field, so the
    // field is not written back as a blank.
    return node ? model::Element::textOfNode(XmlNode{item.xml().tree, node}) : QString();
}

void showItem(const GridSpec& spec, StringGrid& grid, int row, const model::Element& item) {
    for (const GridField& field : spec.fields) {
        if (field.column < 0) {
            grid.setHiddenValue(row, str(field.name), presentText(item, field.name));
            continue;
        }
        QString value = item.textOf(field.name);
        if (field.flags & DateText) {
            // Only the separators change: "2015/4/1" becomes "2015-4-1", with no zeros added. The
            // result goes into the item as well, so showing a grid can alter the document.
            const QString fixed = QString(value).replace(u'/', u'-');
            if (fixed != value) {
                item.setTextOf(field.name, fixed);
                value = fixed;
            }
        }
        grid.setCell(row, field.column, value);
    }
}

void writeItem(const GridSpec& spec, const StringGrid& grid, int row, const model::Element& item) {
    for (const GridField& field : spec.fields) {
        if (field.column < 0) {
            const QString hidden = grid.hiddenValue(row, str(field.name));
            if (!hidden.isEmpty())
                item.setTextOf(field.name, hidden);
        } else {
            // A field with a column is written even when its cell is empty, unlike a hidden one.
            item.setTextOf(field.name, grid.cell(row, field.column));
        }
    }
}

// A date typed into a date column as it is stored: "yyyy-MM-dd", from a date typed with "-",
// "/" or "." or with no separators at all; nothing for blanks; any other text as typed.
QString storedDateForm(const QString& typed) {
    // Eight digits are only regrouped, not checked: "20150401" gives "2015-04-01", and "20151340"
    // gives "2015-13-40", which is left for dateRefusal to turn down.
    static const QRegularExpression digitsOnly(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    const QString text = typed.trimmed();
    if (const auto m = digitsOnly.match(text); m.hasMatch())
        return m.captured(1) + u'-' + m.captured(2) + u'-' + m.captured(3);
    const QDate date = Clock::parseDate(text);
    return date.isValid() ? Clock::formatDate(date) : text.isEmpty() ? QString() : typed;
}

// Why a date column takes no text but a date in its stored form, or nothing.
QString dateRefusal(const QString& text, const QString& heading) {
    // The round trip through parse and format also refuses a real date written in another form,
    // since the text must equal its own stored form.
    if (text.isEmpty() || (Clock::parseDate(text).isValid() && Clock::formatDate(Clock::parseDate(text)) == text))
        return {};
    if (Clock::namesNoSuchDate(text))
        return noSuchDateMessage();
    return heading + QStringLiteral("格式填写错误！日期格式：****-**-**");
}

bool isItemRow(const GridSpec& spec, const StringGrid& grid, int row) {
    if (spec.shape == GridShape::AllRows)
        return true;
    // One filled key column is enough. The text is not trimmed, so a key cell holding only blanks
    // counts as filled.
    for (int c = spec.firstKeyColumn; c < spec.firstKeyColumn + spec.keyColumns; ++c)
        if (!grid.cell(row, c).isEmpty())
            return true;
    return false;
}

}  // namespace

const GridSpec& gridNamed(std::span<const GridSpec> grids, const char* control) {
    for (const GridSpec& spec : grids)
        if (std::strcmp(spec.control, control) == 0)
            return spec;
    throw AppError(QStringLiteral("No grid %1").arg(str(control)));
}

const GridSpec* gridOfTag(std::span<const GridSpec> grids, const char* tag) {
    // A grid without a repeated element has a null tag, which strcmp must not be given.
    for (const GridSpec& spec : grids)
        if (spec.tag && std::strcmp(spec.tag, tag) == 0)
            return &spec;
    return nullptr;
}

StringGrid* makeGrid(const GridSpec& spec) {
    auto* grid = new StringGrid(spec.columns, spec.rows, spec.fixedRows, spec.fixedColumns);
    layOutGrid(spec, *grid);
    return grid;
}

void layOutGrid(const GridSpec& spec, StringGrid& grid) {
    grid.setObjectName(str(spec.control));
    for (int c = 0; c < int(spec.headings.size()); ++c)
        grid.setCell(0, c, str(spec.headings[c]));
    for (int r = 0; r < int(spec.labels.size()); ++r)
        grid.setCell(spec.labelRow + r, 0, str(spec.labels[r]));
    if (!spec.sideLabels.empty()) {
        grid.setVerticalHeaderLabels(strings(spec.sideLabels));
        grid.verticalHeader()->show();
    }
    if (!spec.topLabels.empty()) {
        grid.setHorizontalHeaderLabels(strings(spec.topLabels));
        grid.horizontalHeader()->show();
    }
    grid.setEditorMaxBytes(spec.editorMaxBytes);
    QList<int> dateColumns;
    for (const GridField& field : spec.fields)
        if (field.flags & DateText)
            dateColumns << field.column;
    if (!dateColumns.isEmpty()) {
        // The list is captured by copy because the grid calls this after layOutGrid has returned.
        grid.setCellForm([dateColumns](int, int column, const QString& text) {
            return dateColumns.contains(column) ? storedDateForm(text) : text;
        });
        // The heading is read from row 0 at the time of the check, so the message names the column
        // as it is titled then.
        grid.setCellCheck([dateColumns, &grid](int, int column, const QString& text) {
            return dateColumns.contains(column) ? dateRefusal(text, grid.cell(0, column)) : QString();
        });
    }
    grid.fitColumns(96, spec.evenColumns);  // a date "2015-04-01" fits
}

void clearGrid(const GridSpec& spec, StringGrid& grid) { grid.clearCells(spec.clearRow, spec.clearColumn); }

void loadGrid(const GridSpec& spec, StringGrid& grid, const model::Element& parent) {
    if (!spec.tag)
        return;
    const QList<model::Element> items = model::ListView(parent.xml(), spec.tag).elements();
    const int n = int(items.size());
    // With no items the cells stay as they are. Nothing in this function empties old rows, so a
    // grid being reused needs clearGrid first.
    if (n == 0)
        return;
    if (spec.shape == GridShape::KeyedTotals) {
        // The totals item goes into the totals row; every other item gets a row above it,
        // so no item is ever shown in the totals row.
        const bool totalsLast = items[n - 1].textOf(spec.fields.front().name) == str(spec.totalsKey);
        const int itemRows = totalsLast ? n - 1 : n;
        // One row is kept beyond the items for the totals. With firstItemRow 1 and three items,
        // the last being the totals, the grid gets at least 4 rows: items in rows 1 and 2, totals
        // in the last. The totals row is looked up after growing because its index depends on the
        // row count.
        grid.growTo(spec.firstItemRow + itemRows + 1);
        for (int i = 0; i < itemRows; ++i)
            showItem(spec, grid, spec.firstItemRow + i, items[i]);
        if (totalsLast)
            showItem(spec, grid, totalsRow(grid), items[n - 1]);
        return;
    }
    grid.growTo(spec.firstItemRow + n);
    for (int i = 0; i < n; ++i)
        showItem(spec, grid, spec.firstItemRow + i, items[i]);
}

void storeGrid(const GridSpec& spec, const StringGrid& grid, const model::Element& parent) {
    if (!spec.tag)
        return;
    const model::RecordList<model::Element> items(parent.xml(), spec.tag);
    // The items are rebuilt from nothing, so whatever an old item held outside spec.fields is gone
    // after a store.
    items.clear();
    // Rows are appended from top to bottom, which makes a totals row the last item, where loadGrid
    // looks for it. It too is stored only if its key is filled.
    for (int row = spec.firstItemRow; row < grid.rowCount(); ++row)
        if (isItemRow(spec, grid, row))
            writeItem(spec, grid, row, items.add());
}

int firstRowWithoutKey(const GridSpec& spec, const StringGrid& grid) {
    if (!spec.rowsName)
        return -1;
    // The totals row is left out of the search, though storeGrid does visit it.
    const int end = spec.shape == GridShape::KeyedTotals ? totalsRow(grid) : grid.rowCount();
    for (int row = spec.firstItemRow; row < end; ++row) {
        if (isItemRow(spec, grid, row))
            continue;
        // Cells of blanks alone do not count as values here, so such a row is passed over.
        for (int c = 0; c < grid.columnCount(); ++c)
            if (!grid.cell(row, c).trimmed().isEmpty())
                return row;
    }
    return -1;
}

QString rowWithoutKeyMessage(const GridSpec& spec, const StringGrid& grid, int row) {
    QStringList keys;
    for (int c = spec.firstKeyColumn; c < spec.firstKeyColumn + spec.keyColumns; ++c)
        keys << grid.cell(0, c);
    // Rows are numbered from 1 at the first item row: with firstItemRow 2, grid row 4 is reported
    // as row 3.
    return validity::rowWithoutKeyMessage(str(spec.rowsName), row - spec.firstItemRow + 1, keys);
}

void titleYearColumns(StringGrid& grid, const QList<MaskedEdit*>& years) {
    // Year i titles column i + 1, leaving column 0 alone. The grid is the connection's context, so
    // the connection ends when the grid is destroyed. A title changes only when the signal fires,
    // not on connecting.
    for (int i = 0; i < years.size(); ++i)
        QObject::connect(years[i], &MaskedEdit::maskedTextChanged, &grid, [&grid, column = i + 1](const QString& year) {
            grid.setHorizontalHeaderItem(column, new QTableWidgetItem(year.trimmed() + u'年'));
        });
}

void showPlanStages(StringGrid& grid, const QString& plan) {
    const QStringList stages = model::splitPlan(plan);
    // Stage i sits in row i + 1, the same mapping planStages reads back.
    for (int i = 0; i < model::planStageCount; ++i)
        grid.setCell(i + 1, 1, stages[i]);
}

QString planStages(const StringGrid& grid) {
    QStringList stages;
    // Empty cells are collected too, so each later stage keeps its position in the list.
    for (int i = 0; i < model::planStageCount; ++i)
        stages << grid.cell(i + 1, 1);
    return model::joinPlan(stages);
}

}  // namespace fields
