#include "AppFixture.h"
#include "app/PageNavigator.h"
#include "pages/DocumentPage.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

class Navigation : public AppFixture {
protected:
    // A personal window showing a new document of kind, laid out at a fixed size.
    void show(const char* newItem) {
        start(QStringLiteral("personal"));
        window->resize(724, 738);
        action(newItem)->trigger();
        QApplication::processEvents();
    }
    QScrollBar* bar() const { return window->shownPage()->scrollBox()->verticalScrollBar(); }
    // Index of the panel whose top edge is at the top of the visible area, -1 when none.
    int panelAtTop() const {
        DocumentPage* page = window->shownPage();
        const QList<QWidget*> panels = page->panels();
        for (int i = 0; i < panels.size(); ++i)
            if (panels[i]->mapTo(page->scrollBox()->viewport(), QPoint(0, 0)).y() == 0)
                return i;
        return -1;
    }
    int curPage() const { return window->state().curPage; }
};

enum class Step { Previous, Next };

struct EdgeCase {
    const char* newItem;
    int startPage;    // page button used first
    Step step;
    int pageAfter;
    int panelAfter;   // panel at the top after the step; -1: not scrolled
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.newItem << " from " << c.startPage << (c.step == Step::Next ? " next" : " previous");
}

class NavigationEdges : public Navigation, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(NavigationEdges, StepFromPageButton) {
    const EdgeCase& c = GetParam();
    show(c.newItem);
    window->clickPageButton(c.startPage);
    const int before = bar()->value();
    action(c.step == Step::Next ? "L1" : "P1")->trigger();
    EXPECT_EQ(curPage(), c.pageAfter);
    if (c.panelAfter < 0) {
        EXPECT_EQ(bar()->value(), before);
    } else {
        EXPECT_EQ(panelAtTop(), c.panelAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NavigationEdges,
                         ::testing::Values(EdgeCase{"A2", 10, Step::Next, 10, -1},   // last page: nothing
                                           EdgeCase{"A2", 10, Step::Previous, 9, 9},  // SIPanel10 at the top
                                           EdgeCase{"A2", 0, Step::Next, 1, 1},
                                           EdgeCase{"A2", 0, Step::Previous, 0, -1},
                                           EdgeCase{"T1", 4, Step::Next, 4, -1},
                                           EdgeCase{"T1", 2, Step::Previous, 1, 1},
                                           EdgeCase{"P2", 3, Step::Next, 3, -1},
                                           EdgeCase{"P2", 2, Step::Next, 3, 3},
                                           EdgeCase{"N28", 8, Step::Next, 8, -1},
                                           EdgeCase{"N28", 7, Step::Next, 8, 8}));

TEST_F(Navigation, PageButtonWithoutPanelOnlyRecordsIndex) {
    show("N28");  // the completion report has nine panels
    window->clickPageButton(2);
    const int before = bar()->value();
    window->clickPageButton(9);
    EXPECT_EQ(curPage(), 9);
    EXPECT_EQ(bar()->value(), before);
    action("L1")->trigger();
    action("P1")->trigger();
    EXPECT_EQ(curPage(), 9);
    EXPECT_EQ(bar()->value(), before);
}

TEST_F(Navigation, AcceptanceApplicationMovesBetweenItsTwoPanels) {
    show("N33");
    window->state().curPage = 5;
    action("L1")->trigger();
    EXPECT_EQ(panelAtTop(), 1);
    action("L1")->trigger();
    EXPECT_EQ(panelAtTop(), 1);
    action("P1")->trigger();
    EXPECT_EQ(panelAtTop(), 0);
    EXPECT_EQ(curPage(), 5);
}

TEST_F(Navigation, WheelStepsEightPixelsAndKeepsCurPage) {
    show("A2");
    window->clickPageButton(1);
    const int before = bar()->value();
    QWidget* panel = window->shownPage()->panels().at(1);
    spinWheel(panel, 1);
    EXPECT_EQ(bar()->value(), before + PageNavigator::wheelStep);
    spinWheel(panel, -3);
    EXPECT_EQ(bar()->value(), before - 2 * PageNavigator::wheelStep);
    // Scrolled to the end, next page still counts from the page button last used.
    bar()->setValue(bar()->maximum());
    action("L1")->trigger();
    EXPECT_EQ(curPage(), 2);
    EXPECT_EQ(panelAtTop(), 2);
}

TEST_F(AppFixture, WithoutDocumentButtonsOnlyRecordIndex) {
    start(QStringLiteral("personal"));
    window->clickPageButton(3);
    EXPECT_EQ(window->state().curPage, 3);
    window->navigator().nextPage();
    window->navigator().previousPage();
    EXPECT_EQ(window->state().curPage, 3);
}

TEST_F(Navigation, ToolButtonsActOnAnyMouseButton) {
    show("A2");
    auto* next = window->commandSet().toolButton(QStringLiteral("TBnext"));
    QTest::mouseClick(next, Qt::RightButton);
    EXPECT_EQ(curPage(), 1);
    QTest::mouseClick(next, Qt::MiddleButton);
    EXPECT_EQ(curPage(), 2);
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBpre")), Qt::LeftButton);
    EXPECT_EQ(curPage(), 1);
}

}  // namespace
