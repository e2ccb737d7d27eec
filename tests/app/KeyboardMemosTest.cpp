// The memos (multi-line fields) by the keyboard: entered by Tab they keep their text, nothing
// selected, and the cursor where it was, as the desktop's multi-line fields do; each paste, and
// the typing of each visit, is one step for Ctrl+Z, which Ctrl+Y and Ctrl+Shift+Z redo;
// Ctrl+Tab and Ctrl+Shift+Tab leave a memo as they leave a grid.
#include "KeyboardWindow.h"
#include "MenuKeys.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardMemos : public KeyboardWindow {
protected:
    QString memo() const { return applyPage().fieldText(QStringLiteral("Mmcontent")); }
    // The controls Tab reaches before and after the memo.
    std::pair<QString, QString> neighbours() { return keyboard::tabNeighbours(QStringLiteral("Mmcontent")); }
};

// Entered by Tab, Shift+Tab, Ctrl+Shift+Tab or a page move onto its panel, a memo keeps its
// text, nothing selected, as the desktop's multi-line fields do: a key goes in at the cursor,
// at the start of a text just shown, or where the clerk left it.
TEST_F(KeyboardMemos, AMemoEnteredByTheKeysKeepsItsText) {
    newApplication();
    const QString held = memo();
    ASSERT_FALSE(held.isEmpty());
    const auto [before, after] = neighbours();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
    const struct {
        const char* entry;
        Qt::Key away, into;
        Qt::KeyboardModifiers awayHow, intoHow;
    } entries[] = {
        {"Tab", Qt::Key_Backtab, Qt::Key_Tab, Qt::ShiftModifier, Qt::NoModifier},
        {"Shift+Tab", Qt::Key_Tab, Qt::Key_Backtab, Qt::NoModifier, Qt::ShiftModifier},
        {"Ctrl+Shift+Tab", Qt::Key_Tab, Qt::Key_Backtab, Qt::NoModifier, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        keyboard::press(e.away, e.awayHow);
        ASSERT_NE(keyboard::focusedName(), QStringLiteral("Mmcontent"));
        keyboard::press(e.into, e.intoHow);
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
        keyboard::type(QStringLiteral("X"));
        EXPECT_EQ(memo(), QStringLiteral("X") + held);
        keyboard::press(Qt::Key_Escape);
        ASSERT_EQ(memo(), held);
    }

    // The cursor stays where the clerk left it.
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::press(Qt::Key_Tab);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
    keyboard::paste(str("补充一句。"));
    EXPECT_EQ(memo(), held + str("补充一句。"));

    // A page move onto a panel that begins with a memo.
    const QString problems = applyPage().fieldText(QStringLiteral("Mmkeyproblem"));
    ASSERT_FALSE(problems.isEmpty());
    for (int page = 0; page < 6 && keyboard::focusedName() != QLatin1String("Mmkeyproblem"); ++page)
        menukeys::command({Qt::Key_V, Qt::Key_L});  // 视图 → 下一页
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmkeyproblem"));
    keyboard::type(QStringLiteral("X"));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("Mmkeyproblem")), QStringLiteral("X") + problems);
}

// Two pastes are two steps back: Ctrl+Z takes away the last one only; Ctrl+Y and Ctrl+Shift+Z
// bring each back.
TEST_F(KeyboardMemos, EachPasteIsItsOwnUndoStep) {
    newApplication();
    const QString held = memo();
    keyboard::tabTo(QStringLiteral("Mmcontent"));
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::paste(str("第一句。"));
    keyboard::paste(str("第二句。"));
    ASSERT_EQ(memo(), held + str("第一句。第二句。"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), held + str("第一句。"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), held);
    keyboard::press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(memo(), held + str("第一句。"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(memo(), held + str("第一句。第二句。"));
    EXPECT_TRUE(window->state().docModified);
}

// Keys typed on three visits of a memo are three steps back: Ctrl+Z takes away the last visit's
// typing only, and Ctrl+Y brings it back.
TEST_F(KeyboardMemos, EachVisitIsItsOwnUndoStep) {
    newApplication();
    const QString held = memo();
    keyboard::tabTo(QStringLiteral("Mmcontent"));
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    for (const char* visit : {"ab", "cd", "ef"}) {
        keyboard::type(QString::fromLatin1(visit));
        keyboard::press(Qt::Key_Tab);
        keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
    }
    ASSERT_EQ(memo(), held + QStringLiteral("abcdef"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), held + QStringLiteral("abcd"));
    keyboard::press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo(), held + QStringLiteral("ab"));
    keyboard::press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(memo(), held + QStringLiteral("abcd"));
}

// Ctrl+Tab leaves the memo for the control after it, Ctrl+Shift+Tab for the one before; the
// next paste lands there, not in the memo.
TEST_F(KeyboardMemos, CtrlTabLeavesAMemo) {
    newApplication();
    const auto [before, after] = neighbours();
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
    const QString held = memo();
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(keyboard::focusedName(), after);
    keyboard::paste(QStringLiteral("P"));
    EXPECT_EQ(memo(), held);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
    keyboard::press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(keyboard::focusedName(), before);
    EXPECT_EQ(memo(), held);
}

}  // namespace
