#pragma once
// Message boxes that take the focus while they are shown, as the real ones do.
#include "platform/Dialogs.h"
#include "platform/ui/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Message boxes that take the focus while they are shown and give it back as a window does
// when it closes, as the real ones do. Boxes following each other without end fail the test,
// which then ends: the window they come from is hidden, and a hidden control checks nothing.
class FocusTakingDialogs : public ScriptedDialogs {
public:
    std::function<void()> onMessage;  // runs as each box shows

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override {
        if (onMessage)
            onMessage();
        constexpr qsizetype kEndless = 8;
        if (shown.size() >= kEndless) {
            if (QWidget* window = QApplication::activeWindow()) {
                ADD_FAILURE() << "message boxes without end: " << text.toStdString();
                window->hide();
            }
            return ScriptedDialogs::showMessage(text, caption, flags);
        }
        QWidget* owner = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QtDialogs::boxOwner();
        if (owner) {
            QWidget box(owner, Qt::Dialog);
            box.setFocusPolicy(Qt::StrongFocus);
            box.show();
            box.activateWindow();
            box.setFocus();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.close();
            owner->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(owner));
        }
        return ScriptedDialogs::showMessage(text, caption, flags);
    }
};

// Installs them in place of the boxes the test had.
inline FocusTakingDialogs& installFocusTakingDialogs() {
    auto installed = std::make_unique<FocusTakingDialogs>();
    FocusTakingDialogs& boxes = *installed;
    Dialogs::install(std::move(installed));
    return boxes;
}
