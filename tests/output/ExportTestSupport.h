#pragma once
// A page of fixed values and a filler that records what an export types, so that the fill
// tables can be read against the form's tables.
#include "output/export/FillTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace exporttest {

// Texts by control name; a control never set reads "[name]". Grids: cells set one by one,
// every other cell of a grid "filled" reads "Grid[r,c]", of any other grid "".
class FakePage : public PageValues {
public:
    QHash<QString, QString> texts;
    QSet<QString> ticked;
    QHash<QString, int> rows;               // row counts of the grids
    QSet<QString> filledGrids;              // grids whose unset cells read "Grid[r,c]"
    QHash<QString, QString> cells;          // "Grid[r,c]" -> text

    QString text(const QString& control) const override {
        return texts.value(control, QLatin1Char('[') + control + QLatin1Char(']'));
    }
    bool isChecked(const QString& box) const override { return ticked.contains(box); }
    QString caption(const QString& box) const override { return QStringLiteral("<%1>").arg(box); }
    int rowCount(const QString& grid) const override { return rows.value(grid, 1); }
    QString cell(const QString& grid, int row, int column) const override {
        const QString key = cellKey(grid, row, column);
        if (cells.contains(key))
            return cells.value(key);
        return filledGrids.contains(grid) && row < rowCount(grid) ? key : QString();
    }
    void setRow(const QString& grid, int row, const QStringList& texts) {
        for (int c = 0; c < texts.size(); ++c)
            cells.insert(cellKey(grid, row, c), texts[c]);
    }
    static QString cellKey(const QString& grid, int row, int column) {
        return QStringLiteral("%1[%2,%3]").arg(grid).arg(row).arg(column);
    }
};

// Every call as one line: "bookmark=text", "bookmark<file", "bookmark#member|member...".
class Recorder : public wordexport::Filler {
public:
    QStringList calls;
    void type(const QString& bookmark, const QString& text) override { calls << bookmark + QLatin1Char('=') + text; }
    void insertFile(const QString& bookmark, const QString& path) override { calls << bookmark + QLatin1Char('<') + path; }
    void teamTables(const QString& bookmark, const QList<QStringList>& members) override {
        QStringList joined;
        for (const QStringList& m : members)
            joined << m.join(QLatin1Char('/'));
        calls << bookmark + QLatin1Char('#') + joined.join(QLatin1Char('|'));
    }
    // The calls at one bookmark or at the members of a family stem, in order.
    QStringList at(const QString& stem) const {
        const QRegularExpression call(QLatin1Char('^') + QRegularExpression::escape(stem) + QStringLiteral("\\d*[=<#]"));
        QStringList out;
        for (const QString& c : calls)
            if (call.match(c).hasMatch())
                out << c;
        return out;
    }
};

// The grids of the application page with the row counts of a new application.
inline void applicationGrids(FakePage& page) {
    const struct {
        const char* grid;
        int rows;
    } grids[] = {{"GridAbroad", 4},  {"GridCounitCondition", 4}, {"GridPerson", 16},        {"Gridbudget", 8},
                 {"Gridbudgetdetail", 15}, {"GridEquipDetail", 12}, {"GridPlan", 7}, {"GridTeamCondition", 17},
                 {"GridOtherNature", 6}, {"GridOtherProject", 6}};
    for (const auto& g : grids)
        page.rows.insert(QString::fromLatin1(g.grid), g.rows);
}

inline QString dataFile(const char* name) { return QStringLiteral(SOURCE_DIR "/tests/output/data/") + QString::fromLatin1(name); }

}  // namespace exporttest
