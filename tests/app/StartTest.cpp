/*
 * Drives the program's start from stored user type to main window with real clicks and key
 * presses. The start form is tried alone first, for what it preselects and stores, then through
 * Program::startMainWindow, which yields a window on confirm and nullptr on cancel, and last
 * through Program::run with lock files in place. The stored user type outlives a single test, so
 * those that depend on it set or forget it before the form is built. Handlers that answer the
 * modal form are set up before the call that opens it.
 */
#include "AppFixture.h"
#include "app/Program.h"
#include "app/StartForm.h"
#include "app/UserType.h"
#include "support/Keyboard.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSysInfo>
#include <optional>

namespace {

// Searches the top-level widgets, which include hidden ones, so a window that was created but not
// shown is found too.
bool anyMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow*>(w))
            return true;
    return false;
}

// What the start form shows for a stored user type.
struct Preselection {
    const char* stored;  // nullptr: nothing stored yet
    bool personal;
    bool unit;
    // Expected setting once the form is open. With nothing stored beforehand, opening the form
    // leaves the word "null" behind.
    const char* storedAfter;
};

// GoogleTest calls this to name a failing case. The null check matters because streaming a null
// char pointer is undefined behaviour.
void PrintTo(const Preselection& c, std::ostream* os) { *os << (c.stored ? c.stored : "(nothing)"); }

class StartFormChoice : public ::testing::TestWithParam<Preselection> {};

TEST_P(StartFormChoice, PreselectsOnlyExactStoredWords) {
    const Preselection& c = GetParam();
    if (c.stored)
        Settings::setUserType(QString::fromUtf8(c.stored));
    else
        forgetUserType();
    // The setting has to be in place by now, as the form's preselection is checked without any
    // further input.
    StartForm form;
    form.show();
    EXPECT_EQ(form.personalButton()->isChecked(), c.personal);
    EXPECT_EQ(form.unitButton()->isChecked(), c.unit);
    // With neither button checked, as for "Unit" or "null", no particular focus is expected.
    if (c.personal || c.unit) {
        EXPECT_EQ(form.focusWidget(), c.personal ? form.personalButton() : form.unitButton());
    }
    // An absent setting turns into an empty string here, which differs from "null", so the first
    // case fails if the form stores nothing.
    EXPECT_EQ(Settings::userType().value_or(QString()), QString::fromUtf8(c.storedAfter));
}

INSTANTIATE_TEST_SUITE_P(StoredUserType, StartFormChoice,
                         ::testing::Values(Preselection{nullptr, false, false, "null"},
                                           Preselection{"personal", true, false, "personal"},
                                           Preselection{"unit", false, true, "unit"},
                                           Preselection{"Unit", false, false, "Unit"},
                                           Preselection{"null", false, false, "null"}));

// Neither confirm nor cancel is pressed: the setting is read straight after each click, and the
// second click has to overwrite the first.
TEST(StartForm, ClickStoresChoiceAtOnce) {
    forgetUserType();
    StartForm form;
    form.show();
    QTest::mouseClick(form.unitButton(), Qt::LeftButton);
    EXPECT_EQ(Settings::userType().value_or(QString()), QStringLiteral("unit"));
    QTest::mouseClick(form.personalButton(), Qt::LeftButton);
    EXPECT_EQ(Settings::userType().value_or(QString()), QStringLiteral("personal"));
}

TEST(ProgramStart, CancelAfterClickKeepsChoiceAndMakesNoWindow) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    Settings::setUserType(QStringLiteral("personal"));
    // Registered first because startMainWindow runs the modal form and returns only after it
    // closes; the handler acts while that call is still in progress.
    whenModalShown([](QWidget* form) {
        QTest::mouseClick(form->findChild<QRadioButton*>(QStringLiteral("RBUnit")), Qt::LeftButton);
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton2")), Qt::LeftButton);
    });
    QTemporaryDir work;
    EXPECT_EQ(Program::startMainWindow(Paths::at(work.path())), nullptr);
    EXPECT_FALSE(anyMainWindow());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // "personal" was stored and the click made it "unit"; cancelling does not bring "personal"
    // back.
    EXPECT_EQ(Settings::userType().value_or(QString()), QStringLiteral("unit"));
}

TEST(ProgramStart, ConfirmWithoutChoiceOpensWindowWithoutMode) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    forgetUserType();
    whenModalShown([](QWidget* form) { QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton1")), Qt::LeftButton); });
    QTemporaryDir work;
    // Taken before the start, so the comparison below shows whether startMainWindow changed either
    // name.
    const QString application = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    std::unique_ptr<MainWindow> window = Program::startMainWindow(Paths::at(work.path()));
    ASSERT_NE(window, nullptr);
    // The names that place the settings and data folders never change while running.
    EXPECT_EQ(QCoreApplication::applicationName(), application);
    EXPECT_EQ(QCoreApplication::organizationName(), organization);
    window->show();
    EXPECT_EQ(window->windowTitle(), MainWindow::designCaption());
    EXPECT_EQ(window->mode(), UserMode::None);
    // The message arrives through the event loop, after show() has returned; qWaitFor processes
    // events until it is recorded or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown.isEmpty(); }));  // once the window is shown
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("用户类型未选择，请重新启动本程序！"));
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(dialogs.shown[0].flags, 0);
}

// The start form is confirmed with Enter.
TEST(ProgramStart, EnterConfirmsTheStartForm) {
    ScriptedDialogs::install();
    Settings::setUserType(QStringLiteral("personal"));
    whenModalShown([](QWidget* form) {
        // Key presses need an active window with a focused widget, so the handler waits for
        // activation before sending Enter.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        keyboard::press(Qt::Key_Return);  // on 申请人用, preselected
    });
    QTemporaryDir work;
    std::unique_ptr<MainWindow> window = Program::startMainWindow(Paths::at(work.path()));
    EXPECT_NE(window, nullptr);
}

// Enter presses the button that has the focus: on 取消 it cancels, 确认 being the default only
// while no button has the focus.
TEST(ProgramStart, EnterOnTheFocusedCancelCancelsTheStartForm) {
    ScriptedDialogs::install();
    Settings::setUserType(QStringLiteral("personal"));
    whenModalShown([](QWidget* form) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        // Focus starts on the preselected radio button, where Enter would confirm, so it is moved
        // to the cancel button first.
        keyboard::tabTo(QStringLiteral("suiButton2"), 5);
        keyboard::press(Qt::Key_Return);
    });
    QTemporaryDir work;
    EXPECT_EQ(Program::startMainWindow(Paths::at(work.path())), nullptr);
}

// A lock file "Mervalt.lock" in folder held by a live process, as a running program leaves it.
void holdLock(const QString& folder, const QProcess& owner) {
    QFile lock(QDir(folder).filePath(QStringLiteral("Mervalt.lock")));
    // A failed ASSERT leaves only this helper, not the test that called it. The file is flushed
    // and closed when lock goes out of scope, so the content is on disk once holdLock returns.
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(owner.processId()) + "\nsleep\n" + QSysInfo::machineHostName().toUtf8() + "\n");
}

// Runs the program; a start form, should one appear, is cancelled. True when it appeared.
bool runShowsStartForm(const Paths& paths) {
    bool formShown = false;
    QTimer guard;
    guard.setInterval(20);
    // A repeating timer fits here because the form may not appear at all. It also fires inside the
    // form's own modal event loop, where it can reject the form and let run return. The guard is
    // destroyed before formShown, so the captured reference stays valid.
    QObject::connect(&guard, &QTimer::timeout, [&formShown] {
        if (auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            formShown = true;
            form->reject();
        }
    });
    guard.start();
    // The exit code is 0 both when the form is cancelled and when another instance stops the
    // start; only formShown tells the two apart.
    EXPECT_EQ(Program::run(paths), 0);
    return formShown;
}

TEST(ProgramStart, OnlyAnInstanceOfTheSameWorkBaseStopsTheStart) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    QProcess other;  // another running program
    // Gives the lock files the id of a process that stays alive during both runs; it is killed at
    // the end of the test rather than left to finish.
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());

    // Another user's program, with its own work base, holds a lock in the shared temp folder.
    QTemporaryDir sharedTemp, work;
    // Held in an optional so that the override can be ended by reset() before the test's scope
    // closes.
    std::optional<TempFolderOverride> temp(std::in_place, sharedTemp.path());
    holdLock(sharedTemp.path(), other);
    EXPECT_TRUE(runShowsStartForm(Paths::at(work.path())));

    // A program of this work base runs: the start ends silently.
    holdLock(work.path(), other);
    // Same work folder as in the run above, so the lock just placed in it is what keeps the form
    // away.
    EXPECT_FALSE(runShowsStartForm(Paths::at(work.path())));
    EXPECT_FALSE(anyMainWindow());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    temp.reset();
    other.kill();
    other.waitForFinished();
}

// The comparison neither folds case nor trims: "Unit" and " unit" both give None, as does the
// empty string.
TEST(UserType, OnlyExactLowerCaseWordsAreModes) {
    EXPECT_EQ(UserType::modeOf(QStringLiteral("personal")), UserMode::Personal);
    EXPECT_EQ(UserType::modeOf(QStringLiteral("unit")), UserMode::Unit);
    for (const char* other : {"Unit", "Personal", "null", "", " unit"})
        EXPECT_EQ(UserType::modeOf(QString::fromUtf8(other)), UserMode::None) << other;
}

}  // namespace
