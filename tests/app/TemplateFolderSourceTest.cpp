// A document file in the program's Template folder, or in the folder of its working copies,
// is neither opened nor added from there, and the message says what is true of that folder:
// the program keeps its templates and working files there, and empties nothing of it.
#include "OwnProgramFolder.h"

namespace {

using namespace ownprogram;

class TemplateFolderSource : public OwnProgramFolder {
protected:
    // The saved application copied into folder; its path.
    QString copyInto(const QString& folder) const {
        const QString copy = QDir(folder).filePath(QStringLiteral("申请书.zip"));
        QDir().mkpath(folder);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(out.filePath(QStringLiteral("申请书.zip")), copy));
        return copy;
    }
    void expectRefusal(const QString& file, const QString& folder) const {
        const QStringList said = dialogs->messageTexts();
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        for (const QString& part : {QDir::toNativeSeparators(file), QDir::toNativeSeparators(folder), QStringLiteral("模板文件夹")})
            EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString() << " lacks " << part.toStdString();
        EXPECT_FALSE(said.first().contains(QStringLiteral("清除"))) << said.first().toStdString();
        EXPECT_TRUE(QFile::exists(file));
    }
};

TEST_F(TemplateFolderSource, AnOpenOrAnAddFromThereSaysWhatTheFolderIs) {
    saveCompleteApplication();
    const QString caption = window->windowTitle();
    for (const QString& folder : {window->paths().templateDir(), window->paths().workTemplateDir()}) {
        SCOPED_TRACE(folder.toStdString());
        const QString file = copyInto(folder);
        dialogs->shown.clear();
        dialogs->fileAnswers << file;
        action("O1")->trigger();
        expectRefusal(file, folder);
        EXPECT_EQ(window->windowTitle(), caption);
    }

    startIn(program.path(), QStringLiteral("unit"));
    action("A1")->trigger();
    const QString file = copyInto(window->paths().templateDir());
    dialogs->shown.clear();
    dialogs->fileAnswers << file;
    action("N27")->trigger();
    expectRefusal(file, window->paths().templateDir());
}

}  // namespace
