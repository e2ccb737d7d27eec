#include "pages/PageControls.h"

#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/StringGrid.h"
#include "platform/AppError.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

template <typename W>
const W& PageControls::find(const QString& name) const {
    // A search of the whole page for each value read would make the checks of a grid's cells
    // search it once per cell: each control is searched for once.
    const QObject*& found = found_[{&W::staticMetaObject, name}];
    if (!found)
        found = page_.findChild<W*>(name);
    if (!found)
        throw AppError(QStringLiteral("页面上没有控件“%1”").arg(name));
    return *static_cast<const W*>(found);
}

QString PageControls::shownText(const QWidget* w) {
    if (auto* m = qobject_cast<const fields::MaskedEdit*>(w))
        return m->maskedText();  // with the blanks of untyped positions, as documents hold it
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->toPlainText();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    return {};
}

QString PageControls::text(const QString& control) const {
    const QWidget& w = find<QWidget>(control);  // a missing control is an error, not an empty text
    if (auto* date = qobject_cast<const fields::DatePicker*>(&w))
        return date->dateText();  // the program's date form, "" while the picker holds none
    return shownText(&w);
}

QString PageControls::printedText(const QString& control) const {
    const QWidget& w = find<QWidget>(control);
    if (auto* m = qobject_cast<const fields::MaskedEdit*>(&w); m && m->maskedText() == m->emptyText())
        return {};
    return text(control);
}

// Check boxes and radio buttons alike.
bool PageControls::isChecked(const QString& box) const { return find<QAbstractButton>(box).isChecked(); }

QString PageControls::caption(const QString& box) const { return find<QAbstractButton>(box).text(); }

int PageControls::rowCount(const QString& grid) const { return find<fields::StringGrid>(grid).rowCount(); }

QString PageControls::cell(const QString& grid, int row, int column) const {
    const auto& g = find<fields::StringGrid>(grid);
    return row < g.rowCount() && column < g.columnCount() ? g.cell(row, column) : QString();
}
