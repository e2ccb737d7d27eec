// What opens over a page opens wholly in the page's view, and the view follows the focus
// into it and wherever a change of the page's layout moves it: the curricula's larger
// editor and its buttons, a list laid over a cell, the list of other talents, a row Enter
// adds, the 添加 a record dialog gives the focus back to.
#include "KeyedDocument.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

class KeyboardInView : public KeyedDocument {
protected:
    // A document of the command's kind in a window whose view is shorter than its panels.
    void newShort(const char* command) {
        newReport(command);
        window->resize(724, 520);
        keyboard::settle();
    }
    QScrollArea* scrollBox() const { return window->shownPage()->scrollBox(); }
    QRect inView(const QWidget* w, QRect r) const { return r.translated(w->mapTo(scrollBox()->viewport(), QPoint(0, 0))); }
    bool wholeInView(const QWidget* w, const QRect& r) const {
        return w->isVisible() && scrollBox()->viewport()->rect().contains(inView(w, r));
    }
    bool wholeInView(const QWidget* w) const { return wholeInView(w, w->rect()); }
    bool wholeInView(const char* control) const { return wholeInView(child(control)); }
    bool cellInView(const fields::StringGrid& g) const { return wholeInView(g.viewport(), g.visualRect(g.currentIndex())); }
    // Scrolls the page, as the wheel does, until the rectangle's bottom is the view's last line.
    void putAtTheBottom(const QWidget* w, const QRect& r) {
        QScrollBar* bar = scrollBox()->verticalScrollBar();
        bar->setValue(bar->value() + inView(w, r).bottom() - scrollBox()->viewport()->height() + 1);
        keyboard::settle();
        ASSERT_TRUE(wholeInView(w, r));
    }
    void cellAtTheBottom(fields::StringGrid& g, int row, int column) {
        clickCell(g, row, column);
        putAtTheBottom(g.viewport(), g.visualItemRect(g.item(row, column)));
    }
};

// Opened from the view's last line, each opens wholly in view, and so does what it was
// opened from.
TEST_F(KeyboardInView, WhatOpensOverAPageOpensWhollyInView) {
    const struct {
        const char* grid;  // the cell it is opened from, or
        int row, column;
        const char* field;  // the field before the one it is opened from
        Qt::Key key;
        const char* opened;
    } cases[] = {
        {"GridTeamCondition", 14, 1, nullptr, Qt::Key_F2, "PanelContent"},   // the curricula's larger editor
        {"GridCounitCondition", 2, 5, nullptr, Qt::Key_Tab, "CBoxUnitProperty1"},  // the co-unit's 性质
        {"GridPerson", 2, 4, nullptr, Qt::Key_F2, "CBoxmemberards"},       // a member's 职称
        {nullptr, -1, -1, "EDpassword", Qt::Key_Tab, "CLBotherInfo"},      // the other talents
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        newShort("A2");
        QWidget* from = nullptr;
        if (c.grid) {
            fields::StringGrid& g = grid(c.grid);
            cellAtTheBottom(g, c.row, c.column);
            from = &g;
        } else {
            keyboard::tabTo(str(c.field));
            from = child(c.field)->nextInFocusChain();
            putAtTheBottom(child(c.field), child(c.field)->rect());
        }
        keyboard::press(c.key);
        ASSERT_TRUE(child(c.opened)->isVisible());
        EXPECT_TRUE(wholeInView(c.opened));
        if (auto* g = qobject_cast<fields::StringGrid*>(from)) {
            EXPECT_TRUE(cellInView(*g));
        } else {
            EXPECT_TRUE(wholeInView(from)) << from->objectName().toStdString();
        }
    }
}

// The view follows the focus from a curricula text to the next cell's, which Tab opens,
// wherever the page was scrolled meanwhile.
TEST_F(KeyboardInView, TheViewFollowsTheFocusOverTheCurriculaEditor) {
    newShort("A2");
    fields::StringGrid& team = grid("GridTeamCondition");
    cellAtTheBottom(team, 14, 1);
    const QString studies = team.cell(14, 1);
    keyboard::press(Qt::Key_F2);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Memo1"));
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::type(QStringLiteral("2015"));
    scrollBox()->verticalScrollBar()->setValue(0);  // the wheel took the page away
    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Memo1"));  // the career's
    EXPECT_EQ(team.currentColumn(), 2);
    EXPECT_TRUE(wholeInView("PanelContent"));
    keyboard::press(Qt::Key_Escape);
    EXPECT_EQ(team.cell(14, 1), studies + QStringLiteral("2015"));
    EXPECT_TRUE(hasFocus(&team));
    EXPECT_TRUE(cellInView(team));
}

// Tab into a grid makes the cell it enters at current before the view follows the focus: the
// view scrolls at most once, to that cell, never first to the cell the grid held before.
TEST_F(KeyboardInView, TabIntoAGridScrollsTheViewOnceToTheCellItEnters) {
    newShort("A2");
    fields::StringGrid& team = grid("GridTeamCondition");
    keyboard::tabTo(QStringLiteral("GridTeamCondition"));
    const QModelIndex entry = team.currentIndex();
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);  // back to the control before the grid
    ASSERT_FALSE(hasFocus(&team));
    team.setCurrentCell(team.rowCount() - 1, team.columnCount() - 1);  // the cell last worked in, far below
    QScrollBar* bar = scrollBox()->verticalScrollBar();
    QList<int> scrolled;
    const QMetaObject::Connection watch = QObject::connect(bar, &QScrollBar::valueChanged, [&](int value) { scrolled << value; });
    keyboard::press(Qt::Key_Tab);
    QObject::disconnect(watch);
    ASSERT_TRUE(hasFocus(&team));
    EXPECT_EQ(team.currentIndex(), entry);
    EXPECT_TRUE(cellInView(team));
    EXPECT_LE(scrolled.size(), 1) << scrolled.size();
}

// Enter on a grid's last cell adds a row below the view's last line: the new row's cell comes
// wholly into view once the grid has grown.
TEST_F(KeyboardInView, ARowEnterAddsComesWhollyIntoView) {
    for (const char* name : {"GridAbroad", "GridPerson"}) {
        SCOPED_TRACE(name);
        newShort("A2");
        fields::StringGrid& g = grid(name);
        const int rows = g.rowCount();
        cellAtTheBottom(g, rows - 1, g.columnCount() - 1);
        keyboard::press(Qt::Key_Return);
        ASSERT_EQ(g.rowCount(), rows + 1);
        ASSERT_EQ(g.currentRow(), rows);
        EXPECT_TRUE(QTest::qWaitFor([&] { return cellInView(g); }));
    }
}

// A record added below the view's last line pushes 添加 down: the focus it gets back stays in view.
TEST_F(KeyboardInView, TheButtonARecordDialogGivesTheFocusBackToStaysInView) {
    newShort("N28");
    for (const char* title : {"管网水质评价", "水源地保护"}) {
        SCOPED_TRACE(title);
        keyboard::tabTo(QStringLiteral("GridfinUnpublish_add"));
        putAtTheBottom(child("GridfinUnpublish_add"), child("GridfinUnpublish_add")->rect());
        keyboard::press(Qt::Key_Space);
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        keyboard::type(str(title));
        keyboard::tabTo(QStringLiteral("Unpublish_ok"));
        keyboard::press(Qt::Key_Return);
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("GridfinUnpublish_add"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return wholeInView("GridfinUnpublish_add"); }));
    }
}

}  // namespace
