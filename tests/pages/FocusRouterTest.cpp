// The one listener of focus changes: what runs when the focus moves, in which order, and which
// moves are no leaving or entering at all.
#include "pages/fields/FocusLeave.h"
#include "pages/fields/FocusRouter.h"
#include "platform/AppError.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using fields::FocusRouter;

class FocusRouterOrder : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit*& field : fields) {
            field = new QLineEdit(&window);
            layout->addWidget(field);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        fields[0]->setFocus();
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            const QString name = QStringLiteral("field%1").arg(i);
            FocusRouter& router = FocusRouter::instance();
            router.react(fields[i], FocusRouter::Moment::LeftAtOnce, [this, name] { log << name + " left at once"; });
            router.react(fields[i], FocusRouter::Moment::VisitBegins, [this, name] { log << name + " visited"; });
            router.react(fields[i], FocusRouter::Moment::LeftSettled, [this, name] { log << name + " left"; });
            router.react(fields[i], FocusRouter::Moment::Checked, [this, name] { log << name + " checked"; });
            router.react(fields[i], FocusRouter::Moment::EnteredSettled, [this, name] { log << name + " entered"; });
        }
        // Registered in the reverse of their order: they run in the order of Follower all the same.
        for (const auto follower : {FocusRouter::Follower::CurrentPage, FocusRouter::Follower::PageView,
                                    FocusRouter::Follower::CodeList})
            FocusRouter::instance().follow(follower, &window, [this, follower](QWidget*) {
                log << QStringLiteral("follower %1").arg(static_cast<int>(follower));
            });
    }
    // Moves the focus and lets the settled reactions run; what ran, in order.
    QStringList move(QWidget* to) {
        log.clear();
        to->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return log;
    }

    QWidget window;
    QLineEdit* fields[3] = {};
    QStringList log;
};

TEST_F(FocusRouterOrder, AMoveRunsTheLeftThenTheVisitThenTheFollowersThenTheSettled) {
    EXPECT_EQ(move(fields[1]), (QStringList{"field0 left at once", "field1 visited", "follower 0", "follower 1",
                                            "follower 2", "field0 left", "field0 checked", "field1 entered"}));
}

// The program's own move into a field (a check's, a page move's) leaves nothing to react to or
// to check; the clerk's next move is the clerk's again.
TEST_F(FocusRouterOrder, AProgramMoveLeavesNothing) {
    log.clear();
    FocusRouter::instance().programMoveTo(fields[1]);
    QApplication::processEvents();
    ASSERT_TRUE(fields[1]->hasFocus());
    EXPECT_EQ(log.filter(QStringLiteral("field")), (QStringList{"field0 left at once", "field1 visited", "field1 entered"}));
    EXPECT_EQ(move(fields[2]).filter(QStringLiteral("field")),
              (QStringList{"field1 left at once", "field2 visited", "field1 left", "field1 checked", "field2 entered"}));
}

// Settling the focused field runs its leave reactions and checks at once, as its leave would.
TEST_F(FocusRouterOrder, SettlingRunsTheLeaveReactionsThenTheChecks) {
    log.clear();
    EXPECT_TRUE(fields::settleBeforePageMove());
    EXPECT_EQ(log, (QStringList{"field0 left", "field0 checked"}));
}

// A check that failed keeps quiet at the next leave, by Tab or by a command's settle alike,
// while its field shows what it failed of; typed into, the field is checked again.
TEST_F(FocusRouterOrder, ACheckThatSpokeKeepsQuietUntilTypedInto) {
    QLineEdit* checkedField = fields[0];
    int spoken = 0;
    fields::checkWhenLeft(checkedField, [&] {
        if (checkedField->text() == QStringLiteral("wrong")) {
            ++spoken;
            FocusRouter::instance().recordFailure(checkedField);
        }
    });
    QTest::keyClicks(checkedField, QStringLiteral("wrong"));
    move(fields[1]);
    EXPECT_EQ(spoken, 1);
    move(checkedField);
    EXPECT_EQ(fields::settleForReading(), true);  // as a command settles it
    move(fields[1]);
    EXPECT_EQ(spoken, 1);

    move(checkedField);
    checkedField->selectAll();
    QTest::keyClicks(checkedField, QStringLiteral("wrong"));
    EXPECT_EQ(fields::settleForReading(), false);
    EXPECT_EQ(spoken, 2);
}

// A dialog taking the focus for a while and giving it back where it was leaves and enters
// nothing; given back to another control, the move is from the control that had the focus.
TEST_F(FocusRouterOrder, AnotherWindowTakingTheFocusForAWhileLeavesNothing) {
    QDialog box(&window);
    auto* button = new QLineEdit(&box);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    button->setFocus();
    QApplication::processEvents();
    box.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    log.clear();
    EXPECT_EQ(move(fields[0]).filter(QStringLiteral("field")), QStringList());

    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    button->setFocus();
    QApplication::processEvents();
    log.clear();
    fields[2]->setFocus(Qt::OtherFocusReason);  // as a dialog gives it back before it closes
    box.hide();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QApplication::processEvents();  // the reactions queued while the window came back
    QApplication::processEvents();
    EXPECT_EQ(log.filter(QStringLiteral("field")),
              (QStringList{"field0 left at once", "field2 visited", "field0 left", "field0 checked", "field2 entered"}));
}

// A control whose leave reactions are held (it shows a document the user cannot change) does
// not react to being left, nor is it checked; its visits still begin.
TEST_F(FocusRouterOrder, HeldLeaveReactionsDoNotRun) {
    FocusRouter::instance().holdLeaves(fields[0], true);
    EXPECT_EQ(move(fields[1]).filter(QStringLiteral("field")), (QStringList{"field1 visited", "field1 entered"}));
}

// A leave reaction that cannot take what its field shows (it throws, as a count of a value that
// is no number does) tells it as a check tells its fault: once while the field shows it, and a
// command's settle it stops; changed, the field tells it again.
TEST_F(FocusRouterOrder, AFaultALeaveReactionMeetsIsToldOnce) {
    ScriptedDialogs& dialogs = ScriptedDialogs::install();
    QLineEdit* counted = fields[0];
    fields::whenLeft(counted, [counted] {
        if (counted->text().startsWith(u'x'))
            throw AppError(QStringLiteral("“%1”不是整数").arg(counted->text()));
    });
    QTest::keyClicks(counted, QStringLiteral("x"));
    move(fields[1]);
    EXPECT_EQ(dialogs.messageTexts(), QStringList{QStringLiteral("“x”不是整数")});
    move(counted);
    EXPECT_TRUE(fields::settleForReading());
    move(fields[1]);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);

    move(counted);
    QTest::keyClicks(counted, QStringLiteral("x"));
    EXPECT_FALSE(fields::settleForReading());
    EXPECT_EQ(dialogs.messageTexts(), (QStringList{QStringLiteral("“x”不是整数"), QStringLiteral("“xx”不是整数")}));
}

}  // namespace
