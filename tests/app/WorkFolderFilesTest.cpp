// A document file lying in one of the program's own folders (the work folders it empties,
// the working copies' folder, its Template folder, an open's staging folders) is never
// opened, added or saved there: the program would delete it or write over its own files.
#include "CompleteApplication.h"
#include "OwnProgramFolder.h"
#include "app/CommandSet.h"
#include "app/files/WorkFolders.h"
#include "platform/ZipArchive.h"

#include <QDir>
#include <QToolButton>
#include <QTreeWidget>
#include <cstring>

namespace {

using ownprogram::read;

class WorkFolderFiles : public ownprogram::OwnProgramFolder {
protected:
    // A complete application saved into out, shown and unchanged.
    QString savedApplication() {
        saveCompleteApplication();
        return out.filePath(QStringLiteral("申请书.zip"));
    }
    QStringList run(const char* command) {
        dialogs->shown.clear();
        startNew(command);
        return dialogs->messageTexts();
    }
    // The program's folders a document file must not be in.
    QStringList programFolders() const {
        const Paths& p = window->paths();
        return {p.tempFilesDir(), p.personFileDir(), p.workTemplateDir(),
                QDir(p.workBase).filePath(WorkFolders::kOpeningPrefix + QStringLiteral("0123456789abcdef0123456789abcdef"))};
    }
    // A copy of file in folder.
    static QString copyInto(const QString& file, const QString& folder) {
        QDir().mkpath(folder);
        const QString copy = QDir(folder).filePath(QStringLiteral("放错地方.zip"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(file, copy));
        return copy;
    }
};

TEST_F(WorkFolderFiles, OpeningOneIsRefusedNamingTheFolderAndTheFileStays) {
    const QString saved = savedApplication();
    const QString caption = window->caption();
    for (const QString& folder : programFolders()) {
        SCOPED_TRACE(folder.toStdString());
        const QString inside = copyInto(saved, folder);
        const QByteArray bytes = read(inside);
        dialogs->fileAnswers << inside;
        const QStringList said = run("O1");
        ASSERT_EQ(said.size(), 1);
        EXPECT_TRUE(said.first().contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(folder)))) << said.first().toStdString();
        EXPECT_EQ(read(inside), bytes);
        EXPECT_EQ(window->state().curFileName, saved);
        EXPECT_EQ(window->caption(), caption);
        QFile::remove(inside);
    }
}

TEST_F(WorkFolderFiles, AddingOneToAListIsRefusedAndTheFileStays) {
    const QString saved = savedApplication();
    start(QStringLiteral("unit"));
    action("A1")->trigger();
    const QString inside = copyInto(saved, window->paths().personFileDir());
    const QByteArray bytes = read(inside);
    dialogs->fileAnswers << inside;
    const QStringList said = run("N27");
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().contains(QDir::toNativeSeparators(window->paths().personFileDir()))) << said.first().toStdString();
    EXPECT_EQ(read(inside), bytes);
    EXPECT_EQ(window->projectTree()->topLevelItem(0)->childCount(), 0);
}

// A document whose file lies in a work folder (an earlier version opened it there) is not
// saved back into it, by any command: the user is asked for another place by save as.
TEST_F(WorkFolderFiles, SavingInPlaceIntoOneIsRefusedLikeASaveAs) {
    savedApplication();
    const QString inside = QDir(window->paths().tempFilesDir()).filePath(QStringLiteral("放错地方.zip"));
    window->state().curFileName = inside;
    for (const char* command : {"S1", "Z1", "TBcompress"}) {
        SCOPED_TRACE(command);
        window->state().docModified = std::strcmp(command, "TBcompress") != 0;  // the upload file needs it saved
        dialogs->shown.clear();
        if (std::strcmp(command, "TBcompress") == 0)
            QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
        else
            startNew(command);
        const QStringList said = dialogs->messageTexts();
        ASSERT_FALSE(said.isEmpty());
        EXPECT_TRUE(said.first().contains(QStringLiteral("工作文件夹"))) << said.first().toStdString();
        for (const QString& text : said)
            EXPECT_FALSE(text.contains(QStringLiteral("成功")) || text.contains(QStringLiteral("已经保存在"))) << text.toStdString();
        EXPECT_FALSE(QFile::exists(inside));
        EXPECT_EQ(window->state().curFileName, inside);
    }
}

}  // namespace
