// What the pages show and take in the main window: typed choices, the list of years, no
// stale grid selection after a new or opened document, readable disabled fields.
#include "AppFixture.h"
#include "pages/DocumentPage.h"
#include "platform/Clock.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// Each test drives a real main window and looks up page widgets by object name, so a renamed
// widget shows up as a failed lookup. The two year tests pin the clock before the window starts,
// and the teardown gives that up again. The other two open several kinds of document or several
// fields in a loop and name the failing one in the message.
class PageFields : public AppFixture {
protected:
    // The pinned date is set through a static call and outlives the window, so it is replaced by a
    // null date here, which also runs after a failed ASSERT.
    void TearDown() override {
        Clock::setTodayForTests(QDate());
        AppFixture::TearDown();
    }
    // A missing widget is recorded as a failure but does not end the test: the caller gets null
    // and goes on.
    template <typename W>
    W* find(const char* name) const {
        W* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The cell needs an item, as the scrolling goes by it. The rectangle is taken after the scroll
    // because it is in viewport coordinates, which the scroll moves.
    void clickCell(QTableWidget* grid, int row, int column) {
        grid->scrollToItem(grid->item(row, column));
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
};

TEST_F(PageFields, AYearTypedIntoTheYearBoxIsTaken) {
    Clock::setTodayForTests(QDate(2016, 5, 1));
    start(QStringLiteral("personal"));
    action("P2")->trigger();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const char* name : {"CBoxMidYear1", "CBoxMidYear2"}) {
        auto* box = find<QComboBox>(name);
        box->setFocus(Qt::TabFocusReason);
        // With the old text selected, the first key replaces it instead of adding to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("2015"));
        EXPECT_EQ(box->currentText(), QStringLiteral("2015")) << name;
    }
    // A text that names no year is still refused: the year chosen stays.
    auto* box = find<QComboBox>("CBoxMidYear1");
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), QStringLiteral("19"));
    EXPECT_EQ(box->currentText(), QStringLiteral("2015"));
    EXPECT_TRUE(window->state().docModified);
}

TEST_F(PageFields, TheYearListOpensAtThisYear) {
    Clock::setTodayForTests(QDate(2011, 5, 1));
    start(QStringLiteral("personal"));
    action("P2")->trigger();
    auto* box = find<QComboBox>("CBoxMidYear1");
    ASSERT_EQ(box->currentText(), QString());
    ASSERT_GT(box->count(), 8);
    box->showPopup();
    QApplication::processEvents();
    const QModelIndex current = box->view()->currentIndex();
    EXPECT_EQ(current.data().toString(), QStringLiteral("2011"));
    // Being current does not put a row in sight; the whole row must lie inside the popup's
    // viewport.
    EXPECT_TRUE(box->view()->viewport()->rect().contains(box->view()->visualRect(current)));
    box->hidePopup();
    // A box showing a year opens at that year.
    box->setEditText(QStringLiteral("2005"));
    box->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(box->view()->currentIndex().data().toString(), QStringLiteral("2005"));
    box->hidePopup();
}

TEST_F(PageFields, ANewDocumentShowsNoSelectedGridCell) {
    start(QStringLiteral("personal"));
    const struct {
        const char* newItem;
        const char* grid;
    } cases[] = {{"A2", "GridPerson"}, {"T1", "GridPerson0"}, {"P2", "GridMidPaper"}, {"N28", "Gridfinpaper"}};
    for (const auto& c : cases) {
        startNew(c.newItem);
        auto* grid = find<QTableWidget>(c.grid);
        if (!grid)
            continue;
        window->activateWindow();
        clickCell(grid, grid->rowCount() - 1, 1);
        ASSERT_TRUE(grid->selectionModel()->hasSelection()) << c.grid;
        // With the flag down, the next new document does not raise the question about saving.
        window->state().docModified = false;
        startNew(c.newItem);
        EXPECT_FALSE(grid->selectionModel()->hasSelection()) << c.grid;
        // Qt keeps the current cell apart from the selection, so clearing one can leave the other
        // behind.
        EXPECT_FALSE(grid->currentIndex().isValid()) << c.grid;
    }
}

TEST_F(PageFields, DisabledFieldsKeepTheirTextReadable) {
    start(QStringLiteral("personal"));
    startNew("T1");
    const char* const disabled[] = {"Gridbudget0", "Gridbudgetdetail0", "GridPlan0", "CBoxproperty0", "MEbirthday0"};
    for (const char* name : disabled) {
        auto* w = find<QWidget>(name);
        ASSERT_FALSE(w->isEnabled()) << name;
        const QPalette p = w->palette();
        // Comparing with the active colours ties the test to no particular colour.
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text)) << name;
        EXPECT_EQ(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText))
            << name;
    }
}

}  // namespace
