/*
 * Catches Tab and Shift+Tab in a focused menu bar, has the bar give up the focus by sending it an
 * Escape, then sends the same key to the widget that holds the focus afterwards.
 */
#include "app/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace MenuBarKeys {

namespace {

class TabLeaves : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* bar = static_cast<QMenuBar*>(watched);
        if (event->type() != QEvent::KeyPress || !bar->hasFocus())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            return false;
        // Escape leaves the menu bar as the clerk would, and the keys are back where they were.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Passes through this filter again, which lets it by because it is not a Tab.
        QApplication::sendEvent(bar, &escape);
        if (QWidget* back = QApplication::focusWidget(); back && back != bar) {
            QKeyEvent tab(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QApplication::sendEvent(back, &tab);
        }
        return true;
    }
};

}  // namespace

// The bar is the filter's parent and deletes it; eventFilter's cast relies on watching menu bars
// only.
void install(QMenuBar* bar) { bar->installEventFilter(new TabLeaves(bar)); }

}  // namespace MenuBarKeys
