// A folder standing where a file the program reads from its Template folder should be is said
// to be a folder, named, on every road that reads such a file: a clerk told the file is missing
// would find it there.
#include "CompleteApplication.h"
#include "OwnProgramFolder.h"

#include <QDir>

namespace {

class TemplateFolders : public ownprogram::OwnProgramFolder {};

TEST_F(TemplateFolders, AFolderInATemplateFilesPlaceIsNamedAsAFolder) {
    const struct {
        const char* file;     // in the Template folder
        const char* command;  // that reads it, on a complete application
        const char* what;     // what the message calls it
        const char* after;    // the message's words after it
        bool saved;           // the command asks for a saved document
    } cases[] = {
        {"ards1.ini", "S1", "职称列表", "是一个文件夹，不是文件。", false},
        {"apply.docx", "W1", "Word模板", "是一个文件夹，不是文件。", true},
        {"plan.docx", "N35", "经费预算书", "是一个文件夹，不是文件，下载失败！", false},
        {"help/NorvikHhelp.html", "C2", "帮助文件", "是一个文件夹，不是文件。", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        startIn(program.path(), QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));
        window->state().docModified = true;
        if (c.saved) {
            dialogs->fileAnswers = {out.filePath(QStringLiteral("申请书.zip"))};
            action("S1")->trigger();
            ASSERT_FALSE(window->state().docModified);
        }
        const QString path = templateFile(c.file);
        ASSERT_TRUE(QFile::remove(path) && QDir().mkpath(path));
        dialogs->shown.clear();
        dialogs->fileAnswers = {out.filePath(QStringLiteral("申请书.zip")), out.filePath(QStringLiteral("申请书.docx"))};
        action(c.command)->trigger();
        const QString said = dialogs->messageTexts().join(u'|');
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.what) + QStringLiteral("“") + QDir::toNativeSeparators(path) +
                                  QStringLiteral("”") + QString::fromUtf8(c.after)))
            << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("缺少文件")) || said.contains(QStringLiteral("找不到"))) << said.toStdString();
        ASSERT_TRUE(QDir(path).removeRecursively() && QFile::copy(QStringLiteral(SORVANE_BIN_DIR "/Template/") + QString::fromUtf8(c.file), path));
        window.reset();
        dialogs->fileAnswers.clear();
    }
}

}  // namespace
