#pragma once
// A page of fixed values and a filler that records what an export types, so that the fill
// tables can be read against the form's tables.
#include "output/export/FillTable.h"

#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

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

// Every call as one line: "bookmark=text", "bookmark<file", "bookmark#member|member...",
// "stem^last" for a family grown to stem<last>.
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
    void growFamily(const QString& stem, int last) override { calls << stem + QLatin1Char('^') + QString::number(last); }
    // The places left empty, "stem<number>", apart from the calls that type.
    QStringList emptied;
    void emptyPlace(const QString& stem, int number) override { emptied << stem + QString::number(number); }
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

// The calls a form's table names, one line each: "bookmark=text" is one call ("\r" standing for
// a carriage return); "*Grid first..last[+offset] stem:column ..." is a family typed row by row
// (bookmark number = row + offset), every row here keyed, "stem:10/12" typing two cells joined
// by "/"; "~stem first..last Control" types stem<n> from the unset control Control<n>, n from
// first to last. special turns other lines into their calls (or returns "" for a plain line).
inline QStringList expandTable(const char* table, const FakePage& page,
                               const std::function<QString(const QString&)>& special = {}) {
    static const QRegularExpression family(QStringLiteral("^\\*(\\w+) (\\d+)\\.\\.(\\d+)(?:\\+(\\d+))? (.*)$"));
    static const QRegularExpression numbered(QStringLiteral("^~(\\w+) (\\d+)\\.\\.(\\d+) (\\w+)$"));
    QStringList calls;
    for (QString line : QString::fromUtf8(table).split(QLatin1Char('\n'))) {
        line.replace(QStringLiteral("\\r"), QStringLiteral("\r"));
        if (const auto n = numbered.match(line); n.hasMatch()) {
            for (int i = n.captured(2).toInt(); i <= n.captured(3).toInt(); ++i)
                calls << n.captured(1) + QString::number(i) + QStringLiteral("=[") + n.captured(4) + QString::number(i) +
                             QLatin1Char(']');
            continue;
        }
        const auto m = family.match(line);
        if (!m.hasMatch()) {
            const QString replaced = special ? special(line) : QString();
            calls << (replaced.isEmpty() ? line : replaced);
            continue;
        }
        const QString grid = m.captured(1);
        const QStringList columns = m.captured(5).split(QLatin1Char(' '));
        for (int row = m.captured(2).toInt(); row <= m.captured(3).toInt(); ++row)
            for (const QString& c : columns) {
                QStringList cells;
                for (const QString& column : c.section(QLatin1Char(':'), 1).split(QLatin1Char('/')))
                    cells << page.cell(grid, row, column.toInt());
                calls << c.section(QLatin1Char(':'), 0, 0) + QString::number(row + m.captured(4).toInt()) +
                             QLatin1Char('=') + cells.join(QLatin1Char('/'));
            }
    }
    return calls;
}

// Compares a recording with the expected calls; reports the first difference.
inline void expectCalls(const QStringList& recorded, const QStringList& expected) {
    EXPECT_EQ(recorded.size(), expected.size());
    for (qsizetype i = 0; i < std::min(recorded.size(), expected.size()); ++i)
        if (recorded[i] != expected[i]) {
            ADD_FAILURE() << "call " << i << ": " << recorded[i].toStdString() << " instead of " << expected[i].toStdString();
            break;
        }
}

inline QString dataFile(const char* name) { return QStringLiteral(SOURCE_DIR "/tests/output/data/") + QString::fromLatin1(name); }

}  // namespace exporttest
