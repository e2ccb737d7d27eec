// How the application's grids take the user's edits: editors, locked cells, totals, Enter,
// the lists over cells, the curricula editor and the checks made on leaving a grid.
#include "ApplyPageSupport.h"
#include "BehaviourSupport.h"
#include "BehaviourTables.h"
#include "GridTyping.h"
#include "pages/fields/GbkMemo.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// A page on screen, since clicks, key presses and focus changes need a shown window. The base
// part, page included, is built before this constructor runs, so the folder of the title lists is
// set after that but before the page is shown.
struct ShownPage : PageUnderTest {
    ShownPage() {
        state.templateDir = QStringLiteral(SORVANE_BIN_DIR "/Template");  // the shipped title lists
        showActive(page.get());
    }
    // The press goes to the viewport, because an item view takes its mouse events there and
    // visualItemRect gives viewport coordinates. Events are processed afterwards so that what the
    // press opens is in place when the caller looks.
    void pressCell(fields::StringGrid& g, int row, int column) {
        focusOn(&g);
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualItemRect(g.item(row, column)).center());
        QApplication::processEvents();
    }
    // Leaves whatever has the focus for a field outside the grids.
    void leave() { focusOn(page->control(u("EDtitle"))); }
};

QStringList rowOf(const fields::StringGrid& g, int row) {
    QStringList cells;
    for (int c = 0; c < g.columnCount(); ++c)
        cells << g.cell(row, c);
    return cells;
}

// The cases share one page, so each has a cell of its own. What an editor refuses is dropped and
// the rest is kept: in a whole-number cell "3a-5" loses the letter and the inner minus and gives
// 35, and in an amount cell "1.2.3a" keeps its first point and gives 1.23.
TEST(ApplyGridEditing, EachColumnsEditorTakesWhatItShould) {
    ShownPage p;
    struct Case {
        const char* grid;
        int row;
        int column;
        const char* typed;
        const char* cell;
    };
    const Case cases[] = {
        {"GridPerson", 1, 3, "3a-5", "35"},            // whole number: digits
        {"GridPerson", 2, 3, "-35", "-35"},            // and one leading minus
        {"GridPerson", 3, 10, "010-1", "0101"},
        {"GridCounitCondition", 1, 2, "1x00", "100"},
        {"Gridbudget", 1, 1, "1,5", "1.5"},           // amount: "," is the decimal point
        {"Gridbudget", 3, 0, "1.2.3a", "1.23"},
        {"Gridbudgetdetail", 2, 1, "-2,25", "-2.25"},
        {"Gridbudgetdetail", 2, 3, "按1,5人计", "按1,5人计"},  // the basis is text
        {"GridEquipDetail", 1, 5, "2x.5", "2.5"},
        {"GridPerson", 1, 6, "物理-1", "物理-1"},
    };
    for (const Case& c : cases) {
        typeIntoCell(p.grid(c.grid), c.row, c.column, u(c.typed));
        EXPECT_EQ(p.grid(c.grid).cell(c.row, c.column), u(c.cell)) << c.grid << " " << c.typed;
    }
}

TEST(ApplyGridEditing, LockedCellsTakeNoTyping) {
    ShownPage p;
    // Tells whether typing 7 changed the cell. It compares the text before and after, so a cell
    // expected to be open must not hold 7 beforehand.
    const auto tryTyping = [&](const char* grid, int row, int column) {
        fields::StringGrid& g = p.grid(grid);
        const QString before = g.cell(row, column);
        focusOn(&g);
        g.setCurrentCell(row, column);
        QTest::keyClick(&g, Qt::Key_7);
        // Return goes to whichever widget has the focus: the editor if the key opened one,
        // otherwise the grid.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        return g.cell(row, column) != before;
    };
    EXPECT_FALSE(tryTyping("Gridbudget", 2, 1));  // the city's funding
    EXPECT_TRUE(tryTyping("Gridbudget", 3, 1));
    EXPECT_FALSE(tryTyping("Gridbudgetdetail", 10, 1));  // running costs of a youth project
    EXPECT_TRUE(tryTyping("Gridbudgetdetail", 8, 1));
    // The same cell is tried again after a change of kind, so the lock has to follow the current
    // kind and not the one the page began with.
    p.set("EDkind", u("其它项目"));
    EXPECT_TRUE(tryTyping("Gridbudgetdetail", 10, 1));
    EXPECT_FALSE(tryTyping("GridEquipDetail", 11, 5));  // the totals row
    EXPECT_TRUE(tryTyping("GridEquipDetail", 10, 5));
}

TEST(ApplyGridEditing, TotalsFollowEveryEdit) {
    ShownPage p;
    fields::StringGrid& funding = p.grid("Gridbudget");
    // A new page already has the city's funding in row 2. Emptying it leaves the typed amounts as
    // the sole source of the totals.
    for (int c = 0; c < 5; ++c)
        funding.setCell(2, c, QString());
    typeIntoCell(funding, 1, 1, u("2"));
    // Row 0 adds up the rows below it by column, and a column without amounts shows 0. The outer
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(rowOf(funding, 0), (QStringList{"0", "2", "0", "0", "0"}));
    typeIntoCell(funding, 4, 1, u("0.5"));
    // 2 from row 1 and 0.5 from row 4.
    EXPECT_EQ(funding.cell(0, 1), u("2.5"));

    fields::StringGrid& detail = p.grid("Gridbudgetdetail");
    typeIntoCell(detail, 2, 1, u("3"));
    typeIntoCell(detail, 5, 2, u("1.5"));
    // Row 1 is the total in this grid, and the columns are summed apart: 3 from row 2 in the
    // first, 1.5 from row 5 in the second.
    EXPECT_EQ((QStringList{detail.cell(1, 1), detail.cell(1, 2)}), (QStringList{"3", "1.5"}));
}

TEST(ApplyGridEditing, EnterMovesOnAndGrowsTheStaysAndMembers) {
    ShownPage p;
    struct Case {
        const char* grid;
        int row;
        int column;
        int toRow;
        int toColumn;
        int rowsAfter;
    };
    // Row counts include the heading row. From the last column Enter goes to the start of the next
    // row, which is column 1 in Gridbudgetdetail; in the last row of GridAbroad or GridPerson it
    // adds a row first, so 4 become 5. GridOtherNature stays on its last cell and GridPlan where
    // it is. The cases share a page, so the one that grows GridAbroad must come after those
    // expecting 4 rows.
    const Case cases[] = {
        {"GridAbroad", 1, 1, 1, 2, 4},   {"GridAbroad", 1, 3, 2, 0, 4},   {"GridAbroad", 3, 3, 4, 0, 5},
        {"GridPerson", 15, 13, 16, 0, 17}, {"Gridbudgetdetail", 2, 3, 3, 1, 15}, {"GridOtherNature", 5, 6, 5, 6, 6},
        {"GridPlan", 1, 1, 1, 1, 7},
    };
    for (const Case& c : cases) {
        fields::StringGrid& g = p.grid(c.grid);
        focusOn(&g);
        g.setCurrentCell(c.row, c.column);
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ((std::pair{g.currentRow(), g.currentColumn()}), (std::pair{c.toRow, c.toColumn})) << c.grid;
        EXPECT_EQ(g.rowCount(), c.rowsAfter) << c.grid;
    }
    // Enter that ends the typing in a cell moves on too.
    fields::StringGrid& abroad = p.grid("GridAbroad");
    typeIntoCell(abroad, 2, 0, u("日本"));
    EXPECT_EQ((std::pair{abroad.currentRow(), abroad.currentColumn()}), (std::pair{2, 1}));
}

TEST(ApplyGridEditing, LeavingTheBudgetChecksItAndTheSaveChecksAgain) {
    ShownPage p;
    fields::StringGrid& funding = p.grid("Gridbudget");
    // The city's 6 over 5, 0, 1 passes; the totals row follows.
    focusOn(&funding);
    p.leave();
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList());
    // The tag holds the result of the check made on leaving: 1 for passed, 0 for failed.
    EXPECT_EQ(funding.tag(), 1);

    struct Case {
        QStringList row3;
        const char* message;
    };
    // Column 0 is the amount, the others its years. 6 against 5 + 0 + 0 does not add up. "1,5"
    // matches 1.5, as the comma counts as a decimal point and empty years as nothing. "1a" is no
    // number, and its message counts from one: cell (3, 0) is row 4, column 1.
    const Case cases[] = {
        {{"6", "5", "0", "0", ""}, "项目经费预算中某项的分年度预算有错！"},
        {{"1,5", "1.5", "", "", ""}, nullptr},
        {{"1a", "1", "", "", ""}, "经费来源表第4行第1列的“1a”不是有效的数字！"},
    };
    for (const Case& c : cases) {
        p.dialogs.shown.clear();
        // setCell goes past the cell's editor, which would have dropped the letter of "1a".
        for (int col = 0; col < 5; ++col)
            funding.setCell(3, col, c.row3[col]);
        focusOn(&funding);
        p.leave();
        EXPECT_EQ(p.dialogs.messageTexts(), c.message ? QStringList{u(c.message)} : QStringList()) << c.row3.join(u'|').toStdString();
        EXPECT_EQ(funding.tag(), c.message ? 0 : 1);
        if (c.message) {
            EXPECT_EQ(p.dialogs.shown.first().caption, u("经费不正确"));
        }
        // The check is called directly after the messages have been compared, because a failure
        // can show its box a second time.
        EXPECT_EQ(p.page->checkFundingGrid(), c.message == nullptr);
    }

    // A key project's city funding is emptied with its kind; the spending side always has a total.
    for (int col = 0; col < 5; ++col)
        funding.setCell(3, col, QString());
    p.set("EDkind", u("重点项目"));
    focusOn(&funding);
    p.leave();  // the totals follow: nothing is left
    // The boxes of the last case above are still in the list, so the newest one is picked out.
    EXPECT_EQ(p.dialogs.messageTexts().last(), u("项目总经费的预算金额为零！"));
    p.dialogs.shown.clear();
    fields::StringGrid& detail = p.grid("Gridbudgetdetail");
    focusOn(&detail);
    p.leave();
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。")});
    EXPECT_EQ(detail.tag(), 0);
}

TEST(ApplyGridEditing, LongTextsAreReported) {
    ShownPage p;
    fields::StringGrid& detail = p.grid("Gridbudgetdetail");
    // 90 characters of 2 bytes are 180 bytes against a limit of 160.
    detail.setCell(4, 3, QString(90, u'字'));  // loaded longer than the editor takes
    typeIntoCell(detail, 4, 3, QString());      // opened and left unchanged
    typeIntoCell(detail, 6, 3, u("x"));         // another row
    EXPECT_TRUE(p.dialogs.messageTexts().isEmpty());
    // Its own cell shortened but still too long: the warning when the edit ends.
    detail.setCurrentCell(4, 3);
    detail.editItem(detail.item(4, 3));
    auto* editor = detail.findChild<fields::GbkLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Moves to the end without selecting, so that Backspace takes off one character and not a
    // selected text. The 89 left are 178 bytes, still over 160.
    editor->end(false);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("字数超过限制！“计算依据”最多可填160个字节（一个汉字占2个字节）。")});
    // The warning does not cut the text: the cell keeps what was typed.
    EXPECT_EQ(detail.cell(4, 3), QString(89, u'字'));
    // The grid is left here, so that whatever its exit reports is cleared before the next part
    // looks at its boxes.
    p.leave();

    p.dialogs.shown.clear();
    fields::StringGrid& nature = p.grid("GridOtherNature");
    // 16 characters of 2 bytes make 32 bytes, and the 31 digits below make 31. Both are over the
    // 30 that fit, so two rows are wrong at once.
    nature.setCell(1, 0, QString(16, u'号'));
    nature.setCell(3, 0, QString(31, u'1'));
    nature.setCell(4, 0, QString(15, u'号'));  // 30 bytes: fits
    focusOn(&nature);
    p.leave();
    // One box, of the first long row, whose cell is made current for the correction.
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("项目合同编号过长，请检查")});
    EXPECT_EQ(p.dialogs.shown.first().caption, u("项目编号"));
    EXPECT_EQ(nature.currentRow(), 1);
    EXPECT_EQ(nature.currentColumn(), 0);

    p.dialogs.shown.clear();
    fields::StringGrid& others = p.grid("GridOtherProject");
    others.setCell(2, 0, QString(101, u'a'));
    focusOn(&others);
    p.leave();
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("项目来源过长，请检查")});
}

TEST(ApplyGridEditing, ChosenColumnsAreEditedThroughAListOverTheCell) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    // Takes each list through one round: a press on the cell brings it up showing the cell's text,
    // a key chooses another item, and leaving writes the choice into the cell, then hides and
    // empties the list.
    for (const behaviour::CellChoice& c : behaviour::kCellChoices) {
        auto* choice = p.page->findChild<QComboBox*>(u(c.name));
        ASSERT_NE(choice, nullptr) << c.name;
        // An entry without items leaves the contents of its list unchecked.
        if (c.items.size() > 0) {
            QStringList items;
            for (int i = 0; i < choice->count(); ++i)
                items << choice->itemText(i);
            QStringList wanted;
            for (const char* item : c.items)
                wanted << u(item);
            EXPECT_EQ(items, wanted) << c.name;
        }
        fields::StringGrid& g = p.grid(c.grid);
        // Starting from the first item makes Down land on the second, so each list needs at least
        // two.
        g.setCell(1, c.column, choice->itemText(0));
        p.pressCell(g, 1, c.column);
        EXPECT_TRUE(choice->isVisible()) << c.name;
        EXPECT_EQ(choice->currentText(), choice->itemText(0)) << c.name;
        EXPECT_TRUE(g.visualItemRect(g.item(1, c.column)).intersects(choice->geometry())) << c.name;
        QTest::keyClick(choice, Qt::Key_Down);  // the next item
        p.leave();
        EXPECT_FALSE(choice->isVisible()) << c.name;
        EXPECT_EQ(g.cell(1, c.column), choice->itemText(1)) << c.name;
        EXPECT_EQ(choice->currentText(), QString()) << c.name;
        EXPECT_TRUE(modified.marked()) << c.name;
    }
    // A title chosen for a member counts at once.
    fields::StringGrid& members = p.grid("GridPerson");
    members.setCell(2, 0, u("乙"));
    p.pressCell(members, 2, 4);
    auto* titles = p.page->findChild<QComboBox*>(u("CBoxmemberards"));
    // From the empty cell one Down picks 教授, and EDfullhigh shows 1 without a save having run.
    QTest::keyClick(titles, Qt::Key_Down);
    p.leave();
    EXPECT_EQ(members.cell(2, 4), u("教授"));
    EXPECT_EQ(p.text("EDfullhigh"), u("1"));
}

// The applicant's curriculum carries the applicant's name however it changes; a press in the
// member grid moves no name into the curricula (a curriculum is its person's, not its row's).
TEST(ApplyGridEditing, TheApplicantsCurriculumFollowsTheNameAndAPressOnTheMembersMovesNone) {
    ShownPage p;
    fields::StringGrid& members = p.grid("GridPerson");
    fields::StringGrid& team = p.grid("GridTeamCondition");
    p.set("EDapplyer", u("张三"));
    EXPECT_EQ(team.cell(1, 0), u("张三"));
    members.setCell(1, 0, u("李四"));
    team.setCell(2, 0, u("王五"));
    // Row 1 of the members holds 李四 while row 1 of the curricula belongs to the applicant, so a
    // copy by row number would show up there.
    p.pressCell(members, 1, 1);
    p.set("EDapplyer", u("张三丰"));
    QStringList names;
    for (int r = 1; r <= 3; ++r)
        names << team.cell(r, 0);
    // The new name replaced 张三 in row 1, while 王五 stayed in row 2 and row 3 stayed empty.
    EXPECT_EQ(names, (QStringList{u("张三丰"), u("王五"), QString()}));
}

TEST(ApplyGridEditing, TheCurriculasLongTextsHaveTheirOwnEditor) {
    ShownPage p;
    ModifiedCount modified(p.page.get());
    fields::StringGrid& team = p.grid("GridTeamCondition");
    auto* panel = p.page->findChild<QWidget*>(u("PanelContent"));
    auto* memo = p.page->findChild<fields::GbkMemo*>(u("Memo1"));
    ASSERT_TRUE(panel && memo);
    team.setCell(12, 3, u("旧论著"));
    focusOn(&team);
    team.setCurrentCell(12, 3);
    team.editItem(team.item(12, 3));
    EXPECT_TRUE(panel->isVisible());
    // The limit goes with the column, 4000 bytes in column 3 and 1500 in column 1 below, so it has
    // to be set anew whenever the editor opens.
    EXPECT_EQ(memo->maxBytes(), 4000);
    EXPECT_EQ(memo->text(), u("旧论著"));
    // The label counts characters and not bytes: 3 here, though the text takes 6 bytes in GBK.
    EXPECT_EQ(p.page->findChild<QLabel*>(u("LabelNumber"))->text(), u("3"));
    typeText(memo, u("新"));
    // Typing marks the page as modified at once, before the text is accepted or cancelled.
    EXPECT_TRUE(modified.marked());
    p.page->findChild<QPushButton*>(u("FlatButton2"))->click();  // 取消
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(team.cell(12, 3), u("旧论著"));

    team.editItem(team.item(2, 1));
    EXPECT_EQ(memo->maxBytes(), 1500);
    typeText(memo, u("学历"));
    p.page->findChild<QPushButton*>(u("FlatButton1"))->click();  // 确定
    EXPECT_EQ(team.cell(2, 1), u("学历"));
    typeIntoCell(team, 3, 0, u("名"));  // the names are typed in the grid itself
    EXPECT_EQ(team.cell(3, 0), u("名"));
}

TEST(ApplyGridEditing, TheEquipmentTotalIsLabelledOnEnteringAndSummedOnLeaving) {
    ShownPage p;
    fields::StringGrid& equipment = p.grid("GridEquipDetail");
    equipment.setCell(1, 5, u("1.5"));
    equipment.setCell(3, 5, u("2"));
    focusOn(&equipment);
    EXPECT_EQ(equipment.cell(11, 0), u("合计"));
    p.leave();
    // 1.5 + 2 from rows 1 and 3; the empty row 2 adds nothing.
    EXPECT_EQ(equipment.cell(11, 5), u("3.5"));
    equipment.setCell(2, 5, u("两万"));
    focusOn(&equipment);
    p.leave();
    // The heading row is left out of the count here, so row 2 is named 2, while column 5 is named
    // 6. The funding grid has amounts from row 0 on, and its message names row 3 as 4.
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{u("购置仪器设备及其他资产明细表第2行第6列的“两万”不是有效的数字！")});
    // A text that is no number stops the summing, and the earlier total stays.
    EXPECT_EQ(equipment.cell(11, 5), u("3.5"));
}

}  // namespace
