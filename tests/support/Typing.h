#pragma once
// Typing as a user types: ASCII as key clicks, other characters as the input method
// commits them (QTest's key clicks take ASCII only).
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(widget, &commit);
        }
    }
}
