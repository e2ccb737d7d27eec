// What a save killed inside its write step leaves: a hidden temporary beside its target, once
// whole, once partial. The next open of that folder and the next start remove such leftovers
// of the program's own saves, never one a save still writes; a leftover is never taken for the
// document, nor removed when it is chosen.
#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/Program.h"
#include "pages/apply/ApplyPage.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QRegularExpression>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kTitle = QStringLiteral("城市供水管网水质异常的早期预警方法研究");

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden names beside a file, the file itself left out.
QStringList hiddenBeside(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QRegularExpression(QStringLiteral("^\\.")));
}

// A save of bytes over target by the program's own write, killed once the temporary holds them.
void killSaveOf(const QString& target, const QByteArray& bytes) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        AtomicFile::write(target, [&](const QString& temp) {
            QFile file(temp);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
                _exit(3);
            [[maybe_unused]] const auto told = ::write(ready[1], "w", 1);
            for (;;)
                pause();  // killed before the rename
        });
        _exit(4);
    }
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

// What a killed save of another application over the document leaves in its temporary.
enum class Leftover { Whole, Partial };
const Leftover kLeftovers[] = {Leftover::Whole, Leftover::Partial};

class SaveLeftovers : public AppFixture {
protected:
    ApplyPage& applyPage() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }

    // An application saved through the window as folder/申请书.zip, and a save over it killed
    // while its temporary held another complete application, or half of one.
    QString savedWithLeftover(const QString& folder, Leftover leftover) {
        start(QStringLiteral("personal"));
        action("A2")->trigger();
        completeapplication::fill(applyPage());
        window->state().docModified = true;
        const QString zip = QDir(folder).filePath(QStringLiteral("申请书.zip"));
        dialogs->fileAnswers << zip;
        action("S1")->trigger();
        EXPECT_FALSE(window->state().docModified);
        // Another application saved elsewhere: a complete file of the same kind.
        applyPage().setFieldText(QStringLiteral("EDtitle"), kOtherTitle);
        window->state().docModified = true;
        const QString other = out.filePath(QStringLiteral("另一份.zip"));
        dialogs->fileAnswers << other;
        action("N7")->trigger();
        const QByteArray otherBytes = read(other);
        EXPECT_FALSE(otherBytes.isEmpty());
        killSaveOf(zip, leftover == Leftover::Whole ? otherBytes : otherBytes.left(otherBytes.size() / 2));
        EXPECT_EQ(hiddenBeside(folder).filter(QRegularExpression(QStringLiteral("\\.tmp$"))).size(), 1);
        action("A2")->trigger();  // a new document shows: an open shows what it read
        return zip;
    }
    void open(const QString& zip) {
        dialogs->fileAnswers << zip;
        dialogs->shown.clear();
        action("O1")->trigger();
    }
    QString folder() const { return out.filePath(QStringLiteral("我的文档")); }

    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    const QString kOtherTitle = QStringLiteral("另一份申请书");
    QTemporaryDir out;
};

TEST_F(SaveLeftovers, TheNextOpenOfTheFolderRemovesThemAndOpensTheDocument) {
    QFile userFile(QDir(folder()).filePath(QStringLiteral(".sorvane-save.notes.txt")));  // not of our pattern
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.close();
    for (Leftover leftover : kLeftovers) {
        SCOPED_TRACE(leftover == Leftover::Whole ? "whole" : "partial");
        const QString zip = savedWithLeftover(folder(), leftover);
        const QByteArray saved = read(zip);

        open(zip);
        EXPECT_EQ(window->state().curFileName, zip) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), kTitle);
        EXPECT_EQ(hiddenBeside(folder()), QStringList{QStringLiteral(".sorvane-save.notes.txt")});
        EXPECT_EQ(read(zip), saved);
    }
}

// A leftover chosen itself is refused as the temporary it is and kept where it lies, which
// the message names: after a killed first save it may be the only packed copy of the work.
TEST_F(SaveLeftovers, ALeftoverChosenItselfIsRefusedAndKept) {
    for (Leftover leftover : kLeftovers) {
        SCOPED_TRACE(leftover == Leftover::Whole ? "whole" : "partial");
        const QString zip = savedWithLeftover(folder(), leftover);
        const QStringList leftovers = hiddenBeside(folder());
        ASSERT_EQ(leftovers.size(), 1);
        const QString chosen = QDir(folder()).filePath(leftovers[0]);
        const QByteArray bytes = read(chosen);
        open(chosen);
        ASSERT_EQ(dialogs->messageTexts().size(), 1);
        const QString said = dialogs->messageTexts()[0];
        EXPECT_TRUE(said.contains(QStringLiteral("临时文件"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder()))) << said.toStdString();
        EXPECT_NE(applyPage().fieldText(QStringLiteral("EDtitle")), kOtherTitle);
        EXPECT_TRUE(window->state().curFileName.isEmpty());
        EXPECT_EQ(hiddenBeside(folder()), leftovers);
        EXPECT_EQ(read(chosen), bytes);
        EXPECT_TRUE(QFileInfo(zip).isFile());
        QFile::remove(chosen);
    }
}

// Another instance saving into the folder the dialogs start in while this one starts: the start
// leaves its temporary alone, so that save goes through, and removes what a killed save left.
TEST_F(SaveLeftovers, AStartLeavesASaveInProgressAloneAndRemovesWhatKilledSavesLeft) {
    const QString zip = savedWithLeftover(folder(), Leftover::Partial);
    const QStringList killed = hiddenBeside(folder());
    ASSERT_EQ(killed.size(), 1);
    const Paths paths = window->paths();
    QByteArray bytes;
    for (int i = 0; i < 2000; ++i)
        bytes += "another instance's save " + QByteArray::number(i) + '\n';

    int ready[2];
    int goOn[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(goOn), 0);
    const QString othersFile = QDir(folder()).filePath(QStringLiteral("另一份申请书.zip"));
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        try {
            AtomicFile::write(othersFile, [&](const QString& temp) {
                QFile file(temp);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes.left(bytes.size() / 2)) < 0 || !file.flush())
                    _exit(3);
                [[maybe_unused]] const auto told = ::write(ready[1], "w", 1);
                char go = 0;
                if (::read(goOn[0], &go, 1) != 1)
                    _exit(4);
                if (file.write(bytes.mid(bytes.size() / 2)) < 0 || !file.flush())
                    _exit(5);
            });
        } catch (...) {
            _exit(6);
        }
        _exit(0);
    }
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1);
    const QStringList during = hiddenBeside(folder());
    ASSERT_EQ(during.size(), 2);

    window.reset();
    workspace.reset();
    Dialogs::rememberFolderOf(zip);
    whenModalShown([](QWidget* form) {
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton1")), Qt::LeftButton);
    });
    const std::unique_ptr<MainWindow> started = Program::startMainWindow(paths);
    ASSERT_NE(started, nullptr);
    QStringList inProgress = during;
    inProgress.removeAll(killed[0]);
    EXPECT_EQ(hiddenBeside(folder()), inProgress);

    ASSERT_EQ(::write(goOn[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    for (int fd : {ready[0], ready[1], goOn[0], goOn[1]})
        close(fd);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read(othersFile), bytes);
    EXPECT_TRUE(QFileInfo(zip).isFile());
    EXPECT_TRUE(hiddenBeside(folder()).isEmpty());
}

TEST_F(SaveLeftovers, TheNextStartRemovesThoseOfTheLastFolderAndOfTheWorkFolders) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    // Killed saves of the working XML and of the working copy of the Word file.
    const Paths paths = window->paths();
    const QString workXml = window->state().workXmlPath;
    ASSERT_FALSE(workXml.isEmpty());
    killSaveOf(workXml, "<applySheet/>");
    const QString workingCopy = QDir(paths.workTemplateDir()).filePath(QStringLiteral("temp.docx"));
    killSaveOf(workingCopy, "PK");
    window.reset();
    workspace.reset();
    Dialogs::rememberFolderOf(zip);
    ASSERT_EQ(hiddenBeside(QFileInfo(workXml).absolutePath()).size(), 1);
    ASSERT_EQ(hiddenBeside(paths.workTemplateDir()).size(), 1);

    whenModalShown([](QWidget* form) {
        QTest::mouseClick(form->findChild<QWidget*>(QStringLiteral("suiButton1")), Qt::LeftButton);
    });
    const std::unique_ptr<MainWindow> started = Program::startMainWindow(paths);
    ASSERT_NE(started, nullptr);
    EXPECT_TRUE(hiddenBeside(folder()).isEmpty());
    EXPECT_TRUE(hiddenBeside(QFileInfo(workXml).absolutePath()).isEmpty());
    EXPECT_TRUE(hiddenBeside(paths.workTemplateDir()).isEmpty());
    EXPECT_TRUE(QFileInfo(zip).isFile());
}

}  // namespace
