/*
 * Turns a Shift+F10 press into a keyboard context-menu event for the control with the focus.
 * install() puts one filter on the application object, where it sees key presses before their
 * receivers do.
 */
#include "app/ContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ContextMenuKey {

namespace {

class ShiftF10 : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // The modifiers must be exactly Shift, so Ctrl+Shift+F10 passes through. An open popup
        // keeps the key for itself.
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::ShiftModifier || !focus || QApplication::activePopupWidget())
            return false;
        // As the window system sends the menu key's: to the control with the focus, at its cursor.
        const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at), key->modifiers());
        QApplication::sendEvent(focus, &menuKey);
        // The key is consumed even if the control ignores the menu event.
        return true;
    }
};

}  // namespace

void install() {
    static QPointer<ShiftF10> listener;
    // qApp owns the listener; the QPointer turns null when it is destroyed, so a later application
    // object gets a new one.
    if (listener || !qApp)
        return;
    listener = new ShiftF10(qApp);
    qApp->installEventFilter(listener);
}

}  // namespace ContextMenuKey
