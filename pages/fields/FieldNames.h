#pragma once
#include <QString>

class QWidget;

// How a message names a field: the clerk finds it by what the form shows beside it.
namespace fields {

// The field's caption as the form shows it, without the colon after it (a field sharing the
// caption of its line takes that one); a grid's cell, or the editor open over it, by the heading
// of its column (column -1: the current one). Empty when the form shows no name for it.
QString fieldName(const QWidget* field, int column = -1);

// "字数超过限制！" with the field named and its limit in bytes.
QString tooLongMessage(const QString& name, int maxBytes);

}  // namespace fields
