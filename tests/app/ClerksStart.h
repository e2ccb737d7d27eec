#pragma once
// The program started as the clerk starts it: Enter on the start form, then the main window
// shown, as the program shows it. Each box is told apart by where it came: over the main window
// on the screen (the window a real box takes as its owner), or with no window of the program
// under it (before the start form, on an empty screen, where the Enter meant for the form would
// answer it unread).
#include "AppFixture.h"
#include "FocusTakingDialogs.h"
#include "app/Program.h"
#include "support/Keyboard.h"

#include <QWindow>
#include <memory>

namespace clerksstart {

struct Started {
    std::unique_ptr<MainWindow> window;  // none when the start form was not confirmed
    QStringList overTheWindow;           // what the boxes over the main window said, in order
    QStringList alone;                   // what any other box said
};

// How the main window comes on the screen.
enum class Shown {
    Active,        // shown and made active, as most window managers do
    NotActivated,  // shown, another window keeping the keys (a window manager's focus stealing prevention)
    Never,         // closed before it was shown, as by a kill
};

inline Started start(FocusTakingDialogs& boxes, const Paths& paths, Shown shown = Shown::Active) {
    auto over = std::make_shared<QList<bool>>();  // of each box, in order
    boxes.onMessage = [over] {
        const QWidget* owner = QtDialogs::boxOwner();
        *over << (qobject_cast<const MainWindow*>(owner) && owner->isVisible());
    };
    boxes.shown.clear();
    whenModalShown([](QWidget* form) {
        if (QTest::qWaitForWindowActive(form))
            keyboard::press(Qt::Key_Return);  // 确认, on the choice stored
    });
    Started started;
    started.window = Program::startMainWindow(paths);
    if (started.window && shown == Shown::Active) {
        started.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(started.window.get()));
        keyboard::settle();
    } else if (started.window && shown == Shown::NotActivated) {
        // Another program's window keeps the keys: a window with none of the program's widgets.
        QWindow elsewhere;
        started.window->show();
        elsewhere.show();
        elsewhere.requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(started.window.get()));
        keyboard::settle();
    } else if (started.window) {
        started.window.reset();
        keyboard::settle();
    }
    boxes.onMessage = {};
    const QStringList said = boxes.messageTexts();
    for (qsizetype i = 0; i < said.size(); ++i)
        (over->value(i) ? started.overTheWindow : started.alone) << said[i];
    return started;
}

}  // namespace clerksstart
