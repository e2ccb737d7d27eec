/*
 * Drives the ways out of the program, the help commands and the about box through the main window.
 * Each test starts the window for a user type, queues the answers its questions will get, triggers
 * a command, then compares the recorded messages with the state of the window. Exit asks its own
 * question before the one about saving, so the queued answers have to stand in that order.
 */
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/AboutBox.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

TEST_F(AppFixture, ExitAnsweredNoKeepsRunning) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = true;
    action("C1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("确定退出？")});
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(dialogs->shown[0].flags, 0x24);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(AppFixture, ExitYesWithoutChangesClosesWithoutFurtherQuestion) {
    start(QStringLiteral("personal"));
    // One answer is enough here: no document was changed, so no question about saving follows.
    dialogs->answers = {Dialogs::IdYes};
    // The close button of the toolbar answers to a right click too.
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBclose")), Qt::RightButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("确定退出？")});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AppFixture, ClosingWithChangesAnsweredNoClosesUnsaved) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = true;
    dialogs->answers = {Dialogs::IdNo};
    // Closing the window directly skips the exit question, so the single No answers the question
    // about saving.
    window->close();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("当前文档是否保存？")});
    EXPECT_FALSE(window->isVisible());
}

TEST_F(AppFixture, ClosingWhenTheWantedSaveFailsKeepsTheWindow) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));  // it passes the checks
    window->state().docModified = true;  // and no file is chosen
    dialogs->answers = {Dialogs::IdYes, Dialogs::IdYes};  // exit, then save
    action("C1")->trigger();
    // The list ends after two questions: giving up the choice of a file adds no message, yet it
    // cancels the exit too.
    EXPECT_EQ(dialogs->messageTexts(), (QStringList{QStringLiteral("确定退出？"), QStringLiteral("当前文档是否保存？")}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(AppFixture, HelpCommandsOpenTheHelpPages) {
    start(QStringLiteral("unit"));
    action("C2")->trigger();
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBhelp")), Qt::LeftButton);
    action("N17")->trigger();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("NorvikHhelp.html"));
    // The toolbar's help button opens the same page as the menu command.
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(QFileInfo(opened[2]).fileName(), QStringLiteral("code_hlp.html"));
    for (const QString& page : opened)
        EXPECT_TRUE(QFileInfo(page).isFile()) << page.toStdString();
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(AppFixture, AboutBoxIsNewEachTimeAndClosesOnItsPicture) {
    start(QStringLiteral("personal"));
    // A QPointer turns null when its widget is deleted, which tells a destroyed box from one that
    // is merely hidden.
    QList<QPointer<QWidget>> boxes;
    bool labelClosed = false;
    auto clickAbout = [&] {
        // The handler is set up before the command is triggered, because it has to act while the
        // modal box is open.
        whenModalShown([&](QWidget* box) {
            boxes << box;
            QTest::mouseClick(box->findChild<QLabel*>(QStringLiteral("Label3")), Qt::LeftButton);
            // The result is kept across both openings, so a label click that closes either box
            // fails the test.
            labelClosed = labelClosed || !box->isVisible();
            QWidget* picture = box->findChild<QWidget*>(QStringLiteral("suiImagePanel1"));
            QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(5, 5));
        });
        action("N13")->trigger();
    };
    clickAbout();
    clickAbout();
    // Both openings must have reached the handler before the two entries are indexed.
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_FALSE(labelClosed);
    EXPECT_TRUE(boxes[0].isNull());  // each closed box is gone
    EXPECT_TRUE(boxes[1].isNull());
}

}  // namespace
