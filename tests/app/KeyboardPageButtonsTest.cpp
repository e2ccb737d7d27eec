// The page buttons (首页, 第1页 ...) are stops of Tab in both modes, and Enter or Space on one
// moves to its page with the focus in the page's first field. In the institution's mode they
// stand before the project tree, so Shift+Tab from the page's first field still reaches the tree.
#include "KeyboardWindow.h"
#include "MenuKeys.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

namespace {

using K = Qt::Key;

class KeyboardPageButtons : public KeyboardWindow {
protected:
    // Shift+Tab until the named control has the focus; fails when it does not come.
    static void shiftTabTo(const char* control) {
        for (int i = 0; i < 30 && keyboard::focusedName() != QString::fromLatin1(control); ++i)
            keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(keyboard::focusedName(), QString::fromLatin1(control));
    }
};

TEST_F(KeyboardPageButtons, InTheApplicantsMode) {
    newApplication();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDkind"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("FB10"));
    shiftTabTo("FB2");
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridPerson"));  // the first field of 第2页
    EXPECT_EQ(window->state().curPage, 2);
}

TEST_F(KeyboardPageButtons, InTheInstitutionsMode) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    menukeys::command({K::Key_F, K::Key_N, K::Key_A});  // 文件 → 新建单位项目文档 → 项目申请书
    const QString zip = out.filePath(QStringLiteral("a.zip"));
    ZipArchive::write(zip, {{QStringLiteral("doc.xml"),
                             "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                 TextCodec::toGbk(completeapplication::storedItem(QStringLiteral("甲"), QStringLiteral("张三"),
                                                                                   QStringLiteral("a.docx")))},
                            {QStringLiteral("a.docx"), "a"}});
    dialogs->fileAnswers << zip;
    menukeys::command({K::Key_M, K::Key_A});  // 项目处理 → 添加个人文档
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDkind"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("TVproject"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("FB10"));
    shiftTabTo("FB3");
    keyboard::press(Qt::Key_Return);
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
