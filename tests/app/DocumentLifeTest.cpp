#include "AppFixture.h"
#include "CompleteApplication.h"
#include "app/DocumentLife.h"
#include "app/SideBar.h"
#include "pages/DocumentPage.h"

#include <QPushButton>

namespace {

int visiblePageButtons(const SideBar* bar) {
    int count = 0;
    for (int i = 0; i < SideBar::buttonCount; ++i)
        count += bar->button(i)->isHidden() ? 0 : 1;
    return count;
}

// A new document of each kind from its menu item.
struct NewCase {
    const char* item;
    DocKind kind;
    const char* caption;
    int midCheckMode;  // 7: left as it was (the fixture's value)
    bool sideBar;
    int pageButtons;   // -1: the side bar is hidden, its buttons do not matter
};

void PrintTo(const NewCase& c, std::ostream* os) { *os << c.item; }

class NewDocument : public AppFixture, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewDocument, ShowsKindsPageAndCommands) {
    const NewCase& c = GetParam();
    start(QStringLiteral("personal"));
    // Each starts after another kind, whose page buttons must not stay behind.
    action(c.kind == DocKind::MidCheck ? "N28" : "P2")->trigger();
    window->state().midCheckMode = 7;
    action(c.item)->trigger();
    const DocumentState& s = window->state();
    EXPECT_EQ(s.curDocType, c.kind);
    EXPECT_EQ(window->shownPage(), window->page(c.kind));
    EXPECT_EQ(window->caption(), QString::fromUtf8(c.caption));
    EXPECT_EQ(s.midCheckMode, c.midCheckMode);
    EXPECT_TRUE(window->isWorkAreaShown());
    EXPECT_EQ(!window->sideBar()->isHidden(), c.sideBar);
    if (c.pageButtons >= 0) {
        EXPECT_EQ(visiblePageButtons(window->sideBar()), c.pageButtons);
    }
    EXPECT_FALSE(s.docModified);
    EXPECT_TRUE(s.curFileName.isEmpty());
    for (const char* on : {"S1", "N7", "N15", "P1", "L1", "E1", "Z1", "TBsave"})
        EXPECT_TRUE(command(on).enabled) << on;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NewDocument,
    ::testing::Values(NewCase{"A2", DocKind::Apply, "Velmora市Sorvane计划青年项目-申请书-未保存", 7, true, 11},
                      NewCase{"P2", DocKind::MidCheck, "Velmora市Sorvane计划青年项目-年度执行情况表-未保存", 1, true, 4},
                      NewCase{"N33", DocKind::CheckApply, "Velmora市Sorvane计划青年项目-验收申请-未保存", 7, false, -1},
                      NewCase{"N28", DocKind::FinishReporting, "Velmora市Sorvane计划青年项目-结题报告-未保存", 0, true, 9}),
    [](const auto& info) { return std::string(info.param.item); });

TEST_F(AppFixture, ConversionsFollowTheKindShown) {
    start(QStringLiteral("personal"));
    // A conversion is on only while a document of its source kind is shown (and built).
    const struct {
        const char* item;
        bool n31, n36;
    } steps[] = {{"A2", true, false}, {"P2", false, false}, {"T1", false, true}, {"N33", false, false}, {"N15", false, false}};
    for (const auto& step : steps) {
        startNew(step.item);
        EXPECT_EQ(command("N31").enabled, step.n31) << step.item;
        EXPECT_EQ(command("TBtransfer").enabled, step.n31) << step.item;
        EXPECT_EQ(command("N36").enabled, step.n36) << step.item;
    }
}

TEST_F(AppFixture, NoUserModeStartsNoDocument) {
    start(QStringLiteral("null"));
    dialogs->shown.clear();
    EXPECT_FALSE(command("A2").enabled);
    action("A2")->trigger();  // a disabled item does nothing
    window->documentLife().newDocumentCommand(DocKind::Apply);  // nor does a call from code
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("用户类型未选择，请重新启动本程序！")});
    EXPECT_EQ(window->state().curDocType, DocKind::None);
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_FALSE(command("S1").enabled);
}

TEST_F(AppFixture, SaveQuestionBeforeReplacingModifiedDocument) {
    start(QStringLiteral("personal"));
    action("P2")->trigger();
    action("A2")->trigger();  // unmodified: no question
    EXPECT_TRUE(dialogs->shown.isEmpty());

    completeapplication::fill(*static_cast<ApplyPage*>(window->page(DocKind::Apply)));  // it passes the checks
    window->state().docModified = true;
    dialogs->answers = {Dialogs::IdYes};  // save it, and the file dialog is cancelled: nothing more is said
    action("P2")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("当前文档是否保存？")});
    EXPECT_EQ(dialogs->shown[1].kind, QStringLiteral("save"));
    EXPECT_EQ(window->state().curDocType, DocKind::Apply);  // the old document stays
    EXPECT_TRUE(window->state().docModified);

    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};  // give the changes up
    action("P2")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{QStringLiteral("当前文档是否保存？")});
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);
    EXPECT_FALSE(window->state().docModified);
}

TEST_F(AppFixture, CloseHidesDocumentAndKeepsItsKind) {
    start(QStringLiteral("personal"));
    startNew("T1");
    window->state().curFileName = QStringLiteral("/x/任务.zip");
    action("N15")->trigger();
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划信息录入系统"));
    EXPECT_FALSE(window->isWorkAreaShown());
    EXPECT_FALSE(command("S1").enabled);
    EXPECT_FALSE(command("E1").enabled);
    EXPECT_EQ(window->state().curDocType, DocKind::Task);
    EXPECT_EQ(window->state().curFileName, QStringLiteral("/x/任务.zip"));
}

TEST_F(AppFixture, ClearAsksNothingAndKeepsModifiedFlag) {
    start(QStringLiteral("personal"));
    action("N28")->trigger();
    window->state().docModified = true;
    window->clickPageButton(3);
    action("E1")->trigger();
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_TRUE(window->state().docModified);
    EXPECT_EQ(window->state().curPage, 0);  // the clear brings the first panel back
}

// A task contract repeats the application it was granted on, which only the conversion of a
// saved application gives it: answered No, the command says so and makes no contract that no
// save could keep (its title and the other fields the application fills are shown only).
TEST_F(AppFixture, NewTaskContractNoOpensNothingAndSaysHowOneIsMade) {
    start(QStringLiteral("personal"));
    action("P2")->trigger();
    DocumentPage* shown = window->shownPage();
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdNo};
    action("T1")->trigger();
    ASSERT_EQ(dialogs->messageTexts().size(), 2);
    EXPECT_TRUE(dialogs->messageTexts()[0].startsWith(QStringLiteral("如果您有申请书的压缩包文件")));
    EXPECT_EQ(dialogs->messageTexts()[1],
              QStringLiteral("任务合同书由已保存的申请书转换而成：请打开申请书，再选择“申请书转换为任务书”。"));
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);
    EXPECT_EQ(window->shownPage(), shown);
    EXPECT_EQ(window->caption(), QStringLiteral("Velmora市Sorvane计划青年项目-年度执行情况表-未保存"));
}

TEST_F(AppFixture, NewTaskContractYesOpensThenConvertsOnlyAnApplication) {
    start(QStringLiteral("personal"));
    action("A2")->trigger();
    const auto opens = [this] {
        return std::count_if(dialogs->shown.cbegin(), dialogs->shown.cend(),
                             [](const ScriptedDialogs::Shown& s) { return s.kind == QStringLiteral("open"); });
    };
    dialogs->answers = {Dialogs::IdYes};
    action("T1")->trigger();
    EXPECT_EQ(opens(), 1);
    // The open was cancelled: the application shown is converted, and it was never saved.
    EXPECT_EQ(dialogs->messageTexts().mid(1), QStringList{QStringLiteral("该文档尚未保存，请先保存！")});
    EXPECT_EQ(window->state().curDocType, DocKind::Apply);
    action("P2")->trigger();
    dialogs->shown.clear();
    dialogs->answers = {Dialogs::IdYes};
    action("T1")->trigger();
    EXPECT_EQ(opens(), 1);
    // An annual report is shown: nothing to convert, and the user is told so.
    EXPECT_EQ(dialogs->messageTexts().mid(1), QStringList{QStringLiteral("请先打开或保存一份申请书，再转换为任务书！")});
    EXPECT_EQ(window->state().curDocType, DocKind::MidCheck);
}

}  // namespace
