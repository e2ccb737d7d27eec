#pragma once
// The program started as the clerk starts it: Enter on the start form, then the main window
// shown and active, as the program shows it. Each box is told apart by where it came: over the
// main window, or with no window of the program under it (before the start form, on an empty
// screen, where the Enter meant for the form would answer it unread).
#include "AppFixture.h"
#include "FocusTakingDialogs.h"
#include "app/Program.h"
#include "support/Keyboard.h"

#include <memory>

namespace clerksstart {

struct Started {
    std::unique_ptr<MainWindow> window;  // none when the start form was not confirmed
    QStringList overTheWindow;           // what the boxes over the main window said, in order
    QStringList alone;                   // what any other box said
};

inline Started start(FocusTakingDialogs& boxes, const Paths& paths) {
    auto over = std::make_shared<QList<bool>>();  // of each box, in order
    boxes.onMessage = [over] {
        const QWidget* active = QApplication::activeWindow();
        *over << (qobject_cast<const MainWindow*>(active) && active->isVisible());
    };
    boxes.shown.clear();
    whenModalShown([](QWidget* form) {
        if (QTest::qWaitForWindowActive(form))
            keyboard::press(Qt::Key_Return);  // 确认, on the choice stored
    });
    Started started;
    started.window = Program::startMainWindow(paths);
    if (started.window) {
        started.window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(started.window.get()));
        keyboard::settle();
    }
    boxes.onMessage = {};
    const QStringList said = boxes.messageTexts();
    for (qsizetype i = 0; i < said.size(); ++i)
        (over->value(i) ? started.overTheWindow : started.alone) << said[i];
    return started;
}

}  // namespace clerksstart
