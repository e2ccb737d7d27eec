// "编辑文档" through the main window, with a script standing in for the word processor. And
// "下载经费预算书", the blank budget book.
#include "CompanionEditWindow.h"
#include "dialogs/CompanionEditForm.h"
#include "pages/finish/FinishPage.h"
#include "support/TempFolderOverride.h"

#include <QStandardPaths>
#include <QTimer>

#include <csignal>

namespace {

using namespace companionedit;

TEST_F(CompanionEdit, SavedEditsReachTheDocumentFileAndComeBackWithIt) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    completeapplication::fill(applyPage());
    window->state().docModified = true;
    const QString zip = out.filePath(QStringLiteral("申请书.zip"));
    dialogs->fileAnswers << zip;
    action("S1")->trigger();
    ASSERT_FALSE(window->state().docModified);
    const QByteArray blank = read(workingCopy("temp.docx"));

    const Session s = editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton1");
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.file, workingCopy("temp.docx"));
    EXPECT_TRUE(s.followed);
    EXPECT_EQ(read(workingCopy("temp.docx")), edited);
    EXPECT_NE(blank, edited);
    EXPECT_TRUE(window->state().docModified);  // the next new or open asks, the export waits for a save
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    const QString companion = companionIn(zip);
    EXPECT_EQ(entry(zip, companion), edited);

    action("A2")->trigger();
    EXPECT_EQ(read(workingCopy("temp.docx")), blank);
    open(zip);
    EXPECT_EQ(read(workingCopy("temp.docx")), edited);
    EXPECT_EQ(editWith(button(DocKind::Apply, "suiButton1"), false, "suiButton4").text, kEdited);
}

// 放弃修改 after a saved change asks first; answered 否, the change goes.
TEST_F(CompanionEdit, DiscardedEditsLeaveTheWorkingCopyAndTheDocumentAlone) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = false;
    const QByteArray blank = read(workingCopy("temp.docx"));
    const Session s = editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton4");
    EXPECT_TRUE(s.followed);
    EXPECT_EQ(read(workingCopy("temp.docx")), blank);
    EXPECT_FALSE(window->state().docModified);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("当前文档是否保存？")});
}

// A word processor still running when 保存修改 is pressed (the clerk saved there but did not
// close it): the saved copy is written back and the form closes at once; the program neither
// waits for the word processor nor ends it.
TEST_F(CompanionEdit, AWordProcessorStillRunningIsLeftRunningWhenTheEditsAreSaved) {
    const QString pidFile = out.filePath(QStringLiteral("editor.pid"));
    const QString script = out.filePath(QStringLiteral("running-editor.sh"));
    smalldocx::write(script, QStringLiteral("#!/bin/sh\ncp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n"
                                            "echo $$ > '%2.part' && mv '%2.part' '%2'\nexec sleep 60\n")
                                 .arg(replacement, pidFile)
                                 .toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = false;
    const Session s = editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton1");
    EXPECT_TRUE(s.followed);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(read(workingCopy("temp.docx")), edited);
    EXPECT_TRUE(window->state().docModified);
    const pid_t editor = pid_t(read(pidFile).trimmed().toInt());
    ASSERT_GT(editor, 0);
    EXPECT_EQ(::kill(editor, 0), 0);  // still running
    ::kill(editor, SIGKILL);          // the test's own stand-in
}

// A word processor that still holds the copy (its lock file lies beside it: LibreOffice's
// ".~lock.<name>#", Word's "~$<name>"): 保存修改, 放弃修改 and the title bar's close say so and
// keep the form, the copy and the working copy as they are; once it lets go, 保存修改 writes
// back what it saved. A lock left by a word processor that ended without removing it: the
// clerk answers 是 and goes on.
TEST_F(CompanionEdit, ACopyTheWordProcessorStillHoldsIsKeptUntilItLetsGo) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const struct {
        const char* lockName;
        bool leftBehind;  // the lock stays: the clerk says the word processor has ended
    } cases[] = {{".~lock.temp.docx#", false}, {"~$temp.docx", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lockName);
        const char* lockName = c.lockName;
        const bool leftBehind = c.leftBehind;
        const QString release = out.filePath(QStringLiteral("release"));
        QFile::remove(release);
        const QString script = out.filePath(QStringLiteral("holding-editor.sh"));
        // Saves the edits, holds the copy until the test releases it (half a minute at most).
        smalldocx::write(script, QStringLiteral("#!/bin/sh\ncp '%1' \"$1.part\" && mv \"$1.part\" \"$1\"\n"
                                                "lock=\"$(dirname \"$1\")\"/'%2'\n: > \"$lock\"\ni=0\n"
                                                "while [ ! -e '%3' ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
                                                "rm -f \"$lock\"\n")
                                     .arg(replacement, QString::fromLatin1(lockName), release)
                                     .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
        window->state().docModified = false;
        const QByteArray before = read(workingCopy("temp.docx"));

        struct Held {
            bool followed = false;
            QStringList kept;     // the ways out that kept everything and said why
            QString copy;         // the private copy
            bool letGo = false;   // the lock went once released (or stayed, left behind)
            bool closed = false;  // 保存修改 closed the form then
            QStringList messagesAtTheEnd;
        };
        auto held = std::make_shared<Held>();
        ScriptedDialogs* shown = dialogs;
        const QString workCopy = workingCopy("temp.docx");
        whenModalShown([held, shown, release, before, workCopy, lockName, leftBehind](QWidget* form) {
            form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
            held->copy = static_cast<CompanionEditForm*>(form)->copyPath();
            const QString lock = QFileInfo(held->copy).dir().filePath(QString::fromLatin1(lockName));
            held->followed =
                QTest::qWaitFor([&] { return textOf(form) == kEdited && QFile::exists(lock); }, 15000);
            const struct {
                const char* name;
                std::function<void()> press;
            } waysOut[] = {
                {"保存修改", [form] { form->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click(); }},
                {"放弃修改", [form] { form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click(); }},
                {"close", [form] { form->close(); }},
            };
            for (const auto& way : waysOut) {
                shown->shown.clear();
                way.press();
                const QStringList said = shown->messageTexts();
                if (form->isVisible() && QFile::exists(held->copy) && read(workCopy) == before && said.size() == 1 &&
                    said[0].contains(QStringLiteral("还在文字处理程序中打开")))
                    held->kept << QString::fromUtf8(way.name);
            }
            shown->shown.clear();
            if (leftBehind) {
                held->letGo = QFile::exists(lock);
                shown->answers << Dialogs::IdYes;
            } else {
                smalldocx::write(release, "");
                held->letGo = QTest::qWaitFor([&] { return !QFile::exists(lock); }, 15000);
            }
            form->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click();
            held->closed = !form->isVisible();
            held->messagesAtTheEnd = shown->messageTexts();
        });
        dialogs->shown.clear();
        button(DocKind::Apply, "suiButton1")->click();
        EXPECT_TRUE(held->followed);
        EXPECT_EQ(held->kept, (QStringList{QStringLiteral("保存修改"), QStringLiteral("放弃修改"), QStringLiteral("close")}));
        EXPECT_TRUE(held->letGo);
        EXPECT_TRUE(held->closed);
        EXPECT_EQ(held->messagesAtTheEnd.size(), leftBehind ? 1 : 0) << held->messagesAtTheEnd.join(u'|').toStdString();
        smalldocx::write(release, "");  // the stand-in ends
        EXPECT_EQ(read(workingCopy("temp.docx")), edited);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(held->copy).absolutePath()));
        EXPECT_TRUE(window->state().docModified);
        // The next round starts from the blank again.
        ASSERT_TRUE(QFile::remove(workingCopy("temp.docx")));
        ASSERT_TRUE(QFile::copy(window->paths().templateFile(QStringLiteral("applyword.docx")), workingCopy("temp.docx")));
    }
}

// While the word processor's start is watched the form repaints and answers: a timer runs,
// and 保存修改, 放弃修改 and a close wait for the start's outcome.
TEST_F(CompanionEdit, TheWindowAnswersWhileTheWordProcessorsStartIsWatched) {
    const QString pidFile = out.filePath(QStringLiteral("editor.pid"));
    const QString script = out.filePath(QStringLiteral("running-editor.sh"));
    smalldocx::write(script, QStringLiteral("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\nexec sleep 60\n")
                                 .arg(pidFile)
                                 .toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    struct Watch {
        bool answered = false;   // the timer ran before the start was through
        bool waited = false;     // the form and its copy outlived the presses meanwhile
        bool stayedOpen = false;
        bool copyKept = false;
        QString hint;
    };
    auto watch = std::make_shared<Watch>();
    whenModalShown([watch](QWidget* form) {
        auto through = std::make_shared<bool>(false);
        auto* edit = static_cast<CompanionEditForm*>(form);
        QTimer::singleShot(100, form, [watch, through, edit] {
            watch->answered = !*through;
            edit->findChild<QPushButton*>(QStringLiteral("suiButton1"))->click();
            edit->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
            edit->close();
            watch->waited = edit->isVisible() && QFile::exists(edit->copyPath());
        });
        edit->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
        *through = true;
        watch->stayedOpen = edit->isVisible();
        watch->copyKept = QFile::exists(edit->copyPath());
        watch->hint = edit->findChild<QLabel*>(QStringLiteral("LabelHint"))->text();
        edit->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
    });
    dialogs->shown.clear();
    button(DocKind::Apply, "suiButton1")->click();
    EXPECT_TRUE(watch->answered);
    EXPECT_TRUE(watch->waited);
    EXPECT_TRUE(watch->stayedOpen);
    EXPECT_TRUE(watch->copyKept);
    EXPECT_TRUE(watch->hint.contains(QStringLiteral("文档的副本已在文字处理程序中打开"))) << watch->hint.toStdString();
    EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 5000));
    const pid_t editor = pid_t(read(pidFile).trimmed().toInt());
    ASSERT_GT(editor, 0);
    ::kill(editor, SIGKILL);  // the test's own stand-in
}

TEST_F(CompanionEdit, TheCompletionReportsButtonsEditItsTwoWorkingCopies) {
    start(QStringLiteral("personal"));
    action("N28")->trigger();
    const struct {
        const char* button;
        const char* file;
    } cases[] = {{"suiButton4", "tempjsbg.docx"}, {"suiButton5", "tempgzbg.docx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        window->state().docModified = false;
        const Session s = editWith(button(DocKind::FinishReporting, c.button), true, "suiButton1");
        EXPECT_EQ(s.file, workingCopy(c.file));
        EXPECT_TRUE(s.followed);
        EXPECT_EQ(read(workingCopy(c.file)), edited);
        EXPECT_TRUE(window->state().docModified);
    }
}

TEST_F(CompanionEdit, TheUnitEditsTheShownProjectsOwnWordFileOnly) {
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("A", "A的申请人", "a.docx"), application("B", "B的申请人", "b.docx"),
                                  application("C", "C的申请人", "../outside.docx")}),
                 {{QStringLiteral("a.docx"), "a"}, {QStringLiteral("b.docx"), "b"}}));
    ASSERT_EQ(nodes().size(), 3);
    click(node(1));
    window->state().docModified = false;
    const Session s = editWith(button(DocKind::Apply, "suiButton1"), true, "suiButton1");
    EXPECT_EQ(s.file, workFile(QStringLiteral("b.docx")));
    EXPECT_EQ(read(workFile(QStringLiteral("b.docx"))), edited);
    EXPECT_EQ(read(workFile(QStringLiteral("a.docx"))), QByteArray("a"));
    EXPECT_TRUE(window->state().docModified);

    // A name that leads out of the work folder opens nothing.
    click(node(2));
    const Session refused = editWith(button(DocKind::Apply, "suiButton1"), false, "suiButton4");
    EXPECT_FALSE(refused.shown);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::Ok | Dialogs::IconError);
}

TEST_F(CompanionEdit, AMissingWorkingCopyOpensNoForm) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    ASSERT_TRUE(QFile::remove(workingCopy("temp.docx")));
    const Session s = editWith(button(DocKind::Apply, "suiButton1"), false, "suiButton4");
    EXPECT_FALSE(s.shown);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].text.contains(QDir::toNativeSeparators(workingCopy("temp.docx"))));
    EXPECT_FALSE(QFile::exists(workingCopy("temp.docx")));
}

// 进入编辑状态 refused for want of a folder for the edit's copy says what stands in the way of
// each folder tried: a file at the temporary folder's path, or at a folder of the path, is said
// to be a file, never a folder that does not exist.
TEST_F(CompanionEdit, AnEditRefusedSaysAFileStandsWhereItsFolderWouldBe) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString file = out.filePath(QStringLiteral("一个文件"));
    smalldocx::write(file, "a file, not a folder");
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    const QString spare = QDir(data).filePath(QStringLiteral("edits"));
    QDir(spare).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(data));
    smalldocx::write(spare, "a file where the folder would be");
    const struct {
        const char* name;
        QString temporaryFolder;
        QString said;  // of the temporary folder
    } cases[] = {
        {"the folder is a file", file, QStringLiteral("“%1”：这是一个文件，不是文件夹").arg(QDir::toNativeSeparators(file))},
        {"a folder of its path is a file", QDir(file).filePath(QStringLiteral("tmp")),
         QStringLiteral("“%1”：“%2”是一个文件，不是文件夹")
             .arg(QDir::toNativeSeparators(QDir(file).filePath(QStringLiteral("tmp"))), QDir::toNativeSeparators(file))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolderOverride temp{c.temporaryFolder};
        auto shown = std::make_shared<bool>(false);
        whenModalShown([shown](QWidget* form) {
            *shown = true;
            form->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
            form->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();
        });
        dialogs->shown.clear();
        button(DocKind::Apply, "suiButton1")->click();
        ASSERT_TRUE(*shown);
        const QStringList said = dialogs->messageTexts();
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said[0].contains(c.said)) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("“%1”：这是一个文件，不是文件夹").arg(QDir::toNativeSeparators(spare))))
            << said[0].toStdString();
        EXPECT_FALSE(said[0].contains(QStringLiteral("不存在"))) << said[0].toStdString();
    }
    QFile::remove(spare);
}

// The setting names the word processor; without one, and with none installed nor named by the
// desktop for Word files, nothing is said to be open: the file is not handed to the desktop
// blindly.
TEST_F(CompanionEdit, TheWordProcessorIsTheSettingsAndNoneIsNotTheDesktop) {
    start(QStringLiteral("personal"));
    const QString file = out.filePath(QStringLiteral("x.docx"));
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), QString());
    EXPECT_THROW(static_cast<void>(WordEditor::open(file)), AppError);
    Settings::setValue(QString::fromLatin1(WordEditor::kSetting), out.filePath(QStringLiteral("no-such-editor")));
    EXPECT_THROW(static_cast<void>(WordEditor::open(file)), AppError);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(CompanionEdit, TheBlankBudgetBookIsDownloadedButNeverOverAFile) {
    start(QStringLiteral("null"));
    EXPECT_TRUE(command("N35").visible);
    EXPECT_TRUE(command("N35").enabled);
    const QByteArray blank = read(window->paths().templateFile(QStringLiteral("plan.docx")));
    ASSERT_FALSE(blank.isEmpty());
    smalldocx::write(out.filePath(QStringLiteral("已有.DOCX")), "old");
    const struct {
        const char* chosen;
        const char* written;
        const char* message;
        QByteArray content;
    } cases[] = {
        {"预算书", "预算书.docx", "下载完毕！", blank},
        {"预算书.docx", "预算书.docx", "您所选择的保存路径下存在同名文件，下载失败！", blank},
        {"另一份.Docx", "另一份.Docx", "下载完毕！", blank},
        {"已有.DOCX", "已有.DOCX", "您所选择的保存路径下存在同名文件，下载失败！", "old"},
        {"旧名.doc", "旧名.doc.docx", "下载完毕！", blank},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        dialogs->fileAnswers << out.filePath(str(c.chosen));
        dialogs->shown.clear();
        action("N35")->trigger();
        ASSERT_EQ(dialogs->shown.size(), 2);
        EXPECT_EQ(dialogs->shown[0].text, str("下载资料"));
        EXPECT_EQ(dialogs->shown[0].caption, str("Velmora市科技计划项目资金预算书"));
        EXPECT_TRUE(dialogs->shown[0].filter.contains(QStringLiteral("*.docx")));
        EXPECT_EQ(dialogs->shown[1].text, str(c.message));
        EXPECT_EQ(dialogs->shown[1].caption, str("提示"));
        EXPECT_EQ(dialogs->shown[1].flags, Dialogs::Ok);
        EXPECT_EQ(read(out.filePath(str(c.written))), c.content);
    }
    dialogs->shown.clear();
    action("N35")->trigger();  // cancelled
    EXPECT_EQ(dialogs->shown.size(), 1);
}

// A download that cannot be written names the file and why, as every other failed write does;
// nothing is left where it was to go.
TEST_F(CompanionEdit, AFailedDownloadOfTheBudgetBookSaysWhy) {
    start(QStringLiteral("null"));
    const QString aFile = out.filePath(QStringLiteral("一个文件"));
    smalldocx::write(aFile, "a file, not a folder");
    const struct {
        const char* name;
        QString target;
        QString why;
    } cases[] = {
        {"a folder that is not there", out.filePath(QStringLiteral("没有的文件夹/预算书.docx")), QStringLiteral("文件夹不存在")},
        {"a file where the folder should be", QDir(aFile).filePath(QStringLiteral("预算书.docx")),
         QStringLiteral("“%1”是一个文件，不是文件夹").arg(QDir::toNativeSeparators(aFile))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->fileAnswers << c.target;
        dialogs->shown.clear();
        action("N35")->trigger();
        ASSERT_EQ(dialogs->shown.size(), 2);
        EXPECT_EQ(dialogs->shown[1].text,
                  QStringLiteral("无法写入“%1”：%2，下载失败！").arg(QDir::toNativeSeparators(c.target), c.why));
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }
}

}  // namespace
