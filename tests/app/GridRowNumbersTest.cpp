// A grid's messages count its rows as the clerk does: the first row under the headings is
// the first row, whichever check speaks of it.
#include "FocusTakingDialogs.h"
#include "KeyedDocument.h"

namespace {

class GridRowNumbers : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        dialogs = &installFocusTakingDialogs();
    }
    // Types into the cell and leaves the grid (Ctrl+Tab, from any cell); the messages shown.
    QStringList typeAndLeave(const char* gridName, int row, int column, const char* typed) {
        clickCell(grid(gridName), row, column);
        keyboard::type(str(typed));
        dialogs->shown.clear();
        keyboard::press(Qt::Key_Tab, Qt::ControlModifier);
        return dialogs->messageTexts();
    }
};

TEST_F(GridRowNumbers, AnAmountThatIsNoNumberIsNamedByTheRowTheClerkCounts) {
    const struct {
        const char* grid;
        int row, column;
        const char* typed;
        const char* message;
    } cases[] = {
        {"GridEquipDetail", 1, 5, "-", "购置仪器设备及其他资产明细表第1行第6列的“-”不是有效的数字！"},
        {"GridEquipDetail", 10, 5, ".", "购置仪器设备及其他资产明细表第10行第6列的“.”不是有效的数字！"},
        // Under the heading row: 支出合计, 人员费, 设备费.
        {"Gridbudgetdetail", 3, 1, ".", "经费支出表第3行第2列的“.”不是有效的数字！"},
        // The funding has its headings above the grid: 来源合计 is its first row.
        {"Gridbudget", 4, 1, "-", "经费来源表第5行第2列的“-”不是有效的数字！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        newReport("A2");
        EXPECT_EQ(typeAndLeave(c.grid, c.row, c.column, c.typed), QStringList{str(c.message)});
    }
}

// The number check and the completeness check of the equipment grid speak of its tenth row
// as the same row.
TEST_F(GridRowNumbers, TheEquipmentGridsChecksNumberARowAlike) {
    newReport("A2");
    const char* const tenth = "第10行";
    const QStringList number = typeAndLeave("GridEquipDetail", 10, 5, "-");
    ASSERT_EQ(number.size(), 1);
    EXPECT_TRUE(number[0].contains(str(tenth))) << number[0].toStdString();
    clickCell(grid("GridEquipDetail"), 10, 5);
    keyboard::type(QStringLiteral("0.5\n"));
    const QStringList saved = saveByKeys(file("equipment.zip"));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0].startsWith(str("购置仪器设备及其他资产明细表第10行没有填写"))) << saved[0].toStdString();
}

}  // namespace
