// What a save says: nothing when the user cancels its file dialog, and for a save that fails,
// why, in Chinese, never the system's English text.
#include "CompleteApplication.h"
#include "OwnProgramFolder.h"
#include "PersonalWindow.h"
#include "pages/TitleLevelLists.h"
#include "pages/fields/StringGrid.h"

#include <QRegularExpression>

namespace {

class SaveMessages : public PersonalWindow {
protected:
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    void newCompleteApplication() {
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        window->state().docModified = true;
    }
    QTemporaryDir out;
};

TEST_F(SaveMessages, CancellingTheFileDialogSaysNothing) {
    startActive();
    newCompleteApplication();
    for (const char* command : {"S1", "N7", "Z1"}) {
        EXPECT_TRUE(run(command).isEmpty()) << command << ": " << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(dialogs->shown.size(), 1) << command;  // the file dialog alone
        EXPECT_TRUE(window->state().docModified) << command;
    }
    // The save question answered Yes, its dialog cancelled: the command goes no further.
    dialogs->answers = {Dialogs::IdYes};
    EXPECT_EQ(run("N15"), QStringList{QStringLiteral("当前文档是否保存？")});
    EXPECT_TRUE(window->isWorkAreaShown());
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(SaveMessages, CancellingTheListsFileDialogSaysNothing) {
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    window->workspace().setModified(true);
    EXPECT_TRUE(run("S1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
}

// A save a check stops shows the check's box alone, by every road to a save: the document
// stays modified and nothing is written.
TEST_F(SaveMessages, ASaveACheckStopsShowsTheChecksBoxAlone) {
    startActive();
    newCompleteApplication();
    applyPage().setFieldText(QStringLiteral("EDIDcard"), QStringLiteral("120101197906123016"));  // 35 when the project starts
    const QString tooOld = QStringLiteral("青年项目申请人年龄不能大于35,您不能申请");
    const QString zip = out.filePath(QStringLiteral("申请书.zip"));
    for (const char* command : {"S1", "N7", "Z1"}) {
        dialogs->fileAnswers = {zip};
        EXPECT_EQ(run(command), QStringList{tooOld}) << command;
    }
    dialogs->fileAnswers = {zip};
    dialogs->answers = {Dialogs::IdYes};
    EXPECT_EQ(run("N15"), (QStringList{QStringLiteral("当前文档是否保存？"), tooOld}));
    EXPECT_TRUE(window->isWorkAreaShown());
    EXPECT_TRUE(window->state().docModified);
    EXPECT_FALSE(QFile::exists(zip));
}

// Strips the file's path from a message: what is left is the program's own words.
QString withoutPath(QString text, const QString& path) { return text.remove(QDir::toNativeSeparators(path)); }

// Its cause and "保存失败！" in one box.
// A stay abroad whose country was emptied is refused by the save, its dates on screen as they
// were: nothing the file would not hold is saved, and nothing typed vanishes.
TEST_F(SaveMessages, AStayAbroadWithoutItsCountryIsRefused) {
    startActive();
    newCompleteApplication();
    fields::StringGrid* abroad = applyPage().grid(QStringLiteral("GridAbroad"));
    abroad->setCell(2, 0, QString());
    const QString zip = out.filePath(QStringLiteral("申请书.zip"));
    dialogs->fileAnswers = {zip};
    EXPECT_EQ(run("S1"), QStringList{QStringLiteral("出国经历第2行没有填写“留学国别”，这一行不能保存：请填写“留学国别”，或清空这一行！")});
    EXPECT_FALSE(QFile::exists(zip));
    EXPECT_EQ(abroad->cell(2, 1), QStringLiteral("2012-03-01"));
    EXPECT_EQ(abroad->cell(2, 2), QStringLiteral("2012-06-30"));
}

TEST_F(SaveMessages, AFailedSaveSaysWhyInChinese) {
    startActive();
    newCompleteApplication();
    const QString tooLong = out.filePath(QString(90, QChar(u'长')) + QStringLiteral(".zip"));
    dialogs->fileAnswers << tooLong;
    const QStringList said = run("S1");
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    EXPECT_TRUE(said.first().contains(QStringLiteral("文件名太长"))) << said.first().toStdString();
    EXPECT_FALSE(withoutPath(said.first(), tooLong).contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
        << said.first().toStdString();
    EXPECT_TRUE(said.first().endsWith(QStringLiteral("保存失败！"))) << said.first().toStdString();
    EXPECT_EQ(dialogs->shown.last().caption, QStringLiteral("保存"));
    EXPECT_TRUE(window->state().docModified);
}

// A plain file standing where the work folder should be is named as the cause, by the
// applicant's save and by the institution's.
TEST_F(SaveMessages, AFileWhereTheWorkFolderShouldBeIsNamed) {
    for (const char* mode : {"personal", "unit"}) {
        SCOPED_TRACE(mode);
        start(QString::fromLatin1(mode));
        if (QString::fromLatin1(mode) == QLatin1String("personal"))
            newCompleteApplication();
        else
            action("A1")->trigger();
        const QString folder = window->paths().tempFilesDir();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        {
            QFile blocking(folder);
            ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
        }
        window->workspace().setModified(true);
        dialogs->fileAnswers << out.filePath(QString::fromLatin1(mode) + QStringLiteral(".zip"));
        const QStringList said = run("S1");
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.first().contains(QStringLiteral("“%1”是一个文件，不是文件夹").arg(QDir::toNativeSeparators(folder))))
            << said.first().toStdString();
        EXPECT_TRUE(said.first().endsWith(QStringLiteral("保存失败！"))) << said.first().toStdString();
        EXPECT_FALSE(QFile::exists(out.filePath(QString::fromLatin1(mode) + QStringLiteral(".zip"))));
        ASSERT_TRUE(QFile::remove(folder));
    }
}

// A list file of the program that is missing is met by the counters of a save. The title list,
// which the save's checks read too, is told once, in its own box, and stops the save.
class MissingListFile : public ownprogram::OwnProgramFolder {
protected:
    void newCompleteApplication() {
        titlelevels::forgetNoteForTests();  // a run of its own
        startIn(program.path(), QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
        window->state().docModified = true;
    }
};

TEST_F(MissingListFile, IsToldOnceBySave) {
    newCompleteApplication();
    ASSERT_TRUE(QFile::remove(templateFile("ards1.ini")));
    for (const char* command : {"S1", "N7"}) {
        dialogs->shown.clear();
        dialogs->fileAnswers << out.filePath(QStringLiteral("申请书.zip"));
        startNew(command);
        EXPECT_EQ(dialogs->messageTexts(),
                  QStringList{QStringLiteral("缺少文件“") + QDir::toNativeSeparators(templateFile("ards1.ini")) +
                              QStringLiteral("”（职称列表）。这个文件随本程序安装在程序的“Template”文件夹中：请重新安装本程序，"
                                             "或把本程序的“Template”文件夹完整地放回程序所在的文件夹“") +
                              QDir::toNativeSeparators(program.path()) + QStringLiteral("”。\n\n文档没有保存。")})
            << command;
        dialogs->fileAnswers.clear();
    }
    EXPECT_FALSE(QFile::exists(out.filePath(QStringLiteral("申请书.zip"))));
}

// The level list feeds the counts of the members by title level alone, which check nothing of
// the application: without it the save goes on, and a note (not an error) says once in the run
// that those counts were not brought up to date.
TEST_F(MissingListFile, TheLevelListMissingIsANoteOnceAndTheSaveGoesOn) {
    newCompleteApplication();
    ASSERT_TRUE(QFile::remove(templateFile("ards2.ini")));
    const QString zip = out.filePath(QStringLiteral("申请书.zip"));
    dialogs->shown.clear();
    dialogs->fileAnswers << zip;
    action("S1")->trigger();
    const QStringList said = dialogs->messageTexts();
    ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("缺少文件“") + QDir::toNativeSeparators(templateFile("ards2.ini")) +
                                   QStringLiteral("”（职称的级别列表）")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("按职称级别统计的人数没有更新"))) << said[0].toStdString();
    EXPECT_EQ(said[1], QStringLiteral("该文档已经保存成功！"));
    for (const auto& box : dialogs->shown) {
        if (box.text == said[0]) {
            EXPECT_EQ(box.caption, QStringLiteral("提示"));
        }
    }
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_FALSE(window->state().docModified);

    window->state().docModified = true;
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
}

}  // namespace
