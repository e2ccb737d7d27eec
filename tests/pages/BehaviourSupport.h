#pragma once
// Shared by the tests of what the pages' fields do: a page shown in an active window, so
// that the focus moves as the user moves it, and small helpers to act as the user acts.
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Shows the page as a window of its own and makes it the active one.
inline void showActive(QWidget* page) {
    page->resize(900, 700);
    page->show();
    page->activateWindow();
    QApplication::processEvents();
}

// Gives a control the focus; what runs when the focus settles has run on return.
inline void focusOn(QWidget* w) {
    w->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QApplication::processEvents();
}

// Pastes a text into an emptied edit through the clipboard with Ctrl+V, as the user does.
inline void pasteInto(QLineEdit* edit, const QString& text) {
    edit->clear();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Counts the page's reports that the document changed.
class ModifiedCount {
public:
    template <typename Page>
    explicit ModifiedCount(Page* page) : spy_(page, &Page::modified) {}
    // True when the document was marked since the last call.
    bool marked() {
        const bool grew = spy_.count() > seen_;
        seen_ = int(spy_.count());
        return grew;
    }

private:
    QSignalSpy spy_;
    int seen_ = 0;
};
