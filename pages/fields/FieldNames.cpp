/*
 * Works out the caption a message uses for a field, trying an enclosing grid first, then the
 * accessible name, then a buddy label, and words the over-limit message around it.
 */
#include "pages/fields/FieldNames.h"

#include "output/checks/ValidityRules.h"
#include "pages/fields/StringGrid.h"

#include <QLabel>
#include <QWidget>

namespace fields {

namespace {

// The walk starts at w itself, so a grid and a widget nested in it both resolve to that grid.
const StringGrid* gridAround(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (const auto* grid = qobject_cast<const StringGrid*>(w))
            return grid;
    return nullptr;
}

}  // namespace

QString fieldName(const QWidget* field, int column) {
    if (!field)
        return {};
    if (const StringGrid* grid = gridAround(field)) {
        const int c = column >= 0 ? column : grid->currentColumn();
        // Row 0 supplies the heading; without a fixed row or a current column the name stays
        // empty, with no fallback to labels.
        return grid->fixedRows() > 0 && c >= 0 ? validity::captionName(grid->cell(0, c)) : QString();
    }
    if (!field->accessibleName().isEmpty())
        return validity::captionName(field->accessibleName());
    // Buddies link label to field only, hence the search through the window's labels.
    for (const QLabel* label : field->window()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return validity::captionName(label->text());
    return {};
}

QString tooLongMessage(const QString& name, int maxBytes) {
    const QString limit = QStringLiteral("最多可填%1个字节（一个汉字占2个字节）。").arg(maxBytes);
    // The limit is already filled in before the name joins it, so a "%1" inside a name is left
    // alone.
    return name.isEmpty() ? QStringLiteral("字数超过限制！此处") + limit : QStringLiteral("字数超过限制！“%1”").arg(name) + limit;
}

}  // namespace fields
