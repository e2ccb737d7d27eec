#include "app/PageControls.h"

#include "app/files/DocumentFiles.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/StringGrid.h"
#include "platform/AppError.h"

#include <QAbstractButton>

template <typename W>
const W& PageControls::find(const QString& name) const {
    const W* w = page_.findChild<W*>(name);
    if (!w)
        throw AppError(QStringLiteral("页面上没有控件“%1”").arg(name));
    return *w;
}

QString PageControls::text(const QString& control) const {
    const QWidget& w = find<QWidget>(control);  // a missing control is an error, not an empty text
    if (auto* date = qobject_cast<const fields::DatePicker*>(&w))
        return date->dateText();  // the program's date form, "" while the picker holds none
    return DocumentFiles::controlText(&page_, control);
}

// Check boxes and radio buttons alike.
bool PageControls::isChecked(const QString& box) const { return find<QAbstractButton>(box).isChecked(); }

QString PageControls::caption(const QString& box) const { return find<QAbstractButton>(box).text(); }

int PageControls::rowCount(const QString& grid) const { return find<fields::StringGrid>(grid).rowCount(); }

QString PageControls::cell(const QString& grid, int row, int column) const {
    const auto& g = find<fields::StringGrid>(grid);
    return row < g.rowCount() && column < g.columnCount() ? g.cell(row, column) : QString();
}
