// A check that fails as the clerk leaves its control holds the clerk once: its one box, then
// the focus where its words point, and the next move goes on. So a page move from either
// grid of a budget, and a Tab from the contract's identity number, which the clerk cannot
// type into but which a wrong application may have given it.
#include "FocusTakingDialogs.h"
#include "KeyedDocument.h"
#include "MenuKeys.h"

#include <QLineEdit>

namespace {

const QString kCancelled = QString::fromUtf8("\n\n本次翻页已取消，请改正后再翻页。");

class HeldOnce : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        dialogs = &installFocusTakingDialogs();
    }
    // 视图 → 下一页; the messages it showed.
    QStringList nextPage() {
        dialogs->shown.clear();
        menukeys::command({Qt::Key_V, Qt::Key_L});
        return dialogs->messageTexts();
    }
};

// The budget's sources, typed so that the budget no longer adds up, then a page move: held as
// a page move from the spending is, with the focus in the cell the message points at; the
// next move goes on.
TEST_F(HeldOnce, APageMoveFromTheBudgetsSources) {
    const struct {
        const char* command;
        const char* sources;
        const char* typed;  // from the cell Tab enters the sources at
        const char* message;
        const char* named;  // the grid and cell the focus goes to
        int row, column;
    } cases[] = {
        // 国家部委拨款 2, in its first year: 8 in all, against a spending of 6.
        {"A2", "Gridbudget", "2\t2", "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。", "Gridbudgetdetail", 2, 1},
        // A source that is no number: the report's budget check reads both grids.
        {"N28", "Gridfinbudget", ".", "经费来源表中“国家部委拨款”一行“核定预算数”一栏的“.”不是数字，请修改！", "Gridfinbudget", 0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        newReport(c.command);
        keyboard::tabTo(str(c.sources));
        keyboard::type(str(c.typed));
        const int page = window->state().curPage;
        EXPECT_EQ(nextPage(), QStringList{str(c.message) + kCancelled});
        EXPECT_EQ(window->state().curPage, page);
        EXPECT_TRUE(hasFocus(c.named)) << keyboard::focusedName().toStdString();
        if (!hasFocus(c.named))
            continue;
        EXPECT_EQ(grid(c.named).currentRow(), c.row);
        EXPECT_EQ(grid(c.named).currentColumn(), c.column);

        EXPECT_EQ(nextPage(), QStringList());
        EXPECT_EQ(window->state().curPage, page + 1);
    }
}

// The contract's identity number left by Tab: its box, then the focus back in it, its text
// selected; the next Tab goes on without a word.
TEST_F(HeldOnce, TheContractsReadOnlyIdentityNumberLeftByTab) {
    newReport("T1");
    setField("EDIDcard0", "12010119840512");
    keyboard::tabTo(QStringLiteral("EDIDcard0"));
    dialogs->shown.clear();
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("身份证号码不正确！")});
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("EDIDcard0"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectedText(), str("12010119840512"));

    dialogs->shown.clear();
    keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(dialogs->messageTexts(), QStringList());
    EXPECT_NE(keyboard::focusedName(), QStringLiteral("EDIDcard0"));
}

}  // namespace
