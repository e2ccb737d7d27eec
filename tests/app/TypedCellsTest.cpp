// What the user types into the application's grids through the main window: a cell whose
// editor is still open is saved as it shows, a long text warns only for its own cell, and
// the keys of the plan and other-project grids do what those grids do.
#include "CompleteApplication.h"
#include "PersonalWindow.h"
#include "pages/fields/GbkLineEdit.h"
#include "platform/TextCodec.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QToolButton>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kSaved = QStringLiteral("该文档已经保存成功！");

class TypedCells : public PersonalWindow {
protected:
    ApplyPage& page() const { return *static_cast<ApplyPage*>(window->page(DocKind::Apply)); }
    fields::StringGrid& grid(const char* name) const { return *page().grid(QString::fromLatin1(name)); }

    void newCompleteApplication() {
        startActive();
        action("A2")->trigger();
        completeapplication::fill(page());
        window->state().docModified = true;
    }
    // The grid's in-place editor over a cell, opened as a double click opens it.
    static fields::GbkLineEdit* shownEditor(const fields::StringGrid& g) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // editors closed before
        for (fields::GbkLineEdit* editor : g.findChildren<fields::GbkLineEdit*>())
            if (editor->isVisible())
                return editor;
        return nullptr;
    }
    fields::GbkLineEdit* openEditor(fields::StringGrid& g, int row, int column) {
        g.setFocus(Qt::OtherFocusReason);
        g.setCurrentCell(row, column);
        if (!shownEditor(g))  // a grid may open its editor on entering the cell
            g.editItem(g.item(row, column));
        QApplication::processEvents();
        return shownEditor(g);
    }
    void clickCell(fields::StringGrid& g, int row, int column) {
        g.scrollToItem(g.item(row, column));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, column)).center());
        QApplication::processEvents();
    }
    QTemporaryDir out;
};

// A cell typed into and not left: the tool button takes no focus and the menu leaves the
// focus where it is, so the editor is still open when the save runs.
TEST_F(TypedCells, ACellStillBeingEditedIsSavedAsItShows) {
    enum class Editor { Text, Decimal, WholeNumber, Choice };
    const struct {
        Editor editor;
        const char* grid;
        int row;
        int column;
        const char* typed;
    } cases[] = {
        {Editor::Text, "GridAbroad", 1, 3, "合作交流"},
        {Editor::Decimal, "Gridbudget", 1, 1, "0"},  // an empty cell: the budget still adds up
        {Editor::WholeNumber, "GridCounitCondition", 1, 2, "300011"},
        {Editor::Choice, "GridPerson", 1, 4, "副教授"},  // the title list laid over the cell
    };
    int file = 0;
    for (const auto& c : cases)
        for (const bool byToolButton : {true, false}) {
            SCOPED_TRACE(std::string(c.grid) + (byToolButton ? " by the tool button" : " by the menu"));
            newCompleteApplication();
            fields::StringGrid& g = grid(c.grid);
            if (c.editor == Editor::Choice) {
                clickCell(g, c.row, c.column);
                auto* choice = qobject_cast<QComboBox*>(QApplication::focusWidget());
                ASSERT_NE(choice, nullptr);
                choice->lineEdit()->selectAll();
                QInputMethodEvent word;  // the input method commits the whole word
                word.setCommitString(str(c.typed));
                QApplication::sendEvent(choice->lineEdit(), &word);
                EXPECT_TRUE(choice->isVisible());
            } else {
                fields::GbkLineEdit* editor = openEditor(g, c.row, c.column);
                ASSERT_NE(editor, nullptr);
                editor->selectAll();
                typeText(editor, str(c.typed));
                EXPECT_TRUE(editor->isVisible());
            }
            const QString zip = out.filePath(QStringLiteral("typed%1.zip").arg(++file));
            saveInto(zip, byToolButton);
            EXPECT_EQ(dialogs->messageTexts(), QStringList{kSaved});
            EXPECT_TRUE(reopenApplication(zip).isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
            EXPECT_EQ(grid(c.grid).cell(c.row, c.column), str(c.typed));
            window.reset();
        }
}

// The budget's totals follow each key, before the cell is left.
TEST_F(TypedCells, BudgetTotalsFollowEveryKey) {
    newCompleteApplication();
    fields::StringGrid& funding = grid("Gridbudget");
    fields::GbkLineEdit* editor = openEditor(funding, 1, 2);
    ASSERT_NE(editor, nullptr);
    typeText(editor, QStringLiteral("2"));
    EXPECT_EQ(funding.cell(0, 2), QStringLiteral("3"));  // 1 of the city and 0 of the unit's own, and 2
    typeText(editor, QStringLiteral(".5"));
    EXPECT_EQ(funding.cell(0, 2), QStringLiteral("3.5"));
    QTest::keyClick(editor, Qt::Key_Escape);  // gives the cell its text back
    QApplication::processEvents();
    EXPECT_EQ(funding.cell(1, 2), QString());
    EXPECT_EQ(funding.cell(0, 2), QStringLiteral("1"));
}

// A basis text loaded longer than the editor takes (161 to 300 bytes) warns only when its
// own cell is edited, not when another row is.
TEST_F(TypedCells, ALongBasisWarnsOnlyForItsOwnCell) {
    newCompleteApplication();
    fields::StringGrid& detail = grid("Gridbudgetdetail");
    const QString longBasis = QString(90, QChar(0x8D39));  // 180 bytes
    detail.setCell(4, 3, longBasis);

    fields::GbkLineEdit* editor = openEditor(detail, 2, 3);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QStringLiteral("劳务"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(detail.cell(2, 3), QStringLiteral("劳务"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();

    // Shortened by one character, the long text is still too long: one warning, the text kept.
    editor = openEditor(detail, 4, 3);
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("字数超过限制！“计算依据”最多可填160个字节（一个汉字占2个字节）。")});
    EXPECT_EQ(detail.cell(4, 3), longBasis.left(89));
}

// Tab goes on to the plan's next stage, from a cell and from its editor alike, and leaves the
// plan for the next control from its last stage.
TEST_F(TypedCells, TabGoesThroughThePlanGridStageByStage) {
    newCompleteApplication();
    fields::StringGrid& plan = grid("GridPlan");
    plan.setFocus(Qt::OtherFocusReason);
    plan.setCurrentCell(1, 1);
    QTest::keyClick(&plan, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_TRUE(plan.hasFocus());
    EXPECT_EQ(plan.currentRow(), 2);

    fields::GbkLineEdit* editor = openEditor(plan, 2, 1);
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    typeText(editor, QStringLiteral("调研"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(plan.cell(2, 1), QStringLiteral("调研"));
    EXPECT_EQ(plan.currentRow(), 3);

    plan.setCurrentCell(plan.rowCount() - 1, 1);
    QTest::keyClick(&plan, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(plan.hasFocus() || plan.isAncestorOf(QApplication::focusWidget()));
}

// A key pressed in a grid puts away the lists laid over its cells that the grid's own key
// handler hides: all three of the members', only the state of the other projects.
TEST_F(TypedCells, AKeyInAGridHidesOnlyItsOwnKeyHiddenLists) {
    const struct {
        const char* grid;
        int column;
        const char* choice;
        bool hidden;
    } cases[] = {
        {"GridPerson", 2, "CBoxmembersex", true},
        {"GridPerson", 5, "CBoxmemberdegree", true},
        {"GridOtherNature", 5, "CBoxState1", true},
        {"GridOtherNature", 3, "chargeorjoin", false},
        {"GridOtherProject", 5, "CBoxState2", true},
        {"GridOtherProject", 3, "chargeorjoin2", false},
    };
    newCompleteApplication();
    QWidget elsewhere;  // another window takes the focus: the list is not left
    for (const auto& c : cases) {
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, 1, c.column);
        auto* choice = window->findChild<QComboBox*>(QString::fromLatin1(c.choice));
        ASSERT_TRUE(choice && choice->isVisible()) << c.choice;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        QTest::keyClick(&g, Qt::Key_Shift);  // a key that neither moves nor edits
        EXPECT_EQ(choice->isHidden(), c.hidden) << c.choice;
        choice->hide();
        elsewhere.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

}  // namespace
