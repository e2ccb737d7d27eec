#pragma once
// A document page with every field the user types into at its limit: each edit and memo as
// long as its byte limit takes, each grid cell as long as its column's limit, each listed
// choice its longest item. What prints longest is a text of Chinese characters (a character
// takes two bytes and prints an em wide; a half-width one takes one byte and half an em).
#include "model/DocumentState.h"
#include "output/checks/KindChecks.h"
#include "pages/FormPage.h"
#include "pages/apply/CurriculaEditor.h"
#include "pages/fields/FieldTable.h"
#include "pages/fields/StringGrid.h"
#include "pages/records/RecordGrid.h"

#include <QComboBox>
#include <QHash>
#include <cstring>

namespace fieldlimits {

// A text of so many GBK bytes: Chinese characters, and a digit for an odd byte.
inline QString textOfBytes(int bytes, int seed = 0) {
    static const QString words = QStringLiteral("城市供水管网水质异常早期预警方法与示范应用研究多源监测数据融合模型");
    QString text;
    for (int i = 0; i < bytes / 2; ++i)
        text += words.at((seed + i) % words.size());
    if (bytes % 2)
        text += QLatin1Char('8');
    return text;
}

// The byte limits of the record dialogs' fields, by the record element the column holds.
inline int recordLimit(const char* tag, const char* element) {
    static const struct {
        const char* tag;
        const char* element;
        int bytes;
    } kLimits[] = {
        {"patent", "name", 80},          {"patent", "inventor", 100},       {"patent", "applyer", 50},
        {"patent", "applynumber", 50},   {"patent", "publicnumber", 50},    {"patent", "passnumber", 50},
        {"paper", "name", 100},          {"paper", "magazine", 50},         {"paper", "ISSN", 50},
        {"paper", "author", 100},        {"paper", "bianhao", 50},          {"paper", "gene", 20},
        {"paper", "number", 20},         {"paper", "embodynumber", 50},     {"paper", "cite1", 20},
        {"paper", "cite2", 20},          {"meeting", "title", 100},         {"meeting", "firstauthor", 20},
        {"meeting", "authorunit", 50},   {"meeting", "number", 10},         {"meeting", "name", 50},
        {"meeting", "place", 50},        {"meeting", "scale", 50},          {"meeting", "mainunit", 100},
        {"meeting", "note", 50},         {"meeting", "publishunit", 50},    {"literature", "name", 100},
        {"literature", "ISBN", 50},      {"literature", "firstauthor", 20}, {"literature", "number", 10},
        {"literature", "date", 10},      {"literature", "company", 50},     {"literature", "companyaddress", 50},
        {"literature", "page", 10},      {"literature", "quantity", 10},    {"funding", "name", 50},
        {"funding", "applyer", 50},      {"funding", "firstunit", 50},      {"funding", "totalfee", 50},
        {"funding", "imbursefee", 50},   {"funding", "chargeunit", 50},     {"Unpublish", "title", 50},
        {"Unpublish", "firstauthor", 50}, {"Unpublish", "firstunit", 50},   {"Unpublish", "number", 20},
        {"equipment", "name", 50},       {"equipment", "type", 50},         {"equipment", "nation", 20},
        {"equipment", "factory", 50},    {"equipment", "price", 10},        {"equipment", "quantity", 10},
        {"equipment", "place", 50},
    };
    // The grids of other funding hold the funding dialog's records.
    const char* kind = std::strcmp(tag, "AfterImburse") == 0 || std::strcmp(tag, "otherimburse") == 0 ? "funding" : tag;
    for (const auto& l : kLimits)
        if (std::strcmp(l.tag, kind) == 0 && std::strcmp(l.element, element) == 0)
            return l.bytes;
    return 0;
}

// The byte limits of a grid's columns the checks of the kind test, and the rows at its end
// they leave alone (a totals row).
struct GridLimits {
    QHash<int, int> columns;
    int skipLastRows = 0;
};
inline GridLimits checkedLimits(DocKind kind, const QString& grid) {
    GridLimits limits;
    if (const validity::KindChecks* checks = validity::checksOf(kind))
        for (const validity::Rule& rule : checks->rules)
            if (rule.form == validity::Rule::Form::Lengths && QLatin1String(rule.control) == grid) {
                for (const validity::ColumnLimit& c : rule.lengths->columns)
                    limits.columns.insert(c.column, c.limit);
                limits.skipLastRows = rule.lengths->skipLastRows;
            }
    return limits;
}

// Fills every row of a record grid (as many as rows records, the blank row after them) with
// records whose texts are at their limits; returns the texts.
inline QStringList fillRecords(records::RecordGrid& grid, int rows) {
    QStringList texts;
    grid.growTo(std::max(grid.rowCount(), rows + 2));
    const auto columns = grid.spec().columns;
    for (int r = 1; r <= rows; ++r) {
        grid.setCell(r, 0, QString::number(r));
        for (int c = 1; c < int(columns.size()); ++c)
            if (const int bytes = recordLimit(grid.spec().tag, columns[c].element)) {
                texts << textOfBytes(bytes, r + c);
                grid.setCell(r, c, texts.last());
            }
    }
    return texts;
}

// Every field of the page at its limit; record grids hold records rows long. Returns the texts
// typed.
inline QStringList fill(const FormPage& page, DocKind kind, int records = 10) {
    QStringList texts;
    for (const fields::FieldRow& row : page.form().rows()) {
        // A memo shown read-only holds what the author of another document typed (a contract's
        // abstract comes from its application): at that document's limit too.
        const bool typedElsewhere = row.kind == fields::FieldKind::Memo && !row.has(fields::Disabled);
        if (!row.control || row.has(fields::Hidden) || (row.has(fields::ReadOnly) && !typedElsewhere) || row.has(fields::Disabled))
            continue;
        const QString name = QString::fromLatin1(row.control);
        if ((row.kind == fields::FieldKind::Edit || row.kind == fields::FieldKind::Memo) && row.maxBytes > 0) {
            texts << textOfBytes(row.maxBytes);
            page.setFieldText(name, texts.last());
        } else if (row.kind == fields::FieldKind::Combo && !row.items.empty()) {
            QString longest;
            for (const char* item : row.items)
                if (QString::fromUtf8(item).size() > longest.size())
                    longest = QString::fromUtf8(item);
            page.setFieldText(name, longest);
        } else if (row.kind == fields::FieldKind::Grid) {
            auto* grid = page.findChild<fields::StringGrid*>(name);
            if (!grid)
                continue;
            if (auto* recordGrid = qobject_cast<records::RecordGrid*>(grid)) {
                texts << fillRecords(*recordGrid, records);
                continue;
            }
            const GridLimits limits = checkedLimits(kind, name);
            // Two members' curricula show how theirs print (each takes pages at its limit).
            const bool curricula = name == QLatin1String("GridTeamCondition");
            const int lastRow = curricula ? 2 : grid->rowCount() - 1 - limits.skipLastRows;
            for (int r = grid->fixedRows(); r <= lastRow; ++r)
                for (int c = std::max(grid->fixedColumns(), curricula ? 1 : 0); c < grid->columnCount(); ++c) {
                    const int bytes = curricula             ? CurriculaEditor::limitOf(c)
                                      : limits.columns.isEmpty() ? grid->editorMaxBytes()
                                                                 : limits.columns.value(c);
                    if (bytes > 0 && grid->isEditable(r, c) && grid->columnEditor(c) == fields::StringGrid::Editor::Text) {
                        texts << textOfBytes(bytes, r + c);
                        grid->setCell(r, c, texts.last());
                    }
                }
        }
    }
    return texts;
}

}  // namespace fieldlimits
