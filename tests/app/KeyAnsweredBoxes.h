#pragma once
// The program's real message boxes, each answered by the key the clerk presses next (a list of
// keys, one a box; the last answers every box after it; Qt::Key_Close stands for the close
// button on the box's title bar). A box that key does not answer is closed after a while, so
// the test goes on. Once a box has closed, the window under it is active again, as the window
// system makes it (the offscreen platform leaves that to the test).
// File dialogs are cancelled, never shown.
#include "AppFixture.h"
#include "RealMessageBoxes.h"
#include "support/Keyboard.h"

#include <QCloseEvent>
#include <functional>
#include <memory>
#include <utility>

// The close the window system asks of a window: its title bar's close button, Alt+F4. The
// window's own handling decides whether it closes, as it does for the clerk.
inline void closeByWindowSystem(QWidget* window) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
    keyboard::settle();
}

class KeyAnsweredBoxes : public RealMessageBoxes {
public:
    explicit KeyAnsweredBoxes(QList<Qt::Key> keys) : keys_(std::move(keys)) {}
    explicit KeyAnsweredBoxes(Qt::Key key) : keys_{key} {}

    QStringList texts() const {
        QStringList said;
        for (const ScriptedDialogs::Shown& box : shown)
            said << box.text;
        return said;
    }

protected:
    int showMessage(const QString& text, const QString& caption, int flags) override {
        const Qt::Key key = keys_.size() > 1 ? keys_.takeFirst() : keys_.value(0, Qt::Key_Return);
        whenModalShown([key](QWidget* box) {
            box->activateWindow();
            if (!QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); }))
                return;
            if (key == Qt::Key_Close)
                closeByWindowSystem(box);
            else
                keyboard::press(key);
        });
        const QPointer<QWidget> under = QApplication::activeWindow();
        const int answer = RealMessageBoxes::showMessage(text, caption, flags);
        if (under && under->isVisible()) {
            under->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(under));
        }
        return answer;
    }
    QString askSaveFileName(const QString& title, const QString&, const QString& proposedName, const QString&) override {
        shown.append({QStringLiteral("save"), title, proposedName, 0, {}, {}});
        return {};
    }
    QString askOpenFileName(const QString& title, const QString&, const QString&) override {
        shown.append({QStringLiteral("open"), title, {}, 0, {}, {}});
        return {};
    }

private:
    QList<Qt::Key> keys_;
};

// Runs act with the real boxes answered by keys, then installs scripted dialogs again (the real
// ones go with that) into scripted; what was shown meanwhile, boxes and file dialogs.
inline QList<ScriptedDialogs::Shown> answeredByKeys(QList<Qt::Key> keys, const std::function<void()>& act,
                                                    ScriptedDialogs*& scripted) {
    auto real = std::make_unique<KeyAnsweredBoxes>(std::move(keys));
    KeyAnsweredBoxes& boxes = *real;
    Dialogs::install(std::move(real));
    act();
    keyboard::settle();
    const QList<ScriptedDialogs::Shown> shown = boxes.shown;
    scripted = &ScriptedDialogs::install();
    return shown;
}
