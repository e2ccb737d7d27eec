// An institution's list through several commands in a row: save as and a further add, deletes
// at each place, the save question when the list is left, the project list of what is in
// memory, task-contract lists; each project keeps exactly its own Word file.
#include "ListWindow.h"
#include "app/StatisticsWindow.h"
#include "support/XlsxReader.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

using namespace listwindow;

class ListRoundTrip : public ListWindow {
protected:
    // An application list of complete projects, each with a Word file holding its title.
    QString listFile(const char* name, const QList<QPair<const char*, const char*>>& projects) {
        QStringList items;
        QList<ZipArchive::MemberData> files;
        for (const auto& [title, word] : projects) {
            items << completeApplication(title, title, word);
            files.append({str(word), str(title).toUtf8()});
        }
        return archive(str(name), applicationList(items), files);
    }
    QString applicant(const char* title, const char* word) {
        return archive(str(title) + QStringLiteral(".zip"), completeApplication(title, title, word),
                       {{str(word), str(title).toUtf8()}});
    }
    // Each saved project as "title=its Word file's bytes"; a missing file reads "title=".
    QStringList savedProjects(const QString& zip) const {
        QMap<QString, QByteArray> files;
        for (const auto& member : ZipArchive::readAll(zip))
            files[member.name] = member.data;
        QStringList projects;
        for (const QStringList& item : savedItems(zip))
            projects << item.at(0) + QLatin1Char('=') + QString::fromUtf8(files.value(item.at(2)));
        return projects;
    }
    QString titleShown() const { return field("EDtitle"); }
};

TEST_F(ListRoundTrip, SaveAsThenAnAddGoesWholeIntoTheNewFile) {
    start(QStringLiteral("unit"));
    const QString first = listFile("first.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}});
    open(first);
    const QByteArray firstBytes = read(first);
    const QString second = out.filePath(QStringLiteral("second.zip"));
    dialogs->fileAnswers << second;
    run("N7");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    add(applicant("丙", "c.docx"));
    run("S1");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    EXPECT_EQ(read(first), firstBytes);
    EXPECT_EQ(savedProjects(second), (QStringList{str("甲=甲"), str("乙=乙"), str("丙=丙")}));

    open(second);
    for (int i = 0; i < 3; ++i) {
        click(node(i));
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << i;
    }
}

TEST_F(ListRoundTrip, ADeleteShowsANeighbourAndSavesTheRest) {
    const struct {
        int deleted;
        const char* shown;
        QStringList saved;
    } cases[] = {
        {0, "乙", {str("乙=乙"), str("丙=丙")}},
        {1, "甲", {str("甲=甲"), str("丙=丙")}},
        {2, "乙", {str("甲=甲"), str("乙=乙")}},
    };
    start(QStringLiteral("unit"));
    for (const auto& c : cases) {
        const QString zip = listFile("three.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}, {"丙", "c.docx"}});
        open(zip);
        click(node(c.deleted));
        run("N25", {Dialogs::IdYes});
        EXPECT_EQ(titleShown(), str(c.shown)) << c.deleted;
        EXPECT_EQ(window->selectedProjectTitle(), str(c.shown)) << c.deleted;
        run("S1");
        EXPECT_EQ(savedProjects(zip), c.saved) << c.deleted;
    }
}

TEST_F(ListRoundTrip, TheProjectListShowsWhatIsInMemory) {
    start(QStringLiteral("unit"));
    open(listFile("two.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}}));
    click(node(0));
    run("N25", {Dialogs::IdYes});
    add(applicant("丙", "c.docx"));
    QStringList titles;
    whenModalShown([&](QWidget* modal) {
        if (auto* form = qobject_cast<StatisticsWindow*>(modal)) {
            const model::CellTable grid = form->gridTexts();
            for (int r = 1; r < grid.rowCount() - 1; ++r)
                titles << grid.cell(r, 1);
            form->reject();
        }
    });
    run("N30");
    EXPECT_EQ(titles, (QStringList{str("乙"), str("丙")}));
}

// Leaving a changed list asks first: No gives the changes up, Yes writes them, and a Yes
// whose save fails keeps the list open and changed, its file as it was.
TEST_F(ListRoundTrip, TheSaveQuestionWhenTheListIsLeft) {
    enum class Answer { No, Yes, YesButTheSaveFails };
    const char* const leaving[] = {"A1", "T2", "O1", "N15", "C1"};
    start(QStringLiteral("unit"));
    const QString other = listFile("other.zip", {{"丁", "d.docx"}});
    for (const char* command : leaving) {
        for (Answer answer : {Answer::No, Answer::Yes, Answer::YesButTheSaveFails}) {
            const QString trace = QString::fromLatin1(command) + QLatin1Char('/') + QString::number(int(answer));
            SCOPED_TRACE(trace.toStdString());
            if (!window)
                start(QStringLiteral("unit"));
            QDir(out.path()).mkpath(QStringLiteral("sub"));
            const QString zip = out.filePath(QStringLiteral("sub/list.zip"));
            QFile::remove(zip);
            QFile::copy(listFile("two.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}}), zip);
            open(zip);
            ASSERT_EQ(nodes().size(), 2);
            add(applicant("丙", "c.docx"));
            ASSERT_TRUE(window->state().docModified);
            const QByteArray before = read(zip);
            if (answer == Answer::YesButTheSaveFails)
                QDir(out.filePath(QStringLiteral("sub"))).removeRecursively();
            if (QByteArray(command) == "O1")
                dialogs->fileAnswers << other;
            const QList<int> answers = QByteArray(command) == "C1"
                                           ? QList<int>{Dialogs::IdYes, answer == Answer::No ? Dialogs::IdNo : Dialogs::IdYes}
                                           : QList<int>{answer == Answer::No ? Dialogs::IdNo : Dialogs::IdYes};
            run(command, answers);
            QCoreApplication::processEvents();
            if (answer == Answer::YesButTheSaveFails) {
                EXPECT_TRUE(dialogs->messageTexts().last().endsWith(str("保存失败！")));
                EXPECT_TRUE(window->isVisible());
                EXPECT_EQ(nodes(), (QStringList{str("甲"), str("乙"), str("丙")}));
                EXPECT_EQ(titleShown(), str("丙"));
                EXPECT_TRUE(window->state().docModified);
                EXPECT_EQ(window->state().curFileName, zip);
                EXPECT_FALSE(QFile::exists(zip));
                // Saved elsewhere, nothing is lost.
                dialogs->fileAnswers.clear();  // the open's file was never asked for
                const QString elsewhere = out.filePath(QStringLiteral("elsewhere.zip"));
                dialogs->fileAnswers << elsewhere;
                run("N7");
                EXPECT_EQ(savedProjects(elsewhere), (QStringList{str("甲=甲"), str("乙=乙"), str("丙=丙")}));
                window->state().docModified = false;
                continue;
            }
            if (answer == Answer::No)
                EXPECT_EQ(read(zip), before);
            else
                EXPECT_EQ(savedProjects(zip), (QStringList{str("甲=甲"), str("乙=乙"), str("丙=丙")}));
            if (QByteArray(command) == "C1") {
                EXPECT_FALSE(window->isVisible());
                window.reset();
                continue;
            }
            EXPECT_FALSE(window->state().docModified);
        }
    }
}

TEST_F(ListRoundTrip, ATaskContractListTakesAddsAndDeletesIntoItsFile) {
    auto task = [](const char* title, const char* applicant) {
        return QStringLiteral("<tasksheet><kind>青年项目</kind><title>%1</title><applyer>%2</applyer></tasksheet>")
            .arg(str(title), str(applicant));
    };
    start(QStringLiteral("unit"));
    run("T2");
    add(archive(QStringLiteral("t1.zip"), task("甲", "张三")));
    const QString list = archive(QStringLiteral("t2.zip"), QStringLiteral("<taskSheetList>") + task("乙", "李四") + task("甲", "别人") +
                                                             task("丙", "王五") + QStringLiteral("</taskSheetList>"));
    add(list);
    EXPECT_EQ(dialogs->messageTexts(),
              QStringList{str("文件“%1”中的项目“甲”已经在单位文档中，没有添加该项目。").arg(QDir::toNativeSeparators(list))});
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("乙"), str("丙")}));
    EXPECT_EQ(window->selectedProjectTitle(), str("丙"));
    EXPECT_EQ(window->page(DocKind::Task)->findChild<QLineEdit*>(QStringLiteral("EDtitle0"))->text(), str("丙"));
    click(node(1));
    run("N25", {Dialogs::IdYes});
    const QString zip = out.filePath(QStringLiteral("tasks.zip"));
    dialogs->fileAnswers << zip;
    run("S1");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    open(zip);
    EXPECT_EQ(nodes(), (QStringList{str("甲"), str("丙")}));
    click(node(1));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

// A cell still being typed when "另存为Excel" is clicked goes into the workbook as shown.
TEST_F(ListRoundTrip, TheWorkbookHoldsACellStillBeingTyped) {
    start(QStringLiteral("unit"));
    open(listFile("two.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}}));
    const QString target = out.filePath(QStringLiteral("list.xlsx"));
    QStringList messages;
    whenModalShown([&](QWidget* modal) {
        auto* form = qobject_cast<StatisticsWindow*>(modal);
        if (!form)
            return;
        // The user works in the window: it is the active one, so a click moves the focus.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        auto* grid = form->findChild<QTableWidget*>(QStringLiteral("GridStat"));
        grid->setFocus();
        grid->setCurrentCell(1, 2);
        QTest::keyClicks(grid, QStringLiteral("X"));
        auto* editor = grid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("YZ"));
        dialogs->fileAnswers << target;
        dialogs->shown.clear();
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("suiButton4")), Qt::LeftButton);
        messages = dialogs->messageTexts();
        form->reject();
    });
    run("N30");
    EXPECT_EQ(messages, QStringList{str("已经保存为指定文件“%1”").arg(QDir::toNativeSeparators(target))});
    const QList<xlsx::SheetCells> sheets = xlsx::read(target);
    ASSERT_FALSE(sheets.isEmpty());
    EXPECT_EQ(sheets[0].at(QStringLiteral("C7")), QStringLiteral("XYZ"));
}

// The list written at the save question stays saved when the open is then cancelled: its
// project is exported without being asked to save again.
TEST_F(ListRoundTrip, AListSavedAtTheQuestionIsNotChangedAnyMore) {
    start(QStringLiteral("unit"));
    const QString zip = listFile("one.zip", {{"甲", "a.docx"}});
    open(zip);
    add(applicant("乙", "b.docx"));
    dialogs->fileAnswers << QString();  // the open's file dialog cancelled
    run("O1", {Dialogs::IdYes});
    ASSERT_EQ(savedProjects(zip), (QStringList{str("甲=甲"), str("乙=乙")}));
    EXPECT_FALSE(window->state().docModified);
    dialogs->fileAnswers << QString();  // the export's file dialog cancelled
    run("N24");
    ASSERT_FALSE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogs->shown.first().kind, QStringLiteral("save")) << dialogs->messageTexts().join(u'|').toStdString();
    run("N15");
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

// A click beside the nodes or a Ctrl+click on the selected node takes nothing away: the tree
// goes on showing the node of the project on the page, the one delete and export act on.
TEST_F(ListRoundTrip, TheTreeKeepsShowingTheSelectedProject) {
    start(QStringLiteral("unit"));
    open(listFile("two.zip", {{"甲", "a.docx"}, {"乙", "b.docx"}}));
    click(node(1));
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, QPoint(10, tree()->viewport()->height() - 5));
    EXPECT_EQ(window->selectedProjectTitle(), str("乙"));
    const QPoint second = tree()->visualItemRect(node(1)).center();
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::ControlModifier, second);
    EXPECT_EQ(window->selectedProjectTitle(), str("乙"));
    EXPECT_EQ(titleShown(), str("乙"));
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(window->selectedProjectTitle(), str("乙"));
    run("N25", {Dialogs::IdYes});
    EXPECT_EQ(nodes(), QStringList{str("甲")});
}

}  // namespace
