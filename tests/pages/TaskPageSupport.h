#pragma once
// Shared by the task contract page tests: a page over its own state, and the page's whole
// visible state as one map.
#include "ApplyPageSupport.h"
#include "model/task/TaskSheetList.h"
#include "model/task/Tasksheet.h"
#include "pages/task/TaskFields.h"
#include "pages/task/TaskGrids.h"
#include "pages/task/TaskPage.h"

struct TaskUnderTest {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    DocumentState state;
    std::unique_ptr<TaskPage> page = std::make_unique<TaskPage>(state);

    fields::StringGrid& grid(const char* name) const { return *page->grid(QString::fromLatin1(name)); }
    QString text(const char* name) const { return page->fieldText(QString::fromLatin1(name)); }
    void set(const char* name, const QString& value) const { page->setFieldText(QString::fromLatin1(name), value); }
};

inline task::Tasksheet freshTask(XmlDocument& doc) {
    doc.reset();
    return task::getTasksheet(doc);
}

inline task::Tasksheet loadedTask(XmlDocument& doc, const QByteArray& xml) {
    doc.loadFromBytes(xml);
    return task::getTasksheet(doc);
}

// Every data control's value and every grid's size and cells.
inline QMap<QString, QString> snapshot(const TaskPage& page) {
    QMap<QString, QString> state;
    for (const fields::FieldRow& row : taskpage::taskFields())
        if (row.control && holdsValue(row.kind))
            state.insert(QString::fromLatin1(row.control), page.fieldText(QString::fromLatin1(row.control)));
    for (const fields::GridSpec& spec : taskpage::taskGrids()) {
        const fields::StringGrid& g = *page.grid(QString::fromLatin1(spec.control));
        state.insert(QStringLiteral("%1.rows").arg(spec.control), QString::number(g.rowCount()));
        for (int r = 0; r < g.rowCount(); ++r)
            for (int c = 0; c < g.columnCount(); ++c)
                state.insert(QStringLiteral("%1[%2,%3]").arg(spec.control).arg(r).arg(c), g.cell(r, c));
    }
    return state;
}

// Child names with each run of one repeated name shown once (keywords, records).
inline QStringList collapsedNames(const model::Element& element) {
    QStringList names;
    for (const QString& name : childNames(element))
        if (names.isEmpty() || names.last() != name)
            names << name;
    return names;
}
