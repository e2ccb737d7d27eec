// An institution's list whose save fails halfway: the list file and the work folder stay as
// they were, and the list stays modified.
#include "FolderContents.h"
#include "ListWindow.h"

namespace {

using namespace listwindow;
using foldercontents::contentsOf;

class HalfwayListFailure : public ListWindow {};

TEST_F(HalfwayListFailure, AFailedSaveOfAListLeavesItsFileAndTheWorkFolder) {
    start(QStringLiteral("unit"));
    const QString zip = archive(QStringLiteral("list.zip"),
                                applicationList({completeApplication("A", "甲申请人", "a.docx"),
                                                 completeApplication("B", "乙申请人", "b.docx")}),
                                {{QStringLiteral("a.docx"), read(richCompanion())}, {QStringLiteral("b.docx"), read(richCompanion())}});
    open(zip);
    ASSERT_EQ(nodes(), (QStringList{str("A"), str("B")}));
    const QByteArray zipBefore = read(zip);
    click(node(1));
    run("N25", {Dialogs::IdYes});  // B deleted
    ASSERT_TRUE(window->state().docModified);
    const QString caption = window->windowTitle();
    const QMap<QString, QByteArray> workBefore = contentsOf(work.path());

    // The list's file stands where a folder should be: nothing can be written there.
    window->state().curFileName = zip + QStringLiteral("/list.zip");
    run("S1");
    ASSERT_EQ(dialogs->messageTexts().size(), 1);  // the cause and "保存失败！" in one box
    EXPECT_TRUE(dialogs->messageTexts().last().endsWith(str("保存失败！")));
    for (const QString& text : dialogs->messageTexts())
        EXPECT_FALSE(text.contains(str("成功"))) << text.toStdString();
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(window->windowTitle(), caption);
    EXPECT_EQ(nodes(), QStringList{str("A")});
    EXPECT_EQ(read(zip), zipBefore);
    EXPECT_EQ(contentsOf(work.path()), workBefore);
}

}  // namespace
