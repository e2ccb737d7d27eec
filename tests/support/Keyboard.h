#pragma once
// The keyboard as the user has it: every key goes to whatever holds the focus at that moment,
// so a focus left in the wrong widget shows as keys landing in the wrong place.
#include "support/KeyStroke.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <utility>
#include <gtest/gtest.h>

namespace keyboard {

using keystroke::settle;

inline QWidget* focused() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        ADD_FAILURE() << "no widget has the focus: the key goes nowhere";
    return w;
}

// The name of what holds the focus, for a failure's message.
inline QString focusedName() {
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nothing)");
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* w = focused())
        QTest::keyClick(w, key, modifiers);
    settle();
}

// Types a text key by key: "\t" is Tab, "\n" is Enter, ASCII goes as key clicks and any other
// character as the input method commits it.
inline void type(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\t') {
            press(Qt::Key_Tab);
        } else if (c == u'\n') {
            press(Qt::Key_Return);
        } else if (QWidget* w = focused()) {
            keystroke::typeCharacter(w, c);
        }
    }
}

// Pastes a text through the clipboard with Ctrl+V.
inline void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

// The edit a paste or a drop reaches in the control with the focus: a box's own edit.
inline QWidget* focusedEdit() {
    QWidget* w = focused();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        return combo->lineEdit();
    return w;
}

// Pastes a text through the clipboard with 粘贴 of the context menu the menu key opens over the
// edit with the focus (the menu is shown as Qt shows it, without waiting, and its item chosen).
inline void pasteByMenu(const QString& text) {
    QApplication::clipboard()->setText(text);
    QWidget* edit = focusedEdit();
    if (!edit)
        return;
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, edit->rect().center(), edit->mapToGlobal(edit->rect().center()));
    QApplication::sendEvent(edit, &menuKey);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) {
        ADD_FAILURE() << "no context menu over " << edit->objectName().toStdString();
        return;
    }
    // The item whose shortcut is the paste's, whatever the language of its text.
    const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    QAction* pasteItem = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().endsWith(pasteKeys))
            pasteItem = action;
    if (!pasteItem)
        ADD_FAILURE() << "no paste in the context menu";
    else
        pasteItem->trigger();
    menu->close();
    // A menu over a window leaves it active; the offscreen platform gives it back as the
    // window system does.
    edit->window()->activateWindow();
    (void)QTest::qWaitForWindowActive(edit->window());
    settle();
}

// Drops a text dragged from elsewhere onto the start of the edit with the focus.
inline void dropText(const QString& text) {
    QWidget* edit = focusedEdit();
    if (!edit)
        return;
    QMimeData dragged;
    dragged.setText(text);
    const QPointF at(4, edit->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    settle();
}

// Tab, as often as it takes, until the named control has the focus (a failure when it never
// comes within the given number of presses).
inline void tabTo(const QString& control, int presses = 1000) {
    for (int i = 0; i < presses && focusedName() != control; ++i)
        press(Qt::Key_Tab);
    if (focusedName() != control)
        ADD_FAILURE() << control.toStdString() << " never reached by Tab";
}

// The controls Tab reaches before and after the named one (left with the focus on it again).
inline std::pair<QString, QString> tabNeighbours(const QString& control) {
    tabTo(control);
    press(Qt::Key_Tab);
    const QString after = focusedName();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    const QString before = focusedName();
    press(Qt::Key_Tab);
    return {before, after};
}

}  // namespace keyboard
