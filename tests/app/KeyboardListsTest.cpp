// The lists a clerk chooses from by the keyboard, on a page and over a grid's cell: a key that
// matches no item leaves the choice as it was, Escape gives back what the box or cell held
// before, and Enter into a listed column opens its list as Tab into it does.
#include "KeyboardWindow.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardLists : public KeyboardWindow {
protected:
    QString text(const char* control) const { return applyPage().fieldText(QString::fromLatin1(control)); }
    QComboBox* focusedList() const { return qobject_cast<QComboBox*>(QApplication::focusWidget()); }
    // From the memo before the members by the keys, onto the first member's 职称.
    void toFirstMembersTitle() {
        QTest::mouseClick(child("MMOtherExplain"), Qt::LeftButton, {}, QPoint(8, 8));
        keyboard::settle();
        keyboard::press(Qt::Key_Tab);
        for (int i = 0; i < 4; ++i)
            keyboard::press(Qt::Key_Right);
    }
};

// The applicant's degree on the page: "x" is no degree's beginning, so the degree stays; a
// degree typed over it is taken, with its counts; Escape brings back the degree, counts too.
TEST_F(KeyboardLists, APageListKeepsItsChoiceOnAStrayKeyAndEscapeGivesItBack) {
    newApplication();
    ASSERT_EQ(text("CBoxdegree"), str("博士学位"));
    QTest::mouseClick(child("EDIDcard"), Qt::LeftButton, {}, QPoint(8, 8));
    keyboard::settle();
    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("CBoxdegree"));
    keyboard::type(QStringLiteral("x"));
    EXPECT_EQ(text("CBoxdegree"), str("博士学位"));
    keyboard::type(str("硕"));
    EXPECT_EQ(text("CBoxdegree"), str("硕士学位"));
    const int doctors = text("EDdoctor").toInt();
    keyboard::press(Qt::Key_Escape);
    EXPECT_EQ(text("CBoxdegree"), str("博士学位"));
    EXPECT_EQ(text("EDdoctor").toInt(), doctors + 1);
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxards"));
    EXPECT_EQ(text("CBoxdegree"), str("博士学位"));
}

// A member's title chosen from the list over the cell: a stray key keeps the title (the cell
// once lost it) and is told by the list's items shown; the keys typed on go into the list, whether
// the items are still shown or Escape put them away; Escape gives the cell back its title and the
// grid the keyboard.
TEST_F(KeyboardLists, AListOverACellKeepsItsChoiceOnAStrayKeyShowsItsItemsAndEscapeGivesItBack) {
    const struct {
        const char* name;
        QList<Qt::Key> keys;  // once the items are shown
    } ways[] = {{"typing on", {}}, {"Escape, then typing", {Qt::Key_Escape}}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        newApplication();
        fields::StringGrid& members = grid("GridPerson");
        ASSERT_EQ(members.cell(1, 4), str("讲师"));
        toFirstMembersTitle();
        ASSERT_EQ(members.currentColumn(), 4);
        auto* titles = window->findChild<QComboBox*>(QStringLiteral("CBoxmemberards"));  // laid over the cell by a key
        ASSERT_NE(titles, nullptr);
        for (const char* stray : {"x", "q"}) {
            SCOPED_TRACE(stray);
            keyboard::type(QString::fromLatin1(stray));
            EXPECT_TRUE(titles->view()->isVisible()) << "the refused key is told by nothing";
            EXPECT_EQ(titles->currentText(), str("讲师"));
            EXPECT_EQ(members.cell(1, 4), str("讲师"));
        }
        for (Qt::Key key : way.keys)
            keyboard::press(key);
        keyboard::type(str("教"));
        EXPECT_FALSE(titles->view()->isVisible());
        EXPECT_EQ(members.cell(1, 4), str("教授"));
        keyboard::press(Qt::Key_Escape);
        EXPECT_EQ(members.cell(1, 4), str("讲师"));
        EXPECT_TRUE(QApplication::focusWidget() == &members && members.currentRow() == 1 &&
                    members.currentColumn() == 4)
            << keyboard::focusedName().toStdString();
    }
}

// Enter from a typed cell onto a listed column opens the list, as Tab does, so the arrows and
// the typed word go into the list; the word typed on completes the choice.
TEST_F(KeyboardLists, EnterIntoAListedColumnOpensItsList) {
    newApplication();
    fields::StringGrid& members = grid("GridPerson");
    clickCell(members, 4, 1);
    keyboard::type(QStringLiteral("120104199101011223\n"));
    ASSERT_EQ(members.currentColumn(), 2);
    ASSERT_NE(focusedList(), nullptr) << keyboard::focusedName().toStdString();
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxmembersex"));
    keyboard::type(str("女\t"));
    EXPECT_EQ(members.cell(4, 2), str("女"));
    EXPECT_EQ(members.currentColumn(), 3);
}

}  // namespace

namespace {

// Tab from one listed column into the next opens the next one's list, from an open list too:
// the Down that follows chooses in 学位's list rather than moving to the next member's row.
TEST_F(KeyboardLists, TabFromAnOpenListIntoAListedColumnOpensItsList) {
    newApplication();
    fields::StringGrid& members = grid("GridPerson");
    ASSERT_EQ(members.cell(1, 5), str("博士学位"));
    toFirstMembersTitle();
    keyboard::press(Qt::Key_F2);  // 职称's list
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("CBoxmemberards"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxmemberdegree"));
    EXPECT_EQ(members.currentRow(), 1);
    EXPECT_EQ(members.currentColumn(), 5);
    keyboard::press(Qt::Key_Down);
    EXPECT_EQ(members.currentRow(), 1);
    EXPECT_NE(members.cell(1, 5), str("博士学位"));
    EXPECT_EQ(members.cell(2, 5), str("硕士学位"));
    // Shift+Tab from it goes back into 职称's list.
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxmemberards"));
    EXPECT_EQ(members.currentColumn(), 4);
}

// Tab into a listed column opens its list from whatever cell it comes, one reached by the
// arrows with no editor or list open too, so the Down that follows chooses in the list.
TEST_F(KeyboardLists, TabIntoAListedColumnOpensItsListFromAnyCell) {
    const struct {
        int from;  // the column of the first member's row reached by the arrows
        Qt::Key key;
        const char* list;
        int column;
        const char* chosen;  // by the Down after it
    } cases[] = {
        {3, Qt::Key_Tab, "CBoxmemberards", 4, nullptr},
        {4, Qt::Key_Tab, "CBoxmemberdegree", 5, "硕士学位"},
        {6, Qt::Key_Backtab, "CBoxmemberdegree", 5, "硕士学位"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        newApplication();
        fields::StringGrid& members = grid("GridPerson");
        const QString before = members.cell(1, c.column);
        toFirstMembersTitle();
        while (members.currentColumn() < c.from)
            keyboard::press(Qt::Key_Right);
        while (members.currentColumn() > c.from)
            keyboard::press(Qt::Key_Left);
        ASSERT_EQ(focusedList(), nullptr) << keyboard::focusedName().toStdString();
        keyboard::press(c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(keyboard::focusedName(), QString::fromLatin1(c.list));
        keyboard::press(Qt::Key_Down);
        EXPECT_EQ(members.currentRow(), 1);
        EXPECT_EQ(members.currentColumn(), c.column);
        EXPECT_NE(members.cell(1, c.column), before);
        if (c.chosen) {
            EXPECT_EQ(members.cell(1, c.column), str(c.chosen));
        }
    }
}

// The research plan goes from stage to stage by Tab, as the other grids do, and is left after
// its last stage: each stage's text goes into its own cell, none into the memo after it.
TEST_F(KeyboardLists, ThePlanGoesFromStageToStageByTab) {
    newApplication();
    fields::StringGrid& plan = grid("GridPlan");
    QTest::mouseClick(child("MMTechnicTarget"), Qt::LeftButton, {}, QPoint(8, 8));
    keyboard::settle();
    const QString memoBefore = text("Mminnovate");
    keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("GridPlan"));
    for (int stage = 1; stage <= 6; ++stage)
        keyboard::type(QStringLiteral("stage %1\t").arg(stage));
    for (int stage = 1; stage <= 6; ++stage)
        EXPECT_EQ(plan.cell(stage, 1), QStringLiteral("stage %1").arg(stage));
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("Mminnovate"));
    EXPECT_EQ(text("Mminnovate"), memoBefore);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::focusWidget() == &plan && plan.currentRow() == 6 && plan.currentColumn() == 1)
        << keyboard::focusedName().toStdString() << " " << plan.currentRow();
}

}  // namespace
