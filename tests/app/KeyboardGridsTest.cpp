// A data-entry clerk's keyboard in the grids of the main window: every key goes to whatever
// holds the focus, as the keyboard sends it. A key on a cell that cannot be edited changes
// nothing; after a choice from a list laid over a cell, Tab and Enter move on as from a typed
// cell; Enter moves on in every budget grid; a paste on a selected cell goes into it, Delete or
// Backspace empty it.
#include "KeyboardWindow.h"

#include <QComboBox>
#include <QImage>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

QStringList cellsOf(const fields::StringGrid& g) {
    QStringList cells;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            cells << g.cell(r, c);
    return cells;
}

// The colour a cell is painted with, beside its centred text, when it is not the current one.
QColor paintedColour(fields::StringGrid& g, int row, int column) {
    g.clearSelection();
    g.selectionModel()->clearCurrentIndex();
    const QRect cell = g.visualItemRect(g.item(row, column));
    return g.viewport()->grab().toImage().pixelColor(cell.left() + cell.width() / 8, cell.center().y());
}

class KeyboardGrids : public KeyboardWindow {};

// Delete or Backspace on a budget cell not being edited empties it, as in a spreadsheet; its
// edit is open then, so Ctrl+Z or Escape bring the text back, and Tab keeps the cell empty.
TEST_F(KeyboardGrids, DeleteOrBackspaceEmptiesACell) {
    const struct {
        const char* grid;
        int row, column;
    } cells[] = {{"Gridbudget", 5, 1}, {"Gridbudgetdetail", 3, 1}};
    for (const auto& c : cells)
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
            SCOPED_TRACE(std::string(c.grid) + (key == Qt::Key_Delete ? " Delete" : " Backspace"));
            newApplication();
            fields::StringGrid& g = grid(c.grid);
            const QString held = g.cell(c.row, c.column);
            ASSERT_FALSE(held.isEmpty());
            clickCell(g, c.row, c.column);
            keyboard::press(key);
            EXPECT_EQ(g.cell(c.row, c.column), QString());
            keyboard::press(Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(g.cell(c.row, c.column), held);
            keyboard::press(Qt::Key_Escape);
            keyboard::press(key);
            keyboard::press(Qt::Key_Escape);
            EXPECT_EQ(g.cell(c.row, c.column), held);
            keyboard::press(key);
            keyboard::press(Qt::Key_Tab);
            EXPECT_EQ(g.cell(c.row, c.column), QString());
            EXPECT_TRUE(hasFocus(&g)) << keyboard::focusedName().toStdString();
        }
}

// Digits typed on a cell the user may not edit go nowhere: no other cell of the grid takes
// them (the view's search by keys once jumped to a cell below that starts with the key).
TEST_F(KeyboardGrids, KeysOnACellThatCannotBeEditedChangeNothing) {
    const struct {
        const char* grid;
        int row;
        int column;
        const char* typed;
    } cases[] = {
        {"Gridbudgetdetail", 10, 1, "0.6\n"},  // 期初运行费 of a youth project
        {"Gridbudgetdetail", 9, 2, "3\n"},     // 国际科技合作经费
        {"Gridbudget", 2, 1, "12"},            // 市财政拨款, fixed by the programme
        {"Gridbudget", 0, 2, "1"},             // the totals
        {"GridEquipDetail", 11, 5, "2"},       // the equipment's totals
    };
    newApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " row " + std::to_string(c.row));
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        const QStringList before = cellsOf(g);
        const QStringList funding = cellsOf(grid("Gridbudget"));
        keyboard::type(str(c.typed));
        EXPECT_EQ(cellsOf(g), before);
        EXPECT_EQ(cellsOf(grid("Gridbudget")), funding);
        // The cell looks as fixed as it is.
        EXPECT_EQ(paintedColour(g, c.row, c.column), g.palette().button().color());
    }
    // A cell that may be edited looks like one.
    fields::StringGrid& detail = grid("Gridbudgetdetail");
    EXPECT_NE(paintedColour(detail, 4, 1), detail.palette().button().color());
}

// A choice from the list over a cell, then Tab or Enter, then the next cell typed: both stay.
TEST_F(KeyboardGrids, TheKeyAfterAChoiceGoesIntoTheNextCell) {
    const struct {
        const char* document;  // the command that makes it
        const char* grid;
        int row;
        int column;
        const char* typed;  // into the list: a listed item's beginning completes it
        const char* chosen;
        const char* moveKey;
        int nextColumn;
        const char* next;
    } cases[] = {
        {"A2", "GridPerson", 2, 2, "男", "男", "\t", 3, "38"},
        {"A2", "GridPerson", 2, 2, "女", "女", "\n", 3, "41"},
        {"A2", "GridPerson", 3, 4, "教授", "教授", "\t", 5, "硕士"},  // the next cell's own list
        {"A2", "GridPerson", 3, 5, "博士", "博士学位", "\n", 6, "环境工程"},
        {"A2", "GridCounitCondition", 1, 6, "B", "B.企业", "\n", 7, "市科委"},
        {"N28", "Gridfinmember", 1, 2, "副教授", "副教授", "\n", 3, "城市水文"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + c.typed + (c.moveKey[0] == '\t' ? " Tab" : " Enter"));
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        ASSERT_NE(qobject_cast<QComboBox*>(QApplication::focusWidget()), nullptr);
        keyboard::type(str(c.typed));
        keyboard::type(str(c.moveKey));
        EXPECT_EQ(g.currentColumn(), c.nextColumn);
        EXPECT_TRUE(hasFocus(&g)) << keyboard::focusedName().toStdString();
        keyboard::type(str(c.next) + u'\n');
        EXPECT_EQ(g.cell(c.row, c.column), str(c.chosen));
        EXPECT_TRUE(g.cell(c.row, c.nextColumn).startsWith(str(c.next)));  // a listed item completes
    }
}

// The lists of the report pages' forms: after a choice Enter moves on, and what is typed next
// goes into the next field, never into the list (which would empty it).
TEST_F(KeyboardGrids, EnterAfterAChoiceInAListMovesOn) {
    const struct {
        const char* document;
        const char* opener;  // the box that opens the list's part of the form
        const char* list;
        const char* typed;
        const char* chosen;
    } cases[] = {
        {"N33", nullptr, "CBfinacheckform", "会", "会议评审验收"},
        {"P2", "CBMidPeopleVary", "CBoxMidAddSex1", "女", "女"},
        {"P2", "CBMidPeopleVary", "CBoxMidAddDegree2", "硕", "硕士学位"},
        {"P2", nullptr, "CBoxMidYear1", "2012", "2012"},  // a listed year typed key by key
        {"P2", nullptr, "CBoxMidYear2", "2013", "2013"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        newDocument(c.document);
        if (c.opener)
            QTest::mouseClick(child(c.opener), Qt::LeftButton, {}, QPoint(4, 4));
        auto* list = window->findChild<QComboBox*>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        list->setFocus(Qt::TabFocusReason);
        keyboard::settle();
        keyboard::type(str(c.typed) + u'\n');
        EXPECT_FALSE(hasFocus(list));
        keyboard::type(QStringLiteral("20180101"));
        EXPECT_EQ(list->currentText(), str(c.chosen));
    }
}

// A save while a cell still shows a text its check refuses settles the cell as Enter does:
// the refusal is told, the cell gets back its text from before the edit, and the file holds
// what the screen shows.
TEST_F(KeyboardGrids, ASaveSettlesACellItsCheckRefuses) {
    newApplication();
    fields::StringGrid& plan = grid("GridPlan");
    const QString before = plan.cell(2, 1);
    clickCell(plan, 2, 1);
    keyboard::press(Qt::Key_F2);
    keyboard::press(Qt::Key_A, Qt::ControlModifier);
    keyboard::type(str("阶段$"));
    const QString zip = out.filePath(QStringLiteral("plan.zip"));
    saveInto(zip, false);
    EXPECT_EQ(dialogs->messageTexts(), (QStringList{str("进度安排不能以“$”结尾，请修改！"), str("该文档已经保存成功！")}));
    EXPECT_EQ(plan.cell(2, 1), before);
    EXPECT_FALSE(hasFocus(&plan) && QApplication::focusWidget() != &plan) << "the editor is still open";
    EXPECT_TRUE(reopenApplication(zip).isEmpty());
    EXPECT_EQ(grid("GridPlan").cell(2, 1), before);
}

// A column typed as digit, Enter, digit, Enter keeps every value, in every budget grid.
TEST_F(KeyboardGrids, EnterMovesOnInTheCompletionReportsBudgetGrids) {
    const struct {
        const char* grid;
        int row;
        int column;
    } cases[] = {
        {"Gridfinbudget", 1, 1},
        {"Gridfinbudgetdetail", 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument("N28");
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.row, c.column);
        keyboard::type(QStringLiteral("6\n"));
        EXPECT_EQ(g.cell(c.row, c.column), QStringLiteral("6"));
        EXPECT_NE(g.currentColumn() * 100 + g.currentRow(), c.column * 100 + c.row) << "Enter stayed on the cell";
        keyboard::type(QStringLiteral("7\n"));
        EXPECT_EQ(g.cell(c.row, c.column), QStringLiteral("6"));
    }
}

// Ctrl+V on a cell Enter moved to (selected, not being edited) puts the text into it.
TEST_F(KeyboardGrids, APasteOnASelectedCellGoesIntoIt) {
    newApplication();
    fields::StringGrid& abroad = grid("GridAbroad");
    clickCell(abroad, 2, 3);
    keyboard::type(QStringLiteral("\n"));  // on to 留学国别 of the next row, not editing it
    ASSERT_EQ(abroad.currentRow(), 3);
    ASSERT_EQ(abroad.currentColumn(), 0);
    keyboard::paste(str("法国"));
    keyboard::type(QStringLiteral("\n"));
    EXPECT_EQ(abroad.cell(3, 0), str("法国"));
    EXPECT_EQ(abroad.cell(2, 3), str("合作研究"));
}

// F2 on a cell edited through a list opens the list, as it opens an editor; the cell keeps its text.
TEST_F(KeyboardGrids, F2OnAListedCellOpensItsList) {
    newApplication();
    fields::StringGrid& members = grid("GridPerson");
    const QString sex = members.cell(2, 2);
    clickCell(members, 2, 1);
    keyboard::press(Qt::Key_Right);
    keyboard::press(Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << keyboard::focusedName().toStdString();
    EXPECT_EQ(list->currentText(), sex);
    keyboard::type(QStringLiteral("\t"));
    EXPECT_EQ(members.cell(2, 2), sex);
    EXPECT_EQ(members.currentColumn(), 3);
}

// The curricula's larger editor is worked by the keyboard alone, as a cell's editor: Enter types
// a line break, Tab keeps the text (a tab is never typed into a curriculum) and opens the next
// cell's, so the clerk types on there.
TEST_F(KeyboardGrids, TheCurriculaEditorIsWorkedByTab) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    const QString career = team.cell(2, 2);
    const QString works = team.cell(2, 3);
    clickCell(team, 2, 2);
    keyboard::press(Qt::Key_F2);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Memo1"));
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::type(QStringLiteral("\n2015\t"));
    EXPECT_EQ(team.cell(2, 2), career + QStringLiteral("\r\n2015"));  // a memo keeps its lines as CR LF
    EXPECT_EQ(team.currentColumn(), 3);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Memo1"));
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::type(QStringLiteral("2016\t"));
    EXPECT_EQ(team.cell(2, 3), works + QStringLiteral("2016"));
    EXPECT_EQ(team.currentColumn(), 4);
}

}  // namespace
