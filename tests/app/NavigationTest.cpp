#include "AppFixture.h"
#include "app/PageNavigator.h"
#include "pages/DocumentPage.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <vector>

namespace {

class Navigation : public AppFixture {
protected:
    // A personal window showing a new document of kind, laid out at a fixed size.
    void show(const char* newItem) {
        start(QStringLiteral("personal"));
        window->resize(724, 738);
        startNew(newItem);
        QApplication::processEvents();
    }
    QScrollBar* bar() const { return window->shownPage()->scrollBox()->verticalScrollBar(); }
    // Top edge of the shown page's panel, measured from the top of the visible area.
    int topOf(const QString& panel) const {
        DocumentPage* page = window->shownPage();
        QWidget* w = page->findChild<QWidget*>(panel);
        EXPECT_NE(w, nullptr) << panel.toStdString();
        return w ? w->mapTo(page->scrollBox()->viewport(), QPoint(0, 0)).y() : -1;
    }
    // Name of the panel whose top edge is at the top of the visible area, "" when none.
    QString panelAtTop() const {
        DocumentPage* page = window->shownPage();
        for (QWidget* panel : page->scrollBox()->widget()->findChildren<QWidget*>())
            if (panel->objectName().startsWith(QLatin1String("SIP")) &&
                panel->mapTo(page->scrollBox()->viewport(), QPoint(0, 0)).y() == 0)
                return panel->objectName();
        return {};
    }
    int curPage() const { return window->state().curPage; }
};

// The panels the page buttons FB0, FB1, ... bring to the top, per kind.
struct KindPanels {
    const char* newItem;
    std::vector<const char*> panels;
};

void PrintTo(const KindPanels& c, std::ostream* os) { *os << c.newItem; }

class PageButtons : public Navigation, public ::testing::WithParamInterface<KindPanels> {};

TEST_P(PageButtons, BringTheirPanelToTheTop) {
    const KindPanels& c = GetParam();
    show(c.newItem);
    for (int n = 0; n < int(c.panels.size()); ++n) {
        window->clickPageButton(n);
        EXPECT_EQ(curPage(), n);
        const QString panel = QString::fromLatin1(c.panels[n]);
        // The last panels may stop lower: the scroll position ends at its range.
        if (bar()->value() == bar()->maximum()) {
            EXPECT_GE(topOf(panel), 0) << c.panels[n];
        } else {
            EXPECT_EQ(topOf(panel), 0) << "FB" << n << " " << c.panels[n];
        }
    }
    // Back to the first panel from the end.
    window->clickPageButton(0);
    EXPECT_EQ(panelAtTop(), QString::fromLatin1(c.panels[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PageButtons,
    ::testing::Values(KindPanels{"A2", {"SIPanel1", "SIPanel2", "SIPanel3", "SIPanel4", "SIPanel5", "SIPanel6", "SIPanel7",
                                        "SIPanel8", "SIPanel9", "SIPanel10", "SIPanel11"}},
                      KindPanels{"T1", {"SIPtask0", "SIPtask1", "SIPtask2", "SIPtask3", "SIPtask4"}},
                      KindPanels{"P2", {"SIPMid0", "SIPMid1", "SIPMid2", "SIPMid3"}},
                      KindPanels{"N33", {"SIPcheck1", "SIPcheck2"}},
                      KindPanels{"N28", {"SIPfinish0", "SIPfinish1", "SIPfinish2", "SIPfinish3", "SIPfinish4", "SIPfinish5",
                                         "SIPfinish6", "SIPfinish7", "SIPfinish8"}}),
    [](const auto& info) { return std::string(info.param.newItem); });

enum class Step { Previous, Next };

struct EdgeCase {
    const char* newItem;
    int startPage;      // page button used first
    Step step;
    int pageAfter;
    const char* panelAfter;  // panel at the top after the step; nullptr: not scrolled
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
    if (!c.panelAfter) {
        EXPECT_EQ(bar()->value(), before);
    } else {
        EXPECT_EQ(panelAtTop(), QString::fromLatin1(c.panelAfter));
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, NavigationEdges,
                         ::testing::Values(EdgeCase{"A2", 10, Step::Next, 10, nullptr},       // last page: nothing
                                           EdgeCase{"A2", 10, Step::Previous, 9, "SIPanel10"},
                                           EdgeCase{"A2", 0, Step::Next, 1, "SIPanel2"},
                                           EdgeCase{"A2", 1, Step::Next, 2, "SIPanel3"},  // SIPanel2s has no button
                                           EdgeCase{"A2", 0, Step::Previous, 0, nullptr},
                                           EdgeCase{"T1", 4, Step::Next, 4, nullptr},
                                           EdgeCase{"T1", 2, Step::Previous, 1, "SIPtask1"},
                                           EdgeCase{"P2", 3, Step::Next, 3, nullptr},
                                           EdgeCase{"P2", 2, Step::Next, 3, "SIPMid3"},
                                           EdgeCase{"N28", 8, Step::Next, 8, nullptr},
                                           EdgeCase{"N28", 7, Step::Next, 8, "SIPfinish8"}));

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
    EXPECT_EQ(panelAtTop(), QStringLiteral("SIPcheck2"));
    action("L1")->trigger();
    EXPECT_EQ(panelAtTop(), QStringLiteral("SIPcheck2"));
    action("P1")->trigger();
    EXPECT_EQ(panelAtTop(), QStringLiteral("SIPcheck1"));
    EXPECT_EQ(curPage(), 5);
}

TEST_F(Navigation, WheelStepsByLinesOfTextAndKeepsCurPage) {
    show("A2");
    window->clickPageButton(1);
    const int before = bar()->value();
    QWidget* panel = window->shownPage()->findChild<QWidget*>(QStringLiteral("SIPanel2"));
    // As in a text view: the desktop's wheel lines per notch, each a line of the page's text.
    QLineEdit* text = window->shownPage()->findChild<QLineEdit*>(QStringLiteral("EDtitle"));
    const int notch = QApplication::wheelScrollLines() * QFontMetrics(text->font()).lineSpacing();
    ASSERT_GT(notch, 8);
    spinWheel(panel, 1);
    EXPECT_EQ(bar()->value(), before + notch);
    spinWheel(panel, -3);
    EXPECT_EQ(bar()->value(), before - 2 * notch);
    // Scrolled to the end, next page still counts from the page button last used.
    bar()->setValue(bar()->maximum());
    action("L1")->trigger();
    EXPECT_EQ(curPage(), 2);
    EXPECT_EQ(panelAtTop(), QStringLiteral("SIPanel3"));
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
