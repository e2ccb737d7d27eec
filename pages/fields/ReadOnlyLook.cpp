/*
 * Marks fields as read-only by writing the disabled background into the widget's own palette, lets
 * disabled fields keep dark text, and empties the selection of item views.
 */
#include "pages/fields/ReadOnlyLook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace fields {

void showReadOnly(QWidget* field, bool readOnly) {
    QPalette palette = field->palette();
    // The normal background comes from the parent, because the field's own palette may still hold
    // the grey from an earlier call.
    const QPalette inherited = field->parentWidget() ? field->parentWidget()->palette() : QApplication::palette(field);
    const QBrush greyed = palette.brush(QPalette::Disabled, QPalette::Base);
    auto* label = qobject_cast<QLabel*>(field);
    // The Disabled group is left alone, so it can supply the same grey on every later call.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Base, readOnly ? greyed : inherited.brush(group, QPalette::Base));
        if (label)
            palette.setBrush(group, QPalette::Window, readOnly ? greyed : inherited.brush(group, QPalette::Window));
    }
    field->setPalette(palette);
    if (label)
        label->setAutoFillBackground(readOnly);
}

void setReadOnlyField(QWidget* field, bool readOnly) {
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setReadOnly(readOnly);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
        memo->setReadOnly(readOnly);
    showReadOnly(field, readOnly);
}

void keepTextReadable(QWidget* field) {
    QPalette palette = field->palette();
    // Only the text roles are copied, so the disabled background stays.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setBrush(QPalette::Disabled, role, palette.brush(QPalette::Active, role));
    field->setPalette(palette);
}

void forgetSelection(QWidget* view) {
    auto* items = qobject_cast<QAbstractItemView*>(view);
    if (!items || !items->selectionModel())
        return;
    // clear() also drops the current cell, which clearSelection() would keep.
    items->selectionModel()->clear();
}

}  // namespace fields
