// The cell a check's box names is shown where the clerk can read what it is: the page's view
// brings it with its grid's headings above it. And a budget shows one current cell, the one
// the keys go to: the grid left shows none.
#include "FocusTakingDialogs.h"
#include "KeyedDocument.h"
#include "FocusDrawn.h"

#include <QHeaderView>
#include <QScrollArea>

namespace {

class KeyboardNamedCell : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        dialogs = &installFocusTakingDialogs();
    }
    QScrollArea* scrollBox() const { return window->shownPage()->scrollBox(); }
    bool inView(const QWidget* w, const QRect& r) const {
        const QRect at = r.translated(w->mapTo(scrollBox()->viewport(), QPoint(0, 0)));
        return w->isVisible() && scrollBox()->viewport()->rect().contains(at);
    }
    // The heading over the grid's current column: the grid's header, else its first row.
    bool headingInView(const fields::StringGrid& g) const {
        if (g.horizontalHeader()->isVisible())
            return inView(g.horizontalHeader(), g.horizontalHeader()->rect());
        return inView(g.viewport(), g.visualRect(g.model()->index(0, g.currentColumn())));
    }
    bool cellInView(const fields::StringGrid& g) const { return inView(g.viewport(), g.visualRect(g.currentIndex())); }
};

// A save stopped by a fault of a grid's cell, from a field far below the grid or above it.
TEST_F(KeyboardNamedCell, ACellABoxNamesIsShownWithItsGridsHeadings) {
    const struct {
        const char* command;
        const char* grid;
        int row, column;
        const char* text;  // given to the cell before the save
        const char* message;
        int namedRow, namedColumn;  // of the cell named, in the same grid
        const char* from;
    } cases[] = {
        {"A2", "Gridbudgetdetail", 4, 1, "2.5", "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。", 2, 1, "GridPlan"},
        {"A2", "Gridbudget", 4, 1, "1", "项目经费预算中某项的分年度预算有错！", 4, 0, "GridPlan"},
        {"A2", "Gridbudgetdetail", 4, 1, "2.5", "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。", 2, 1, "EDtitle"},
        {"P2", "GridMidPaper", 2, 13, "很多", "论文“Sensor fusion for water networks”的他引数“很多”不是整数，请修改！", 2, -1,
         "MMMidEffect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " from " + c.from);
        newReport(c.command);
        window->resize(724, 520);
        keyboard::settle();
        auto* g = window->findChild<fields::StringGrid*>(str(c.grid));
        g->setCell(c.row, c.column, str(c.text));
        keyboard::tabTo(str(c.from));
        EXPECT_EQ(saveByKeys(file("stopped.zip")), QStringList{str(c.message)});
        ASSERT_TRUE(hasFocus(g)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(g->currentRow(), c.namedRow);
        if (c.namedColumn >= 0) {
            EXPECT_EQ(g->currentColumn(), c.namedColumn);
        }
        EXPECT_TRUE(cellInView(*g));
        EXPECT_TRUE(headingInView(*g));
    }
}

// Cells drawn filled with the highlight, the current cell's look, in the grids' drawings (a
// focus frame drawn over it shades it a little).
int solidCells(const std::initializer_list<fields::StringGrid*>& grids) {
    int solid = 0;
    for (fields::StringGrid* g : grids) {
        const QImage drawn = focusdrawn::drawing(g->viewport());
        const QColor highlight = g->palette().color(QPalette::Active, QPalette::Highlight);
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->columnCount(); ++c) {
                const QRect cell = g->visualRect(g->model()->index(r, c));
                const QPoint fill = cell.topLeft() + QPoint(3, 3);
                if (cell.isValid() && drawn.rect().contains(fill) &&
                    focusdrawn::distance(drawn.pixel(fill), highlight.rgb()) < 32)
                    ++solid;
            }
    }
    return solid;
}

// Tab from the sources of the budget into its spending: the spending's cell is the only one
// shown as current; left, the budget shows none.
TEST_F(KeyboardNamedCell, TheBudgetShowsOneCurrentCell) {
    newReport("A2");
    fields::StringGrid* sources = &grid("Gridbudget");
    fields::StringGrid* spending = &grid("Gridbudgetdetail");
    keyboard::tabTo(QStringLiteral("Gridbudget"));
    keyboard::type(QStringLiteral("\t\t"));  // on to a later cell of the sources
    ASSERT_TRUE(hasFocus(sources));
    EXPECT_EQ(solidCells({sources, spending}), 1);
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_TRUE(hasFocus(spending)) << keyboard::focusedName().toStdString();
    EXPECT_EQ(solidCells({sources}), 0);
    EXPECT_EQ(solidCells({spending}), 1);
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_FALSE(hasFocus(spending));
    EXPECT_EQ(solidCells({sources, spending}), 0);
}

}  // namespace
