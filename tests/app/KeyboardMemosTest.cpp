// The memos (multi-line fields) by the keyboard: entered by Tab they hold their text selected,
// so a key or a paste replaces it as in every field.
#include "KeyboardWindow.h"
#include "MenuKeys.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardMemos : public KeyboardWindow {
protected:
    QString memo() const { return applyPage().fieldText(QStringLiteral("Mmcontent")); }
};

// Entered by Tab or Shift+Tab, or by a page move onto its panel, a memo's text is selected: a
// key or a paste replaces it; Ctrl+End keeps it for editing.
TEST_F(KeyboardMemos, TabIntoAMemoSelectsItsText) {
    newApplication();
    const QString held = memo();
    ASSERT_FALSE(held.isEmpty());
    keyboard::tabTo(QStringLiteral("Mmcontent"));
    for (const bool byShiftTab : {false, true}) {
        if (byShiftTab) {
            keyboard::press(Qt::Key_Tab);
            keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmcontent"));
        }
        const QString text = byShiftTab ? str("研究内容重写。") : QStringLiteral("X");
        if (byShiftTab)
            keyboard::paste(text);
        else
            keyboard::type(text);
        EXPECT_EQ(memo(), text);
        keyboard::press(Qt::Key_Escape);
        ASSERT_EQ(memo(), held);
    }

    keyboard::press(Qt::Key_Tab);
    keyboard::press(Qt::Key_Backtab, Qt::ShiftModifier);
    keyboard::press(Qt::Key_End, Qt::ControlModifier);
    keyboard::type(QStringLiteral("X"));
    EXPECT_EQ(memo(), held + QStringLiteral("X"));

    // A page move onto a panel that begins with a memo.
    const QString problems = applyPage().fieldText(QStringLiteral("Mmkeyproblem"));
    ASSERT_FALSE(problems.isEmpty());
    for (int page = 0; page < 6 && keyboard::focusedName() != QLatin1String("Mmkeyproblem"); ++page)
        menukeys::command({Qt::Key_V, Qt::Key_L});  // 视图 → 下一页
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("Mmkeyproblem"));
    keyboard::type(QStringLiteral("X"));
    EXPECT_EQ(applyPage().fieldText(QStringLiteral("Mmkeyproblem")), QStringLiteral("X"));
}

}  // namespace
