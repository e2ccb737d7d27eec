// The edit form of a companion Word file, with the test standing in for the word processor:
// it saves the private copy the form hands out, in place or by renaming a new file over it.
#include "dialogs/CompanionEditForm.h"
#include "platform/AppError.h"
#include "platform/word/LibreOffice.h"
#include "support/ScriptedDialogs.h"
#include "support/SmallDocx.h"
#include "support/TempFolderOverride.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kQuestion = QStringLiteral("当前文档是否保存？");
const QString kNoEditor = QStringLiteral("没有找到文字处理程序");

class EditForm : public ::testing::Test {
protected:
    void SetUp() override {
        dialogs = &ScriptedDialogs::install();
        file = folder.filePath(QStringLiteral("temp.docx"));
        before = smalldocx::writeText(file, QStringLiteral("原来的第四五六项"));
    }

    // A shown form whose word processor records the file it opens (or fails to start).
    CompanionEditForm& open(bool starts = true) {
        editorStarts = starts;
        form = std::make_unique<CompanionEditForm>(file, [this](const QString& f) {
            opened << f;
            if (!editorStarts)
                throw AppError(kNoEditor);
            return CompanionEditForm::EditorStart::Showing;
        });
        form->show();
        return *form;
    }
    void click(const char* button) {
        dialogs->shown.clear();
        form->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    QString shownText() const { return form->findChild<QPlainTextEdit*>(QStringLiteral("OleContainer1"))->toPlainText(); }
    // Enters the editing state and saves the copy as the word processor would.
    void edit(const QString& text) {
        click("suiButton3");
        ASSERT_EQ(opened.size(), 1);
        edited = smalldocx::writeText(opened.last(), text);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownText() == text; }, 10000)) << shownText().toStdString();
    }

    QTemporaryDir folder;
    // The home folder, where a word processor's "Save As" may go, is the test's own.
    const OwnHomeFolder ownHome{folder.filePath(QStringLiteral("home"))};
    const QString& home = ownHome.path;
    QString file;
    QByteArray before, edited;
    QStringList opened;
    bool editorStarts = true;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<CompanionEditForm> form;
};

TEST_F(EditForm, ShowsTheFilesTextUnderItsButtons) {
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("编辑文档"));
    EXPECT_EQ(form->size(), QSize(1032, 724));
    EXPECT_EQ(form->maximumSize(), QSize(1032, 746));
    EXPECT_EQ(form->minimumSize(), QSize(130, 50));
    const struct {
        const char* name;
        const char* caption;
    } buttons[] = {{"suiButton3", "进入编辑状态"}, {"suiButton1", "保存修改"}, {"suiButton4", "放弃修改"}};
    int left = -1;
    for (const auto& b : buttons) {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption));
        EXPECT_GT(button->x(), left) << b.name;  // left to right
        left = button->x();
    }
    auto* label = form->findChild<QLabel*>(QStringLiteral("LabelWordFile"));
    EXPECT_EQ(label->text(), file);
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(form->findChild<QPlainTextEdit*>(QStringLiteral("OleContainer1"))->isReadOnly());
    EXPECT_EQ(shownText(), QStringLiteral("原来的第四五六项"));
}

TEST_F(EditForm, SavingWritesTheEditedCopyBackAndClosesWithoutAsking) {
    open();
    edit(QStringLiteral("改写后的第四五六项"));
    EXPECT_NE(QFileInfo(opened[0]).absolutePath(), QFileInfo(file).absolutePath());  // never the file itself
    EXPECT_EQ(smalldocx::read(file), before);
    click("suiButton1");
    EXPECT_EQ(smalldocx::read(file), edited);
    EXPECT_TRUE(form->savedChanges());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(opened[0]).absolutePath()));  // the copy is gone
}

// A change saved in the word processor is not dropped by one click: 放弃修改 asks, and 否 keeps
// the file as it was. A copy nobody changed goes without a question.
TEST_F(EditForm, DiscardingAChangeAsksAndNoKeepsTheFile) {
    open();
    click("suiButton3");
    click("suiButton4");
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_FALSE(form->isVisible());

    opened.clear();
    open();
    edit(QStringLiteral("不要的修改"));
    dialogs->answers = {Dialogs::IdNo};
    click("suiButton4");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kQuestion});
    EXPECT_EQ(smalldocx::read(file), before);
    EXPECT_FALSE(form->savedChanges());
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFileInfo::exists(opened[0]));
}

// The title bar's close asks while the copy holds a change; with nothing to write back (no
// copy, or a copy nobody changed) it closes without a word.
TEST_F(EditForm, ClosingByTheTitleBarAsksWhileTheCopyHoldsAChange) {
    enum class Editing { No, Unchanged, Changed };
    const struct {
        const char* name;
        Editing editing;
        QList<int> answers;
        QStringList asked;
        bool written;
    } cases[] = {
        {"not editing", Editing::No, {}, {}, false},
        {"a copy nobody changed", Editing::Unchanged, {}, {}, false},
        {"yes", Editing::Changed, {Dialogs::IdYes}, {kQuestion}, true},
        {"no", Editing::Changed, {Dialogs::IdNo}, {kQuestion}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        smalldocx::write(file, before);
        opened.clear();
        open();
        if (c.editing == Editing::Changed)
            edit(QStringLiteral("标题栏关闭前的修改"));
        else if (c.editing == Editing::Unchanged)
            click("suiButton3");
        dialogs->shown.clear();
        dialogs->answers = c.answers;
        EXPECT_TRUE(form->close());
        EXPECT_EQ(dialogs->messageTexts(), c.asked);
        if (!c.asked.isEmpty()) {
            EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("提示"));
            EXPECT_EQ(dialogs->shown[0].flags, Dialogs::YesNo | Dialogs::IconQuestion | Dialogs::EscapeBacksOut);
        }
        EXPECT_EQ(smalldocx::read(file), c.written ? edited : before);
        EXPECT_EQ(form->savedChanges(), c.written);
        EXPECT_FALSE(form->isVisible());
        if (!opened.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(QFileInfo(opened[0]).absolutePath()));  // the copy went
        }
    }
}

TEST_F(EditForm, FollowsACopySavedByRenamingANewFileOverIt) {
    open();
    click("suiButton3");
    ASSERT_EQ(opened.size(), 1);
    for (const QString& text : {QStringLiteral("第一次保存"), QStringLiteral("第二次保存")}) {
        const QString fresh = opened[0] + QStringLiteral(".new");
        smalldocx::writeText(fresh, text);
        ASSERT_TRUE(QDir().rename(opened[0], opened[0] + QStringLiteral(".old")));
        ASSERT_TRUE(QDir().rename(fresh, opened[0]));
        QFile::remove(opened[0] + QStringLiteral(".old"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownText() == text; }, 10000)) << shownText().toStdString();
    }
}

TEST_F(EditForm, ACopyStillBeingWrittenIsNotSavedAndTheFormStaysOpen) {
    open();
    edit(QStringLiteral("写到一半"));
    const QByteArray whole = edited;
    smalldocx::write(opened[0], whole.left(whole.size() / 2));
    click("suiButton1");
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::Ok | Dialogs::IconWarning);
    EXPECT_EQ(smalldocx::read(file), before);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->savedChanges());
    EXPECT_EQ(shownText(), QStringLiteral("写到一半"));  // the last complete save stays shown

    // The same through the title bar's question.
    dialogs->answers = {Dialogs::IdYes};
    form->close();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(smalldocx::read(file), before);

    smalldocx::write(opened[0], whole);
    click("suiButton1");
    EXPECT_EQ(smalldocx::read(file), whole);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(EditForm, WithoutAWordProcessorNothingChanges) {
    open(false);
    click("suiButton3");
    ASSERT_EQ(opened.size(), 1);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].text, kNoEditor);  // the launcher's own words
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("编辑文档"));
    EXPECT_NE(form->findChild<QLabel*>(QStringLiteral("LabelHint"))->text(), QString());
    EXPECT_FALSE(form->findChild<QLabel*>(QStringLiteral("LabelHint"))->text().contains(QStringLiteral("已在")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(opened[0]).absolutePath()));
    EXPECT_EQ(form->copyPath(), QString());
    form->close();  // nothing to ask about
    EXPECT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(smalldocx::read(file), before);
}

// A start that fails once the copy holds edits (the word processor was closed and cannot be
// started again) leaves the copy and its edits: they can still be saved.
TEST_F(EditForm, AFailedStartAgainKeepsTheCopyWithItsEdits) {
    open();
    edit(QStringLiteral("已经做的修改"));
    editorStarts = false;
    click("suiButton3");
    ASSERT_EQ(dialogs->messageTexts(), QStringList{kNoEditor});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(form->copyPath(), opened[0]);
    EXPECT_EQ(smalldocx::read(opened[0]), edited);
    click("suiButton1");
    EXPECT_EQ(smalldocx::read(file), edited);
}

// 保存修改 over a copy nobody changed offers the file the word processor saved beside it. One
// that cannot be taken (a Word file cut short, an ODF file the converter leaves
// unconverted) is named with why, and nothing changes: the file, the copy, the form and the
// file saved stay as they were.
TEST_F(EditForm, AFileThatCannotBeTakenIsNamedWithWhyAndNothingChanges) {
    const QString converter = folder.filePath(QStringLiteral("soffice"));
    smalldocx::write(converter, "#!/bin/sh\necho 'no filter took the file'\n");
    QFile::setPermissions(converter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    word::LibreOffice::setExecutableForTests(converter);
    const struct RealConverterAgain {
        ~RealConverterAgain() { word::LibreOffice::setExecutableForTests({}); }
    } realAgain;
    const QByteArray whole = smalldocx::bytes(smalldocx::paragraph(QStringLiteral("另存的修改")));
    const struct {
        const char* name;
        const char* savedAs;
        QByteArray bytes;
        QString why;
    } cases[] = {
        {"a Word file cut short", "我的修改.docx", whole.left(whole.size() / 2), QStringLiteral("不是完整的")},
        {"an ODF file not converted", "temp.odt", smalldocx::writeOdt(folder.filePath(QStringLiteral("odf.odt")), QStringLiteral("另存的修改")),
         QStringLiteral("no filter took the file")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        open();
        click("suiButton3");
        ASSERT_EQ(opened.size(), 1);
        const QByteArray copied = smalldocx::read(opened[0]);
        // Beside the copy: a file that does not read whole shows no mark of the edit elsewhere.
        const QString saved = QFileInfo(opened[0]).dir().filePath(QString::fromUtf8(c.savedAs));
        smalldocx::write(saved, c.bytes);
        dialogs->answers = {Dialogs::IdYes};
        click("suiButton1");
        const QStringList said = dialogs->messageTexts();
        ASSERT_EQ(said.size(), 2) << said.join(u'|').toStdString();
        EXPECT_TRUE(said[0].contains(QDir::toNativeSeparators(saved))) << said[0].toStdString();
        EXPECT_TRUE(said[1].contains(QDir::toNativeSeparators(saved))) << said[1].toStdString();
        EXPECT_TRUE(said[1].contains(c.why)) << said[1].toStdString();
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->savedChanges());
        EXPECT_EQ(smalldocx::read(file), before);
        EXPECT_EQ(smalldocx::read(opened[0]), copied);
        EXPECT_EQ(smalldocx::read(saved), c.bytes);
        QFile::remove(saved);
        form->close();
    }
}

}  // namespace
