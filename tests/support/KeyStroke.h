#pragma once
// One character typed as the keyboard types it into a widget: ASCII as a key click, any other
// character as the input method commits it; and the events it sets off let happen. Shared by the
// tests' keyboard and the helper program the kill tests drive.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace keystroke {

// Lets what a key set off happen: queued reactions, focus moves, editors closed.
inline void settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

inline void typeCharacter(QWidget* w, QChar c) {
    if (c.unicode() < 0x80) {
        QTest::keyClick(w, c.toLatin1());
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(w, &commit);
    }
    settle();
}

}  // namespace keystroke
