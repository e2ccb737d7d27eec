#pragma once
// Keys as the window system hands them over while a menu is open: to the open menu (or what
// holds the focus inside it); otherwise to the widget that holds the focus.
#include "support/Keyboard.h"

#include <initializer_list>

namespace menukeys {

inline QWidget* receiver() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return keyboard::focused();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* w = receiver())
        QTest::keyClick(w, key, modifiers);
    keyboard::settle();
}

// A menu command by its letters: Alt with the menu's letter, then the letter of each item
// down to the command ("视图(&V)" then "下一页(&L)": V, L).
inline void command(std::initializer_list<Qt::Key> letters) {
    bool first = true;
    for (const Qt::Key letter : letters) {
        press(letter, first ? Qt::AltModifier : Qt::NoModifier);
        first = false;
    }
}

}  // namespace menukeys
