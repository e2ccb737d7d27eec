// The add, change and delete buttons of the twelve record grids: refusals, the delete
// question, renumbering, the modified flag, the edit modes and the counters that follow.
#include "RecordDialogsSupport.h"

namespace {

using namespace recordtest;

// These values are compared with a message's flags as a whole, so an extra or missing bit fails a
// test. The delete question combines three of them: 0x04 | 0x40 | 0x100 = 0x144.
constexpr int kWarning = 0x30;
constexpr int kInformation = 0x40;
constexpr int kYesNo = 0x04;
constexpr int kNoByDefault = 0x100;  // Enter answers No

// Every record grid with its buttons, what the refusals call its records, the icon of the
// delete refusal and the delete question, asked of the record 乙.
struct GridMessages {
    // The three names are looked up exactly, letter case included: the annual page writes _Change
    // and _Delete, the completion page _change and _delete.
    const char* grid;
    const char* change;
    const char* remove;
    const char* noun;
    int deleteRefusalIcon;
    const char* question;
    int DocumentState::*editMode;
};
// The question is spelled out in full and not built from noun, because the two can differ:
// GridMidOtherImburse is refused with 其他资助信息 but asks about 资助信息, and the closing mark is ！ in
// some rows and ？ in others. Grids of the same kind on the two pages point at the same edit mode,
// so a test must reset it before reading it for the next grid.
const GridMessages kGrids[] = {
    {"GridMidPatent", "GridMidPatent_Change", "GridMidPatent_Delete", "专利", kInformation, "您确认删除当前的专利“乙”吗！",
     &DocumentState::patentEditMode},
    {"Gridfinpatent", "Gridfinpatent_change", "Gridfinpatent_delete", "专利", kInformation, "您确认删除当前的专利“乙”吗！",
     &DocumentState::patentEditMode},
    {"GridMidPaper", "GridMidPaper_Change", "GridMidPaper_Delete", "论文", kInformation, "您确认删除当前的论文“乙”吗！",
     &DocumentState::paperEditMode},
    {"Gridfinpaper", "Gridfinpaper_change", "Gridfinpaper_delete", "论文", kInformation, "您确认删除当前的论文“乙”吗！",
     &DocumentState::paperEditMode},
    {"GridMidLiterature", "GridMidLiterature_Change", "GridMidLiterature_Delete", "论著", kInformation,
     "您确认删除当前的论著“乙”吗！", &DocumentState::literatureEditMode},
    {"Gridfinliterature", "Gridfinliterature_change", "Gridfinliterature_delete", "论著", kInformation,
     "您确认删除当前的论著“乙”吗！", &DocumentState::literatureEditMode},
    {"GridMidMeeting", "GridMidMeeting_Change", "GridMidMeeting_Delete", "学术会议文章", kInformation,
     "您确认删除当前的学术会议文章“乙”吗！", &DocumentState::meetingEditMode},
    {"Gridfinmeeting", "Gridfinmeeting_change", "Gridfinmeeting_delete", "学术会议文章", kInformation,
     "您确认删除当前的学术会议文章“乙”吗！", &DocumentState::meetingEditMode},
    {"Gridfinequipment", "Gridfinequipment_change", "Gridfinequipment_delete", "仪器设备信息", kWarning,
     "您确认删除当前的仪器设备信息“乙”吗？", &DocumentState::equipmentEditMode},
    {"GridMidOtherImburse", "GridMidOtherImburse_Change", "GridMidOtherImburse_Delete",
     "项目执行期间获得其他资助信息", kWarning, "您确认删除当前的项目执行期间获得资助信息“乙”吗？",
     &DocumentState::afterImburseEditMode},
    {"GridfinAfterImburse", "GridfinAfterImburse_change", "GridfinAfterImburse_delete", "项目后期资助信息", kWarning,
     "您确认删除当前的项目后期资助信息“乙”吗？", &DocumentState::afterImburseEditMode},
    {"GridfinUnpublish", "GridfinUnpublish_change", "GridfinUnpublish_delete", "文章信息", kInformation,
     "您确认删除当前的文章信息“乙”吗！", &DocumentState::unpublishEditMode},
};

// Records named 甲, 乙, 丙 ... numbered from 1, and the blank row.
void fillRecords(records::RecordGrid& grid, int count) {
    // There are four names, so count may be at most 4.
    static const char* const names[] = {"甲", "乙", "丙", "丁"};
    // Row 0 holds the headings and the last row stays blank, hence the two extra rows: 2 records
    // make 4 rows, with the blank one at row 3.
    grid.growTo(count + 2);
    for (int r = 1; r <= count; ++r) {
        grid.setCell(r, 0, QString::number(r));
        grid.setCell(r, 1, u(names[r - 1]));
    }
}

class RecordCommands : public RecordFixture {
protected:
    // The page is found by asking the annual page for the grid, so the table needs no column for
    // it.
    bool isAnnual(const GridMessages& g) const { return annual->control(u(g.grid)) != nullptr; }
    // The message shown by pressing a button, none when nothing is shown.
    std::optional<ScriptedDialogs::Shown> messageOf(const char* buttonName) {
        // Earlier messages are dropped first, so that the one returned can only come from this
        // press.
        dialogs->shown.clear();
        press(buttonName);
        if (dialogs->shown.isEmpty())
            return std::nullopt;
        // A function that returns a value cannot use ASSERT_, which returns without one; a second
        // message is therefore reported and the first still handed back.
        EXPECT_EQ(dialogs->shown.size(), 1);
        return dialogs->shown.first();
    }
    // The ASSERT_ lines leave only this helper, so after a failure the caller's loop goes on with
    // its next step.
    void expectRefusals(const GridMessages& g) {
        // Member access binds tighter than .*, so this is state.*(g.editMode). Starting from 0
        // makes the 1 expected below the work of the change button.
        state.*g.editMode = 0;
        const auto change = messageOf(g.change);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->text, u("当前没有可修改的") + u(g.noun) + u("！"));
        EXPECT_EQ(change->caption, QStringLiteral("提示"));
        EXPECT_EQ(change->flags, kWarning);
        EXPECT_EQ(state.*g.editMode, 1);  // set before the refusal
        // The change button must stop at its message and open no dialog behind it.
        EXPECT_EQ(shownDialog(), nullptr);
        const auto remove = messageOf(g.remove);
        ASSERT_TRUE(remove);
        EXPECT_EQ(remove->text, u("当前没有可删除的") + u(g.noun) + u("！"));
        EXPECT_EQ(remove->caption, QStringLiteral("提示"));
        EXPECT_EQ(remove->flags, g.deleteRefusalIcon);
        EXPECT_FALSE(state.docModified);
    }
    // Row 0 is skipped as headings, but the blank last row is included, so an expected list ends
    // with an empty string.
    QStringList column(const char* gridName, int c) const {
        QStringList cells;
        for (int r = 1; r < grid(gridName).rowCount(); ++r)
            cells << grid(gridName).cell(r, c);
        return cells;
    }
};

TEST_F(RecordCommands, NothingToChangeOrDeleteIsRefused) {
    for (const GridMessages& g : kGrids) {
        SCOPED_TRACE(g.grid);
        showReport(isAnnual(g));
        expectRefusals(g);  // no records
        // Each grid appears once in the table, so it is still empty here and the filled rows are
        // the only records in it.
        fillRecords(grid(g.grid), 2);
        expectRefusals(g);  // records, none selected
        select(g.grid, 3);
        expectRefusals(g);  // the blank last row
        // Three rounds of refusals have left the headings, both records and the blank row in
        // place.
        EXPECT_EQ(grid(g.grid).rowCount(), 4);
    }
}

TEST_F(RecordCommands, DeleteAsksThenRemovesTheRecordAndRenumbers) {
    for (const GridMessages& g : kGrids) {
        SCOPED_TRACE(g.grid);
        showReport(isAnnual(g));
        fillRecords(grid(g.grid), 4);
        // Row 2 is 乙, the name each question in the table quotes. It has records on both sides, so
        // the removal of a neighbour would show.
        select(g.grid, 2);
        // The answer has to be queued before the press, because the question is asked and answered
        // while the click is handled.
        dialogs->answers = {Dialogs::IdNo};
        const auto question = messageOf(g.remove);
        ASSERT_TRUE(question);
        EXPECT_EQ(question->text, u(g.question));
        EXPECT_EQ(question->caption, QStringLiteral("提示"));
        EXPECT_EQ(question->flags, kYesNo | kInformation | kNoByDefault);
        // After No the names stand as they were filled, the blank row included.
        EXPECT_EQ(column(g.grid, 1), (QStringList{"甲", "乙", "丙", "丁", ""}));
        EXPECT_FALSE(state.docModified);

        // The selection is not set again: the refusal must have left row 2 current for this second
        // press to hit 乙.
        dialogs->answers = {Dialogs::IdYes};
        press(g.remove);
        EXPECT_EQ(column(g.grid, 1), (QStringList{"甲", "丙", "丁", ""}));
        // 丙 goes from number 3 to 2 and 丁 from 4 to 3, while the blank row gets no number.
        EXPECT_EQ(column(g.grid, 0), (QStringList{"1", "2", "3", ""}));
        EXPECT_TRUE(state.docModified);
        // The flag is shared by the whole loop. Without this reset the next grid would fail its
        // check after No, and its check after Yes would prove nothing.
        state.docModified = false;
    }
}

TEST_F(RecordCommands, DeletingTheOnlyRecordLeavesTheBlankRow) {
    fillRecords(grid("Gridfinpaper"), 1);
    select("Gridfinpaper", 1);
    dialogs->answers = {Dialogs::IdYes};
    press("Gridfinpaper_delete");
    // Three rows become two: the headings and the blank row.
    EXPECT_EQ(grid("Gridfinpaper").rowCount(), 2);
    // Joining the cells gives an empty text only if every one of them is empty.
    EXPECT_EQ(row("Gridfinpaper", 1).join(QString()), QString());
    // The heading is checked as well, since a delete that took the wrong row could leave the same
    // row count.
    EXPECT_EQ(grid("Gridfinpaper").cell(0, 1), QStringLiteral("论文名称"));
}

TEST_F(RecordCommands, AddAndChangeSetTheEditModeAndOpenAFreshDialog) {
    // One case for each kind of dialog, some on the annual page and some on the completion page.
    const struct {
        DialogCase c;
        int DocumentState::*editMode;
    } cases[] = {
        {patentCase(true), &DocumentState::patentEditMode},
        {equipmentCase(), &DocumentState::equipmentEditMode},
        {paperCase(false), &DocumentState::paperEditMode},
        {literatureCase(true), &DocumentState::literatureEditMode},
        {meetingCase(false), &DocumentState::meetingEditMode},
        {fundingCase(true), &DocumentState::afterImburseEditMode},
        {unpublishedCase(), &DocumentState::unpublishEditMode},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c.form);
        showReport(k.c.annual);
        // The mode starts at 1, the value for a change, so the 0 expected below must have been set
        // by the add button.
        state.*k.editMode = 1;
        // The OK of the previous case may have set the flag, which would spoil the check after
        // cancelling.
        state.docModified = false;
        press(k.c.add);
        EXPECT_EQ(state.*k.editMode, 0);
        dialogs::RecordDialog* first = shownDialog();
        ASSERT_NE(first, nullptr);
        // One value is typed and then given up, to have something that a reused dialog would still
        // show.
        enter(k.c.entries.front());
        button("_cancal")->click();
        EXPECT_EQ(grid(k.c.grid).rowCount(), 2);
        EXPECT_FALSE(state.docModified);

        // A new instance, showing nothing of the last one.
        press(k.c.add);
        ASSERT_NE(shownDialog(), nullptr);
        // The owner of the dialogs must hand out the new instance for this kind, not the one that
        // was cancelled.
        EXPECT_EQ(recordDialogs->dialog(shownDialog()->kind()), shownDialog());
        EXPECT_EQ(dialogText(k.c.entries.front().control), QString());
        enterAll(k.c);
        ok();
        // The grid was empty before, so the record just added is in row 1.
        select(k.c.grid, 1);
        press(k.c.change);
        EXPECT_EQ(state.*k.editMode, 1);
        EXPECT_EQ(dialogText(k.c.entries.front().control), u(k.c.entries.front().value));
        // Closing the dialog matters for the next case, since shownDialog returns the first
        // visible one it finds.
        button("_cancal")->click();
    }
}

TEST_F(RecordCommands, OneDialogOfEachKindIsMadeAtStartInTheProgramsOrder) {
    // The position in this list is the numeric value of the RecordKind, so a kind added or moved
    // there needs the same change here.
    const char* const forms[] = {"Formpatent", "FormLiterature", "FormEquipment", "FormMeeting",
                                 "FormPaper",  "FormAfterImburse", "FormUnpublish"};
    for (int kind = 0; kind < records::kRecordKinds; ++kind) {
        dialogs::RecordDialog* d = recordDialogs->dialog(records::RecordKind(kind));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), u(forms[kind]));
        // The dialogs exist from the start but stay hidden until a button asks for one.
        EXPECT_FALSE(d->isVisible());
    }
}

TEST_F(RecordCommands, TheDialogsWorkOnTheGridsOfTheReportShown) {
    // The add buttons of both pages open the dialog of their kind, which writes the grid of the
    // report shown; equipment always goes to the completion report.
    showReport(false);
    // The button belongs to the annual page while the completion report is the one shown.
    press("GridMidPatent_Add");
    // Only the entries of the case are used here; they are the same for both pages, so its annual
    // grid name does not matter.
    enterAll(patentCase(true));
    ok();
    EXPECT_EQ(grid("Gridfinpatent").rowCount(), 3);
    EXPECT_EQ(grid("GridMidPatent").rowCount(), 2);

    showReport(true);
    press("GridfinAfterImburse_add");
    // The title follows the report shown as well, although the button pressed is on the completion
    // page.
    EXPECT_EQ(shownDialog()->windowTitle(), QStringLiteral("项目获得其他资助情况"));
    // The funding dialog accepts an empty form, so OK adds a row without anything entered.
    ok();
    EXPECT_EQ(grid("GridMidOtherImburse").rowCount(), 3);
    EXPECT_EQ(grid("GridfinAfterImburse").rowCount(), 2);

    // addRecord switches to the completion report itself, because the equipment case is not an
    // annual one.
    addRecord(equipmentCase());
    showReport(true);
    press("Gridfinequipment_add");
    enterAll(equipmentCase());
    ok();
    // Headings, two records and the blank row: the second record went to the same grid with the
    // annual report shown.
    EXPECT_EQ(grid("Gridfinequipment").rowCount(), 4);
}

TEST_F(RecordCommands, CountersFollowEveryCommand) {
    // A figure set wrong before each command shows that the command counted again.
    const struct {
        DialogCase c;
        std::vector<const char*> figures;
    } cases[] = {
        {patentCase(true), {"EDMidNumber1", "EDMidNumber2", "EDMidNumber4", "EDMidNumber8"}},
        {patentCase(false), {"EDfinnumber1", "EDfinnumber5", "EDfinfactpatent"}},
        {paperCase(true), {"EDMidNumber9", "EDMidNumber10", "EDMidNumber12", "EDMidNumber13"}},
        {paperCase(false), {"EDfinnumber9", "EDfinabroad", "EDfinsci", "EDfinistp", "EDfinfactpaper"}},
        {literatureCase(false), {"EDfinalready", "EDfinfactliterature"}},
        {meetingCase(true), {"EDMidNumber14"}},
        {meetingCase(false), {"EDfinhomeinvite", "EDfinfactpaper"}},
    };
    // What the case's record counts as in each figure.
    const QMap<QString, QString> counted{
        {"EDMidNumber1", "1"}, {"EDMidNumber2", "1"}, {"EDMidNumber4", "1"}, {"EDMidNumber8", "1"},
        {"EDfinnumber1", "1"}, {"EDfinnumber5", "1"}, {"EDfinfactpatent", "1"}, {"EDMidNumber9", "1"},
        {"EDMidNumber10", "1"}, {"EDMidNumber12", "2"}, {"EDMidNumber13", "7"}, {"EDfinnumber9", "1"},
        {"EDfinabroad", "1"}, {"EDfinsci", "1"}, {"EDfinistp", "1"}, {"EDfinfactpaper", "1"},
        {"EDfinalready", "1"}, {"EDfinfactliterature", "1"}, {"EDMidNumber14", "1"}, {"EDfinhomeinvite", "1"},
    };
    // Each case deletes its record again, and later cases rely on it. EDfinfactpaper is expected
    // to be 1 for the paper and again for the meeting article; a paper left behind would raise the
    // second figure.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c.grid);
        // The two page types differ, so both are cast to their shared base to give the conditional
        // one type.
        FormPage* page = k.c.annual ? static_cast<FormPage*>(annual) : static_cast<FormPage*>(completion);
        // 9 is neither 0 nor a value in counted, so a figure left alone cannot pass.
        const auto spoil = [&] {
            for (const char* figure : k.figures)
                page->setFieldText(u(figure), QStringLiteral("9"));
        };
        // With counts false the record is gone and each figure must read 0, not empty.
        const auto expectFigures = [&](bool counts) {
            for (const char* figure : k.figures)
                EXPECT_EQ(field(figure), counts ? counted.value(u(figure)) : QStringLiteral("0")) << figure;
        };
        spoil();
        addRecord(k.c);
        expectFigures(true);
        spoil();
        select(k.c.grid, 1);
        press(k.c.change);
        // Nothing was edited, yet OK must count again: the figures were spoiled before the change.
        ok();
        expectFigures(true);
        spoil();
        dialogs->answers = {Dialogs::IdYes};
        press(k.c.remove);
        EXPECT_EQ(grid(k.c.grid).rowCount(), 2);
        expectFigures(false);
    }
}

TEST_F(RecordCommands, TheViewerCannotChangeRecords) {
    completion->setViewerMode(true);
    for (const char* name : {"Gridfinpatent_add", "Gridfinpatent_change", "Gridfinpatent_delete"})
        EXPECT_FALSE(child(name)->isEnabled()) << name;
    // Leaving the viewer mode must give the buttons back, so the mode can be switched on the same
    // page.
    completion->setViewerMode(false);
    for (const char* name : {"Gridfinpatent_add", "Gridfinpatent_change", "Gridfinpatent_delete"})
        EXPECT_TRUE(child(name)->isEnabled()) << name;
}

}  // namespace
