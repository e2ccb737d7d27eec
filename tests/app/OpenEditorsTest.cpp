// Editors other than a grid cell's that are still open when a command runs: the command sees
// what the screen shows, and nothing an editor holds lands in another document.
#include "CompleteApplication.h"
#include "CompleteReports.h"
#include "PersonalWindow.h"
#include "pages/fields/CodePanel.h"
#include "pages/fields/GbkMemo.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kSaved = QStringLiteral("该文档已经保存成功！");
const QString kSaveQuestion = QStringLiteral("当前文档是否保存？");

class OpenEditors : public PersonalWindow {
protected:
    ApplyPage& page() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    fields::StringGrid& team() const { return *page().grid(QStringLiteral("GridTeamCondition")); }
    QWidget* panel() const { return page().findChild<QWidget*>(QStringLiteral("PanelContent")); }
    fields::GbkMemo* memo() const { return page().findChild<fields::GbkMemo*>(QStringLiteral("Memo1")); }
    QPushButton* button(const char* name) const { return page().findChild<QPushButton*>(QString::fromLatin1(name)); }

    void newCompleteApplication() {
        startActive();
        action("A2")->trigger();
        completeapplication::fill(page());
        window->state().docModified = true;
    }
    // The curricula's larger editor opened over a cell, as a double click opens it.
    void openLargeText(int row, int column) {
        team().setFocus(Qt::OtherFocusReason);
        team().setCurrentCell(row, column);
        team().editItem(team().item(row, column));
        QApplication::processEvents();
    }
    QTemporaryDir out;
};

// Text typed into the larger editor and not yet confirmed is what the cell shows under it: a
// save takes it, and "取消" afterwards gives the cell back its text as a change of its own.
TEST_F(OpenEditors, ALargeTextStillBeingTypedIsSavedAsItShows) {
    int file = 0;
    for (const bool byToolButton : {true, false}) {
        SCOPED_TRACE(byToolButton ? "by the tool button" : "by the menu");
        newCompleteApplication();
        const QString before = team().cell(1, 3);
        openLargeText(1, 3);
        ASSERT_TRUE(panel()->isVisible());
        memo()->selectAll();
        typeText(memo(), str("论文一篇"));
        const QString zip = out.filePath(QStringLiteral("large%1.zip").arg(++file));
        saveInto(zip, byToolButton);
        EXPECT_EQ(dialogs->messageTexts(), QStringList{kSaved});
        EXPECT_TRUE(panel()->isVisible());  // the editor stays open with its text

        button("FlatButton2")->click();  // 取消: the cell as it was, and a change to save
        EXPECT_EQ(team().cell(1, 3), before);
        EXPECT_TRUE(window->state().docModified);

        dialogs->answers = {Dialogs::IdNo};  // the cancel is not saved
        EXPECT_EQ(run("A2"), QStringList{kSaveQuestion});
        EXPECT_TRUE(reopenApplication(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_EQ(team().cell(1, 3), str("论文一篇"));
        window.reset();
    }
}

// Closing the document with the editor open: the question to save is asked for the typed text,
// and a yes saves it.
TEST_F(OpenEditors, ALargeTextStillBeingTypedIsSavedWhenTheCloseAsks) {
    newCompleteApplication();
    const QString zip = out.filePath(QStringLiteral("closed.zip"));
    saveInto(zip, true);
    ASSERT_FALSE(window->state().docModified);
    openLargeText(2, 1);
    memo()->selectAll();
    typeText(memo(), str("大学本科"));
    dialogs->answers = {Dialogs::IdYes};
    EXPECT_EQ(run("N15"), QStringList{kSaveQuestion});
    EXPECT_TRUE(reopenApplication(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    EXPECT_EQ(team().cell(2, 1), str("大学本科"));
}

// The editor goes with the document it was opened on: another document shown in the page
// gets none of its text, not even by "确定" afterwards.
TEST_F(OpenEditors, ALargeTextEditorClosesWithItsDocument) {
    newCompleteApplication();
    const QString zip = out.filePath(QStringLiteral("first.zip"));
    saveInto(zip, true);
    const QString typed = str("另一份");

    openLargeText(1, 2);
    memo()->selectAll();
    typeText(memo(), typed);
    dialogs->answers = {Dialogs::IdNo};  // the new document, the typing dropped
    action("A2")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(team().cell(1, 2), QString());
    button("FlatButton1")->click();  // 确定, were it reachable
    EXPECT_EQ(team().cell(1, 2), QString());

    openLargeText(1, 2);  // and again with an opened document
    typeText(memo(), typed);
    dialogs->answers = {Dialogs::IdNo};
    dialogs->fileAnswers << zip;
    run("O1");
    EXPECT_FALSE(panel()->isVisible());
    button("FlatButton1")->click();
    EXPECT_FALSE(team().cell(1, 2).contains(typed)) << team().cell(1, 2).toStdString();
}

// A code picked and saved while the panel is open, then cancelled: the fields show what they
// held before the pick again, which the saved file does not hold, so the document is modified
// and closing it asks.
TEST_F(OpenEditors, APickCancelledAfterASaveLeavesTheDocumentModified) {
    newCompleteApplication();
    window->clickPageButton(1);
    auto* panel = window->findChild<fields::CodePanel*>(QStringLiteral("PanelCode"));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("TVcode"));
    auto* subject = window->findChild<QLineEdit*>(QStringLiteral("EDsubject1"));
    ASSERT_TRUE(panel && tree && subject);
    const QString before = subject->text();
    subject->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(panel->isVisible());
    const auto found = tree->findItems(str("A01 数学"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    ASSERT_EQ(subject->text(), str("数学"));

    const QString zip = out.filePath(QStringLiteral("picked.zip"));
    saveInto(zip, true);
    ASSERT_EQ(dialogs->messageTexts(), QStringList{kSaved});
    ASSERT_TRUE(panel->isVisible());
    panel->cancelButton()->click();
    EXPECT_EQ(subject->text(), before);
    EXPECT_TRUE(window->state().docModified);
    dialogs->answers = {Dialogs::IdNo};
    EXPECT_EQ(run("N15"), QStringList{kSaveQuestion});
}

// A list laid over a member's cell goes with the document it was opened on: the next document
// shown gets none of its text when the list would be left.
TEST_F(OpenEditors, AListOverACellClosesWithItsDocument) {
    const struct {
        const char* command;
        DocKind kind;
        const char* grid;
        int column;
        const char* list;
    } cases[] = {
        {"A2", DocKind::Apply, "GridPerson", 4, "CBoxmemberards"},
        {"N28", DocKind::FinishReporting, "Gridfinmember", 2, "CBoxfinmemberards"},
    };
    startActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        window->state().docModified = false;
        startNew(c.command);
        auto& shown = *static_cast<FormPage*>(window->page(c.kind));
        if (c.kind == DocKind::Apply)
            completeapplication::fill(static_cast<ApplyPage&>(shown));
        else
            completereports::set(shown, completereports::kCompletionFields, completereports::kCompletionRows);
        window->state().docModified = true;
        auto& members = *shown.findChild<fields::StringGrid*>(QString::fromLatin1(c.grid));
        members.scrollToItem(members.item(1, c.column));
        QTest::mouseClick(members.viewport(), Qt::LeftButton, {}, members.visualItemRect(members.item(1, c.column)).center());
        QApplication::processEvents();
        auto* choice = window->findChild<QComboBox*>(QString::fromLatin1(c.list));
        ASSERT_TRUE(choice && choice->isVisible());
        const QString title = choice->currentText();
        ASSERT_FALSE(title.isEmpty());

        dialogs->answers = {Dialogs::IdNo};  // a new document, the first one not saved
        startNew(c.command);
        QApplication::processEvents();
        EXPECT_TRUE(choice->isHidden());
        choice->setFocus(Qt::OtherFocusReason);  // were it reached, and left again
        members.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(members.cell(1, c.column), QString());
        EXPECT_FALSE(window->state().docModified);
    }
}

}  // namespace
