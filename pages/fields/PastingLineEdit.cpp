#include "pages/fields/PastingLineEdit.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace fields {

void PastingLineEdit::replaceUndoably(const QString& text) {
    if (this->text() == text)
        return;
    selectAll();
    insertTaken(text);
}

void PastingLineEdit::insertTaken(const QString& text) {
    const QScopedValueRollback taking(insertingTaken_, true);
    if (text.isEmpty())
        del();  // an insert of nothing would leave the selection
    else
        insert(text);
}

void PastingLineEdit::paste() {
    if (!isReadOnly())
        insertPasted(QGuiApplication::clipboard()->text());
}

void PastingLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void PastingLineEdit::dropEvent(QDropEvent* event) {
    // A text moved inside the field holds nothing the field did not take.
    if (isReadOnly() || !event->mimeData()->hasText() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    insertPasted(event->mimeData()->text());
}

void PastingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        insertPasted(clipboard->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

}  // namespace fields
