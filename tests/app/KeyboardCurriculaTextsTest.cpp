// The curricula grid (十三) goes on as every grid does: a paste or typing into a cell opens the
// larger editor with it, Tab there keeps the text as 确定 does and goes on to the next cell,
// Shift+Tab to the cell before, and Escape gives the cell back its text as 取消 does.
#include "KeyboardWindow.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardCurriculaTexts : public KeyboardWindow {
protected:
    bool panelShown() const { return window->findChild<QWidget*>(QStringLiteral("PanelContent"))->isVisible(); }
};

// Pastes and typing, each followed by Tab, fill a member's row cell by cell.
TEST_F(KeyboardCurriculaTexts, APasteOrTypingThenTabGoesOnToTheNextCell) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    team.clearCells(2, 1);
    clickCell(team, 2, 1);
    keyboard::paste(str("2002-2006 海滨大学 学士"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(team.currentColumn(), 2);
    keyboard::paste(str("2011年至今 Velmora理工大学 讲师"));
    keyboard::press(Qt::Key_Tab);
    keyboard::type(str("城市管网水力模型"));
    keyboard::press(Qt::Key_Tab);
    keyboard::paste(str("2013年Velmora市科技进步三等奖"));
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(team.currentRow(), 3);  // the next member's name
    EXPECT_EQ(team.cell(2, 1), str("2002-2006 海滨大学 学士"));
    EXPECT_EQ(team.cell(2, 2), str("2011年至今 Velmora理工大学 讲师"));
    EXPECT_EQ(team.cell(2, 3), str("城市管网水力模型"));
    EXPECT_EQ(team.cell(2, 4), str("2013年Velmora市科技进步三等奖"));
    EXPECT_FALSE(panelShown());

    // Shift+Tab from a text typed goes back to the cell before it, the text kept.
    clickCell(team, 3, 2);
    keyboard::type(str("无"));
    keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(team.cell(3, 2).left(1), str("无"));
    EXPECT_EQ(team.currentRow(), 3);
    EXPECT_EQ(team.currentColumn(), 1);
}

// Escape in the larger editor gives the cell back its text, as 取消 does, and the keyboard to
// the grid; Ctrl+Tab keeps the text and leaves the grid.
TEST_F(KeyboardCurriculaTexts, EscapeInTheLargerEditorGivesTheCellBack) {
    newApplication();
    fields::StringGrid& team = grid("GridTeamCondition");
    const QString works = team.cell(2, 3);
    clickCell(team, 2, 3);
    keyboard::type(str("9"));
    ASSERT_TRUE(panelShown());
    keyboard::press(Qt::Key_Escape);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(team.cell(2, 3), works);
    EXPECT_TRUE(hasFocus(&team)) << keyboard::focusedName().toStdString();
    EXPECT_EQ(team.currentColumn(), 3);

    // Ctrl+Tab keeps the text and leaves the grid, as from any cell.
    keyboard::type(str("9"));
    keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(team.cell(2, 3), str("9") + works);
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("GridOtherNature"));
}

}  // namespace
