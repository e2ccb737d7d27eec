// The institution's list through the main window in the unit mode: new lists, applicants'
// document files added, the project tree as the index of the list, navigation, each project
// saved as its applicant's file holds it, deleting and exporting a project.
#include "ListWindow.h"
#include "app/SideBar.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace listwindow;

// Two applicants' archives are made in the personal mode first; the window is then dropped and
// started again in the unit mode, so the list can learn about them from the files alone. From
// there one list is carried through its states in order: empty, filled, a duplicate refused,
// stepped through, saved, opened again, one project deleted, saved again. Each stage relies on
// what the one before it left behind.
TEST_F(ListWindow, ApplicantsDocumentsGoThroughTheListAndBackIntoTheirOwnItems) {
    start(QStringLiteral("personal"));
    const QString first = personalApplication(str("管网水质预警"), str("张三"), WorkFolders::blankFile(window->paths(), WorkFolders::Companion::ApplyAttachment));
    const QString second = personalApplication(str("城市内涝模拟"), str("李四"), richCompanion());
    window.reset();
    start(QStringLiteral("unit"));

    run("A1");
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), str("申请书"));
    EXPECT_TRUE(nodes().isEmpty());
    EXPECT_TRUE(child("Notebook1")->isHidden());
    EXPECT_EQ(window->caption(), str("Velmora市Sorvane计划青年项目-未保存"));
    // A new list is on disk at once, as an empty root element, before any project is added or
    // anything is saved.
    EXPECT_EQ(read(workFile(QStringLiteral("temp.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<applySheetList/>"));
    // With no project there is nothing to step to, delete or save, so these commands are off;
    // adding one is what stays possible.
    for (const char* off : {"N19", "N20", "N21", "N22", "N25", "N24", "TBDeleteItem", "S1", "TBsave", "I1"})
        EXPECT_FALSE(on(off)) << off;
    EXPECT_TRUE(on("N27") && on("TBAddItem"));

    add(first);
    add(second);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(nodes(), (QStringList{str("管网水质预警"), str("城市内涝模拟")}));
    EXPECT_EQ(node(1)->toolTip(0), str("城市内涝模拟"));
    // The project added last becomes the selected one and its applicant is on the page, which is
    // also why N22, the step to the last project, is off below.
    EXPECT_EQ(window->selectedProjectTitle(), str("城市内涝模拟"));
    EXPECT_EQ(field("EDapplyer"), str("李四"));
    EXPECT_FALSE(child("Notebook1")->isHidden());
    EXPECT_FALSE(window->sideBar()->isHidden());
    EXPECT_TRUE(window->state().docModified);
    for (const char* command : {"S1", "N19", "N25", "N24", "TBDeleteItem"})
        EXPECT_TRUE(on(command)) << command;
    EXPECT_FALSE(on("N22"));  // at the last project
    // The work folder holds the list and both Word files under their own names.
    const QString firstCompanion = entries(first).at(1);
    // Entry 1 of an applicant's archive is the Word file; the list keeps it under that same name,
    // so the two names have to differ for both files to lie side by side in one work folder.
    const QString secondCompanion = entries(second).at(1);
    EXPECT_EQ(read(workFile(secondCompanion)), read(richCompanion()));
    EXPECT_TRUE(QFile::exists(workFile(firstCompanion)));

    // The same file a second time is refused with one message, and the tree keeps its two nodes.
    add(first);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().endsWith(kExists)) << dialogs->messageTexts().first().toStdString();
    EXPECT_EQ(dialogs->shown.last().caption, str("项目重复"));
    EXPECT_EQ(nodes().size(), 2);

    // Every step shows the project of the node it selects.
    const struct {
        const char* command;
        const char* selected;
        const char* applicant;
    } steps[] = {
        {"N19", "管网水质预警", "张三"}, {"N21", "城市内涝模拟", "李四"}, {"N20", "管网水质预警", "张三"},
        {"N20", "申请书", "张三"},       {"N21", "管网水质预警", "张三"}, {"N22", "城市内涝模拟", "李四"},
    };
    // N19 goes to the first project, N20 one node back, N21 one on and N22 to the last. The second
    // N20 in a row leaves the first project for the root: the selected title is then the root's,
    // while the page still holds 张三.
    for (const auto& s : steps) {
        run(s.command);
        EXPECT_EQ(window->selectedProjectTitle(), str(s.selected)) << s.command;
        EXPECT_EQ(field("EDapplyer"), str(s.applicant)) << s.command;
    }
    EXPECT_FALSE(on("N21"));  // at the last node

    // A click shows the node's project and puts its Word file in the working place.
    click(node(0));
    EXPECT_EQ(field("EDapplyer"), str("张三"));
    click(node(1));
    EXPECT_EQ(field("EDapplyer"), str("李四"));
    EXPECT_TRUE(dialogs->shown.isEmpty());
    // The second project was clicked last, so the working place must hold its Word file and no
    // longer the first one's.
    EXPECT_EQ(read(WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment)), read(richCompanion()));

    // The page only shows the project: what it holds never goes back into the item.
    applyPage().setFieldText(QStringLiteral("EDapplyer"), str("李四改"));
    const QString list = out.filePath(QStringLiteral("list.zip"));
    // Queues the path the save dialog will return; the later S1, after the list was opened from
    // that path, gets no answer queued and writes to the same file.
    dialogs->fileAnswers << list;
    run("S1");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});

    open(list);
    // 李四 and not 李四改: the text put into the page above has not reached the saved item.
    EXPECT_EQ(savedItems(list), (QList<QStringList>{{str("管网水质预警"), str("张三"), firstCompanion},
                                                      {str("城市内涝模拟"), str("李四"), secondCompanion}}));
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("temp.xml"), firstCompanion, secondCompanion}));
    EXPECT_EQ(nodes().size(), 2);

    click(node(0));
    run("N25", {Dialogs::IdYes});
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("确认删除该个人项目“管网水质预警”？")});
    // The second button, No, is the default, so a careless Enter does not delete the project.
    EXPECT_EQ(dialogs->shown.first().flags, Dialogs::YesNo | Dialogs::IconWarning | Dialogs::DefaultButton2);
    EXPECT_EQ(nodes(), QStringList{str("城市内涝模拟")});
    EXPECT_EQ(field("EDapplyer"), str("李四"));  // the page never shows the deleted project
    // The deleted project's Word file leaves the work folder at once, before the list is saved;
    // the archive loses it only with the save below.
    EXPECT_FALSE(QFile::exists(workFile(firstCompanion)));
    run("S1");
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("temp.xml"), secondCompanion}));
    EXPECT_EQ(savedItems(list).size(), 1);
}

TEST_F(ListWindow, ProjectsOfOneTitleAreEachReachedAndSavedOnTheirOwn) {
    start(QStringLiteral("unit"));
    // Two projects share a title and the third is titled like the tree's root, so finding a
    // project by its title would land on the wrong node. b.docx is named by its item but left out
    // of the archive.
    const QString list = archive(QStringLiteral("same.zip"),
                                 applicationList({completeApplication("同名", "甲一", "a.docx"),
                                                  completeApplication("同名", "乙二", "b.docx"),
                                                  completeApplication("申请书", "丙三", "c.docx")}),
                                 {{QStringLiteral("a.docx"), "a"}, {QStringLiteral("c.docx"), "c"}});
    open(list);
    ASSERT_EQ(nodes().size(), 3);

    click(node(1));
    EXPECT_EQ(field("EDapplyer"), str("乙二"));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该个人文档中的三页word文件丢失！")});  // b.docx is missing
    EXPECT_EQ(dialogs->shown.first().caption, str("Velmora市Sorvane计划信息录入系统"));
    const struct {
        const char* command;
        int node;  // -1: the root
        const char* applicant;
    } steps[] = {
        {"N19", 0, "甲一"}, {"N21", 1, "乙二"}, {"N22", 2, "丙三"}, {"N20", 1, "乙二"},
        {"N20", 0, "甲一"}, {"N20", -1, "甲一"}, {"N21", 0, "甲一"}, {"N21", 1, "乙二"},
    };
    for (const auto& s : steps) {
        run(s.command);
        QTreeWidgetItem* expected = s.node < 0 ? tree()->topLevelItem(0) : node(s.node);
        // Compares the items themselves, since the text of nodes 0 and 1 is the same. At -1 the
        // root is current and the page keeps the applicant shown before it.
        EXPECT_EQ(tree()->currentItem(), expected) << s.command << " to " << s.node;
        EXPECT_EQ(field("EDapplyer"), str(s.applicant)) << s.command << " to " << s.node;
    }

    click(tree()->topLevelItem(0));  // the root shows nothing new and copies nothing
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(field("EDapplyer"), str("乙二"));

    // The test has edited nothing itself, so the changed mark is set by hand before saving.
    window->state().docModified = true;
    run("S1");
    // The item whose Word file was missing is written back whole, still naming b.docx.
    EXPECT_EQ(savedItems(list), (QList<QStringList>{{str("同名"), str("甲一"), QStringLiteral("a.docx")},
                                                      {str("同名"), str("乙二"), QStringLiteral("b.docx")},
                                                      {str("申请书"), str("丙三"), QStringLiteral("c.docx")}}));
}

TEST_F(ListWindow, TaskContractListShowsTheTaskPageAndRefusesApplications) {
    start(QStringLiteral("unit"));
    run("T2");
    EXPECT_EQ(tree()->topLevelItem(0)->text(0), str("任务合同书"));
    EXPECT_TRUE(child("Notebook1")->isHidden());
    EXPECT_TRUE(window->sideBar()->isHidden());
    EXPECT_EQ(read(workFile(QStringLiteral("temp.xml"))),
              QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n<taskSheetList/>"));

    // This archive carries no Word file, and a task contract is taken into the list without a
    // message about that.
    add(archive(QStringLiteral("task.zip"), QStringLiteral("<tasksheet><kind>青年项目</kind><title>水系统韧性</title></tasksheet>")));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
    EXPECT_EQ(nodes(), QStringList{str("水系统韧性")});
    EXPECT_EQ(window->shownPage(), window->page(DocKind::Task));
    EXPECT_EQ(window->page(DocKind::Task)->findChild<QLineEdit*>(QStringLiteral("EDtitle0"))->text(), str("水系统韧性"));
    // Counts the buttons not hidden themselves; isHidden, unlike isVisible, does not depend on
    // whether the windows around them are shown.
    int buttons = 0;
    for (int i = 0; i < SideBar::buttonCount; ++i)
        buttons += window->sideBar()->button(i)->isHidden() ? 0 : 1;
    EXPECT_EQ(buttons, 5);

    // The application is complete with its Word file, so its kind is the only reason left to
    // refuse it; the list keeps its one contract.
    add(archive(QStringLiteral("apply.zip"), application("申请", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().endsWith(str("请选择任务合同书！"))) << dialogs->messageTexts().first().toStdString();
    EXPECT_EQ(nodes().size(), 1);
}

// A list just opened shows its first project, and the tree's current node is that project:
// the tree points at what the page shows.
TEST_F(ListWindow, AListJustOpenedHasTheProjectShownCurrentInTheTree) {
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("管网水质预警", "李四", "b.docx"), application("城市内涝模拟", "王五", "c.docx")}),
                 {{QStringLiteral("b.docx"), "b"}, {QStringLiteral("c.docx"), "c"}}));
    ASSERT_EQ(nodes().size(), 2);
    EXPECT_EQ(field("EDtitle"), str("管网水质预警"));
    // Nothing was clicked since the list was opened, so the current node can only come from the
    // opening itself.
    ASSERT_NE(tree()->currentItem(), nullptr);
    EXPECT_EQ(tree()->currentItem(), node(0));
    // Qt keeps the current item and the selection apart; the node must be both to be highlighted
    // as well as pointed at.
    EXPECT_TRUE(node(0)->isSelected());
}

TEST_F(ListWindow, HidingAndShowingTheTreeGivesTheWindowBackItsWidth) {
    start(QStringLiteral("unit"));
    run("A1");
    const int width = window->width();
    // Both widths are taken while the tree is still shown. With a window of 1000 and a tree of
    // 200, hiding must give 800 and showing again exactly 1000, so repeated use does not make the
    // window creep.
    const int treeWidth = tree()->width();
    run("N11");
    EXPECT_TRUE(tree()->isHidden());
    EXPECT_FALSE(command("N11").checked);
    EXPECT_EQ(window->width(), width - treeWidth);
    run("N11");
    EXPECT_FALSE(tree()->isHidden());
    EXPECT_TRUE(command("N11").checked);
    EXPECT_EQ(window->width(), width);
}

}  // namespace
