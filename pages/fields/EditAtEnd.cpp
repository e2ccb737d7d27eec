#include "pages/fields/EditAtEnd.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace fields {

bool isEditKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_F2 && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void editAtEnd(QWidget* editor) {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->deselect();
        line->end(false);
    }
}

}  // namespace fields
