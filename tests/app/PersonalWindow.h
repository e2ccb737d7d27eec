#pragma once
// A shown, active main window in the personal mode, on a fixed day (an application begun then
// plans its period from next April, so reopening it warns of no earlier year), and the acts
// the tests of document commands repeat.
#include "AppFixture.h"
#include "platform/Clock.h"

#include <QToolButton>

class PersonalWindow : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        Clock::setTodayForTests(QDate(2014, 6, 1));
    }
    void TearDown() override {
        Clock::setTodayForTests(QDate());
        AppFixture::TearDown();
    }
    void startActive() {
        start(QStringLiteral("personal"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // True when the focus is in the control (or in a part of it).
    bool hasFocus(const QWidget* control) const {
        const QWidget* w = QApplication::focusWidget();
        return w && (w == control || control->isAncestorOf(w));
    }
    bool hasFocus(const char* control) const { return hasFocus(child(control)); }
    // Saves into zip by the tool button (which takes no focus) or the menu (which leaves the
    // focus where it is), so that an editor still open stays open while the save runs.
    void saveInto(const QString& zip, bool byToolButton) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        if (byToolButton)
            QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBsave")), Qt::LeftButton);
        else
            action("S1")->trigger();
        QApplication::processEvents();
    }
    // Opens the application saved into zip after a new one; the messages of the open.
    QStringList reopenApplication(const QString& zip) {
        action("A2")->trigger();
        dialogs->fileAnswers << zip;
        return run("O1");
    }
    // Runs a command and gives the texts of the messages it showed.
    QStringList run(const char* command) {
        dialogs->shown.clear();
        action(command)->trigger();
        QApplication::processEvents();
        return dialogs->messageTexts();
    }
};
