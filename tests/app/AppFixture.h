#pragma once
#include <cstring>
#include "app/CommandSet.h"
#include "app/DesktopLauncher.h"
#include "app/MainWindow.h"
#include "app/WordEditor.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>
#include <memory>

// Removes the stored user type, as on a machine where the program never ran.
inline void forgetUserType() {
    QSettings(QSettings::UserScope, QStringLiteral("Velmora科委系统"), QStringLiteral("USERType"))
        .remove(QStringLiteral("USERType"));
}

// Runs act on the next modal dialog once it is shown (the caller then enters its exec());
// a dialog still open after act has its own way out: it is rejected after a while, so a
// test never hangs on it.
// The watch belongs to the test that set it: when no dialog came before that test ended, it
// goes without acting, never on a dialog of a later test in the same process.
inline void whenModalShown(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);  // goes with the application when the test ends first
    timer->setInterval(10);
    auto tries = std::make_shared<int>(0);
    const ::testing::TestInfo* const owner = ::testing::UnitTest::GetInstance()->current_test_info();
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act, owner] {
        if (::testing::UnitTest::GetInstance()->current_test_info() != owner) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 300)
            return;
        timer->stop();
        timer->deleteLater();
        if (!modal)
            return;
        act(modal);
        QTimer::singleShot(3000, [guard = QPointer<QWidget>(modal)] {
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible())
                dialog->reject();
        });
    });
    timer->start();
}

// Turns the mouse wheel over a widget by notches (positive: towards the user, scrolling
// down), as the window system delivers it: to the widget under the pointer, passed on to
// its parents while they ignore it.
inline void spinWheel(QWidget* over, int notches) {
    QWheelEvent event(QPointF(4, 4), over->mapToGlobal(QPointF(4, 4)), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Only the window system's (spontaneous) events are passed on; sendEvent() would clear
    // the mark, so the event goes to notify() as the event loop hands it over.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(over, &event);
}

// A main window in a temporary work folder, with the program folder of the build (so the
// help files and templates are real), scripted dialogs and a recording desktop.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::install();
        DesktopLauncher::setOpenerForTests([this](const QString& path) {
            opened << path;
            return true;
        });
        // No word processor of the machine is started: none is found where the tests look.
        WordEditor::setSearchFoldersForTests({work.path()});
    }
    void TearDown() override {
        window.reset();
        workspace.reset();
        DesktopLauncher::setOpenerForTests({});
        WordEditor::setSearchFoldersForTests({});
    }

    // A shown window after start-up with the stored user type.
    MainWindow& start(const QString& storedUserType) { return startIn(QStringLiteral(SORVANE_BIN_DIR), storedUserType); }
    // The same with another program folder.
    MainWindow& startIn(const QString& programFolder, const QString& storedUserType) {
        Settings::setUserType(storedUserType);
        window.reset();
        workspace.reset();  // the dialogs' document source goes with it
        workspace = std::make_unique<Workspace>(Paths{programFolder, work.path()});
        window = std::make_unique<MainWindow>(*workspace);
        window->show();
        return *window;
    }

    QAction* action(const char* name) const { return window->commandSet().action(QString::fromLatin1(name)); }
    // A new document of the kind the command starts. A task contract is made only by the
    // conversion of a saved application ("T1" offers to open one): for "T1" the empty contract
    // the conversion starts from, before the application fills it.
    void startNew(const char* command) {
        if (std::strcmp(command, "T1") == 0)
            workspace->newDocument(DocKind::Task);
        else
            action(command)->trigger();
    }
    CommandState command(const char* name) const { return window->commandSet().state(QString::fromLatin1(name)); }
    // The shown document exported by 生成WORD文档 into file: the completion certificate's
    // question about the members it has no place for answered 是, then nothing but success.
    void exportByCommand(const QString& file) {
        dialogs->shown.clear();
        if (window->state().curDocType == DocKind::FinishReporting)
            dialogs->answers = {Dialogs::IdYes};
        dialogs->fileAnswers << file;
        action("W1")->trigger();
        QStringList said = dialogs->messageTexts();
        if (!said.isEmpty() && said.first().startsWith(QStringLiteral("以下记录在表格中没有位置")))
            said.removeFirst();
        ASSERT_EQ(said, QStringList{QStringLiteral("文档已经成功导出！")});
    }
    QWidget* child(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }

    QTemporaryDir work;
    ScriptedDialogs* dialogs = nullptr;
    QStringList opened;
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<MainWindow> window;
};
