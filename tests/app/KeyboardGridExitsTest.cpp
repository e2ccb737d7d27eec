// Tab through the grids as a clerk does without the mouse: into a grid, from cell to cell,
// and on to the control after it; Shift+Tab back; Ctrl+Tab and Ctrl+Shift+Tab out from any
// cell. A grid never keeps the keyboard, and Tab never lands on a heading.
#include "KeyboardWindow.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardGridExits : public KeyboardWindow {
protected:
    std::string at(const fields::StringGrid& g) const {
        return keyboard::focusedName().toStdString() + " at row " + std::to_string(g.currentRow()) + ", column " +
               std::to_string(g.currentColumn());
    }
    // True when the grid has the focus itself and the cell is current.
    bool onCell(const fields::StringGrid& g, int row, int column) const {
        return QApplication::focusWidget() == &g && g.currentRow() == row && g.currentColumn() == column;
    }
};

// Each grid is left by Tab on its last cell and by Shift+Tab on its first editable cell,
// entered by Tab at its first editable cell and by Shift+Tab at its last, and left by Ctrl+Tab
// and Ctrl+Shift+Tab from a cell in the middle.
TEST_F(KeyboardGridExits, TabLeavesEveryGridAtItsEndsAndCtrlTabFromAnyCell) {
    const struct {
        const char* document;
        const char* grid;
        int middleRow, middleColumn;
        int firstRow, firstColumn;  // the first cell the user may edit
        int lastRow, lastColumn;    // where Tab stops last
        const char* before;
        const char* after;
    } cases[] = {
        {"A2", "GridPerson", 3, 4, 1, 0, 15, 13, "MMOtherExplain", "EDtotalnum"},
        // The totals rows and the fixed labels are passed over.
        {"A2", "Gridbudgetdetail", 5, 2, 2, 1, 14, 3, "Gridbudget", "MmEspecialInfo"},
        {"A2", "GridOtherNature", 2, 3, 1, 0, 5, 6, "GridTeamCondition", "MmInfo"},
        // The schedule goes stage by stage.
        {"A2", "GridPlan", 3, 1, 1, 1, 6, 1, "MMTechnicTarget", "Mminnovate"},
        {"N33", "GridfinaInformationList", 4, 2, 1, 1, 9, 2, "MMfinaProjectInfo", "TBnew"},
        {"N28", "Gridfinmember", 3, 2, 1, 0, 10, 5, "EDfinapplyerwork", "GridfinAfterImburse"},
        // A record grid is chosen from, not typed into: Tab goes on to its buttons at once,
        // and coming back keeps the record's row chosen.
        {"P2", "GridMidPatent", 1, 1, 1, 1, 1, 1, "CBMidImportantReport", "GridMidPatent_Add"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        clickCell(g, c.middleRow, c.middleColumn);

        keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(keyboard::focusedName(), str(c.after)) << "Ctrl+Tab from the middle";
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(onCell(g, c.lastRow, c.lastColumn)) << at(g);
        keyboard::press(Qt::Key_Tab);
        EXPECT_EQ(keyboard::focusedName(), str(c.after)) << "Tab on the last cell";

        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        keyboard::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(keyboard::focusedName(), str(c.before)) << "Ctrl+Shift+Tab";
        keyboard::press(Qt::Key_Tab);
        EXPECT_TRUE(onCell(g, c.firstRow, c.firstColumn)) << at(g);
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(keyboard::focusedName(), str(c.before)) << "Shift+Tab on the first editable cell";
    }
}

// Inside a grid Tab goes from cell to cell, from a cell being edited too, over the cells that
// cannot be edited; a text typed into the last cell is kept as Tab leaves it, and Enter there
// still adds a row.
TEST_F(KeyboardGridExits, TabWalksTheCellsAndLeavesWithTheLastOnesText) {
    newApplication();
    fields::StringGrid& abroad = grid("GridAbroad");
    clickCell(abroad, 3, 1);
    keyboard::type(QStringLiteral("2016-05-04\t"));
    EXPECT_TRUE(hasFocus(&abroad) && abroad.currentRow() == 3 && abroad.currentColumn() == 2) << at(abroad);
    keyboard::type(QStringLiteral("\t"));
    keyboard::type(str("访问学者\t"));
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("EDhomephone"));
    EXPECT_EQ(abroad.cell(3, 3), str("访问学者"));
    EXPECT_EQ(abroad.rowCount(), 4);

    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(onCell(abroad, 3, 3)) << at(abroad);
    keyboard::type(QStringLiteral("\n"));
    EXPECT_EQ(abroad.rowCount(), 5);
    EXPECT_TRUE(onCell(abroad, 4, 0)) << at(abroad);

    // The funding's totals and the city's row are stepped over, both ways.
    fields::StringGrid& funding = grid("Gridbudget");
    clickCell(funding, 1, 4);
    keyboard::press(Qt::Key_Tab);
    EXPECT_TRUE(onCell(funding, 3, 0)) << at(funding);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(onCell(funding, 1, 4)) << at(funding);
}

// A record grid entered by Tab for the first time chooses its first row, not the headings;
// the next Tab goes on to its 添加 button.
TEST_F(KeyboardGridExits, TabIntoARecordGridChoosesItsFirstRow) {
    newDocument("P2");
    QTest::mouseClick(child("GridMidPatent_Delete"), Qt::LeftButton);  // told there is nothing to delete
    keyboard::settle();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("GridMidPatent_Delete"));
    keyboard::press(Qt::Key_Tab);
    fields::StringGrid& papers = grid("GridMidPaper");
    EXPECT_TRUE(QApplication::focusWidget() == &papers && papers.currentRow() == 1) << at(papers);
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridMidPaper_Add"));
}

}  // namespace
