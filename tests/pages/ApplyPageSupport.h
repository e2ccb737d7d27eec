#pragma once
// Shared by the application page tests: a page over its own state, fresh documents, and
// the page's whole visible state as one map.
#include "model/apply/ApplySheet.h"
#include "pages/apply/ApplyFields.h"
#include "pages/apply/ApplyGrids.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/StringGrid.h"
#include "platform/XmlDocument.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QMap>
#include <QStringList>
#include <cstring>
#include <memory>

struct PageUnderTest {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    DocumentState state;
    std::unique_ptr<ApplyPage> page = std::make_unique<ApplyPage>(state);

    fields::StringGrid& grid(const char* name) const { return *page->grid(QString::fromLatin1(name)); }
    QString text(const char* name) const { return page->fieldText(QString::fromLatin1(name)); }
    void set(const char* name, const QString& value) const { page->setFieldText(QString::fromLatin1(name), value); }
};

// An empty application root in a freshly reset document.
inline apply::ApplySheet freshSheet(XmlDocument& doc) {
    doc.reset();
    return apply::getApplySheet(doc);
}

inline apply::ApplySheet loadedSheet(XmlDocument& doc, const QByteArray& xml) {
    doc.loadFromBytes(xml);
    return apply::getApplySheet(doc);
}

// Names of an element's children in document order.
inline QStringList childNames(const model::Element& element) {
    QStringList names;
    for (pugi::xml_node c = element.xml().node.first_child(); c; c = c.next_sibling())
        names << QString::fromUtf8(c.name());
    return names;
}

// The items of one repeated element as "field=value;..." lines, in order.
inline QStringList itemsOf(const model::Element& parent, const char* tag) {
    QStringList items;
    for (pugi::xml_node c = parent.xml().node.child(tag); c; c = c.next_sibling(tag)) {
        QString line;
        for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling())
            line += QString::fromUtf8(f.name()) + u'=' + QString::fromUtf8(f.text().get()) + u';';
        items << line;
    }
    return items;
}

inline bool holdsValue(fields::FieldKind kind) {
    using K = fields::FieldKind;
    return kind == K::Edit || kind == K::Memo || kind == K::Combo || kind == K::Masked || kind == K::Check ||
           kind == K::Label;
}

// Every data control's value and every grid's size and cells (hidden row values too).
inline QMap<QString, QString> snapshot(const PageUnderTest& p) {
    QMap<QString, QString> state;
    for (const fields::FieldRow& row : applypage::applyFields())
        if (row.control && holdsValue(row.kind))
            state.insert(QString::fromLatin1(row.control), p.text(row.control));
    for (const fields::GridSpec& spec : applypage::applyGrids()) {
        const fields::StringGrid& g = p.grid(spec.control);
        state.insert(QStringLiteral("%1.rows").arg(spec.control), QString::number(g.rowCount()));
        for (int r = 0; r < g.rowCount(); ++r) {
            for (int c = 0; c < g.columnCount(); ++c)
                state.insert(QStringLiteral("%1[%2,%3]").arg(spec.control).arg(r).arg(c), g.cell(r, c));
            for (const fields::GridField& f : spec.fields)
                if (f.column < 0)
                    state.insert(QStringLiteral("%1[%2].%3").arg(spec.control).arg(r).arg(f.name),
                                 g.hiddenValue(r, QString::fromLatin1(f.name)));
        }
    }
    state.insert(QStringLiteral("AttachFileName"), p.state.attachFileName);
    state.insert(QStringLiteral("PlanStr"), p.state.planStr);
    return state;
}
