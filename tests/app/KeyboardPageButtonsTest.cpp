// The page buttons (首页, 第1页 ...) are stops of Tab in both modes, and Enter or Space on one
// moves to its page with the focus in the page's first field. In the institution's mode they
// stand before the project tree, so Shift+Tab from the page's first field still reaches the tree.
#include "KeyboardWindow.h"
#include "ListWindow.h"

namespace {

// Back by Shift+Tab to page button n, which the key then presses.
void pressPageButton(int n, Qt::Key key) {
    const QString button = QStringLiteral("FB%1").arg(n);
    for (int i = 0; i < 30 && keyboard::focusedName() != button; ++i)
        keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), button);
    keyboard::press(key);
}

class KeyboardPageButtons : public KeyboardWindow {};

TEST_F(KeyboardPageButtons, InTheApplicantsMode) {
    newApplication();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDkind"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("FB10"));
    pressPageButton(2, Qt::Key_Space);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridPerson"));  // the first field of 第2页
    EXPECT_EQ(window->state().curPage, 2);
}

class KeyboardPageButtonsOfAList : public listwindow::ListWindow {};

TEST_F(KeyboardPageButtonsOfAList, InTheInstitutionsMode) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    run("A1");
    add(archive(QStringLiteral("a.zip"), completeApplication("甲", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    keyboard::settle();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDkind"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("FB10"));
    pressPageButton(3, Qt::Key_Return);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("EDyear1"));  // the first field of 第3页
    EXPECT_EQ(window->state().curPage, 3);

    // Forward from the tool bar: the page buttons, the tree, the project's page.
    keyboard::tabTo(QStringLiteral("TBhelp"));
    QStringList reached;
    for (int i = 0; i < 13; ++i) {
        keyboard::press(Qt::Key_Tab);
        reached << keyboard::focusedName();
    }
    EXPECT_EQ(reached, (QStringList{QStringLiteral("FB0"), QStringLiteral("FB1"), QStringLiteral("FB2"), QStringLiteral("FB3"),
                                    QStringLiteral("FB4"), QStringLiteral("FB5"), QStringLiteral("FB6"), QStringLiteral("FB7"),
                                    QStringLiteral("FB8"), QStringLiteral("FB9"), QStringLiteral("FB10"),
                                    QStringLiteral("TVproject"), QStringLiteral("EDkind")}));
}

}  // namespace
