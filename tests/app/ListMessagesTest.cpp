// What the institution's list commands say: the delete question names the project and is
// answered No by Enter; a save without a project's Word file names the project and the file.
#include "ListWindow.h"
#include "RealMessageBoxes.h"
#include "support/Keyboard.h"

namespace {

using namespace listwindow;

class ListMessages : public ListWindow {
protected:
    void openTwoProjects() {
        start(QStringLiteral("unit"));
        open(archive(QStringLiteral("list.zip"),
                     applicationList({application("管网水质预警", "张三", "a.docx"), application("城市内涝模拟", "李四", "b.docx")}),
                     {{QStringLiteral("a.docx"), "a"}, {QStringLiteral("b.docx"), "b"}}));
        ASSERT_EQ(nodes().size(), 2);
    }
};

TEST_F(ListMessages, TheDeleteQuestionNamesTheProjectAndSaysNoByDefault) {
    openTwoProjects();
    click(node(1));
    run("N25");
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown.first().text, str("确认删除该个人项目“城市内涝模拟”？"));
    EXPECT_EQ(dialogs->shown.first().caption, str("删除"));
    EXPECT_EQ(dialogs->shown.first().flags, Dialogs::YesNo | Dialogs::IconWarning | Dialogs::DefaultButton2);
    EXPECT_EQ(nodes().size(), 2);
}

// The real box: Enter, as it comes, answers No and nothing is deleted.
TEST_F(ListMessages, EnterOnTheDeleteQuestionDeletesNothing) {
    openTwoProjects();
    click(node(0));
    auto real = std::make_unique<RealMessageBoxes>();
    RealMessageBoxes& boxes = *real;
    Dialogs::install(std::move(real));
    whenModalShown([&](QWidget* box) {
        box->activateWindow();
        if (!QTest::qWaitFor([box] { return QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget()); }))
            return;
        keyboard::press(Qt::Key_Return);
    });
    action("N25")->trigger();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown.first().text.contains(str("管网水质预警"))) << boxes.shown.first().text.toStdString();
    EXPECT_EQ(nodes(), (QStringList{str("管网水质预警"), str("城市内涝模拟")}));
    EXPECT_FALSE(window->state().docModified);
    ScriptedDialogs::install();  // no real box after the test
}

// A project whose Word file is neither in the work folder nor in the list's own file, or is
// named by no file name: the save names the project and the file, and writes nothing.
TEST_F(ListMessages, ASaveWithoutAProjectsWordFileNamesThemAndWritesNothing) {
    start(QStringLiteral("unit"));
    const QString zip = archive(QStringLiteral("list.zip"),
                                applicationList({application("管网水质预警", "张三", "a.docx"), application("城市内涝模拟", "李四", "b.docx"),
                                                 application("河道生态修复", "王五", "../c.docx")}),
                                {{QStringLiteral("a.docx"), "a"}});
    open(zip);
    ASSERT_EQ(nodes().size(), 3);
    const QByteArray before = read(zip);
    window->workspace().setModified(true);
    run("S1");
    const QStringList said = dialogs->messageTexts();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    for (const QString& part : {str("“城市内涝模拟”"), str("“b.docx”"), str("list.zip"), str("“河道生态修复”"), str("“../c.docx”"),
                                str("保存失败！")})
        EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
    EXPECT_FALSE(said.first().contains(str("管网水质预警"))) << said.first().toStdString();
    EXPECT_EQ(read(zip), before);
    EXPECT_TRUE(window->state().docModified);
}

}  // namespace
