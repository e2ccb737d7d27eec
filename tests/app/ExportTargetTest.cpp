// An export never writes into the program's Template folder, nor into the folder of the
// working copies: a template chosen as the target is refused with a message and stays as it
// was, whatever the user answers.
#include "OwnProgramFolder.h"

namespace {

using namespace ownprogram;

using ExportTarget = OwnProgramFolder;

TEST_F(ExportTarget, ATemplateChosenAsTheWordFileIsRefusedAndKept) {
    saveCompleteApplication();
    const QString templateDir = window->paths().templateDir();
    const QString apply = QDir(templateDir).filePath(QStringLiteral("apply.docx"));
    const QByteArray before = read(apply);
    ASSERT_FALSE(before.isEmpty());
    const QString refusal = QStringLiteral("不能保存到程序的模板文件夹“%1”中，请选择其他位置！")
                                .arg(QDir::toNativeSeparators(templateDir));

    // The template itself, spelt another way, a new file beside it, and one in a subfolder.
    const QString targets[] = {
        apply,
        program.filePath(QStringLiteral("Template/help/../apply")),
        QDir(templateDir).filePath(QStringLiteral("新文件.docx")),
        QDir(templateDir).filePath(QStringLiteral("新文件夹/申请书.docx")),
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        dialogs->shown.clear();
        dialogs->fileAnswers << target;
        dialogs->answers = {Dialogs::IdYes};
        action("W1")->trigger();
        EXPECT_EQ(dialogs->messageTexts(), QStringList{refusal});
        EXPECT_EQ(read(apply), before);
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(templateDir).filePath(QStringLiteral("新文件.docx"))));
    EXPECT_TRUE(window->state().wordFileName.isEmpty());

    // The working copies' folder is refused as well.
    const QString workCopy = QDir(window->paths().workTemplateDir()).filePath(QStringLiteral("temp.docx"));
    const QByteArray workBefore = read(workCopy);
    dialogs->shown.clear();
    dialogs->fileAnswers << workCopy;
    dialogs->answers = {Dialogs::IdYes};
    action("W1")->trigger();
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    EXPECT_TRUE(dialogs->messageTexts()[0].startsWith(QStringLiteral("不能保存到程序的模板文件夹")));
    EXPECT_EQ(read(workCopy), workBefore);

    // Anywhere else the export goes on.
    dialogs->shown.clear();
    dialogs->fileAnswers << out.filePath(QStringLiteral("申请书.docx"));
    action("W1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("文档已经成功导出！")});
}

TEST_F(ExportTarget, TheBlankBudgetBookIsNotDownloadedIntoTheTemplateFolder) {
    startIn(program.path(), QStringLiteral("null"));
    dialogs->shown.clear();  // the start's question for a user type
    const QString target = QDir(window->paths().templateDir()).filePath(QStringLiteral("预算书.docx"));
    dialogs->fileAnswers << target;
    action("N35")->trigger();
    ASSERT_EQ(dialogs->messageTexts().size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(dialogs->messageTexts()[0].startsWith(QStringLiteral("不能保存到程序的模板文件夹")));
    EXPECT_FALSE(QFileInfo::exists(target));
}

}  // namespace
