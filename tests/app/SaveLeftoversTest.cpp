// What a save killed inside its write step leaves: a hidden temporary beside its target, once
// whole, once partial. The next open, add, save or start in that folder removes a partial one
// without a word and keeps a whole one (the newest copy of the work) beside the document under
// a name the clerk can open, saying so once; a temporary a save still writes is never touched.
#include "AppFixture.h"
#include "ClerksStart.h"
#include "CompleteApplication.h"
#include "pages/apply/ApplyPage.h"
#include "platform/AtomicFile.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"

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

// The files the clerk sees in a folder.
QStringList visibleIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// The path of the one file the clerk sees in folder that was not there before; "" when there
// is not exactly one.
QString onlyNew(const QString& folder, const QStringList& before) {
    QStringList added = visibleIn(folder);
    for (const QString& name : before)
        added.removeAll(name);
    return added.size() == 1 ? QDir(folder).filePath(added[0]) : QString();
}

// The messages that name a file.
qsizetype naming(const QStringList& messages, const QString& file) {
    return messages.filter(QDir::toNativeSeparators(file)).size();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Words of a box about a leftover.
const QRegularExpression kAboutLeftovers(QStringLiteral("临时|中断|副本"));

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
    // Every name a leftover of 申请书.zip could be renamed to is taken, as in a folder that takes
    // no new name.
    void takeEveryNameOfACopy() const {
        for (int n = 1; n <= 100; ++n)
            writeFile(QDir(folder()).filePath(n == 1 ? QStringLiteral("申请书（保存中断时的副本）.zip")
                                                     : QStringLiteral("申请书（保存中断时的副本%1）.zip").arg(n)),
                      "taken");
    }
    // The one leftover beside the document.
    QString onlyLeftover() const {
        const QStringList leftovers = hiddenBeside(folder());
        EXPECT_EQ(leftovers.size(), 1);
        return leftovers.isEmpty() ? QString() : QDir(folder()).filePath(leftovers[0]);
    }
    // The program started as the clerk starts it, with boxes that take the focus as real ones do.
    clerksstart::Started startProgram(const Paths& paths, clerksstart::Shown shown = clerksstart::Shown::Active) {
        FocusTakingDialogs& boxes = installFocusTakingDialogs();
        dialogs = &boxes;
        return clerksstart::start(boxes, paths, shown);
    }
    // The window closed and the program started again, its file dialogs starting in zip's folder.
    clerksstart::Started restartBeside(const QString& zip) {
        const Paths paths = window->paths();
        window.reset();
        workspace.reset();
        Dialogs::rememberFolderOf(zip);
        return startProgram(paths);
    }

    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(folder()));
    }

    const QString kOtherTitle = QStringLiteral("另一份申请书");
    QTemporaryDir out;
};

// A partial leftover goes without a word at the next open of its folder; the document opens.
TEST_F(SaveLeftovers, TheNextOpenOfTheFolderRemovesAPartialOneWithoutAWord) {
    QFile userFile(QDir(folder()).filePath(QStringLiteral(".sorvane-save.notes.txt")));  // not of our pattern
    ASSERT_TRUE(userFile.open(QIODevice::WriteOnly));
    userFile.close();
    const QString zip = savedWithLeftover(folder(), Leftover::Partial);
    const QByteArray saved = read(zip);
    const QStringList visible = visibleIn(folder());

    open(zip);
    EXPECT_EQ(window->state().curFileName, zip) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), kTitle);
    EXPECT_TRUE(dialogs->messageTexts().filter(kAboutLeftovers).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(hiddenBeside(folder()), QStringList{QStringLiteral(".sorvane-save.notes.txt")});
    EXPECT_EQ(visibleIn(folder()), visible);
    EXPECT_EQ(read(zip), saved);
}

// A whole leftover (a save killed between its write and its rename) is the newest copy of the
// work: the open of its folder keeps it beside the document as a .zip the clerk can open,
// overwriting nothing, says so in one box, and opens the document chosen.
TEST_F(SaveLeftovers, TheNextOpenOfTheFolderKeepsAWholeOneWhereTheClerkCanOpenIt) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QByteArray saved = read(zip);
    const QString leftover = onlyLeftover();
    const QByteArray bytes = read(leftover);
    // A file of the name the program would take first: it stays as it is.
    const QString taken = QDir(folder()).filePath(QStringLiteral("申请书（保存中断时的副本）.zip"));
    writeFile(taken, "the clerk's own file");
    const QStringList visible = visibleIn(folder());

    open(zip);
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), kTitle);
    const QString kept = onlyNew(folder(), visible);
    ASSERT_FALSE(kept.isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(kept.endsWith(QStringLiteral(".zip")));
    EXPECT_EQ(read(kept), bytes);
    EXPECT_EQ(read(taken), QByteArray("the clerk's own file"));
    EXPECT_EQ(read(zip), saved);
    EXPECT_TRUE(hiddenBeside(folder()).isEmpty());
    EXPECT_EQ(dialogs->messageTexts().filter(kAboutLeftovers).size(), 1) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(naming(dialogs->messageTexts(), kept), 1) << dialogs->messageTexts().join(u'|').toStdString();

    // What it holds opens as the document it is.
    open(kept);
    EXPECT_EQ(window->state().curFileName, kept);
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), kOtherTitle);
}

// Chosen itself, a whole leftover is kept under its new name, said once, and opens from there;
// another open and a start in its folder leave it as it is and say nothing more of it.
TEST_F(SaveLeftovers, AWholeLeftoverChosenItselfIsKeptAndStaysKept) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QString leftover = onlyLeftover();
    const QByteArray bytes = read(leftover);
    const QStringList visible = visibleIn(folder());
    QStringList said;

    open(leftover);
    said << dialogs->messageTexts();
    const QString kept = onlyNew(folder(), visible);
    ASSERT_FALSE(kept.isEmpty()) << said.join(u'|').toStdString();
    EXPECT_EQ(window->state().curFileName, kept);
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("EDtitle")), kOtherTitle);
    EXPECT_FALSE(QFile::exists(leftover));

    action("A2")->trigger();
    open(zip);
    said << dialogs->messageTexts();
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(read(kept), bytes);

    const clerksstart::Started started = restartBeside(zip);
    ASSERT_NE(started.window, nullptr);
    said << dialogs->messageTexts();
    EXPECT_EQ(read(kept), bytes);
    EXPECT_EQ(visibleIn(folder()), QStringList(visible) << QFileInfo(kept).fileName());
    EXPECT_EQ(said.filter(kAboutLeftovers).size(), 1) << said.join(u'|').toStdString();
    EXPECT_EQ(naming(said, kept), 1) << said.join(u'|').toStdString();
}

// Chosen itself, a partial leftover is refused as the temporary it is, and goes.
TEST_F(SaveLeftovers, APartialLeftoverChosenItselfIsRefused) {
    const QString zip = savedWithLeftover(folder(), Leftover::Partial);
    const QString leftover = onlyLeftover();
    const QStringList visible = visibleIn(folder());
    open(leftover);
    ASSERT_EQ(dialogs->messageTexts().size(), 1);
    const QString said = dialogs->messageTexts()[0];
    EXPECT_TRUE(said.contains(QStringLiteral("临时文件"))) << said.toStdString();
    EXPECT_NE(applyPage().fieldText(QStringLiteral("EDtitle")), kOtherTitle);
    EXPECT_TRUE(window->state().curFileName.isEmpty());
    EXPECT_TRUE(hiddenBeside(folder()).isEmpty());
    EXPECT_EQ(visibleIn(folder()), visible);
    EXPECT_TRUE(QFileInfo(zip).isFile());
}

// A save into the folder keeps a whole leftover of an earlier killed save there, and says so,
// before it writes its own file.
TEST_F(SaveLeftovers, ASaveIntoTheFolderKeepsAWholeLeftover) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QByteArray bytes = read(onlyLeftover());
    const QStringList visible = visibleIn(folder());
    completeapplication::fill(applyPage());
    window->state().docModified = true;
    dialogs->fileAnswers << QDir(folder()).filePath(QStringLiteral("又一份.zip"));
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const QString kept = onlyNew(folder(), QStringList(visible) << QStringLiteral("又一份.zip"));
    ASSERT_FALSE(kept.isEmpty()) << visibleIn(folder()).join(u' ').toStdString();
    EXPECT_EQ(read(kept), bytes);
    EXPECT_EQ(naming(dialogs->messageTexts(), kept), 1) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(QFileInfo(zip).isFile());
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
    ASSERT_NE(startProgram(paths).window, nullptr);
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

// The next start removes the leftovers of the work folders and keeps the whole one of the last
// folder, saying so once with the window the clerk works in (never before the start form, on an
// empty screen, where the Enter meant for the form would answer it unread): a later start says
// nothing more.
TEST_F(SaveLeftovers, TheNextStartRemovesThoseOfTheWorkFoldersAndKeepsAWholeOneOfTheLastFolder) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QByteArray bytes = read(onlyLeftover());
    const QStringList visible = visibleIn(folder());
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

    const clerksstart::Started started = startProgram(paths);
    ASSERT_NE(started.window, nullptr);
    EXPECT_TRUE(started.alone.isEmpty()) << started.alone.join(u'|').toStdString();
    EXPECT_TRUE(hiddenBeside(folder()).isEmpty());
    EXPECT_TRUE(hiddenBeside(QFileInfo(workXml).absolutePath()).isEmpty());
    EXPECT_TRUE(hiddenBeside(paths.workTemplateDir()).isEmpty());
    EXPECT_TRUE(QFileInfo(zip).isFile());
    const QString kept = onlyNew(folder(), visible);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(read(kept), bytes);
    EXPECT_EQ(naming(started.overTheWindow, kept), 1) << dialogs->messageTexts().join(u'|').toStdString();

    const clerksstart::Started again = startProgram(paths);
    ASSERT_NE(again.window, nullptr);
    EXPECT_TRUE(dialogs->messageTexts().filter(kAboutLeftovers).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(read(kept), bytes);
}

// The start's box comes over the main window once it is shown, whether or not the window
// manager makes it active; one never shown (the window closed first, as by a kill) comes at the
// next start, and once told it is not told again.
TEST_F(SaveLeftovers, TheStartsBoxComesWithTheWindowShownAndOnceNeverShownAtTheNextStart) {
    using clerksstart::Shown;
    for (const Shown first : {Shown::NotActivated, Shown::Never}) {
        SCOPED_TRACE(first == Shown::Never ? "never shown" : "not made active");
        const QString zip = savedWithLeftover(folder(), Leftover::Whole);
        const QStringList visible = visibleIn(folder());
        const Paths paths = window->paths();
        window.reset();
        workspace.reset();
        Dialogs::rememberFolderOf(zip);

        clerksstart::Started started = startProgram(paths, first);
        const QString kept = onlyNew(folder(), visible);
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(started.alone.isEmpty()) << started.alone.join(u'|').toStdString();
        if (first == Shown::NotActivated) {
            EXPECT_EQ(naming(started.overTheWindow, kept), 1) << dialogs->messageTexts().join(u'|').toStdString();
        } else {
            EXPECT_TRUE(started.overTheWindow.isEmpty());
            started = startProgram(paths);
            EXPECT_TRUE(started.alone.isEmpty()) << started.alone.join(u'|').toStdString();
            EXPECT_EQ(naming(started.overTheWindow, kept), 1) << dialogs->messageTexts().join(u'|').toStdString();
        }
        started = startProgram(paths);
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

        window = std::move(started.window);  // the next round saves through it
        ASSERT_TRUE(QFile::remove(kept));
        ASSERT_TRUE(QFile::remove(zip));
    }
}

// A whole leftover that cannot be renamed (here every name it could take is taken, as in a
// folder that takes no new name) stays a hidden temporary: it is told once in a run of the
// program, not at every open, save and start in its folder, and the save of its document leaves
// it; chosen itself, it is told again.
TEST_F(SaveLeftovers, AWholeLeftoverThatCannotBeRenamedIsToldOnce) {
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QString leftover = onlyLeftover();
    takeEveryNameOfACopy();
    QStringList said;
    const auto saidOfIt = [&] { return naming(said, leftover); };

    open(zip);
    said << dialogs->messageTexts();
    EXPECT_EQ(window->state().curFileName, zip);
    EXPECT_EQ(saidOfIt(), 1) << said.join(u'|').toStdString();

    action("A2")->trigger();
    open(zip);
    said << dialogs->messageTexts();
    completeapplication::fill(applyPage());
    window->state().docModified = true;
    dialogs->shown.clear();
    action("S1")->trigger();  // over the document, beside the leftover of its killed save
    said << dialogs->messageTexts();
    EXPECT_FALSE(window->state().docModified) << dialogs->messageTexts().join(u'|').toStdString();
    const clerksstart::Started started = restartBeside(zip);
    ASSERT_NE(started.window, nullptr);
    said << dialogs->messageTexts();
    EXPECT_EQ(saidOfIt(), 1) << said.join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(leftover));

    // Chosen itself, it is refused with what to do, again.
    dialogs->shown.clear();
    dialogs->fileAnswers << leftover;
    started.window->commandSet().action(QStringLiteral("O1"))->trigger();
    EXPECT_EQ(naming(dialogs->messageTexts(), leftover), 1) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(leftover));
}

// A whole leftover that cannot be renamed, left untold by a start killed before its box came,
// is found again by the next start beside a new one: that start tells each file once, the one
// found again included.
TEST_F(SaveLeftovers, ALeftoverFoundAgainBesideANewOneIsToldOnce) {
    if (runalone::ranElsewhere())
        GTEST_SKIP() << "run alone in a process of its own, with the result there";
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QString leftover = onlyLeftover();
    takeEveryNameOfACopy();
    const Paths paths = window->paths();
    const QByteArray otherBytes = read(out.filePath(QStringLiteral("另一份.zip")));
    window.reset();
    workspace.reset();
    Dialogs::rememberFolderOf(zip);
    // Each start a program of its own: what one run has told stays with it.
    const QByteArray first = ownfs::inChild([&] {
        const clerksstart::Started started = startProgram(paths, clerksstart::Shown::Never);
        return started.overTheWindow.isEmpty() && started.alone.isEmpty() ? QByteArray() : QByteArray("a box came");
    });
    ASSERT_EQ(first, QByteArray()) << first.constData();
    ASSERT_TRUE(QFile::exists(leftover));
    const QString newOne = QDir(folder()).filePath(QStringLiteral("又一份.zip"));
    killSaveOf(newOne, otherBytes);
    const QStringList visible = visibleIn(folder());

    const QByteArray next = ownfs::inChild([&] {
        ownfs::Findings found;
        const clerksstart::Started started = startProgram(paths);
        const QString kept = onlyNew(folder(), visible);
        found.expect(!kept.isEmpty() && read(kept) == otherBytes, QStringLiteral("the new one is not kept"));
        found.expect(naming(started.overTheWindow, leftover) == 1 && started.overTheWindow.join(u'|').count(leftover) == 1,
                     QStringLiteral("the one found again: ") + started.overTheWindow.join(u'|'));
        found.expect(naming(started.overTheWindow, kept) == 1, QStringLiteral("the new one: ") + started.overTheWindow.join(u'|'));
        found.expect(started.alone.isEmpty(), started.alone.join(u'|'));
        return found.report();
    });
    EXPECT_EQ(next, QByteArray()) << next.constData();
}

// A start whose work base is full cannot record what it will tell of a rename, and a start
// killed after the rename would leave the leftover told by nobody: it stays hidden where it is,
// and this start tells it with why. Once there is room, the next start keeps it under a name the
// clerk sees and tells that.
TEST_F(SaveLeftovers, NothingIsRenamedUntoldWhileTheWorkBaseIsFull) {
    if (runalone::ranElsewhere())
        GTEST_SKIP() << "run alone in a process of its own, with the result there";
    const QString zip = savedWithLeftover(folder(), Leftover::Whole);
    const QString leftover = onlyLeftover();
    const QStringList visible = visibleIn(folder());
    const Paths paths = window->paths();
    window.reset();
    workspace.reset();
    Dialogs::rememberFolderOf(zip);
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(paths.workBase, "size=16k"))
            return QByteArray("skip: no tmpfs");
        ownfs::fill(paths.workBase);
        const clerksstart::Started started = startProgram(paths);
        found.expect(QFile::exists(leftover) && visibleIn(folder()) == visible,
                     QStringLiteral("renamed: ") + visibleIn(folder()).join(u' '));
        found.expect(naming(started.overTheWindow, leftover) == 1 && started.overTheWindow.join(u'|').contains(QStringLiteral("磁盘已满")),
                     QStringLiteral("this start: ") + started.overTheWindow.join(u'|') + started.alone.join(u'|'));
        QFile::remove(QDir(paths.workBase).filePath(QStringLiteral("filler")));

        const clerksstart::Started next = startProgram(paths);
        const QString kept = onlyNew(folder(), visible);
        found.expect(!kept.isEmpty() && naming(next.overTheWindow, kept) == 1,
                     QStringLiteral("the next start: ") + next.overTheWindow.join(u'|') + next.alone.join(u'|'));
        return found.report();
    });
    ownfs::expectNothingFound(report);
}

}  // namespace
