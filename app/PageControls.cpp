#include "app/PageControls.h"

#include "app/files/DocumentFiles.h"
#include "pages/fields/StringGrid.h"
#include "platform/AppError.h"

#include <QCheckBox>

template <typename W>
const W& PageControls::find(const QString& name) const {
    const W* w = page_.findChild<W*>(name);
    if (!w)
        throw AppError(QStringLiteral("页面上没有控件“%1”").arg(name));
    return *w;
}

QString PageControls::text(const QString& control) const {
    find<QWidget>(control);  // a missing control is an error, not an empty text
    return DocumentFiles::controlText(&page_, control);
}

bool PageControls::isChecked(const QString& checkBox) const { return find<QCheckBox>(checkBox).isChecked(); }

QString PageControls::caption(const QString& checkBox) const { return find<QCheckBox>(checkBox).text(); }

int PageControls::rowCount(const QString& grid) const { return find<fields::StringGrid>(grid).rowCount(); }

QString PageControls::cell(const QString& grid, int row, int column) const {
    const auto& g = find<fields::StringGrid>(grid);
    return row < g.rowCount() && column < g.columnCount() ? g.cell(row, column) : QString();
}
