/*
 * An event filter, owned by the button it watches, turns a plain Enter or Return press into a
 * click and swallows the key.
 */
#include "pages/fields/ButtonEnter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace fields {

namespace {

class EnterPress : public QObject {
public:
    explicit EnterPress(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, so that one is masked out; with Ctrl, Shift
        // or Alt held the key passes on.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || !button_->isEnabled())
            return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void pressOnEnter(QPushButton* button) { button->installEventFilter(new EnterPress(button)); }

}  // namespace fields
