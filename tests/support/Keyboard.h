#pragma once
// The keyboard as the user has it: every key goes to whatever holds the focus at that moment,
// so a focus left in the wrong widget shows as keys landing in the wrong place.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace keyboard {

// Lets what a key set off happen: queued reactions, focus moves, editors closed.
inline void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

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
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(w, &commit);
            }
            settle();
        }
    }
}

// Pastes a text through the clipboard with Ctrl+V.
inline void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    press(Qt::Key_V, Qt::ControlModifier);
}

// Tab, as often as it takes, until the named control has the focus (a failure when it never
// comes within the given number of presses).
inline void tabTo(const QString& control, int presses = 1000) {
    for (int i = 0; i < presses && focusedName() != control; ++i)
        press(Qt::Key_Tab);
    if (focusedName() != control)
        ADD_FAILURE() << control.toStdString() << " never reached by Tab";
}

}  // namespace keyboard
