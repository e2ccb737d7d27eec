// What an edit in the word processor leaves when the program and the word processor both end
// without 保存修改 (killed, a crash, a power cut): its private folder in the temporary folder. A
// later start keeps a copy someone changed beside its document, under a name that says it was
// not written back, and says so once with the window the clerk works in; a copy nobody changed
// goes without a word. A folder stays as it is while an edit of this program runs in it, or a
// word processor still holds its copy: a lock of a live process on the file, or its lock file
// beside the copy while its owner lives.
#include "AppFixture.h"
#include "ClerksStart.h"
#include "app/CompanionEditing.h"
#include "dialogs/CompanionEditForm.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/editing/EditingCopy.h"
#include "support/ChildProcess.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <csignal>
#include <functional>
#include <utility>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A process the test did not start itself (a word processor the program started), ended by
// the test.
void end(pid_t pid) {
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    // Not a child of the test: another process reaps it, and until then it is a zombie.
    const auto gone = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        return !stat.open(QIODevice::ReadOnly) || stat.readAll().contains(") Z ");
    };
    EXPECT_TRUE(QTest::qWaitFor(gone, 5000)) << "the word processor " << pid << " lives on";
}

QByteArray read(const QString& path) { return smalldocx::read(path); }

const char* const kKeptMark = "（编辑后未写回的副本）";

class AbandonedEdits : public AppFixture {
protected:
    const OwnTempFolder temp{work.path()};
    const QString& ownTemp = temp.path;

    void SetUp() override {
        AppFixture::SetUp();
        boxes = &installFocusTakingDialogs();
        dialogs = boxes;
        Settings::setUserType(QStringLiteral("personal"));
        ASSERT_TRUE(QDir().mkpath(documents()));
        document = QDir(documents()).filePath(QStringLiteral("申请书.zip"));
        ASSERT_TRUE(QFile(document).open(QIODevice::WriteOnly));
        original = work.filePath(QStringLiteral("temp.docx"));
        smalldocx::writeText(original, QStringLiteral("第四五六项"));
        edited = smalldocx::writeText(out.filePath(QStringLiteral("edited.docx")), QStringLiteral("WWEDIT2"));
        Dialogs::rememberFolderOf(out.filePath(QStringLiteral("last.zip")));  // where the file dialogs start
    }
    void TearDown() override {
        for (pid_t pid : wordProcessors)
            end(pid);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
        AppFixture::TearDown();
    }

    QString documents() const { return out.filePath(QStringLiteral("我的文档")); }

    // An edit of the original in the edit form, in a process of its own: 进入编辑状态 starts a
    // stand-in word processor, which saves `saved` over the copy (nothing when empty) and
    // `beside` beside it under the name besideName (nothing when empty), leaves its lock file
    // beside the copy and runs on. Returns the copy; program is the edit's process.
    QString editInItsOwnProcess(const QString& saved, Child* program, const QString& beside = {},
                                const QString& besideName = {}) {
        static int round = 0;
        const QString pidFile = out.filePath(QStringLiteral("word-processor-%1.pid").arg(++round));
        const QString script = out.filePath(QStringLiteral("editor-%1.sh").arg(round));
        smalldocx::write(script, QStringLiteral("#!/bin/sh\necho $$ > '%1'\n%2%3"
                                                ": > \"$(dirname \"$1\")/.~lock.$(basename \"$1\")#\"\n"
                                                "while :; do sleep 0.05; done\n")
                                     .arg(pidFile,
                                          saved.isEmpty() ? QString()
                                                          : QStringLiteral("cp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n").arg(saved),
                                          beside.isEmpty() ? QString()
                                                           : QStringLiteral("cp '%1' \"$(dirname \"$1\")/%2\"\n").arg(beside, besideName))
                                     .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
        QByteArray told;
        *program = runInChild(
            [&](int tellTo) {
                whenModalShown([tellTo](QWidget* form) {
                    form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
                    const QString copy = static_cast<CompanionEditForm*>(form)->copyPath();
                    const QString lock = QFileInfo(copy).dir().filePath(QStringLiteral(".~lock.%1#").arg(QFileInfo(copy).fileName()));
                    [[maybe_unused]] const bool saved = QTest::qWaitFor([&] { return QFile::exists(lock); }, 15000);
                    const QByteArray line = QFile::encodeName(copy) + '\n';
                    [[maybe_unused]] const auto written = ::write(tellTo, line.constData(), size_t(line.size()));
                    for (;;)
                        pause();  // the program is killed with its form open
                });
                QWidget parent;
                [[maybe_unused]] const bool written =
                    CompanionEditing::editWorkingFile(parent, original, {document, QStringLiteral("第四五六项内容"), {}, {}});
                return QByteArray("the form closed");
            },
            &told);
        bool number = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return read(pidFile).trimmed().toInt(&number) > 0; }, 5000));
        wordProcessors << read(pidFile).trimmed().toInt();
        return QFile::decodeName(told);
    }

    clerksstart::Started startProgram() {
        return clerksstart::start(*boxes, Paths{QStringLiteral(SORVANE_BIN_DIR), work.path()});
    }
    // The box says which programs ended, as far as the program knows, and a way back to the
    // document by commands that exist (no "再用编辑文档写回": there is no such command).
    static void expectTheBoxSaysWhatHappenedAndTheWayBack(const QString& box) {
        for (const char* said : {"本程序没有正常结束", "文字处理程序现在也不再打开", "“打开”", "“编辑文档”", "“进入编辑状态”",
                                 "全选并复制", "“保存修改”", "再保存文档"})
            EXPECT_TRUE(box.contains(QString::fromUtf8(said))) << said << "\n" << box.toStdString();
        EXPECT_FALSE(box.contains(QStringLiteral("需要时再用“编辑文档”把其中的内容写回文档"))) << box.toStdString();
    }
    static bool folderOf(const QString& copy) { return QFileInfo(QFileInfo(copy).absolutePath()).isDir(); }
    // The files of folder whose names say they hold an edit nobody wrote back.
    static QStringList keptIn(const QString& folder) {
        return QDir(folder).entryList({QStringLiteral("*") + QString::fromUtf8(kKeptMark).chopped(1) + QStringLiteral("*")},
                                      QDir::Files, QDir::Name);
    }

    FocusTakingDialogs* boxes = nullptr;
    QTemporaryDir out;
    QString document;
    QString original;
    QByteArray edited;
    QList<pid_t> wordProcessors;
};

// The acceptance: "WWEDIT2" saved in the word processor, then the program and the word
// processor killed. While the word processor lives its copy stays; once it is gone the next
// start keeps the copy beside the document, under a free name that says it was not written
// back, and says so once over the main window.
TEST_F(AbandonedEdits, AnEditSavedInTheWordProcessorIsKeptBesideItsDocumentAndSaidOnce) {
    // A file of the name the program would take first: it stays as it is.
    const QString taken = QDir(documents()).filePath(QStringLiteral("申请书—第四五六项内容") + QString::fromUtf8(kKeptMark) +
                                                     QStringLiteral(".docx"));
    smalldocx::write(taken, "the clerk's own file");
    Child program;
    const QString copy = editInItsOwnProcess(out.filePath(QStringLiteral("edited.docx")), &program);
    ASSERT_EQ(read(copy), edited);
    program.kill();

    clerksstart::Started started = startProgram();
    ASSERT_NE(started.window, nullptr);
    EXPECT_EQ(read(copy), edited) << "the word processor still has it";
    EXPECT_EQ(keptIn(documents()), QStringList{QFileInfo(taken).fileName()});
    EXPECT_TRUE(started.overTheWindow.isEmpty() && started.alone.isEmpty()) << started.overTheWindow.join(u'|').toStdString();
    started.window.reset();

    end(wordProcessors.takeLast());
    started = startProgram();
    ASSERT_NE(started.window, nullptr);
    const QString kept = QDir(documents()).filePath(QStringLiteral("申请书—第四五六项内容（编辑后未写回的副本2）.docx"));
    EXPECT_EQ(read(kept), edited) << keptIn(documents()).join(u' ').toStdString();
    EXPECT_EQ(read(taken), QByteArray("the clerk's own file"));
    EXPECT_FALSE(folderOf(copy));
    EXPECT_TRUE(started.alone.isEmpty()) << started.alone.join(u'|').toStdString();
    ASSERT_EQ(started.overTheWindow.size(), 1) << started.overTheWindow.join(u'|').toStdString();
    EXPECT_TRUE(started.overTheWindow[0].contains(QDir::toNativeSeparators(kept))) << started.overTheWindow[0].toStdString();
    expectTheBoxSaysWhatHappenedAndTheWayBack(started.overTheWindow[0]);
    started.window.reset();

    started = startProgram();
    EXPECT_TRUE(started.overTheWindow.isEmpty() && started.alone.isEmpty()) << started.overTheWindow.join(u'|').toStdString();
    EXPECT_EQ(read(kept), edited);
}

// A copy nobody changed goes with its folder at the next start once its word processor is gone,
// without a word.
TEST_F(AbandonedEdits, ACopyNobodyChangedGoesWithoutAWord) {
    Child program;
    const QString copy = editInItsOwnProcess({}, &program);
    ASSERT_EQ(word::documentText(copy), word::documentText(original));
    program.kill();
    end(wordProcessors.takeLast());

    const clerksstart::Started started = startProgram();
    ASSERT_NE(started.window, nullptr);
    EXPECT_FALSE(folderOf(copy));
    EXPECT_TRUE(keptIn(documents()).isEmpty());
    EXPECT_TRUE(keptIn(out.path()).isEmpty());
    EXPECT_TRUE(started.overTheWindow.isEmpty() && started.alone.isEmpty()) << started.overTheWindow.join(u'|').toStdString();
}

// A copy whose document is gone is kept in the folder the file dialogs start in, and the box
// says where and why.
TEST_F(AbandonedEdits, ACopyWhoseDocumentIsGoneIsKeptWhereTheFileDialogsStart) {
    Child program;
    const QString copy = editInItsOwnProcess(out.filePath(QStringLiteral("edited.docx")), &program);
    program.kill();
    end(wordProcessors.takeLast());
    ASSERT_TRUE(QFile::remove(document));

    const clerksstart::Started started = startProgram();
    ASSERT_NE(started.window, nullptr);
    const QString kept = out.filePath(QStringLiteral("申请书—第四五六项内容（编辑后未写回的副本）.docx"));
    EXPECT_EQ(read(kept), edited) << keptIn(out.path()).join(u' ').toStdString();
    EXPECT_FALSE(folderOf(copy));
    ASSERT_EQ(started.overTheWindow.size(), 1) << started.alone.join(u'|').toStdString();
    EXPECT_TRUE(started.overTheWindow[0].contains(QDir::toNativeSeparators(kept))) << started.overTheWindow[0].toStdString();
    EXPECT_TRUE(started.overTheWindow[0].contains(QStringLiteral("文档已经不在原处"))) << started.overTheWindow[0].toStdString();
}

// What the word processor saved beside the copy (Writer's "Use ODF Format!" writes "temp.odt",
// a Save As another name) is kept beside the document with the changed copy, never swept with
// the folder; the box names each.
TEST_F(AbandonedEdits, WhatTheWordProcessorSavedBesideTheCopyIsKeptWithItAndSaid) {
    const QString odt = out.filePath(QStringLiteral("edit.odt"));
    smalldocx::write(odt, "an ODF document");
    const QString stem = QDir(documents()).filePath(QStringLiteral("申请书—第四五六项内容"));
    const QString mark = QString::fromUtf8(kKeptMark);
    const struct {
        const char* name;
        bool copySaved;
        const char* besideName;
        QMap<QString, QByteArray> kept;
    } cases[] = {
        {"saved as Word, then as ODF", true, "temp.odt",
         {{stem + mark + QStringLiteral(".docx"), edited}, {stem + mark + QStringLiteral(".odt"), "an ODF document"}}},
        {"saved as ODF only", false, "temp.odt", {{stem + mark + QStringLiteral(".odt"), "an ODF document"}}},
        {"saved under another name", false, "我的修改.docx",
         {{stem + QStringLiteral("—我的修改") + mark + QStringLiteral(".docx"), "an ODF document"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Child program;
        const QString copy = editInItsOwnProcess(c.copySaved ? out.filePath(QStringLiteral("edited.docx")) : QString(),
                                                 &program, odt, QString::fromUtf8(c.besideName));
        ASSERT_TRUE(QFile::exists(QFileInfo(copy).dir().filePath(QString::fromUtf8(c.besideName))));
        program.kill();
        end(wordProcessors.takeLast());

        clerksstart::Started started = startProgram();
        ASSERT_NE(started.window, nullptr);
        QStringList keptNames;
        for (auto it = c.kept.cbegin(); it != c.kept.cend(); ++it)
            keptNames << QFileInfo(it.key()).fileName();
        keptNames.sort();
        EXPECT_EQ(keptIn(documents()), keptNames);
        ASSERT_EQ(started.overTheWindow.size(), 1) << started.alone.join(u'|').toStdString();
        for (auto it = c.kept.cbegin(); it != c.kept.cend(); ++it) {
            EXPECT_EQ(read(it.key()), it.value()) << it.key().toStdString();
            EXPECT_TRUE(started.overTheWindow[0].contains(QDir::toNativeSeparators(it.key()))) << started.overTheWindow[0].toStdString();
        }
        EXPECT_FALSE(folderOf(copy));
        for (const QString& name : keptIn(documents()))
            QFile::remove(QDir(documents()).filePath(name));
    }
}

// 进入编辑状态 while the temporary folder is missing (started from another folder): the edit's
// folder goes where every later start looks, and the next start keeps the edit beside its
// document and says so.
TEST_F(AbandonedEdits, AnEditBegunWithoutATemporaryFolderIsFoundByTheNextStart) {
    const QString startedIn = out.filePath(QStringLiteral("程序文件夹"));
    ASSERT_TRUE(QDir().mkpath(startedIn));
    const QString before = QDir::currentPath();
    Child program;
    QString copy;
    {
        const TempFolderOverride missing{QDir(ownTemp).filePath(QStringLiteral("gone"))};
        QDir::setCurrent(startedIn);
        copy = editInItsOwnProcess(out.filePath(QStringLiteral("edited.docx")), &program);
        QDir::setCurrent(before);
    }
    program.kill();
    end(wordProcessors.takeLast());

    const clerksstart::Started started = startProgram();
    ASSERT_NE(started.window, nullptr);
    const QString kept = QDir(documents()).filePath(QStringLiteral("申请书—第四五六项内容") + QString::fromUtf8(kKeptMark) +
                                                    QStringLiteral(".docx"));
    EXPECT_EQ(read(kept), edited) << "the copy was " << copy.toStdString();
    EXPECT_FALSE(folderOf(QDir(startedIn).absoluteFilePath(copy)));
    ASSERT_EQ(started.overTheWindow.size(), 1) << started.alone.join(u'|').toStdString();
    EXPECT_TRUE(started.overTheWindow[0].contains(QDir::toNativeSeparators(kept))) << started.overTheWindow[0].toStdString();
}

// With neither the temporary folder nor the user's data folder taking the edit's folder, the
// edit is refused by a box that names each folder and why.
TEST_F(AbandonedEdits, AnEditWithNoFolderToGoInIsRefusedNamingTheFolders) {
    const QString gone = QDir(ownTemp).filePath(QStringLiteral("gone"));
    const TempFolderOverride missing{gone};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString spare = QDir(data).filePath(QStringLiteral("edits"));
    QDir(spare).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(data));
    smalldocx::write(spare, "a file where the folder would be");
    const QString startedIn = out.filePath(QStringLiteral("程序文件夹"));
    ASSERT_TRUE(QDir().mkpath(startedIn));
    const QString before = QDir::currentPath();
    QDir::setCurrent(startedIn);
    whenModalShown([](QWidget* form) {
        form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
        form->close();
    });
    QWidget parent;
    EXPECT_FALSE(CompanionEditing::editWorkingFile(parent, original, {document, QStringLiteral("第四五六项内容"), {}, {}}));
    QDir::setCurrent(before);
    QFile::remove(spare);

    const QStringList said = boxes->messageTexts().filter(QStringLiteral("无法"));
    ASSERT_EQ(said.size(), 1) << boxes->messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(gone)) && said[0].contains(QStringLiteral("不存在"))) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(spare))) << said[0].toStdString();
    EXPECT_TRUE(QDir(startedIn).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

// The copy of an edit whose program is killed while the copy is open, as the edit form makes it.
QString copyOfKilledEdit(const QString& original) {
    QByteArray copy;
    Child editor = runInChild(
        [&](int) {
            auto* editing = new word::EditingCopy(original);  // lives until the process is killed
            editing->make();
            return QFile::encodeName(editing->path());
        },
        &copy);
    editor.kill();
    return QFile::decodeName(copy);
}

// A word processor that holds file open, with the lock LibreOffice takes on a document.
Child holdOpen(const QString& file) {
    QByteArray ready;
    Child holder = runInChild(
        [&](int) {
            const int fd = ::open(QFile::encodeName(file).constData(), O_RDWR);
            struct flock lock {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            return QByteArray(fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? "locked" : "failed");
        },
        &ready);
    EXPECT_EQ(ready, QByteArray("locked"));
    return holder;
}

// A folder whose copy a word processor holds with a lock of the file stays until it lets go; a
// folder of an edit that still runs stays.
TEST_F(AbandonedEdits, ALaterStartRemovesTheFolderOnceNoWordProcessorHoldsItsCopy) {
    const QString killed = copyOfKilledEdit(original);
    const QString stillOpen = copyOfKilledEdit(original);
    ASSERT_TRUE(QFile::exists(killed) && QFile::exists(stillOpen));
    Child wordProcessor = holdOpen(stillOpen);
    word::EditingCopy running(original);  // an edit of this program that goes on
    running.make();

    EXPECT_NE(startProgram().window, nullptr);
    EXPECT_FALSE(folderOf(killed));
    EXPECT_TRUE(QFile::exists(stillOpen));
    EXPECT_TRUE(QFile::exists(running.path()));

    wordProcessor.kill();
    EXPECT_NE(startProgram().window, nullptr);
    EXPECT_FALSE(folderOf(stillOpen));
    EXPECT_TRUE(QFile::exists(running.path()));
    running.drop();
}

}  // namespace
