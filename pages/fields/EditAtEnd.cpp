/*
 * Recognises the F2 key and readies a cell's line editor for typing on.
 */
#include "pages/fields/EditAtEnd.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace fields {

bool isEditKey(const QKeyEvent& key) {
    // The keypad flag is no modifier the user holds.
    return key.key() == Qt::Key_F2 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void editAtEnd(QWidget* editor) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // A list that is not editable has no line.
    if (const auto* list = qobject_cast<const QComboBox*>(editor))
        line = list->lineEdit();
    if (line) {
        line->deselect();
        line->end(false);
    }
}

}  // namespace fields
