#pragma once
// A page for the checks: texts, ticked boxes and grid cells set by the test. Reading a
// control the page was not given is a test failure, so a check that reads a control its
// form does not name is caught.
#include "output/checks/ValidityRules.h"
#include "support/QtPrinters.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>
#include <initializer_list>

namespace validity {
inline void PrintTo(const Failure& f, std::ostream* os) {
    *os << "{\"" << f.text.toStdString() << "\", \"" << f.caption.toStdString() << "\", focus \""
        << f.focus.toStdString() << "\"}";
}
}  // namespace validity

namespace checktest {

inline QString u(const char* text) { return QString::fromUtf8(text); }

// One value of the page: a control's text ("EDtitle"), a box ("CHBsoldier" = "y"/"n") or a
// grid cell ("GridPerson[1,12]").
struct Value {
    const char* name;
    const char* text;
};

class CheckPage : public PageValues {
public:
    QHash<QString, QString> texts;
    QHash<QString, bool> boxes;
    QHash<QString, int> rows;
    QHash<QString, QString> cells;

    void set(const QString& name, const QString& text) {
        const qsizetype bracket = name.indexOf(u'[');
        if (bracket > 0)
            cells.insert(name, text);
        else if (boxes.contains(name))
            boxes.insert(name, text == QLatin1String("y"));
        else
            texts.insert(name, text);
    }
    void set(std::initializer_list<Value> values) {
        for (const Value& v : values)
            set(u(v.name), u(v.text));
    }
    void setRow(const QString& grid, int row, const QStringList& texts) {
        for (int c = 0; c < texts.size(); ++c)
            cells.insert(key(grid, row, c), texts[c]);
    }

    QString text(const QString& control) const override {
        if (!texts.contains(control))
            ADD_FAILURE() << "the check read the control " << control.toStdString();
        return texts.value(control);
    }
    bool isChecked(const QString& box) const override {
        if (!boxes.contains(box))
            ADD_FAILURE() << "the check read the box " << box.toStdString();
        return boxes.value(box);
    }
    QString caption(const QString& box) const override { return box; }
    int rowCount(const QString& grid) const override {
        if (!rows.contains(grid))
            ADD_FAILURE() << "the check read the grid " << grid.toStdString();
        return rows.value(grid);
    }
    QString cell(const QString& grid, int row, int column) const override { return cells.value(key(grid, row, column)); }

    static QString key(const QString& grid, int row, int column) {
        return QStringLiteral("%1[%2,%3]").arg(grid).arg(row).arg(column);
    }
};

}  // namespace checktest
