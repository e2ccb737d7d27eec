// The seven record dialogs through their widgets: the row an add writes, a change that
// keeps the row, checks, tab order, Enter, Esc, number filters and dates that cannot be read.
#include "RecordDialogsSupport.h"

#include <QClipboard>

namespace {

using namespace recordtest;

TEST_F(RecordFixture, AddWritesTheRowAndAnUneditedChangeKeepsIt) {
    // All cases share one window, but each has its own grid, which still holds only headings and
    // the blank row when its turn comes.
    for (const DialogCase& c : allDialogCases()) {
        SCOPED_TRACE(c.grid);
        showReport(c.annual);
        press(c.add);
        ASSERT_NE(shownDialog(), nullptr);
        EXPECT_EQ(shownDialog()->objectName(), u(c.form));
        EXPECT_EQ(shownDialog()->windowTitle(), u(c.caption));
        EXPECT_TRUE(shownDialog()->isModal());
        enterAll(c);
        // Cleared after the values are entered, so that the flag checked below is set by OK and
        // not by typing.
        state.docModified = false;
        ok();
        EXPECT_EQ(shownDialog(), nullptr);
        EXPECT_TRUE(state.docModified);
        ASSERT_EQ(grid(c.grid).rowCount(), 3);  // headings, the record, a new blank row
        EXPECT_EQ(grid(c.grid).cell(1, 0), QStringLiteral("1"));
        // The row is not always the text entered. The paper case types the number \"A 1\" for SCI
        // and B2 for ISTP, and the cell reads \"A1 B2 \", without the inner space and with one
        // after each number. The funding case's two months become the single cell 2010-03至2012-12.
        EXPECT_EQ(row(c.grid, 1), texts(c.row));
        EXPECT_EQ(row(c.grid, 2).join(QString()), QString());

        select(c.grid, 1);
        state.docModified = false;
        press(c.change);
        ASSERT_NE(shownDialog(), nullptr);
        EXPECT_EQ(shownDialog()->windowTitle(), u(c.caption));
        ok();
        // Still three rows: the change wrote over row 1 and did not append a record.
        EXPECT_EQ(grid(c.grid).rowCount(), 3);
        EXPECT_EQ(grid(c.grid).cell(1, 0), QStringLiteral("1"));
        // This is the round trip: each cell is read into the dialog and written back, so a field
        // that is parsed differently from how it is written would show here.
        EXPECT_EQ(row(c.grid, 1), texts(c.row));
        // OK on a change marks the document as modified even when no value differs.
        EXPECT_TRUE(state.docModified);
    }
    // Checked once after the loop, so it covers the adds and changes of all cases: a complete
    // record raises no message.
    EXPECT_EQ(dialogs->messageTexts(), QStringList());
}

TEST_F(RecordFixture, ChangeWritesTheSelectedRowInPlace) {
    // A copy that is not const, because its title is altered to make the second record. Its row
    // list keeps the old title and is not used here.
    DialogCase first = unpublishedCase();
    addRecord(first);
    first.entries[0].value = "第二篇";
    addRecord(first);
    // Headings, two records and the blank row.
    ASSERT_EQ(grid("GridfinUnpublish").rowCount(), 4);
    // The first of two records is chosen, so that a change written to the last row or appended
    // would be noticed.
    select("GridfinUnpublish", 1);
    press("GridfinUnpublish_change");
    EXPECT_EQ(dialogText("Unpublish_title"), QStringLiteral("未发表的文章"));
    // enter clears the edit before typing, so the new title replaces the old one and is not added
    // to it.
    enter({"Unpublish_title", "改过的题目"});
    ok();
    EXPECT_EQ(grid("GridfinUnpublish").rowCount(), 4);
    EXPECT_EQ(grid("GridfinUnpublish").cell(1, 1), QStringLiteral("改过的题目"));
    // The neighbour keeps both its number and its title.
    EXPECT_EQ(grid("GridfinUnpublish").cell(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid("GridfinUnpublish").cell(2, 1), QStringLiteral("第二篇"));
}

TEST_F(RecordFixture, CancelAndEscWriteNothing) {
    // Both ways out run on the same grid, which works because neither may leave a row behind.
    for (const bool esc : {false, true}) {
        const DialogCase c = patentCase(false);
        showReport(false);
        press(c.add);
        enterAll(c);
        // Entering values must not count as a change of the document, so only the way out is
        // measured from here.
        state.docModified = false;
        if (esc) {
            // Escape over typed values asks first; Yes gives them up.
            dialogs->answers = {Dialogs::IdYes};
            // The key goes to a field and not to the dialog, as it would while the user is typing.
            QTest::keyClick(inDialog("patent_name"), Qt::Key_Escape);
        } else
            button("_cancal")->click();
        EXPECT_EQ(shownDialog(), nullptr) << esc;
        // Headings and the blank row only, so no record was begun.
        EXPECT_EQ(grid(c.grid).rowCount(), 2) << esc;
        EXPECT_FALSE(state.docModified) << esc;
    }
}

TEST_F(RecordFixture, ButtonsAreNamedAfterTheRecordKind) {
    // The prefix is the one the dialog's fields use, capital letter included: patent_ is written
    // small, the others begin with a capital.
    const struct {
        DialogCase c;
        const char* ok;
        const char* cancel;
    } cases[] = {
        {patentCase(true), "patent_ok", "patent_cancal"},
        {equipmentCase(), "Equipment_ok", "Equipment_cancal"},
        {paperCase(true), "Paper_ok", "Paper_cancal"},
        {literatureCase(true), "Literature_ok", "Literature_cancal"},
        {meetingCase(true), "Meeting_ok", "Meeting_cancal"},
        {fundingCase(true), "AfterImburse_ok", "AfterImburse_cancal"},
        {unpublishedCase(), "Unpublish_ok", "Unpublish_cancal"},
    };
    for (const auto& b : cases) {
        showReport(b.c.annual);
        press(b.c.add);
        // An assertion that stops the test, since the next line uses the pointer.
        ASSERT_NE(inDialog<QPushButton>(b.ok), nullptr) << b.ok;
        EXPECT_EQ(inDialog<QPushButton>(b.ok)->text(), QStringLiteral("确定"));
        EXPECT_EQ(inDialog<QPushButton>(b.cancel)->text(), QStringLiteral("取消"));
        // The dialog has to be closed before the next one opens, because the lookups work on the
        // first visible dialog.
        inDialog<QPushButton>(b.cancel)->click();
    }
}

TEST_F(RecordFixture, FailedChecksWarnAndKeepTheDialogOpen) {
    // Each check broken alone in an otherwise complete record.
    const struct {
        DialogCase c;
        std::vector<Entry> broken;
        const char* message;
    } cases[] = {
        {patentCase(false), {{"patent_name", "  "}}, "专利名称没有填写！"},
        {patentCase(false), {{"patent_nation", ""}}, "申请国别没有填写！"},
        {patentCase(false), {{"patent_kind", ""}}, "专利类别没有填写！"},
        {patentCase(false), {{"patent_state", ""}}, "专利状态没有填写！"},
        {patentCase(false), {{"patent_inventor", " "}}, "发明人没有填写！"},
        {patentCase(false), {{"patent_applyer", "   "}}, "申请人没有填写！"},
        {equipmentCase(), {{"Equipment_name", " "}}, "仪器设备名称没有填写！"},
        {equipmentCase(), {{"Equipment_price", " "}}, "单价没有填写！"},
        {paperCase(false), {{"Paper_name", " "}}, "论文名称没有填写！"},
        {paperCase(false), {{"Paper_magazine", " "}}, "期刊名称没有填写！"},
        {paperCase(false), {{"Paper_author", " "}}, "全部作者没有填写！"},
        {paperCase(false), {{"Paper_number", ""}}, "申请人作者排位没有填写！"},
        {paperCase(false), {{"Paper_SCInumber", ""}}, "论文被SCI收录，但没填写收录号！"},
        {paperCase(false), {{"Paper_EI", "y"}}, "论文被EI收录，但没填写收录号！"},
        {paperCase(false), {{"Paper_ISTPnumber", "  "}}, "论文被ISTP收录，但没填写收录号！"},
        {literatureCase(false), {{"Literature_name", " "}}, "著作名称没有填写！"},
        {literatureCase(false), {{"Literature_role", ""}}, "申请人担任角色没有填写！"},
        {literatureCase(false), {{"Literature_number", ""}}, "申请人作者排位没有填写！"},
        {meetingCase(false), {{"Meeting_title", " "}}, "题名没有填写！"},
        {meetingCase(false), {{"Meeting_firstauthor", " "}}, "第一作者没有填写！"},
        {meetingCase(false), {{"Meeting_authorunit", " "}}, "第一作者单位没有填写！"},
        {meetingCase(false), {{"Meeting_name", " "}}, "会议名称没有填写！"},
        {meetingCase(false), {{"Meeting_property", ""}}, "会议性质没有填写！"},
        {unpublishedCase(), {{"Unpublish_title", "  "}}, "题目没有填写！"},
    };
    // The record is entered whole first and then one field is overwritten, so the message can only
    // be about that field.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        showReport(k.c.annual);
        press(k.c.add);
        enterAll(k.c);
        for (const Entry& e : k.broken)
            enter(e);
        // Anything shown while entering is dropped, so the count below belongs to OK.
        dialogs->shown.clear();
        state.docModified = false;
        ok();
        // Exactly one message, and the test stops otherwise, since the next lines read the first
        // element.
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, u(k.message));
        // Failed checks are headed 警告, while the refusals and questions of the grid buttons are
        // headed 提示.
        EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("警告"));
        EXPECT_EQ(dialogs->shown[0].flags, 0);  // an OK button, no icon
        ASSERT_NE(shownDialog(), nullptr);
        // The check comes before anything is written: the grid has no new row and the document is
        // not marked.
        EXPECT_EQ(grid(k.c.grid).rowCount(), 2);
        EXPECT_FALSE(state.docModified);
        button("_cancal")->click();
    }
}

TEST_F(RecordFixture, AnEmptyFormFailsItsFirstCheckOnlyTheFundingDialogChecksNothing) {
    // Six of the seven kinds are listed; the funding dialog is tried on its own after the loop.
    const struct {
        DialogCase c;
        const char* message;
    } cases[] = {
        {patentCase(true), "专利名称没有填写！"},      {equipmentCase(), "仪器设备名称没有填写！"},
        {paperCase(true), "论文名称没有填写！"},       {literatureCase(true), "著作名称没有填写！"},
        {meetingCase(true), "题名没有填写！"},         {unpublishedCase(), "题目没有填写！"},
    };
    for (const auto& k : cases) {
        showReport(k.c.annual);
        press(k.c.add);
        dialogs->shown.clear();
        ok();
        // The whole list is compared, so a dialog that went on to its second check would fail even
        // if the first message were right.
        EXPECT_EQ(dialogs->messageTexts(), QStringList{u(k.message)});
        button("_cancal")->click();
    }
    showReport(false);
    press("GridfinAfterImburse_add");
    ok();
    // The eighth cell is built from two months. With neither entered it must be empty and not hold
    // a lone 至.
    EXPECT_EQ(row("GridfinAfterImburse", 1),
              (QStringList{"", "", "", "", "", "", "", ""}));  // no period typed, none written
}

// The focused control of the shown dialog among the names given.
QString focusedAmong(const QStringList& names) {
    // The focus may sit on an inner part of a control, so the search climbs through the parents
    // until it meets a listed name.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (names.contains(w->objectName()))
            return w->objectName();
    return QString();
}

TEST_F(RecordFixture, TabFollowsTheFixedOrder) {
    // The order here is independent of the order in which the cases enter their values:
    // patent_nation is entered second but reached last.
    const struct {
        DialogCase c;
        std::vector<Entry> opened;  // boxes ticked first, so that the fields they open take the focus
        std::vector<const char*> order;
    } cases[] = {
        {patentCase(true),
         {},
         {"patent_name", "patent_kind", "patent_state", "patent_inventor", "patent_applyer", "patent_applynumber",
          "patent_publicnumber", "patent_passnumber", "patent_applydate", "patent_publicdate", "patent_passdate",
          "patent_nation"}},
        {equipmentCase(),
         {},
         {"Equipment_name", "Equipment_type", "Equipment_price", "Equipment_nation", "Equipment_place",
          "Equipment_date", "Equipment_factory", "Equipment_quantity"}},
        {paperCase(true),
         {{"Paper_SCI", "y"}, {"Paper_EI", "y"}, {"Paper_ISTP", "y"}, {"paper_cite", "y"}},
         {"Paper_name", "Paper_magazine", "Paper_nation", "Paper_kind", "Paper_issncn", "Paper_date", "Paper_author",
          "Paper_bianhao", "Paper_gene", "Paper_number", "Paper_SCI", "Paper_SCInumber", "Paper_EI", "Paper_EInumber",
          "Paper_ISTP", "Paper_ISTPnumber", "Paper_citenumber1", "Paper_label", "Paper_degree", "paper_cite",
          "Paper_citenumber2"}},
        {literatureCase(true),
         {},
         {"Literature_name", "Literature_role", "Literature_companyaddress", "Literature_number", "Literature_ISBN",
          "Literature_company", "Literature_firstauthor", "Literature_kind", "Literature_date", "Literature_quantity",
          "Literature_page"}},
        {meetingCase(true),
         {},
         {"Meeting_title", "Meeting_firstauthor", "Meeting_name", "Meeting_scale", "Meeting_place", "Meeting_date",
          "Meeting_authorunit", "Meeting_havenote", "Meeting_embodynote", "Meeting_number", "Meeting_property",
          "Meeting_note", "Meeting_publishunit", "Meeting_publishdate", "Meeting_label", "Meeting_mainunit",
          "Meeting_teyao", "Meeting_fenzu"}},
        {fundingCase(true),
         {},
         {"AfterImburse_name", "AfterImburse_type", "AfterImburse_applyer", "AfterImburse_firstunit",
          "AfterImburse_chargeunit", "AfterImburse_totalfee", "AfterImburse_imbursefee", "AfterImburse_begindate",
          "AfterImburse_enddate"}},
        {unpublishedCase(),
         {},
         {"Unpublish_title", "Unpublish_firstauthor", "Unpublish_firstunit", "Unpublish_number", "Unpublish_date"}},
    };
    // Keyboard focus exists only in an active window, so the main window is shown and each dialog
    // is activated before its keys are sent.
    window->show();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.c.form);
        showReport(k.c.annual);
        press(k.c.add);
        for (const Entry& e : k.opened)
            enter(e);
        dialogs::RecordDialog* d = shownDialog();
        d->activateWindow();
        // Activation is settled by the window system some time after the request; without the wait
        // focusWidget could still be null.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        const QStringList order = texts(k.order);
        inDialog(k.order.front())->setFocus(Qt::TabFocusReason);
        // The list starts with the first field, so a failure to focus it is seen as well.
        QStringList visited{focusedAmong(order)};
        // The first field needs no key, so n names take n - 1 Tabs: 11 for the 12 patent fields.
        for (size_t i = 1; i < k.order.size(); ++i) {
            // One Tab leaves a date as any other field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedAmong(order);
        }
        // Comparing the complete lists shows where the path leaves the expected order, not just
        // that it does.
        EXPECT_EQ(visited, order);
        button("_cancal")->click();
    }
}

TEST_F(RecordFixture, EnterMovesOnOnlyWhereTheDialogSaysSo) {
    // Three of the dialogs keep the focus where it is on Enter; the other four move it to the next
    // field.
    const struct {
        DialogCase c;
        const char* from;
        const char* to;  // nullptr: the focus stays
    } cases[] = {
        {patentCase(true), "patent_name", "patent_kind"},
        {patentCase(true), "patent_kind", "patent_state"},  // a pick list moves on too
        {paperCase(true), "Paper_magazine", "Paper_nation"},
        {fundingCase(true), "AfterImburse_name", "AfterImburse_type"},
        {unpublishedCase(), "Unpublish_number", "Unpublish_date"},
        {equipmentCase(), "Equipment_name", nullptr},
        {literatureCase(true), "Literature_name", nullptr},
        {meetingCase(true), "Meeting_title", nullptr},
    };
    window->show();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.from);
        showReport(k.c.annual);
        press(k.c.add);
        // With a complete record, an OK set off by Enter would succeed, close the dialog and add a
        // row, which the checks below would catch.
        enterAll(k.c);
        dialogs::RecordDialog* d = shownDialog();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // The focus is set after the values are entered, because entering them may move it.
        inDialog(k.from)->setFocus(Qt::OtherFocusReason);
        dialogs->shown.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Both names are searched, so a focus that failed to move is reported by the name of the
        // field it stayed on. Without a target the list holds the same name twice.
        const QStringList names{u(k.from), u(k.to ? k.to : k.from)};
        EXPECT_EQ(focusedAmong(names), u(k.to ? k.to : k.from));
        // Enter presses no button.
        EXPECT_EQ(shownDialog(), d);
        // Two rows mean that Enter did not store the record.
        EXPECT_EQ(grid(k.c.grid).rowCount(), 2);
        EXPECT_TRUE(dialogs->shown.isEmpty());
        button("_cancal")->click();
    }
}

TEST_F(RecordFixture, PickListsTakeNoTyping) {
    showReport(true);
    press("GridMidPatent_Add");
    // The value is picked from the list, which is the way that must work; the keys that follow
    // must leave it alone.
    enter({"patent_kind", "发明专利"});
    // The keys go straight to the inner edit of the list, where typed text would land.
    QTest::keyClicks(inDialog<QComboBox>("patent_kind")->lineEdit(), "ab");
    EXPECT_EQ(dialogText("patent_kind"), QStringLiteral("发明专利"));
    // Even a text that is one of the list's own items is refused when typed. No state was picked
    // before, so the field stays empty.
    typeText(inDialog<QComboBox>("patent_state")->lineEdit(), QStringLiteral("授权"));
    EXPECT_EQ(dialogText("patent_state"), QString());
}

// A paste is taken whole (its ends trimmed, full-width digits read as digits) or refused whole.
TEST_F(RecordFixture, NumberFieldsTakeAPasteWholeOrNotAtAll) {
    // A refused paste leaves nothing, not the part that would fit: 12a3 gives an empty field and
    // neither 12 nor 123. What fits depends on the field: 3.5 is taken as a price, but 1.5 is
    // refused as a number of pages.
    const struct {
        DialogCase c;
        const char* control;
        const char* pasted;
        const char* kept;
    } cases[] = {
        {equipmentCase(), "Equipment_price", "12a3", ""},
        {equipmentCase(), "Equipment_price", "3.5", "3.5"},
        {equipmentCase(), "Equipment_quantity", " 2", "2"},
        {literatureCase(true), "Literature_date", "2008年", ""},
        {literatureCase(true), "Literature_page", "1.5", ""},
        {fundingCase(true), "AfterImburse_totalfee", "12.5万", ""},
        {fundingCase(true), "AfterImburse_imbursefee", "3-4", ""},
        {paperCase(true), "Paper_number", "2a", ""},
        {paperCase(true), "Paper_number", "\xef\xbc\x92", "2"},  // a full-width 2
        {meetingCase(true), "Meeting_number", "1-2", ""},
        {unpublishedCase(), "Unpublish_number", "3.", ""},
    };
    // Each press opens a fresh dialog, so the field is empty before the paste and an empty result
    // means refused.
    for (const auto& k : cases) {
        showReport(k.c.annual);
        press(k.c.add);
        auto* edit = inDialog<QLineEdit>(k.control);
        QApplication::clipboard()->setText(u(k.pasted));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The same control appears in several cases, so the pasted text is printed along with its
        // name.
        EXPECT_EQ(dialogText(k.control), u(k.kept)) << k.control << " " << k.pasted;
        button("_cancal")->click();
    }
}

TEST_F(RecordFixture, UnreadableDateIsToldOnceAndKeptWhileUntouched) {
    // A record loaded from a document: its dates in other forms, one of them no date at all.
    records::RecordGrid& patents = grid("Gridfinpatent");
    // Headings, the loaded record and the blank row.
    patents.growTo(3);
    // The index in this list is the column: 0 is the record number, and 10, 11 and 12 are the
    // application, publication and grant dates.
    const QStringList loaded{"1", "旧专利", "中国", "实用新型", "王五", "某所", "A1", "B1", "C1", "申请",
                             "2010年3月", "2011/2/3", "不详"};
    for (int c = 0; c < loaded.size(); ++c)
        patents.setCell(1, c, loaded[c]);
    showReport(false);
    select("Gridfinpatent", 1);
    press("Gridfinpatent_change");
    ASSERT_NE(shownDialog(), nullptr);
    // Two dates cannot be read, but they share one message.
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_TRUE(dialogs->shown[0].text.contains(QStringLiteral("2010年3月")));
    EXPECT_TRUE(dialogs->shown[0].text.contains(QStringLiteral("不详")));
    // 2011/2/3 is written in another form but can be read, so the message must not name it.
    EXPECT_FALSE(dialogs->shown[0].text.contains(QStringLiteral("2011/2/3")));
    // Every other cell is shown, the fields after the unreadable date too.
    EXPECT_EQ(dialogText("patent_applydate"), QString());
    // The picker shows the date in the program's form, while the cell still holds 2011/2/3.
    EXPECT_EQ(dialogText("patent_publicdate"), QStringLiteral("2011-02-03"));
    EXPECT_EQ(dialogText("patent_passdate"), QString());
    EXPECT_EQ(dialogText("patent_nation"), QStringLiteral("中国"));
    EXPECT_EQ(dialogText("patent_state"), QStringLiteral("申请"));
    EXPECT_EQ(dialogText("patent_passnumber"), QStringLiteral("C1"));
    ok();
    // All three date cells come back letter for letter, even the readable one that was shown in
    // another form. The number column is cut off with mid(1), because row starts at column 1.
    EXPECT_EQ(row("Gridfinpatent", 1), loaded.mid(1));

    // A date the user picks is written in the program's form; the others stay as they were.
    press("Gridfinpatent_change");
    // Only this picker is touched, so only its cell may change.
    enter({"patent_applydate", "2010-03-01"});
    ok();
    QStringList changed = loaded.mid(1);
    // Index 9 is column 10, the application date, since the number column is no longer in the
    // list.
    changed[9] = QStringLiteral("2010-03-01");
    EXPECT_EQ(row("Gridfinpatent", 1), changed);
}

TEST_F(RecordFixture, AnEmptyDateCellShowsAnEmptyPickerWithoutAMessage) {
    records::RecordGrid& unpublished = grid("GridfinUnpublish");
    // Only the number and the title are filled; the date in column 5 stays empty.
    unpublished.growTo(3);
    unpublished.setCell(1, 0, QStringLiteral("1"));
    unpublished.setCell(1, 1, QStringLiteral("题目"));
    showReport(false);
    select("GridfinUnpublish", 1);
    press("GridfinUnpublish_change");
    // An empty cell is not an unreadable date, so opening the record raises no message.
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogText("Unpublish_date"), QString());
    ok();
    // OK must leave the cell empty and not put today's date in it.
    EXPECT_EQ(unpublished.cell(1, 5), QString());
}

}  // namespace
