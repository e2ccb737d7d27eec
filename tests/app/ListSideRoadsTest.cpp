// What is open never writes into the wrong file: list items that cannot be shown, refused
// opens, empty lists, keyboard moves in the project tree, adds that fail halfway, commands
// that cannot act, and files kept inside the program's own work folders.
#include "ListWindow.h"
#include "app/files/DocumentArchive.h"
#include "support/Typing.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <cstring>

namespace {

using namespace listwindow;

// An item whose memo is held as CDATA: the page cannot show it.
QString withCdataMemo(QString item) {
    return item.replace(QRegularExpression(QStringLiteral("<content>[^<]*</content>")),
                        QStringLiteral("<content><![CDATA[内容]]></content>"));
}

class ListSideRoads : public ListWindow {
protected:
    // An application list of complete projects, each with its Word file, opened in the unit
    // mode; the archive is the list's file.
    QString openList(const char* name, const QStringList& items, QList<ZipArchive::MemberData> files = {}) {
        if (!window)
            start(QStringLiteral("unit"));
        const QString zip = archive(QString::fromUtf8(name), applicationList(items), files);
        open(zip);
        return zip;
    }
    static QList<ZipArchive::MemberData> wordFiles(std::initializer_list<const char*> names) {
        QList<ZipArchive::MemberData> files;
        for (const char* n : names)
            files.append({QString::fromUtf8(n), QByteArray(n)});
        return files;
    }
    QString titleShown() const { return field("EDtitle"); }
    QStringList savedTitles(const QString& zip) const {
        QStringList titles;
        for (const QStringList& item : savedItems(zip))
            titles << item.at(0) + QLatin1Char('/') + item.at(1);
        return titles;
    }
};

TEST_F(ListSideRoads, AnItemThatCannotBeShownLeavesPageListAndFileAsTheyWere) {
    const QString zip = openList("ab.zip",
                                 {completeApplication("甲", "张三", "a.docx"), withCdataMemo(completeApplication("乙", "李四", "b.docx"))},
                                 wordFiles({"a.docx", "b.docx"}));
    ASSERT_EQ(nodes(), (QStringList{str("甲"), str("乙")}));
    click(node(1));
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().contains(str("乙"))) << dialogs->messageTexts().first().toStdString();
    EXPECT_EQ(titleShown(), str("甲"));
    EXPECT_EQ(field("EDapplyer"), str("张三"));
    EXPECT_NE(window->selectedProjectTitle(), str("乙"));

    run("S1");
    EXPECT_EQ(savedTitles(zip), (QStringList{str("甲/张三"), str("乙/李四")}));
    EXPECT_TRUE(entries(zip).contains(QStringLiteral("a.docx")));
    EXPECT_TRUE(entries(zip).contains(QStringLiteral("b.docx")));
}

TEST_F(ListSideRoads, ARefusedListOpenChangesNothing) {
    const QString listA = openList("a.zip", {completeApplication("甲", "张三", "a.docx")}, wordFiles({"a.docx"}));
    const QString captionA = window->caption();
    const QString listB = archive(QStringLiteral("b.zip"), applicationList({application("乙", "李四", "b.docx", "一般项目")}),
                                  wordFiles({"b.docx"}));
    const QByteArray bytesB = read(listB);
    open(listB);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().endsWith(str("该软件只能打开青年项目！")));
    EXPECT_EQ(window->state().curFileName, listA);
    EXPECT_EQ(window->caption(), captionA);
    EXPECT_EQ(nodes(), QStringList{str("甲")});
    EXPECT_EQ(titleShown(), str("甲"));
    EXPECT_TRUE(QFile::exists(workFile(QStringLiteral("a.docx"))));
    EXPECT_TRUE(on("N27"));

    add(archive(QStringLiteral("c.zip"), completeApplication("丙", "王五", "c.docx"), wordFiles({"c.docx"})));
    run("S1");
    EXPECT_EQ(read(listB), bytesB);
    EXPECT_EQ(savedTitles(listA), (QStringList{str("甲/张三"), str("丙/王五")}));
    EXPECT_TRUE(entries(listA).contains(QStringLiteral("a.docx")));
}

TEST_F(ListSideRoads, AListWithoutProjectsIsSavedAndReopensEmpty) {
    const QString zip = openList("one.zip", {completeApplication("甲", "张三", "a.docx")}, wordFiles({"a.docx"}));
    click(node(0));
    run("N25", {Dialogs::IdYes});
    ASSERT_TRUE(nodes().isEmpty());
    run("N15", {Dialogs::IdYes});  // close: the save question answered Yes
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("当前文档是否保存？")});
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_FALSE(window->state().docModified);

    open(zip);
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(nodes().isEmpty());
    EXPECT_EQ(entries(zip), QStringList{QStringLiteral("temp.xml")});
    run("S1");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
}

// A list whose first project is of another programme once the project before it is deleted
// cannot be saved: the message names that project and what lets the list be saved, nothing
// changes, and the close question lets the user leave.
TEST_F(ListSideRoads, AListLedByAnotherProgrammesProjectSaysWhichProjectToDelete) {
    const QString zip = openList("ab.zip",
                                 {completeApplication("甲", "张三", "a.docx"),
                                  completeApplication("乙", "李四", "b.docx").replace(str("青年项目"), str("一般项目"))},
                                 wordFiles({"a.docx", "b.docx"}));
    const QByteArray bytes = read(zip);
    click(node(0));
    run("N25", {Dialogs::IdYes});
    ASSERT_EQ(nodes(), QStringList{str("乙")});
    const QString caption = window->caption();
    for (const char* command : {"S1", "N15"}) {
        SCOPED_TRACE(command);
        run(command, {Dialogs::IdYes});  // the close question answered Yes
        const QStringList said = dialogs->messageTexts();
        ASSERT_FALSE(said.isEmpty());
        // The refusal and "保存失败！" in one box, after the close question.
        ASSERT_EQ(said.size(), std::strcmp(command, "N15") == 0 ? 2 : 1);
        const QString refusal = said.last();
        for (const char* part : {"“乙”", "一般项目", "删除个人文档"})
            EXPECT_TRUE(refusal.contains(str(part))) << refusal.toStdString();
        EXPECT_FALSE(refusal.contains(str("修改"))) << refusal.toStdString();
        EXPECT_TRUE(said.last().endsWith(str("保存失败！")));
        EXPECT_EQ(read(zip), bytes);
        EXPECT_EQ(nodes(), QStringList{str("乙")});
        EXPECT_EQ(titleShown(), str("乙"));
        EXPECT_EQ(window->caption(), caption);
        EXPECT_TRUE(window->state().docModified);
        EXPECT_TRUE(window->isWorkAreaShown());
    }
    run("N15", {Dialogs::IdNo});  // the changes given up: the list is put away
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_EQ(read(zip), bytes);
}

TEST_F(ListSideRoads, KeyboardMovesInTheTreeShowTheProjectTheySelect) {
    openList("abc.zip",
             {completeApplication("甲", "张三", "a.docx"), completeApplication("乙", "李四", "b.docx"),
              completeApplication("丙", "王五", "c.docx")},
             wordFiles({"a.docx", "b.docx", "c.docx"}));
    click(node(0));
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(window->selectedProjectTitle(), str("乙"));
    EXPECT_EQ(titleShown(), str("乙"));
    run("N25", {Dialogs::IdYes});
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("丙")}));
    // A key that finds a project whose Word file is gone says so, as a click does.
    QFile::remove(workFile(QStringLiteral("c.docx")));
    tree()->setCurrentItem(node(0));
    dialogs->shown.clear();
    QTest::keyClick(tree(), Qt::Key_Down);
    EXPECT_EQ(titleShown(), str("丙"));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该个人文档中的三页word文件丢失！")});
}

TEST_F(ListSideRoads, AnAddEitherCompletesOrLeavesTheListAsItWas) {
    const QString zip = openList("one.zip", {completeApplication("甲", "张三", "a.docx")}, wordFiles({"a.docx"}));
    // A handed-in list whose last project cannot be shown: the others are added and shown.
    add(archive(QStringLiteral("xy.zip"),
                applicationList({completeApplication("X", "X的申请人", "x.docx"),
                                 withCdataMemo(completeApplication("Y", "Y的申请人", "y.docx"))}),
                wordFiles({"x.docx", "y.docx"})));
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("X")}));
    EXPECT_EQ(window->selectedProjectTitle(), str("X"));
    EXPECT_EQ(titleShown(), str("X"));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_FALSE(QFile::exists(workFile(QStringLiteral("y.docx"))));
    // A single document that cannot be shown adds nothing.
    window->state().docModified = false;
    add(archive(QStringLiteral("z.zip"), withCdataMemo(completeApplication("Z", "Z的申请人", "z.docx")), wordFiles({"z.docx"})));
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts().first().contains(str("Z")));
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("X")}));
    EXPECT_EQ(titleShown(), str("X"));
    EXPECT_FALSE(window->state().docModified);
    run("S1");
    EXPECT_EQ(savedTitles(zip), (QStringList{str("甲/张三"), str("X/X的申请人")}));
}

TEST_F(ListSideRoads, CommandsAreOffWhereTheyCannotAct) {
    openList("one.zip", {completeApplication("甲", "张三", "a.docx")}, wordFiles({"a.docx"}));
    run("N15");
    for (const char* name : {"N27", "N25", "N24", "TBAddItem", "TBDeleteItem", "N30", "N32"})
        EXPECT_FALSE(on(name)) << name;

    // A task-contract list has no statistics table.
    open(archive(QStringLiteral("tasks.zip"),
                 QStringLiteral("<taskSheetList><tasksheet><kind>青年项目</kind><title>乙</title></tasksheet></taskSheetList>")));
    EXPECT_TRUE(on("N30"));
    EXPECT_FALSE(on("N32"));

    // A report shown in the unit mode is not a list: no list commands, and no tree of the
    // list shown before it.
    open(archive(QStringLiteral("mid.zip"), QStringLiteral("<MidCheck><kind>应用基础研究计划青年项目</kind></MidCheck>")));
    ASSERT_EQ(window->state().curDocType, DocKind::MidCheck);
    for (const char* name : {"N27", "N25", "N24", "N19", "N20", "N21", "N22", "N30", "N32"})
        EXPECT_FALSE(on(name)) << name;
    EXPECT_EQ(tree()->topLevelItemCount(), 0);
}

TEST_F(ListSideRoads, EveryWordFileAnItemNamesIsPacked) {
    QString item = completeApplication("甲", "张三", "a.docx");
    item.replace(QRegularExpression(QStringLiteral("<planstr>[^<]*</planstr>")), QStringLiteral("<planstr>p.docx</planstr>"));
    ASSERT_TRUE(item.contains(QStringLiteral("<planstr>p.docx</planstr>")));
    const QString zip = openList("plan.zip", {item}, wordFiles({"a.docx", "p.docx"}));
    run("S1");
    EXPECT_EQ(entries(zip), (QStringList{QStringLiteral("temp.xml"), QStringLiteral("a.docx"), QStringLiteral("p.docx")}));
}

// The page of the unit mode is a viewer: the save writes every project as the applicant's file
// holds it, whichever projects were shown, even where the page would fill in empty fields.
TEST_F(ListSideRoads, ASaveWritesEachProjectAsTheApplicantsFileHoldsIt) {
    QString sparse = completeApplication("甲", "张三", "a.docx");
    for (const char* element : {"address", "postcode", "telephone", "if_export", "plan"})
        sparse.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(element))), QString());
    const QStringList items{sparse, application("乙", "李四", "b.docx", "青年项目", "<unit>某所</unit>")};
    const QString zip = openList("ab.zip", items, wordFiles({"a.docx", "b.docx"}));
    const auto asWritten = [](const QString& xml) {
        XmlDocument doc;
        doc.loadFromBytes("<?xml version=\"1.0\" encoding=\"GB2312\"?>" + TextCodec::toGbk(xml));
        return TextCodec::fromGbk(doc.toBytes());
    };

    click(node(1));
    click(node(0));
    ASSERT_EQ(titleShown(), str("甲"));
    run("S1");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QByteArray saved = ZipArchive::readAll(zip).at(0).data;
    EXPECT_EQ(TextCodec::fromGbk(saved), asWritten(applicationList(items)));

    // A report the institution views is written back as it was read, too.
    const QString report = str("<MidCheck><kind>应用基础研究计划青年项目</kind><title>丙</title></MidCheck>");
    const QString reportZip = archive(QStringLiteral("mid.zip"), report);
    open(reportZip);
    ASSERT_EQ(window->state().curDocType, DocKind::MidCheck);
    run("S1");
    EXPECT_EQ(TextCodec::fromGbk(ZipArchive::readAll(reportZip).at(0).data), asWritten(report));
}

TEST_F(ListSideRoads, TheShownProjectsChecksDoNotStopTheListsSave) {
    QString item = completeApplication("甲", "张三", "a.docx");
    item.replace(QRegularExpression(QStringLiteral("<guidename>[^<]*</guidename>")), QStringLiteral("<guidename></guidename>"));
    const QString zip = openList("one.zip", {item}, wordFiles({"a.docx"}));
    ASSERT_EQ(field("EDguidename"), QString());
    run("S1");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    run("I1");
    EXPECT_EQ(dialogs->messageTexts().first(), str("指南代码名称必须填写！"));

    // Typing into the read-only page changes nothing.
    for (const char* name : {"EDtitle", "Mmcontent", "FMEapplydate"}) {
        QWidget* control = child(name);
        ASSERT_NE(control, nullptr) << name;
        control->setFocus();
        QTest::keyClicks(control, QStringLiteral("12"));
        QTest::keyClick(control, Qt::Key_Backspace);
        EXPECT_FALSE(window->state().docModified) << name;
    }
    run("N15");
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

class RefusedPersonal : public AppFixture {
protected:
    QTemporaryDir out;
};

TEST_F(RefusedPersonal, TheRefusedArchiveIsNeverWritten) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    auto& page = *static_cast<ApplyPage*>(window->page(DocKind::Apply));
    completeapplication::fill(page);
    const QString companion = WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment);
    QFile::remove(companion);
    ASSERT_TRUE(QFile::copy(richCompanion(), companion));
    window->state().docModified = true;
    dialogs->fileAnswers << out.filePath(QStringLiteral("first.zip"));
    action("S1")->trigger();

    const QString other = out.filePath(QStringLiteral("other.zip"));
    ZipArchive::write(other, {{QStringLiteral("doc.xml"), "<?xml version=\"1.0\" encoding=\"GB2312\"?>" +
                                                            TextCodec::toGbk(str("<applySheet><kind>重点项目</kind></applySheet>"))}});
    const QByteArray otherBytes = read(other);
    dialogs->fileAnswers << other;
    action("O1")->trigger();
    ASSERT_TRUE(dialogs->messageTexts().last().endsWith(str("该软件只能打开青年项目！")));

    // The document shown before the refusal stays, and goes on into its own file.
    completeapplication::fill(page);
    auto* applicant = qobject_cast<QLineEdit*>(child("EDapplyer"));
    applicant->clear();
    applicant->setFocus();
    typeText(applicant, QStringLiteral("赵六"));
    ASSERT_TRUE(window->state().docModified);
    dialogs->answers = {Dialogs::IdYes};
    dialogs->shown.clear();
    action("A2")->trigger();  // the save question, answered Yes
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("当前文档是否保存？")});
    EXPECT_EQ(read(other), otherBytes);
    const auto members = ZipArchive::readAll(out.filePath(QStringLiteral("first.zip")));
    ASSERT_EQ(members.size(), 2);
    EXPECT_TRUE(members.at(0).data.contains(TextCodec::toGbk(QStringLiteral("<applyer>赵六</applyer>"))));
    EXPECT_EQ(members.at(1).data, read(richCompanion()));
}

TEST_F(ListSideRoads, FilesInsideTheWorkFoldersAreNeitherProposedNorWritten) {
    openList("one.zip", {completeApplication("甲", "张三", "a.docx")}, wordFiles({"a.docx"}));
    // Save as into the work folder: refused, nothing written there.
    const QString inside = workFile(QStringLiteral("list.zip"));
    dialogs->fileAnswers << inside;
    run("N7");
    EXPECT_FALSE(QFile::exists(inside));
    ASSERT_FALSE(dialogs->messageTexts().isEmpty());
    EXPECT_NE(dialogs->messageTexts().first(), str("该文档已经保存成功！"));

    // A dialog never starts inside them, whatever folder was used last.
    window->state().curFileName.clear();
    Dialogs::rememberFolderOf(workFile(QStringLiteral("x.zip")));
    const QString start = Dialogs::startFolder();
    EXPECT_FALSE(QDir::cleanPath(start).startsWith(QDir::cleanPath(window->paths().tempFilesDir()))) << start.toStdString();
    EXPECT_NE(QDir::cleanPath(start), QDir::cleanPath(window->paths().workBase));
}

}  // namespace
