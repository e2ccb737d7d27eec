// What the word processor saves beside the edit's copy (LibreOffice's "Use ODF Format!" writes
// "temp.odt", a Save As writes another name) or in the home folder (where a Save As may start)
// through the main window: 保存修改 over a copy nobody changed says so, names what it found and
// takes nothing away; nothing saved there is removed with the copy's folder, at 保存修改, at
// 放弃修改, at the title bar's close or after a kill; 放弃修改 after a saved change asks first, and
// the close over a copy nobody changed closes. In the institution's mode a kept file is named
// after the applicant's document and the box names the project.
#include "CompanionOtherFiles.h"
#include "app/files/AbandonedEdits.h"
#include "app/files/StartNotices.h"
#include "dialogs/CompanionEditForm.h"
#include "platform/word/editing/DocumentText.h"
#include "platform/word/LibreOffice.h"
#include "platform/word/editing/EditMark.h"
#include "platform/word/editing/SavedElsewhere.h"
#include "support/OwnFilesystems.h"
#include "support/RunAlone.h"
#include "support/TempFolderOverride.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <QRegularExpression>
#include <functional>
#include <optional>

namespace {

using namespace companionedit;

// 保存修改 over a copy nobody changed says the copy holds no change and names what it found: the
// word processor's ODF file beside it, or a Word or ODF file saved in the home folder since the
// edit began (a Save As that went there), not one saved there before; the form, the copy and
// the file stay, and the working copy is as it was. Where nothing is found the box lists
// nothing and speaks of no file above.
TEST_F(CompanionOtherFiles, SavingACopyNobodyChangedSaysSoAndNamesWhatWasSaved) {
    savedApplication();
    const QByteArray before = read(workingCopy("temp.docx"));
    const QString older = QDir(home.path).filePath(QStringLiteral("以前的文档.docx"));
    smalldocx::write(older, "saved before the edit");
    QFile aged(older);
    ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
    ASSERT_TRUE(aged.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    aged.close();
    const QString inHome = QDir(home.path).filePath(QStringLiteral("temp.odt"));
    const struct {
        const char* name;
        const char* besideName;
        const char* homeName;
    } cases[] = {{"ODF beside", "temp.odt", ""}, {"Save As into the home folder", "", "temp.odt"}, {"nothing saved", "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(inHome);
        const QString homeName = QString::fromUtf8(c.homeName);
        wordProcessorSaves(false, QString::fromUtf8(c.besideName), homeName);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, QString::fromUtf8(c.besideName),
                                     {{"suiButton1", {}}, {"suiButton1", {}}}, homeName.isEmpty() ? QString() : inHome);
        ASSERT_EQ(run.steps.size(), 2);
        for (const Seen& seen : run.steps) {
            ASSERT_EQ(seen.said.size(), 1) << seen.said.join(u'|').toStdString();
            const QString& box = seen.said[0];
            EXPECT_TRUE(box.contains(QStringLiteral("没有修改"))) << box.toStdString();
            EXPECT_TRUE(box.contains(QDir::toNativeSeparators(run.copy))) << box.toStdString();
            if (!run.beside.isEmpty()) {
                EXPECT_TRUE(box.contains(QDir::toNativeSeparators(run.beside))) << box.toStdString();
            }
            if (!homeName.isEmpty()) {
                EXPECT_TRUE(box.contains(QDir::toNativeSeparators(inHome))) << box.toStdString();
            }
            if (run.beside.isEmpty() && homeName.isEmpty()) {
                EXPECT_TRUE(box.contains(QStringLiteral("没有文字处理程序保存的其他文件"))) << box.toStdString();
                EXPECT_TRUE(box.contains(QDir::toNativeSeparators(home.path))) << "the home folder looked in: " << box.toStdString();
                EXPECT_FALSE(box.contains(QStringLiteral("上面的文件"))) << box.toStdString();
            }
            EXPECT_FALSE(box.contains(QDir::toNativeSeparators(older))) << box.toStdString();
            EXPECT_TRUE(seen.formOpen);
            EXPECT_TRUE(seen.copyThere);
        }
        EXPECT_EQ(read(workingCopy("temp.docx")), before);
        EXPECT_FALSE(window->state().docModified);
        if (!homeName.isEmpty()) {
            EXPECT_EQ(read(inHome), odtBytes);  // nothing taken away
        }
        for (const QString& name : keptBeside(out.filePath(QStringLiteral("申请书.zip"))))
            QFile::remove(out.filePath(name));
    }
}

// The title bar's close over a copy nobody changed closes the form: with nothing to write back
// nothing is asked, and the word processor's ODF file beside the copy is kept beside the document
// and named all the same.
TEST_F(CompanionOtherFiles, ClosingOverACopyNobodyChangedClosesAndKeepsWhatLayBeside) {
    const QString zip = savedApplication();
    const QByteArray before = read(workingCopy("temp.docx"));
    const QString kept = out.filePath(QStringLiteral("申请书—第四五六项内容") + kMark + QStringLiteral(".odt"));
    const struct {
        const char* name;
        const char* besideName;
        QStringList kept;
    } cases[] = {{"ODF beside", "temp.odt", {kept}}, {"nothing beside", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wordProcessorSaves(false, QString::fromUtf8(c.besideName));
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, QString::fromUtf8(c.besideName), {{nullptr, {}}});
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        EXPECT_FALSE(said.contains(kQuestion)) << said.join(u'|').toStdString();
        ASSERT_EQ(said.size(), c.kept.size()) << said.join(u'|').toStdString();
        for (const QString& file : c.kept) {
            EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(file))) << said[0].toStdString();
            EXPECT_EQ(read(file), odtBytes);
        }
        EXPECT_FALSE(run.steps[0].formOpen);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(run.copy).absolutePath()));
        EXPECT_EQ(read(workingCopy("temp.docx")), before);
        EXPECT_FALSE(window->state().docModified);
        for (const QString& name : keptBeside(zip))
            QFile::remove(out.filePath(name));
    }
}

// Nothing the word processor saved beside the copy goes with its folder: 保存修改 of a changed
// copy writes it back and keeps the other file beside the document; 放弃修改 asks first, and
// answered 否 keeps the other file all the same. Each box names the kept file.
TEST_F(CompanionOtherFiles, WhatTheWordProcessorSavedBesideTheCopyIsKeptBesideTheDocument) {
    const QString zip = savedApplication();
    const QByteArray before = read(workingCopy("temp.docx"));
    const QString stem = out.filePath(QStringLiteral("申请书—第四五六项内容"));
    const struct {
        const char* name;
        bool saveCopy;
        const char* besideName;
        Step step;
        QStringList asked;  // before the box that names the kept file
        QString kept;
        bool written;
    } cases[] = {
        {"保存修改, ODF beside", true, "temp.odt", {"suiButton1", {}}, {}, stem + kMark + QStringLiteral(".odt"), true},
        {"保存修改, another name", true, "我的修改.docx", {"suiButton1", {}}, {}, stem + QStringLiteral("—我的修改") + kMark + QStringLiteral(".docx"), true},
        {"放弃修改 否, ODF only", false, "temp.odt", {"suiButton4", {Dialogs::IdNo}}, {kQuestion}, stem + kMark + QStringLiteral(".odt"), false},
        {"放弃修改 否, both", true, "temp.odt", {"suiButton4", {Dialogs::IdNo}}, {kQuestion}, stem + kMark + QStringLiteral(".odt"), false},
        {"放弃修改 是, both", true, "temp.odt", {"suiButton4", {Dialogs::IdYes}}, {kQuestion}, stem + kMark + QStringLiteral(".odt"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        smalldocx::write(workingCopy("temp.docx"), before);
        window->state().docModified = false;
        wordProcessorSaves(c.saveCopy, QString::fromUtf8(c.besideName));
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), c.saveCopy, QString::fromUtf8(c.besideName), {c.step});
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        ASSERT_EQ(said.size(), c.asked.size() + 1) << said.join(u'|').toStdString();
        EXPECT_EQ(said.mid(0, c.asked.size()), c.asked);
        EXPECT_TRUE(said.last().contains(QDir::toNativeSeparators(c.kept))) << said.last().toStdString();
        EXPECT_FALSE(run.steps[0].formOpen);
        EXPECT_EQ(keptBeside(zip), QStringList{QFileInfo(c.kept).fileName()});
        EXPECT_EQ(read(c.kept), odtBytes);
        EXPECT_EQ(read(workingCopy("temp.docx")), c.written ? edited : before);
        EXPECT_EQ(window->state().docModified, c.written);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(run.copy).absolutePath()));
        QFile::remove(c.kept);
    }
}

// 放弃修改 after the word processor saved a change asks "当前文档是否保存？" as the close does:
// 否 drops the change, 是 writes it back. A copy nobody changed goes without a question.
TEST_F(CompanionOtherFiles, DiscardingASavedChangeAsksFirst) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QByteArray blank = read(workingCopy("temp.docx"));
    const struct {
        const char* name;
        bool saveCopy;
        QList<int> answers;
        QStringList asked;
        bool written;
    } cases[] = {
        {"unchanged", false, {}, {}, false},
        {"否", true, {Dialogs::IdNo}, {kQuestion}, false},
        {"是", true, {Dialogs::IdYes}, {kQuestion}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        smalldocx::write(workingCopy("temp.docx"), blank);
        window->state().docModified = false;
        wordProcessorSaves(c.saveCopy, {});
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), c.saveCopy, {}, {{"suiButton4", c.answers}});
        ASSERT_EQ(run.steps.size(), 1);
        EXPECT_EQ(run.steps[0].said, c.asked);
        EXPECT_FALSE(run.steps[0].formOpen);
        EXPECT_EQ(read(workingCopy("temp.docx")), c.written ? edited : blank);
        EXPECT_EQ(window->state().docModified, c.written);
        if (!c.asked.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("提示"));
            EXPECT_EQ(dialogs->shown[0].flags, Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::EscapeBacksOut);
        }
    }
}

// In the institution's mode a file kept of a project's edit is named after the applicant's
// document it belongs to, not the list, and the box names the project: at 放弃修改, and at the
// start after the program was killed with the edit open (its folder left as a kill leaves it).
TEST_F(CompanionOtherFiles, TheInstitutionsKeptFileIsNamedAfterTheApplicantsDocument) {
    start(QStringLiteral("unit"));
    const QString list = archive(QStringLiteral("list2.zip"),
                                 applicationList({application("项目甲", "甲申请人", "a.docx"), application("项目乙", "乙申请人", "b.docx")}),
                                 {{QStringLiteral("a.docx"), "a"}, {QStringLiteral("b.docx"), "b"}});
    open(list);
    ASSERT_EQ(nodes().size(), 2);
    click(node(1));
    const QString stem = out.filePath(QStringLiteral("申请书-乙申请人—第四五六项内容"));

    // At 放弃修改.
    wordProcessorSaves(false, QStringLiteral("b.odt"));
    const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, QStringLiteral("b.odt"),
                                 {{"suiButton4", {Dialogs::IdNo}}});
    ASSERT_EQ(run.steps.size(), 1);
    ASSERT_EQ(run.steps[0].said.size(), 2) << run.steps[0].said.join(u'|').toStdString();
    const QString keptOdt = stem + kMark + QStringLiteral(".odt");
    EXPECT_EQ(read(keptOdt), odtBytes) << keptBeside(list).join(u' ').toStdString();
    EXPECT_TRUE(run.steps[0].said[1].contains(QStringLiteral("项目“项目乙”"))) << run.steps[0].said[1].toStdString();

    // After a kill: the folder as the edit left it, its lock let go.
    wordProcessorSaves(true, {});
    QString left;
    const QString leftover = ownTemp + QStringLiteral("/sorvane-edit-killed");
    whenModalShown([&left, leftover](QWidget* form) {
        auto* edit = static_cast<CompanionEditForm*>(form);
        edit->findChild<QPushButton*>(QStringLiteral("suiButton3"))->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(form) == kEdited; }, 15000));
        const QDir folder(QFileInfo(edit->copyPath()).absolutePath());
        QDir().mkpath(leftover);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            if (name != QLatin1String(".sorvane-edit.lock"))
                QFile::copy(folder.filePath(name), QDir(leftover).filePath(name));
        left = QFileInfo(edit->copyPath()).fileName();
        edit->findChild<QPushButton*>(QStringLiteral("suiButton4"))->click();  // 否, the default
    });
    button(DocKind::Apply, "suiButton1")->click();
    ASSERT_EQ(left, QStringLiteral("b.docx"));
    StartNotices notices(window->paths());
    AbandonedEdits::keepAtStart(notices);
    const QString box = notices.untold().join(u'\n');
    const QString keptCopy = stem + kMark + QStringLiteral(".docx");
    EXPECT_EQ(read(keptCopy), edited) << keptBeside(list).join(u' ').toStdString();
    EXPECT_TRUE(box.contains(QDir::toNativeSeparators(keptCopy))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("项目“项目乙”"))) << box.toStdString();
    EXPECT_FALSE(QFileInfo::exists(leftover));
    for (const QString& name : keptBeside(list))
        EXPECT_TRUE(name.startsWith(QStringLiteral("申请书-乙申请人—"))) << name.toStdString();
}

// A Word and an ODF file saved in the home folder while the copy was edited (a Save As whose
// dialog started there) are named at every close of the form: the title bar's, 放弃修改's, which
// asks first, 保存修改's over the copy nobody changed and over a changed one, and the main
// window's at the end of a session. Nothing of them is taken away.
TEST_F(CompanionOtherFiles, FilesSavedInTheHomeFolderAreNamedAtEveryClose) {
    savedApplication();
    const QByteArray before = read(workingCopy("temp.docx"));
    const QString wordFile = out.filePath(QStringLiteral("word.docx"));
    const QByteArray wordBytes = wordFileOfTheEdit(wordFile, QStringLiteral("另存的修改"));
    const QString homeOdt = QDir(home.path).filePath(QStringLiteral("temp.odt"));
    const QString homeWord = QDir(home.path).filePath(QStringLiteral("我的修改.docx"));
    const struct {
        const char* name;
        bool saveCopy;
        Step step;
        QStringList asked;  // before the box that names the files
        bool formOpen;
    } cases[] = {
        {"the title bar's close", false, {nullptr, {}}, {}, false},
        {"放弃修改, 否", false, {"suiButton4", {Dialogs::IdNo}}, {kQuestion}, false},
        {"保存修改 over a copy nobody changed, 否", false, {"suiButton1", {Dialogs::IdNo}}, {}, true},
        {"保存修改 over a changed copy", true, {"suiButton1", {}}, {}, false},
        {"the main window's close", false, {kMainWindow, {}}, {}, false},  // last: the window goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(homeOdt);
        QFile::remove(homeWord);
        smalldocx::write(workingCopy("temp.docx"), before);
        window->state().docModified = false;
        wordProcessorSavesInHome({{odt, QStringLiteral("temp.odt")}, {wordFile, QStringLiteral("我的修改.docx")}}, c.saveCopy);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), c.saveCopy, {}, {c.step}, homeWord);
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        EXPECT_EQ(said.size(), c.asked.size() + 1) << said.join(u'|').toStdString();
        EXPECT_EQ(said.mid(0, c.asked.size()), c.asked);
        if (said.size() > c.asked.size()) {
            for (const QString& file : {homeOdt, homeWord}) {
                EXPECT_TRUE(said.last().contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(file))))
                    << said.last().toStdString();
            }
        }
        EXPECT_EQ(run.steps[0].formOpen, c.formOpen);
        EXPECT_EQ(read(workingCopy("temp.docx")), c.saveCopy ? edited : before);
        EXPECT_EQ(read(homeOdt), odtBytes);
        EXPECT_EQ(read(homeWord), wordBytes);
    }
}

// The way back from 保存修改 over a copy nobody changed, by its box: it offers the file the word
// processor saved in the home folder, and 是 writes it back, a Word file as it is, an ODF file
// converted by LibreOffice, with the word processor closed. The file itself stays.
TEST_F(CompanionOtherFiles, TheFileSavedInTheHomeFolderIsTakenAtTheOfferOfSaving) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QByteArray blank = read(workingCopy("temp.docx"));
    const QString taken = QStringLiteral("在主文件夹中另存的立项依据");
    const QString wordFile = out.filePath(QStringLiteral("taken.docx"));
    const QString odf = out.filePath(QStringLiteral("taken.odt"));
    const struct {
        const char* name;
        QString source;
        QByteArray bytes;
        QString savedAs;
        bool converted;
    } cases[] = {
        {"a Word file", wordFile, wordFileOfTheEdit(wordFile, taken), QStringLiteral("我的修改.docx"), false},
        {"an ODF file", odf, odtOfTheEdit(odf, taken), QStringLiteral("temp.odt"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.converted && !word::LibreOffice::isInstalled()) {
            ADD_FAILURE() << "LibreOffice is not installed: the ODF file cannot be converted";
            continue;
        }
        smalldocx::write(workingCopy("temp.docx"), blank);
        window->state().docModified = false;
        const QString inHome = QDir(home.path).filePath(c.savedAs);
        wordProcessorSavesInHome({{c.source, c.savedAs}}, false);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {}, {{"suiButton1", {Dialogs::IdYes}}}, inHome);
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said[0].contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(inHome)))) << said[0].toStdString();
        EXPECT_EQ(dialogs->shown[0].flags & 0x0F, int(Dialogs::YesNo));
        EXPECT_FALSE(run.steps[0].formOpen);
        EXPECT_TRUE(writtenBack(workingCopy("temp.docx"), taken));
        EXPECT_TRUE(window->state().docModified);
        EXPECT_EQ(read(inHome), c.bytes);
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(run.copy).absolutePath()));
        QFile::remove(inHome);
    }
}

// A file saved beside the copy that is not what its name says (text or random bytes named
// .odt, .doc or .docx) is not taken into a .docx copy nor into a legacy .doc one: the converter
// would read it as plain text and that would be written back. 是 at the offer names the file and
// why, and the form, the copy and the working file stay as they were.
TEST_F(CompanionOtherFiles, AFileThatIsNotWhatItsNameSaysIsNotTaken) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: no file is converted";
    start(QStringLiteral("unit"));
    open(archive(QStringLiteral("list.zip"),
                 applicationList({application("项目甲", "甲申请人", "a.docx"), application("项目乙", "乙申请人", "b.doc")}),
                 {{QStringLiteral("a.docx"), "a"}, {QStringLiteral("b.doc"), "b"}}));
    ASSERT_EQ(nodes().size(), 2);
    QByteArray noise(3000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        int item;
        const char* companion;
        const char* savedAs;
        QByteArray bytes;
    } cases[] = {
        {"text named .odt", 0, "a.docx", "temp.odt", QByteArray("这不是 ODF 文档，只是一行文字\n")},
        {"text named .doc", 0, "a.docx", "temp.doc", QByteArray("plain text, no Word 97 file\n")},
        {"text named .docx, legacy copy", 1, "b.doc", "b.docx", QByteArray("plain text, no Word package\n")},
        {"noise named .odt, legacy copy", 1, "b.doc", "b.odt", noise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(node(c.item));
        const QString working = workFile(QString::fromUtf8(c.companion));
        const QByteArray before = read(working);
        window->state().docModified = false;
        const QString source = out.filePath(QStringLiteral("source"));
        smalldocx::write(source, c.bytes);
        wordProcessorSaves(false, QString::fromUtf8(c.savedAs), {}, source);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, QString::fromUtf8(c.savedAs),
                                     {{"suiButton1", {Dialogs::IdYes}}});
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        EXPECT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.value(1).contains(QStringLiteral("“%1”没有写回文档").arg(QDir::toNativeSeparators(run.beside))))
            << said.value(1).toStdString();
        EXPECT_TRUE(run.steps[0].formOpen);
        EXPECT_TRUE(run.steps[0].copyThere);
        EXPECT_EQ(read(working), before);
        EXPECT_FALSE(window->state().docModified);
    }
}

// The file taken at the offer cannot be written back: the working file lies on a full disk. The
// box names the file taken, the working file and why; the copy stays as the clerk left it, so the title bar's close asks
// nothing, and the working file and the document are as they were.
TEST_F(CompanionOtherFiles, AFileTakenOntoAFullDiskLeavesTheCopyAsItWas) {
    if (runalone::ranElsewhere())
        GTEST_SKIP() << "run alone in a process of its own, with the result there";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = false;
    const QString working = workingCopy("temp.docx");
    const QByteArray blank = read(working);
    const QString wordFile = out.filePath(QStringLiteral("taken.docx"));
    wordFileOfTheEdit(wordFile, QStringLiteral("在主文件夹中另存的立项依据"));
    const QString inHome = QDir(home.path).filePath(QStringLiteral("我的修改.docx"));
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        ownfs::Findings found;
        if (!ownfs::mountSmall(QFileInfo(working).absolutePath(), "size=16k"))
            return QByteArray("skip: no tmpfs");
        smalldocx::write(working, blank);
        ownfs::fill(QFileInfo(working).absolutePath());
        wordProcessorSavesInHome({{wordFile, QStringLiteral("我的修改.docx")}}, false);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                     {{"suiButton1", {Dialogs::IdYes}}, {nullptr, {Dialogs::IdNo}}}, inHome);
        found.expect(run.steps.size() == 2, QStringLiteral("steps: %1").arg(run.steps.size()));
        const Seen taken = run.steps.value(0);
        const QString failed = taken.said.value(1);
        found.expect(taken.said.size() == 2 && failed.contains(QStringLiteral("“%1”没有写回文档").arg(QDir::toNativeSeparators(inHome))) &&
                         failed.contains(QStringLiteral("“%1”：磁盘已满").arg(QDir::toNativeSeparators(working))),
                     QStringLiteral("the take's boxes: ") + taken.said.join(u'|'));
        found.expect(taken.formOpen && taken.copyThere, QStringLiteral("the form or the copy went"));
        const QStringList closed = run.steps.value(1).said;
        found.expect(!closed.contains(kQuestion), QStringLiteral("the close asks: ") + closed.join(u'|'));
        found.expect(read(working) == blank, QStringLiteral("the working file changed"));
        found.expect(!window->state().docModified, QStringLiteral("the document is marked modified"));
        return found.report();
    });
    ownfs::expectNothingFound(report);
}

// Another program saves a Word file into the home folder during the edit (a task contract's
// template), later than the clerk's own saves from the copy (a Word file in the home folder, an
// ODF file in the documents folder): only the clerk's are named, at 保存修改 and at the close, and
// the latest of them is offered, never the other program's.
TEST_F(CompanionOtherFiles, OnlyWhatWasSavedFromTheCopyIsNamedAndOffered) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString documents = madeFolder(QDir(home.path).filePath(QStringLiteral("Documents")));
    const QString mine = QDir(home.path).filePath(QStringLiteral("mine-a1.docx"));
    const QString mineOdt = QDir(documents).filePath(QStringLiteral("temp.odt"));
    const QString other = QDir(home.path).filePath(QStringLiteral("other-program.docx"));
    const QString otherSource = out.filePath(QStringLiteral("task.docx"));
    smalldocx::writeText(otherSource, QStringLiteral("任务合同书的模板"));
    const QString mineSource = out.filePath(QStringLiteral("mine.docx"));
    wordFileOfTheEdit(mineSource, QStringLiteral("我的修改"));
    const auto savedAt = [](const QString& file, qint64 secondsFromNow) {
        QFile f(file);
        return f.open(QIODevice::ReadWrite) &&
               f.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow), QFileDevice::FileModificationTime);
    };
    wordProcessorSavesInHome({{mineSource, QStringLiteral("mine-a1.docx")}, {odt, QStringLiteral("Documents/temp.odt")},
                              {otherSource, QStringLiteral("other-program.docx")}},
                             false);
    const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                 {{"suiButton1", {Dialogs::IdNo}, [&] {
                                       EXPECT_TRUE(savedAt(mine, 2) && savedAt(mineOdt, 1) && savedAt(other, 5));
                                   }},
                                  {nullptr, {}}},
                                 other);
    ASSERT_EQ(run.steps.size(), 2);
    const QString offer = run.steps[0].said.value(0);
    EXPECT_TRUE(offer.contains(QStringLiteral("最近保存的“%1”").arg(QDir::toNativeSeparators(mine)))) << offer.toStdString();
    for (const Seen& seen : run.steps) {
        const QString said = seen.said.join(u'|');
        for (const QString& file : {mine, mineOdt})
            EXPECT_TRUE(said.contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(file)))) << said.toStdString();
        EXPECT_FALSE(said.contains(QStringLiteral("other-program.docx"))) << said.toStdString();
    }
    EXPECT_FALSE(run.steps[1].formOpen);
}

// The form answers while it looks for what the word processor saved (a home of many files takes
// a while to read): a timer runs meanwhile. 放弃修改 looks once.
TEST_F(CompanionOtherFiles, TheFormAnswersWhileItLooksForWhatWasSaved) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    wordProcessorSavesInHome({{odt, QStringLiteral("temp.odt")}}, false);
    struct Looking {
        std::atomic<bool> timerRan = false;
        std::atomic<bool> answered = true;  // each search saw the timer run while it waited
        std::atomic<int> searches = 0;
    };
    auto looking = std::make_shared<Looking>();
    const auto holdTheSearch = [looking] {
        ++looking->searches;
        QElapsedTimer waited;
        waited.start();
        while (!looking->timerRan && waited.elapsed() < 3000)
            QThread::msleep(5);
        looking->answered = looking->answered && looking->timerRan;
    };
    const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                 {{"suiButton4", {Dialogs::IdNo}, [looking, holdTheSearch] {
                                       word::SavedElsewhere::setBeforeSearchForTests(holdTheSearch);
                                       QTimer::singleShot(20, [looking] { looking->timerRan = true; });
                                   }}},
                                 QDir(home.path).filePath(QStringLiteral("temp.odt")));
    word::SavedElsewhere::setBeforeSearchForTests({});
    ASSERT_EQ(run.steps.size(), 1);
    EXPECT_TRUE(looking->answered);
    EXPECT_EQ(looking->searches, 1);
    EXPECT_FALSE(run.steps[0].formOpen);
    EXPECT_EQ(run.steps[0].said.value(0), kQuestion);
}

// However many files the word processor saved from the copy, a box names a few of them and says
// how many more: it stays readable.
TEST_F(CompanionOtherFiles, ABoxNamingManySavedFilesStaysReadable) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    QList<QPair<QString, QString>> saves;
    for (int i = 1; i <= 30; ++i)
        saves.append({odt, QStringLiteral("修改%1.odt").arg(i)});
    wordProcessorSavesInHome(saves, false);
    const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {}, {{nullptr, {}}},
                                 QDir(home.path).filePath(QStringLiteral("修改30.odt")));
    ASSERT_EQ(run.steps.size(), 1);
    const QString box = run.steps[0].said.value(0);
    EXPECT_LT(box.count(QStringLiteral(".odt”")), 10) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("另外 25 个文件"))) << box.toStdString();
}

// Where the home folder and the documents folder both take files, the boxes that ask the clerk to
// save the edit name them as one place or the other: the box of a take that failed (a file the
// word processor saved beside the copy that is not what its name says) and the one of a copy
// nobody changed with nothing found.
TEST_F(CompanionOtherFiles, TheBoxesAskToSaveIntoTheHomeFolderOrTheDocumentsFolder) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString documents = madeFolder(QDir(home.path).filePath(QStringLiteral("Documents")));
    const QString either = QStringLiteral("“%1”或“%2”").arg(QDir::toNativeSeparators(home.path), QDir::toNativeSeparators(documents));
    const QString plain = out.filePath(QStringLiteral("plain.txt"));
    smalldocx::write(plain, "plain text, no Word package\n");
    const struct {
        const char* name;
        const char* besideName;  // saved beside the copy; none: nothing saved
        QList<int> answers;
    } cases[] = {{"a take that failed", "我的修改.docx", {Dialogs::IdYes}}, {"nothing found", "", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString besideName = QString::fromUtf8(c.besideName);
        const QString script = out.filePath(QStringLiteral("plain-editor.sh"));
        smalldocx::write(script, besideName.isEmpty() ? QByteArray("#!/bin/sh\n")
                                                      : QStringLiteral("#!/bin/sh\ncp '%1' \"$(dirname \"$1\")/%2\"\n")
                                                            .arg(plain, besideName)
                                                            .toUtf8());
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Settings::setValue(QString::fromLatin1(WordEditor::kSetting), script);
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, besideName, {{"suiButton1", c.answers}});
        ASSERT_EQ(run.steps.size(), 1);
        const QString box = run.steps[0].said.value(run.steps[0].said.size() - 1);
        EXPECT_TRUE(box.contains(QStringLiteral("保存到") + either)) << box.toStdString();
        // What the failed take's close kept (the document has no folder yet: in the documents folder).
        for (const QString& kept : QDir(documents).entryList(QDir::Files))
            QFile::remove(QDir(documents).filePath(kept));
    }
}

// Where the home folder is missing, or lies on a read-only disk, 保存修改 over a copy nobody
// changed names a folder a Save As can go to, and the way back works as the box says.
TEST_F(CompanionOtherFiles, WithoutAHomeFolderToSaveInTheBoxNamesOneThatTakesTheFile) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const EnvironmentOverride missing("HOME", QDir(work.path()).filePath(QStringLiteral("gone")).toLocal8Bit());
    const QString wrong = savedWhereTheBoxSays();
    EXPECT_EQ(wrong, QString()) << wrong.toStdString();
}

TEST_F(CompanionOtherFiles, WithAReadOnlyHomeFolderTheBoxNamesAFolderThatTakesTheFile) {
    if (runalone::ranElsewhere())
        GTEST_SKIP() << "run alone in a process of its own, with the result there";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QByteArray report = ownfs::inOwnMountNamespace([&] {
        if (!ownfs::mountSmall(home.path, "size=64k") || !ownfs::makeReadOnly(home.path))
            return QByteArray("skip: no read-only tmpfs");
        return savedWhereTheBoxSays().toUtf8();
    });
    ownfs::expectNothingFound(report);
}

// A Save As in Rich Text (.rtf), a format of Word's that Writer offers beside Word's own, is named
// at the close as a Word or ODF file is, and taken at the offer, converted by LibreOffice.
TEST_F(CompanionOtherFiles, AnRtfFileSavedInTheHomeFolderIsNamedAndTaken) {
    if (!word::LibreOffice::isInstalled())
        GTEST_SKIP() << "LibreOffice is not installed: the RTF file cannot be converted";
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString text = QStringLiteral("Saved as Rich Text");
    const QString rtf = out.filePath(QStringLiteral("edit.rtf"));
    // Its custom properties as Writer writes them into Rich Text.
    smalldocx::write(rtf, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\*\\userprops {\\propname SorvaneEdit}\\proptype30{\\staticval " +
                              kEditMark.toLatin1() + "}}\\f0 " + text.toUtf8() + "\\par}\n");
    const QString inHome = QDir(home.path).filePath(QStringLiteral("temp.rtf"));
    for (const char* button : {static_cast<const char*>(nullptr), "suiButton1"}) {
        SCOPED_TRACE(button ? button : "the title bar's close");
        window->state().docModified = false;
        wordProcessorSavesInHome({{rtf, QStringLiteral("temp.rtf")}}, false);
        const Run run = editAndPress(this->button(DocKind::Apply, "suiButton1"), false, {}, {{button, {Dialogs::IdYes}}}, inHome);
        ASSERT_EQ(run.steps.size(), 1);
        const QStringList said = run.steps[0].said;
        EXPECT_EQ(said.size(), 1) << said.join(u'|').toStdString();
        EXPECT_TRUE(said.value(0).contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(inHome)))) << said.value(0).toStdString();
        EXPECT_FALSE(run.steps[0].formOpen);
    }
    EXPECT_EQ(word::documentText(workingCopy("temp.docx")), text);
    EXPECT_TRUE(window->state().docModified);
}

// Two files saved from the copy during the edit, the older the clerk's edit and the later another
// version: the offer of 保存修改 names the later one, and its box says how to take the other.
// Followed exactly, with the word processor closed and with it still holding the copy (the box
// then says to save and close it there first, and the clerk saves the untouched copy and closes
// it): 否, the other file chosen in the dialog, and the clerk's edit is written back.
TEST_F(CompanionOtherFiles, WhereTheOlderOfTwoSavesIsTheEditTheBoxSaysHowToTakeIt) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const QString editFile = out.filePath(QStringLiteral("edit.docx"));
    wordFileOfTheEdit(editFile, QStringLiteral("立项依据的修改"));
    const QString laterFile = out.filePath(QStringLiteral("later.docx"));
    wordFileOfTheEdit(laterFile, QStringLiteral("另一个版本"));
    const QString editInHome = QDir(home.path).filePath(QStringLiteral("立项依据.docx"));
    const QString laterInHome = QDir(home.path).filePath(QStringLiteral("版本二.docx"));
    const auto savedAt = [](const QString& file, qint64 secondsFromNow) {
        QFile f(file);
        return f.open(QIODevice::ReadWrite) &&
               f.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow), QFileDevice::FileModificationTime);
    };
    // The clerk saves the copy there as it is (its bytes change, its text does not) and closes it.
    const auto saveTheUntouchedCopyAndClose = [this] {
        for (const QString& folder : QDir(ownTemp).entryList({QStringLiteral("sorvane-edit-*")}, QDir::Dirs)) {
            const QString copy = QDir(ownTemp).filePath(folder + QStringLiteral("/temp.docx"));
            ZipArchive::write(copy, ZipArchive::readAll(copy), 1);
        }
        closeTheCopyThere()();
    };
    const struct {
        const char* name;
        QString lockName;  // the word processor holds the copy open
    } cases[] = {{"the word processor closed", {}}, {"the word processor holding the copy", QStringLiteral(".~lock.temp.docx#")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(release);
        QFile::remove(released);
        smalldocx::write(workingCopy("temp.docx"), read(window->paths().templateFile(QStringLiteral("applyword.docx"))));
        window->state().docModified = false;
        wordProcessorSavesInHome({{editFile, QStringLiteral("立项依据.docx")}, {laterFile, QStringLiteral("版本二.docx")}}, false,
                                 c.lockName);
        const Step offer{"suiButton1", {Dialogs::IdNo}, [&, held = !c.lockName.isEmpty()] {
                             if (held)
                                 saveTheUntouchedCopyAndClose();
                             EXPECT_TRUE(savedAt(laterInHome, 2) && savedAt(editInHome, 1));
                             dialogs->fileAnswers << editInHome;  // the other file, chosen in the dialog
                         }};
        QList<Step> steps{offer};
        if (!c.lockName.isEmpty())
            steps.prepend({"suiButton1", {}});
        const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {}, steps, laterInHome);
        ASSERT_EQ(run.steps.size(), steps.size());
        if (!c.lockName.isEmpty()) {
            const QString held = run.steps[0].said.value(0);
            EXPECT_TRUE(held.contains(QStringLiteral("请先在文字处理程序中保存并关闭文档，再点击“保存修改”"))) << held.toStdString();
        }
        const QString box = run.steps.last().said.value(0);
        EXPECT_TRUE(box.contains(QStringLiteral("最近保存的“%1”").arg(QDir::toNativeSeparators(laterInHome)))) << box.toStdString();
        EXPECT_TRUE(box.contains(QStringLiteral("点击“否”，在随后的对话框中选择那个文件"))) << box.toStdString();
        EXPECT_FALSE(run.steps.last().formOpen) << run.steps.last().said.join(u'|').toStdString();
        EXPECT_TRUE(writtenBack(workingCopy("temp.docx"), QStringLiteral("立项依据的修改")));
        EXPECT_TRUE(window->state().docModified);
        QFile::remove(editInHome);
        QFile::remove(laterInHome);
    }
}

// The same with the word processor still holding the copy open (its lock file lies beside it):
// 保存修改 says so and changes nothing; as its box says, the clerk closes the document there and
// presses 保存修改 again, and 是 at the offer writes the file saved in the home folder back.
TEST_F(CompanionOtherFiles, TheFileSavedInTheHomeFolderIsTakenOnceTheWordProcessorLetsTheCopyGo) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    window->state().docModified = false;
    const QByteArray blank = read(workingCopy("temp.docx"));
    const QString wordFile = out.filePath(QStringLiteral("taken.docx"));
    const QByteArray bytes = wordFileOfTheEdit(wordFile, QStringLiteral("在主文件夹中另存的立项依据"));
    const QString inHome = QDir(home.path).filePath(QStringLiteral("我的修改.docx"));
    wordProcessorSavesInHome({{wordFile, QStringLiteral("我的修改.docx")}}, false, QStringLiteral(".~lock.temp.docx#"));
    const Run run = editAndPress(button(DocKind::Apply, "suiButton1"), false, {},
                                 {{"suiButton1", {}}, {"suiButton1", {Dialogs::IdYes}, closeTheCopyThere()}}, inHome);
    ASSERT_EQ(run.steps.size(), 2);
    const QStringList held = run.steps[0].said;
    ASSERT_EQ(held.size(), 1) << held.join(u'|').toStdString();
    EXPECT_TRUE(held[0].contains(QStringLiteral("还在文字处理程序中打开"))) << held[0].toStdString();
    EXPECT_TRUE(held[0].contains(QStringLiteral("关闭文档，再点击“保存修改”"))) << held[0].toStdString();
    EXPECT_TRUE(run.steps[0].formOpen);
    EXPECT_TRUE(run.steps[0].copyThere);

    const QStringList offered = run.steps[1].said;
    ASSERT_EQ(offered.size(), 1) << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered[0].contains(QStringLiteral("“%1”").arg(QDir::toNativeSeparators(inHome)))) << offered[0].toStdString();
    EXPECT_FALSE(run.steps[1].formOpen);
    EXPECT_TRUE(writtenBack(workingCopy("temp.docx"), QStringLiteral("在主文件夹中另存的立项依据")));
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(read(inHome), bytes);
}

}  // namespace
