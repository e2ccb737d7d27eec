// Adding applicants' documents to an institution's list and deleting and exporting its
// projects: refusals, skipped items, Word files that must not be lost or overwritten.
#include "ListWindow.h"

#include <QFileInfo>

namespace {

using namespace listwindow;

// The tests build small zips with archive(), feed them to the window through add() or open(), and
// judge the outcome by the messages shown, the tree's nodes, the page's fields and the Word files
// on disk. The Word files mostly hold a letter or two, so reading one back tells which project it
// came from.
class ListEditing : public ListWindow {
protected:
    // A new application list holding the application "甲" of 张三, saved and unchanged.
    void listWithOneProject() {
        start(QStringLiteral("unit"));
        run("A1");
        add(archive(QStringLiteral("jia.zip"), application("甲", "张三", "a.docx"), {{QStringLiteral("a.docx"), "a"}}));
        // A failed assertion leaves just this helper, not the calling test, which would then go on
        // with docModified not reset.
        ASSERT_EQ(nodes(), QStringList{str("甲")});
        // Adding a project marks the list modified; the mark is cleared so that a later check of
        // docModified speaks for the add under test alone.
        window->state().docModified = false;
    }
};

// The five items meet different fates: the first X and Z are added, 甲 is already in the list, Y
// names a Word file by a path leading out of the folder and absent from the zip, and the second X
// repeats a title from the same file. One bad item does not stop those after it.
TEST_F(ListEditing, AHandedInListSkipsDuplicatesAndMissingWordFilesAndShowsTheSelectedProject) {
    listWithOneProject();
    const QString many = archive(QStringLiteral("many.zip"),
                                 applicationList({application("X", "X的申请人", "x.docx"), application("甲", "另一个张三", "a2.docx"),
                                                  application("Y", "Y的申请人", "../y.docx"), application("Z", "Z的申请人", "z.docx"),
                                                  application("X", "又一个X", "x.docx")}),
                                 {{QStringLiteral("x.docx"), "x"}, {QStringLiteral("a2.docx"), "a2"}, {QStringLiteral("z.docx"), "z"}});
    add(many);
    const QString file = QDir::toNativeSeparators(many);
    // One message for each skipped item, in the order the items stand in the file: second, third,
    // fifth.
    EXPECT_EQ(dialogs->messageTexts(), (QStringList{str("文件“%1”中的项目“甲”已经在单位文档中，没有添加该项目。").arg(file),
                                                    str("不能打开Y文档的三页word文件。"),
                                                    str("文件“%1”中有多个项目“X”，只添加了其中的第一个。").arg(file)}));
    EXPECT_EQ(dialogs->shown[2].caption, str("文件丢失"));
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("X"), str("Z")}));
    // Z is the last project added, although a skipped item follows it in the file.
    EXPECT_EQ(window->selectedProjectTitle(), str("Z"));
    EXPECT_EQ(field("EDapplyer"), str("Z的申请人"));  // never a skipped project
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(read(workFile(QStringLiteral("z.docx"))), QByteArray("z"));
    // The zip does hold a2.docx, but its project was skipped as a duplicate, so its file must not
    // stay behind in the work folder.
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("a2.docx"))));
}

// Every zip here holds b.docx, so the two missing-file refusals come from the name in the XML:
// empty, or with a path in front. The title 申请书 is refused as already present even though the
// list's one project is 甲. The last two rows have a root element that is not an application.
TEST_F(ListEditing, RefusedDocumentsChangeNothing) {
    listWithOneProject();
    const struct {
        QString xml;
        const char* message;
        const char* caption;
        int flags;
    } refusals[] = {
        {application("乙", "李四", ""), "不能打开该文档，未找到三页word文件。", "文件丢失", Dialogs::Ok},
        {application("乙", "李四", "../b.docx"), "不能打开该文档，未找到三页word文件。", "文件丢失", Dialogs::Ok},
        {application("甲", "李四", "b.docx"), "该项目已经存在！", "项目重复", Dialogs::Ok},
        {application("申请书", "李四", "b.docx"), "该项目已经存在！", "项目重复", Dialogs::Ok},
        {application("乙", "李四", "b.docx", "一般项目"), "该软件只能打开青年项目！", "提示", Dialogs::IconInformation},
        {QStringLiteral("<tasksheet><kind>青年项目</kind><title>乙</title></tasksheet>"), "请选择申请书！", "文档格式不符", Dialogs::Ok},
        {QStringLiteral("<taskSheetList/>"), "请选择申请书！", "文档格式不符", Dialogs::Ok},
    };
    // All rows run against the same window, so a row that wrongly changed the list would upset the
    // rows after it as well.
    for (const auto& r : refusals) {
        add(archive(QStringLiteral("refused.zip"), r.xml, {{QStringLiteral("b.docx"), "b"}}));
        // The refusal's own words close the message, after the file and the cause.
        ASSERT_EQ(dialogs->messageTexts().size(), 1) << r.xml.toStdString();
        EXPECT_TRUE(dialogs->messageTexts().first().endsWith(str(r.message))) << dialogs->messageTexts().first().toStdString();
        EXPECT_TRUE(dialogs->messageTexts().first().contains(QStringLiteral("refused.zip"))) << r.xml.toStdString();
        EXPECT_EQ(dialogs->shown.last().caption, str(r.caption)) << r.xml.toStdString();
        EXPECT_EQ(dialogs->shown.last().flags, r.flags) << r.xml.toStdString();
        EXPECT_EQ(nodes(), QStringList{str("甲")}) << r.xml.toStdString();
        EXPECT_EQ(field("EDapplyer"), str("张三")) << r.xml.toStdString();
        EXPECT_FALSE(window->state().docModified) << r.xml.toStdString();
        // A refusal must leave no extracted file behind, even where the Word file itself was
        // present in the zip.
        EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("b.docx")))) << r.xml.toStdString();
    }
}

// A handed-in list holding a project of another programme adds none of its projects, as an
// add that fails, and names the project refused.
TEST_F(ListEditing, AListWithAProjectOfAnotherKindAddsNothingAndNamesIt) {
    start(QStringLiteral("unit"));
    run("A1");
    add(archive(QStringLiteral("mixed.zip"),
                applicationList({application("P", "P的申请人", "p.docx"), application("Q", "Q的申请人", "q.docx", "一般项目"),
                                 application("R", "R的申请人", "r.docx")}),
                {{QStringLiteral("p.docx"), "p"}, {QStringLiteral("q.docx"), "q"}, {QStringLiteral("r.docx"), "r"}}));
    const QStringList said = dialogs->messageTexts();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    for (const char* part : {"“Q”", "一般项目", "mixed.zip", "没有添加"})
        EXPECT_TRUE(said.first().contains(str(part))) << said.first().toStdString() << " lacks " << part;
    // P stands before the refused Q and R after it, and neither is kept: unlike a duplicate or a
    // missing Word file, a project of another kind rejects the whole file.
    EXPECT_TRUE(nodes().isEmpty());
    EXPECT_FALSE(window->state().docModified);
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("p.docx"))));
}

// Both zips bring a same.docx with different contents. The first project keeps the name; the
// second one's file is stored under a new name beginning "same-", and the saved XML and zip must
// both use that new name, or the project would point at the other's document.
TEST_F(ListEditing, AWordFileNameAnotherProjectUsesGetsAFreshName) {
    start(QStringLiteral("unit"));
    run("A1");
    add(archive(QStringLiteral("p.zip"), completeApplication("P", "P的申请人", "same.docx"), {{QStringLiteral("same.docx"), "p"}}));
    add(archive(QStringLiteral("q.zip"), completeApplication("Q", "Q的申请人", "same.docx"), {{QStringLiteral("same.docx"), "q"}}));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
    // Still "p" after the second add: the newcomer did not overwrite the first project's file.
    EXPECT_EQ(read(workFile(QStringLiteral("same.docx"))), QByteArray("p"));
    const QString list = out.filePath(QStringLiteral("list.zip"));
    dialogs->fileAnswers << list;
    run("S1");
    const QList<QStringList> items = savedItems(list);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][2], QStringLiteral("same.docx"));
    EXPECT_TRUE(items[1][2].startsWith(QStringLiteral("same-")) && items[1][2].endsWith(QStringLiteral(".docx")))
        << items[1][2].toStdString();
    EXPECT_EQ(read(workFile(items[1][2])), QByteArray("q"));
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("temp.xml"), QStringLiteral("same.docx"), items[1][2]}));
}

TEST_F(ListEditing, DeletingRemovesOnlyFilesOfTheDeletedProjectThatNoOtherNames) {
    start(QStringLiteral("unit"));
    // A real file for C's "../outside.docx" to be tested against; it has to exist beforehand, or
    // its survival after C is deleted could not be checked.
    QFile outside(QDir(work.path()).filePath(QStringLiteral("outside.docx")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("A", "A的申请人", "shared.docx", "青年项目", "<planstr>a-plan.doc</planstr>"),
                                  application("B", "B的申请人", "shared.docx"),
                                  application("C", "C的申请人", "../outside.docx")}),
                 {{QStringLiteral("shared.docx"), "s"}, {QStringLiteral("a-plan.doc"), "plan"}, {QStringLiteral("other.docx"), "o"}}));
    ASSERT_EQ(nodes().size(), 3);
    click(tree()->topLevelItem(0));  // the root: no project chosen
    for (const char* command : {"N25", "N24"}) {
        run(command);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str("请选择一个项目。")}) << command;
        EXPECT_EQ(dialogs->shown.last().caption, str("信息")) << command;
    }
    click(node(0));
    // Answering no to the question leaves all three projects in place.
    run("N25", {Dialogs::IdNo});
    EXPECT_EQ(nodes().size(), 3);

    // The page's file names point elsewhere: only the project's own files count.
    window->state().attachFileName = QStringLiteral("other.docx");
    // Both state fields now name other.docx, a file no project in the list names. Were deletion to
    // follow them instead of A's own record, other.docx would vanish and a-plan.doc would stay.
    window->state().planStr = QStringLiteral("other.docx");
    run("N25", {Dialogs::IdYes});
    EXPECT_EQ(nodes(), (QStringList{str("B"), str("C")}));
    // The project after the deleted one takes the selection, and the page follows it.
    EXPECT_EQ(window->selectedProjectTitle(), str("B"));
    EXPECT_EQ(field("EDapplyer"), str("B的申请人"));
    EXPECT_TRUE(QFile::exists(workFile(QStringLiteral("shared.docx"))));  // B names it
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("a-plan.doc"))));
    EXPECT_TRUE(QFile::exists(workFile(QStringLiteral("other.docx"))));

    // With A gone the nodes are B and C, so index 1 is C.
    click(node(1));
    run("N25", {Dialogs::IdYes});
    // C names this file, yet deleting C spares it, because the name leads out by "../".
    EXPECT_TRUE(outside.exists());
    // No click is needed: after C, the last in the list, was deleted, the selection fell to B,
    // which this run removes.
    run("N25", {Dialogs::IdYes});
    EXPECT_TRUE(nodes().isEmpty());
    // B was the last project naming shared.docx, so now the file goes too.
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("shared.docx"))));
    // The empty list: the pages hidden, only adding on.
    EXPECT_TRUE(child("Notebook1")->isHidden());
    EXPECT_EQ(field("EDapplyer"), QString());
    for (const char* off : {"N25", "N24", "TBDeleteItem", "N19", "N22"})
        EXPECT_FALSE(on(off)) << off;
    EXPECT_TRUE(on("N27"));
    EXPECT_TRUE(window->state().docModified);
}

// The two projects share the same companion content and differ in the applicant's name, so the
// name found in the exported document tells which one was written.
TEST_F(ListEditing, ExportWritesTheSelectedProject) {
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("list.zip"),
                 applicationList({completeApplication("A", "甲申请人", "a.docx"), completeApplication("B", "乙申请人", "b.docx")}),
                 {{QStringLiteral("a.docx"), read(richCompanion())}, {QStringLiteral("b.docx"), read(richCompanion())}}));
    click(node(0));
    // Moving by key from A to B checks that the export follows the tree's current project, not the
    // one last clicked.
    QTest::keyClick(tree(), Qt::Key_Down);  // the keyboard selects the next project
    ASSERT_EQ(window->selectedProjectTitle(), str("B"));
    const QString target = out.filePath(QStringLiteral("b.docx"));
    dialogs->fileAnswers << target;
    run("N24");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("文档已经成功导出！")});
    QByteArray document;
    for (const auto& entry : ZipArchive::readAll(target))
        if (entry.name == QLatin1String("word/document.xml"))
            document = entry.data;
    // This check also guards the next one: had the export no word/document.xml, document would
    // stay empty and the absence of 甲申请人 would prove nothing.
    EXPECT_TRUE(document.contains(str("乙申请人").toUtf8()));
    EXPECT_FALSE(document.contains(str("甲申请人").toUtf8()));
}

}  // namespace
