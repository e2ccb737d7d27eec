#include "pages/fields/PastingLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace fields {

namespace {

// The standard menu's 粘贴: named so by newer Qt versions, known by its text in older ones.
QAction* pasteItemOf(const QMenu& menu) {
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* item : menu.actions())
        if (item->objectName() == QLatin1String("edit-paste") || (!item->isSeparator() && item->text().startsWith(caption)))
            return item;
    return nullptr;
}

}  // namespace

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

void PastingLineEdit::pasteClipboard() {
    if (!isReadOnly())
        insertPasted(QGuiApplication::clipboard()->text(), AtLimit::Cut);
}

void PastingLineEdit::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Shift+Tab leave the field, as they leave a memo or a grid.
    const bool ctrlOnly = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::ControlModifier;
    if (ctrlOnly && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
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
    // The drag's source gives the text up only for a drop taken: one refused, or that the
    // limit would cut, stays where it came from.
    if (insertPasted(event->mimeData()->text(), AtLimit::Refuse))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PastingLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
        deselect();
        insertPasted(clipboard->text(QClipboard::Selection), AtLimit::Cut);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void PastingLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // 粘贴 pastes as Ctrl+V does, whatever Qt connected it to.
    if (QAction* pasteItem = pasteItemOf(*menu)) {
        pasteItem->disconnect(this);
        connect(pasteItem, &QAction::triggered, this, &PastingLineEdit::pasteClipboard);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

}  // namespace fields
