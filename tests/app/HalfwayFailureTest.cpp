// Commands that write files, failing halfway: the file they would replace stays as it was,
// nothing is left beside it, the document shown keeps its state, and no message says "成功".
#include "FolderContents.h"
#include "OwnProgramFolder.h"
#include "app/files/WorkFolders.h"
#include "platform/Clock.h"
#include "platform/word/LibreOffice.h"

#include <QLabel>
#include <QPushButton>

namespace {

using namespace ownprogram;
using foldercontents::contentsOf;

// Drives the commands for Word export, save, save-as and the budget book into conditions where
// they cannot finish, then compares the disk and the window's state with what was recorded
// beforehand. Each test prepares its files, takes its snapshots, queues the dialog answers,
// triggers the command and compares. The order matters: a snapshot taken before the preparation
// would count the test's own files as leftovers. Names come from entriesOf, which lists folders
// too and sorts them because the iterator promises no order; bytes come from contentsOf and read.
// Two tests with long names that must succeed show that length alone does not cause the failures.
QStringList entriesOf(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

class HalfwayFailure : public OwnProgramFolder {
protected:
    // The date is set through a static call and so outlives the fixture; TearDown hands back a
    // null date to keep it out of later tests.
    void SetUp() override {
        OwnProgramFolder::SetUp();
        Clock::setTodayForTests(QDate(2014, 9, 30));
    }
    void TearDown() override {
        Clock::setTodayForTests(QDate());
        OwnProgramFolder::TearDown();
    }

    // A command that failed without a word would pass the loop, so at least one message is
    // required as well. It reads whatever has been shown so far: a test that runs several commands
    // has to clear the shown messages between them.
    void expectNoSuccess() const {
        for (const QString& text : dialogs->messageTexts())
            EXPECT_FALSE(text.contains(QStringLiteral("成功"))) << text.toStdString();
        EXPECT_FALSE(dialogs->messageTexts().isEmpty());
    }
};

TEST_F(HalfwayFailure, AWordFileOfALongButValidNameIsWritten) {
    saveCompleteApplication();
    // 70 characters of three bytes each: 215 bytes with ".docx", within a file name's 255.
    const QString name = QString(70, QChar(u'长')) + QStringLiteral(".docx");
    dialogs->fileAnswers << out.filePath(name);
    action("W1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("文档已经成功导出！")});
    // A .docx is a zip archive, and those begin with "PK"; an empty or missing file would fail
    // here.
    EXPECT_TRUE(read(out.filePath(name)).startsWith("PK"));
}

TEST_F(HalfwayFailure, AWordExportThatFailsKeepsTheFileItWouldReplace) {
    saveCompleteApplication();
    const QString target = out.filePath(QStringLiteral("李明-申请书.docx"));
    write(target, "an older export");
    // Damaged only now, after the application has been saved, so that the export is the command
    // that meets it.
    write(templateFile("apply.docx"), "not a zip");
    const QStringList before = entriesOf(out.path());
    dialogs->fileAnswers << target;
    dialogs->answers = {Dialogs::IdYes};
    action("W1")->trigger();
    expectNoSuccess();
    EXPECT_EQ(read(target), QByteArray("an older export"));
    EXPECT_EQ(entriesOf(out.path()), before);
}

TEST_F(HalfwayFailure, AFolderWhereTheWordFileShouldGoStays) {
    saveCompleteApplication();
    const QString target = out.filePath(QStringLiteral("李明-申请书.docx"));
    QDir().mkpath(target);
    // The file inside tells a folder left alone from one removed and made again: both would have
    // the same name, but only the first still holds "kept".
    write(target + QStringLiteral("/inside.txt"), "kept");
    const QStringList before = entriesOf(out.path());
    dialogs->fileAnswers << target;
    dialogs->answers = {Dialogs::IdYes};
    action("W1")->trigger();
    expectNoSuccess();
    EXPECT_EQ(read(target + QStringLiteral("/inside.txt")), QByteArray("kept"));
    EXPECT_EQ(entriesOf(out.path()), before);
}

TEST_F(HalfwayFailure, ASaveAsThatFailsChangesNothing) {
    saveCompleteApplication();
    const QString zip = window->state().curFileName;
    const QByteArray zipBefore = read(zip);
    const QString caption = window->windowTitle();
    const QMap<QString, QByteArray> workBefore = contentsOf(work.path());
    // With a plain file of this name, no path below it can be created. The second target fails by
    // length instead: 90 characters of three bytes and ".zip" make 274 bytes, over the 255 of a
    // file name.
    write(out.filePath(QStringLiteral("plain")), "a file");
    for (const QString& target : {out.filePath(QStringLiteral("plain/申请书.zip")), out.filePath(QString(90, QChar(u'长')) + QStringLiteral(".zip"))}) {
        SCOPED_TRACE(target.toStdString());
        // Without this the second round could pass on the first round's message.
        dialogs->shown.clear();
        dialogs->fileAnswers << target;
        action("N7")->trigger();
        expectNoSuccess();
        EXPECT_EQ(window->state().curFileName, zip);
        EXPECT_FALSE(window->state().docModified);
        EXPECT_EQ(window->windowTitle(), caption);
        EXPECT_EQ(read(zip), zipBefore);
        EXPECT_EQ(entriesOf(out.path()), (QStringList{QStringLiteral("plain"), QStringLiteral("申请书.zip")}));
        EXPECT_EQ(contentsOf(work.path()), workBefore);
    }

    // A changed page whose save fails: the work folder keeps the files of the last save.
    auto& apply = *static_cast<ApplyPage*>(window->page(DocKind::Apply));
    apply.setFieldText(QStringLiteral("EDtitle"), QStringLiteral("另一个题目"));
    window->state().docModified = true;
    // and an edited Word file of items four to six.
    write(WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment), "edited");
    // Taken after the companion was edited, so the failed save must keep that edit too, not go
    // back to the saved copy.
    const QMap<QString, QByteArray> edited = contentsOf(work.path());
    auto* version = apply.findChild<QLabel*>(QStringLiteral("LVersion1"));
    ASSERT_TRUE(version);
    const QString versionBefore = version->text();
    // Set directly, so S1 saves there without asking for a name. The folder "gone" does not exist,
    // as the listing of the output folder above showed.
    window->state().curFileName = out.filePath(QStringLiteral("gone/申请书.zip"));
    dialogs->shown.clear();
    action("S1")->trigger();
    ASSERT_EQ(dialogs->messageTexts().size(), 1);  // the cause and "保存失败！" in one box
    EXPECT_TRUE(dialogs->messageTexts().last().endsWith(QStringLiteral("保存失败！")));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(version->text(), versionBefore);
    EXPECT_EQ(window->state().curFileName, out.filePath(QStringLiteral("gone/申请书.zip")));
    EXPECT_EQ(contentsOf(work.path()), edited);
}

TEST_F(HalfwayFailure, ASaveAsOfALongButValidNameIsWritten) {
    saveCompleteApplication();
    // 70 characters of three bytes and ".zip" make 214 bytes, within the limit that the
    // 90-character name breaks.
    const QString target = out.filePath(QString(70, QChar(u'长')) + QStringLiteral(".zip"));
    dialogs->fileAnswers << target;
    action("N7")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("该文档已经保存成功！")});
    EXPECT_EQ(window->state().curFileName, target);
}

TEST_F(HalfwayFailure, AWordExportWhoseOldFormatFileCannotBeConvertedKeepsTheFileItWouldReplace) {
    saveCompleteApplication();
    const QString companion = WorkFolders::workingCopy(window->paths(), WorkFolders::Companion::ApplyAttachment,
                                                       window->state().attachFileName);
    // 512 bytes that start as an old-format Word file does but hold no document, so the export has
    // to turn to the converter.
    write(companion, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    word::LibreOffice::setExecutableForTests(program.filePath(QStringLiteral("no-soffice")));
    const QString target = out.filePath(QStringLiteral("李明-申请书.docx"));
    write(target, "an older export");
    const QStringList before = entriesOf(out.path());
    dialogs->fileAnswers << target;
    dialogs->answers = {Dialogs::IdYes};
    action("W1")->trigger();
    // Put back before the checks: the setting is static and would otherwise reach the tests that
    // follow.
    word::LibreOffice::setExecutableForTests({});
    expectNoSuccess();
    EXPECT_EQ(read(target), QByteArray("an older export"));
    EXPECT_EQ(entriesOf(out.path()), before);
}

TEST_F(HalfwayFailure, ABudgetBookFromADamagedTemplateKeepsTheApplicantsBook) {
    startIn(program.path(), QStringLiteral("personal"));
    action("A2")->trigger();
    auto& apply = *static_cast<ApplyPage*>(window->page(DocKind::Apply));
    completeapplication::fill(apply);
    apply.setFieldText(QStringLiteral("EDkind"), QStringLiteral("重点项目"));
    // Recorded, not assumed: the command must leave the flag as it found it, whichever value
    // filling the form gave it.
    const bool modified = window->state().docModified;
    const QString book = QDir(window->paths().tempFilesDir()).filePath(QStringLiteral("tempplan.docx"));
    write(book, "the applicant's additions");
    write(templateFile("plan.docx"), "not a zip");
    const QStringList before = entriesOf(work.path());
    // Messages from starting and filling the form must not count as the command's own.
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};
    apply.findChild<QPushButton*>(QStringLiteral("BTPlan"))->click();
    expectNoSuccess();
    EXPECT_EQ(read(book), QByteArray("the applicant's additions"));
    EXPECT_EQ(entriesOf(work.path()), before);
    EXPECT_EQ(window->state().docModified, modified);
}

}  // namespace
