// The completion report page while the user works: mirrors, copies, counts, filters, the
// budget totals and checks, the title chooser, the closing materials, the counters and
// what marks the report modified.
#include "BehaviourSupport.h"
#include "FinishPageSupport.h"
#include "GridTyping.h"
#include "pages/TitleLevelLists.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/MaskedEdit.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "support/Typing.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace finishtest;

// Takes the focus from where it is to another control of the page, as the user leaves a control.
void leaveFor(const FinishUnderTest& p) { focusOn(p.get<QWidget>("EDfinemail")); }

// The page shown in an active window, so that the focus moves as the user moves it.
struct ShownFinish : FinishUnderTest {
    // The FinishUnderTest base has built the page before this body runs, so there is a window to
    // show. The focus events that the leaving checks wait for come only in an active window, which
    // is why those tests use this type.
    ShownFinish() { showActive(page.get()); }
};

// Chooses an item of a combo box as the user does from its list.
void choose(QComboBox* combo, const QString& item) {
    // findText gives -1 for a text the list lacks, and index -1 leaves the box with no item
    // chosen. So item has to be spelled exactly as in the list.
    combo->setCurrentIndex(combo->findText(item));
    // Setting the index from code does not emit textActivated, as Qt keeps that signal for the
    // user's own choice. It is emitted by hand after the index is set, so a slot that reads the
    // box already finds the new item.
    emit combo->textActivated(item);
}

// One page serves all rows, so each row starts with what the rows before it left in the fields,
// and the value typed has to tell the rows apart.
TEST(FinishBehaviour, MirrorsFollowTheFieldTheUserTypesInto) {
    FinishUnderTest p;
    const struct {
        const char* typedInto;
        QStringList followers;
    } mirrors[] = {
        {"EDfinacceptID1", {"EDfinacceptID3"}},
        {"EDfintitle1", {"EDfintitle2", "EDfintitle3"}},
        {"EDfintitle2", {"EDfintitle1", "EDfintitle3"}},
        {"EDfinapplyer1", {"EDfinapplyer2", "EDfinapplyer3"}},
        {"EDfinapplyer2", {"EDfinapplyer1", "EDfinapplyer3"}},
        {"EDfinmainunit1", {"EDfinmainunit2", "EDfinapplyerunit", "EDfinunit"}},
        {"EDfinmainunit2", {"EDfinmainunit1", "EDfinapplyerunit", "EDfinunit"}},
    };
    for (const auto& m : mirrors) {
        // The last six characters of the control's name make a value of its own for each row:
        // EDfintitle1 types vtitle1 and EDfintitle2 types vtitle2. With one value for all rows, a
        // follower could pass on what an earlier row had put there.
        const QString typed = QStringLiteral("v") + QString::fromLatin1(m.typedInto).right(6);
        auto* edit = p.get<QLineEdit>(m.typedInto);
        // The field may already hold text as the follower of an earlier row: EDfintitle2 holds
        // vtitle1 when its own turn comes. Without clearing, the new value would be typed into
        // that text.
        edit->clear();
        typeText(edit, typed);
        for (const QString& follower : m.followers)
            EXPECT_EQ(p.text(follower), typed) << m.typedInto << " -> " << follower.toStdString();
    }
    // The leader's institution can differ until either institution field changes again.
    typeText(p.get<QLineEdit>("EDfinapplyerunit"), QStringLiteral("x"));
    EXPECT_NE(p.text("EDfinunit"), p.text("EDfinapplyerunit"));
}

TEST(FinishBehaviour, FiguresAreCopiedIntoTheSummaryTable) {
    FinishUnderTest p;
    const struct {
        const char* source;
        const char* target;
    } copies[] = {{"EDfinnumber1", "EDfinfactpatent"},   {"EDfinnumber2", "EDfininventapply"},
                  {"EDfinnumber3", "EDfinutilityapply"}, {"EDfinnumber6", "EDfininventpass"},
                  {"EDfinnumber7", "EDfinutilitypass"},  {"EDfinimburse", "EDfinimburseamount"}};
    for (const auto& c : copies) {
        p.set(c.source, QStringLiteral("17"));
        EXPECT_EQ(p.text(c.target), QStringLiteral("17")) << c.source;
    }
    // Any funding amount changed copies the funding again.
    p.set("EDfinimburseamount", QStringLiteral("stale"));
    // Only the copy was made stale; its source EDfinimburse still holds 17 from the loop. An edit
    // of a different amount therefore has to bring the 17 back.
    typeText(p.get<QLineEdit>("EDfinfactsell"), QStringLiteral("3"));
    EXPECT_EQ(p.text("EDfinimburseamount"), QStringLiteral("17"));
    // The planned end follows keystroke by keystroke, with the blanks of places not typed.
    auto* end = p.get<fields::MaskedEdit>("MEfinplanenddate");
    end->setFocus();
    // Position 0 holds the 2 that belongs to the mask, so typing starts behind it: the keys 01504
    // end as 2015-04.
    end->setCursorPosition(1);
    for (QChar key : QStringLiteral("01504")) {
        typeText(end, QString(key));
        // Compared after each key, so the half-typed states count too: once 0, 1 and 5 are typed
        // both fields have to read 2015 and a dash with two blanks behind it.
        EXPECT_EQ(p.text("EDfinplantime"), end->maskedText());
    }
    EXPECT_EQ(p.text("EDfinplantime"), QStringLiteral("2015-04"));
    p.set("MEfinfactenddate", QStringLiteral("2015-06"));
    EXPECT_EQ(p.text("EDfinfacttime"), QStringLiteral("2015-06"));
}

// What counts is whether a row's field holds any text at all. Each row is typed in turn and the
// figure is read after each, so it has to rise by one every time.
TEST(FinishBehaviour, FilledRowsAreCountedBlanksIncluded) {
    FinishUnderTest p;
    const struct {
        const char* stem;
        int rows;
        const char* figure;
    } groups[] = {{"EDfinpersonname", 5, "EDfinfactperson"},
                  {"EDfinfruitname", 3, "EDfinfruitnum"},
                  {"EDfinawardfruit", 3, "EDfinawardnum"}};
    for (const auto& g : groups) {
        for (int row = 1; row <= g.rows; ++row) {
            // Row 2 gets a single blank and still raises the figure to 2. A count that trimmed the
            // names would stay at 1 here.
            typeText(p.get<QLineEdit>(QStringLiteral("%1%2").arg(g.stem).arg(row)), row == 2 ? QStringLiteral(" ") : QStringLiteral("x"));
            EXPECT_EQ(p.text(g.figure), QString::number(row)) << g.stem;
        }
        // The first row is emptied, not the last, so the figure has to be the number of rows with
        // text and not the number of the last one in use: five persons become four.
        p.get<QLineEdit>(QStringLiteral("%1%2").arg(g.stem).arg(1))->clear();
        EXPECT_EQ(p.text(g.figure), QString::number(g.rows - 1)) << g.stem;
    }
}

// Typing and pasting are judged differently. Typed keys are taken or dropped one by one, so 12a3
// leaves 123, while a pasted text is taken or refused as a whole, so the same 12a3 leaves nothing.
// The exception is a comma that parts thousands: 1,000 is pasted as 1000, but 1,00 is refused.
TEST(FinishBehaviour, NumberFieldsTakeOnlyTheirCharactersTypedOrPasted) {
    FinishUnderTest p;
    const struct {
        const char* control;
        const char* typed;
        const char* pasted;
        const char* kept;
    } typing[] = {
        {"EDfinplanpaper", "12a3", "", "123"},        {"EDfinfactcommnum", "", "12a3", ""},
        {"EDfinpersonold2", "3.5", "", "35"},         {"EDfinexpertold12", "", "4.5", ""},
        {"EDfinimburse", "", "1,000", "1000"},        {"EDfinimburse", "", "1,00", ""},  // thousands, or refused
        {"EDfinimburse", "", "1000", "1000"},
        {"EDfinimburse", "-3", "", "3"},              {"EDfinminuscity", "", "-2", ""},
        {"EDfinfactsell", "12.5万", "", "12.5"},      {"EDfintelephone", "022-1234 8", "", "022-12348"},
        {"EDfinminustotal", "", "-1.5元", ""},         {"EDfinminustotal", "", "-1.5", "-1.5"},
        {"EDfinemail", "a-1.b", "", "a-1.b"},
    };
    for (const auto& t : typing) {
        auto* edit = p.get<QLineEdit>(t.control);
        // Several rows use the same control, EDfinimburse four times, so each has to start from an
        // empty field.
        edit->clear();
        typeText(edit, QString::fromUtf8(t.typed));
        QApplication::clipboard()->setText(QString::fromUtf8(t.pasted));
        // A row with no text to paste sends no Ctrl+V; its result comes from the typing alone.
        if (*t.pasted)
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromUtf8(t.kept)) << t.control << " " << t.typed << t.pasted;
    }
    // Typed into the funding, what is kept is copied on.
    EXPECT_EQ(p.text("EDfinimburseamount"), QStringLiteral("3"));
    // A loaded text is shown and saved whole.
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml("<imburse>12万</imburse><planpaper>两篇</planpaper>")));
    // The same kind of character is dropped when typed, as 12.5万 became 12.5 above. Loading does
    // not pass through that filter, so a document keeps wording that the user could not enter.
    EXPECT_EQ(p.text("EDfinimburse"), QStringLiteral("12万"));
    EXPECT_EQ(p.text("EDfinplanpaper"), QStringLiteral("两篇"));
}

// A listed box refuses a key that would begin none of its items, and it does so silently: the last
// line expects no message for the whole test.
TEST(FinishBehaviour, ListedBoxesTakeOnlyTheirItemsAndRecount) {
    FinishUnderTest p;
    for (const char* name : {"CBoxfinsort", "CBoxfinmode", "CBoxfinpersondegree2", "CBoxfinawardgrade1", "CBoxfinexpertards7"}) {
        auto* combo = p.get<QComboBox>(name);
        combo->setEditText(QString());
        // The key goes to the line edit inside the box, where typing into an editable combo box
        // takes place.
        typeText(combo->lineEdit(), QStringLiteral("x"));
        EXPECT_EQ(combo->currentText(), QString()) << name;
    }
    // The leader's title goes into the summary table, and the title levels are counted.
    auto* title = p.get<QComboBox>("CBoxfinapplyerards");
    choose(title, QStringLiteral("教授"));
    EXPECT_EQ(p.text("EDfinapplyerards"), QStringLiteral("教授"));
    // The leader counts among the titles although no row of the member grid is filled in.
    EXPECT_EQ(p.text("EDfinattendhigh"), QStringLiteral("1"));
    typeText(title->lineEdit(), QStringLiteral("x"));  // begins no title: refused
    EXPECT_EQ(p.text("CBoxfinapplyerards"), QStringLiteral("教授"));
    EXPECT_EQ(p.text("EDfinapplyerards"), QStringLiteral("教授"));
    EXPECT_EQ(p.text("EDfinattendhigh"), QStringLiteral("1"));
    // Degrees and awards are counted as they are chosen.
    choose(p.get<QComboBox>("CBoxfinpersondegree4"), QStringLiteral("硕士学位"));
    EXPECT_EQ(p.text("EDfinmaster"), QStringLiteral("1"));
    // With no grade chosen for the row yet, the award is counted under EDfinpartinvent. The choice
    // of a 国家 grade below moves it to EDfinhomeinvent, so the old figure has to go back to 0 while
    // the new one rises to 1.
    choose(p.get<QComboBox>("CBoxfinawardname2"), QStringLiteral("技术发明奖"));
    EXPECT_EQ(p.text("EDfinpartinvent"), QStringLiteral("1"));
    choose(p.get<QComboBox>("CBoxfinawardgrade2"), QStringLiteral("国家一等奖"));
    EXPECT_EQ(p.text("EDfinpartinvent"), QStringLiteral("0"));
    EXPECT_EQ(p.text("EDfinhomeinvent"), QStringLiteral("1"));
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

// Row 7 of the first grid and row 13 of the second hold the totals of the rows above them, column
// by column. A cell that cannot be read as a number adds nothing and raises no message.
TEST(FinishBehaviour, BudgetTotalsShowWhatCanBeRead) {
    FinishUnderTest p;
    fields::StringGrid& sources = p.grid("Gridfinbudget");
    // Blanks and text that is no number come from a document; the user types amounts.
    sources.setCell(1, 0, QStringLiteral("  "));
    sources.setCell(2, 0, QStringLiteral("abc"));
    typeIntoCell(sources, 0, 0, QStringLiteral("1.5"));
    typeIntoCell(sources, 3, 0, QStringLiteral("2x"));  // the amount editor takes no letter
    // The comma is read as a decimal sign, so this is minus 0.25. The total of column 0 is then
    // 1.5 + 2 - 0.25 = 3.25, with the blanks and abc left out.
    typeIntoCell(sources, 6, 0, QStringLiteral("-0,25"));
    EXPECT_EQ(sources.cell(3, 0), QStringLiteral("2"));
    EXPECT_EQ(sources.cell(7, 0), QStringLiteral("3.25"));
    // A column with no amounts shows 0 once the grid is totalled, not an empty cell.
    EXPECT_EQ(sources.cell(7, 1), QStringLiteral("0"));
    EXPECT_EQ(sources.cell(7, 2), QStringLiteral("0"));
    fields::StringGrid& spending = p.grid("Gridfinbudgetdetail");
    spending.setCell(0, 4, QStringLiteral("300"));
    spending.setCell(12, 4, QStringLiteral("12.5"));
    // The event can live on the stack because sendEvent delivers it at once and does not take it
    // over. For the same reason the totals can be read on the next line: 300 + 12.5 = 312.5.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&spending, &release);  // any key released recounts
    EXPECT_EQ(spending.cell(13, 4), QStringLiteral("312.5"));
    EXPECT_EQ(spending.cell(13, 0), QStringLiteral("0"));
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST(FinishBehaviour, ManagementFeeIsAtMostFivePerCentOfTheCitysAllocation) {
    const struct {
        const char* fee;
        const char* total;
        bool passes;
    } cases[] = {
        {"1.5", "30", true}, {"1.6", "30", false}, {"5", "100", true}, {"0.15", "3", true},
        {"0.1", "", false},  {"", "-1", false},    {"", "", true},     {"  ", "10", true},
    };
    for (const auto& c : cases) {
        // A new page for each case, so that the messages and the grid's tag start afresh.
        ShownFinish p;
        fields::StringGrid& spending = p.grid("Gridfinbudgetdetail");
        spending.setCell(10, 2, QString::fromUtf8(c.fee));
        // The total is written straight into its cell and is not the sum of the column, which
        // would be just the fee. The check has to take the cell as it stands; a recount on the way
        // would measure 1.5 against 1.5 and not against 30.
        spending.setCell(13, 2, QString::fromUtf8(c.total));
        spending.setCell(13, 4, QStringLiteral("7.5"));
        // The check runs when the grid loses the focus, so the grid must have it first.
        focusOn(&spending);
        leaveFor(p);
        EXPECT_EQ(p.text("EDfinexpendamount"), QStringLiteral("7.5"));  // copied, passed or not
        if (c.passes) {
            EXPECT_TRUE(p.dialogs.shown.isEmpty()) << c.fee << "/" << c.total;
        } else {
            // An ASSERT and not an EXPECT, because the next check reads the first message shown
            // and there has to be one.
            ASSERT_EQ(p.dialogs.messageTexts(), QStringList{QStringLiteral("市财政拨款部分的管理费不能大于财政拨款的百分之五！")})
                << c.fee << "/" << c.total;
            EXPECT_EQ(p.dialogs.shown[0].caption, QStringLiteral("经费不正确"));
        }
        // The grid's tag keeps the outcome of the check made on leaving: 1 for passed, 0 for
        // failed.
        EXPECT_EQ(spending.tag(), c.passes ? 1 : 0);
        // Asked directly, the check gives the same answer. It comes after the messages were
        // compared, so a message of its own cannot disturb that comparison.
        EXPECT_EQ(p.page->checkBudget(), c.passes) << c.fee << "/" << c.total;
    }
}

TEST(FinishBehaviour, LeavingTheSpendingGridFromACellEditorChecksItToo) {
    ShownFinish p;
    fields::StringGrid& spending = p.grid("Gridfinbudgetdetail");
    // A fee of 2 against a total of 10 is over the limit of 0.5, so a check made at any moment
    // would show its message. That makes the message a sign of when the check runs.
    spending.setCell(10, 2, QStringLiteral("2"));
    spending.setCell(13, 2, QStringLiteral("10"));
    focusOn(&spending);
    spending.setCurrentCell(1, 1);
    spending.editItem(spending.item(1, 1));
    auto* editor = spending.findChild<fields::GbkLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The focus goes from the grid to its own child here. If this counted as leaving, the message
    // would come up while the user starts to edit a cell.
    focusOn(editor);
    EXPECT_TRUE(p.dialogs.shown.isEmpty());  // the editor is part of the grid
    leaveFor(p);
    // The list holds the message once: the focus moved out of the editor, and that counts as a
    // single leaving of the grid.
    EXPECT_EQ(p.dialogs.messageTexts(), QStringList{QStringLiteral("市财政拨款部分的管理费不能大于财政拨款的百分之五！")});
}

// The message has to name the grid, the row's heading, the column's heading and the text found, so
// that the clerk can find the cell.
TEST(FinishBehaviour, BudgetCheckNamesTheFirstCellThatIsNoNumber) {
    const struct {
        const char* grid;
        int row, column;
        QStringList named;
    } cases[] = {
        {"Gridfinbudget", 3, 1, {"经费来源", "主管部门配套", "中期批准调整数", "十万"}},
        {"Gridfinbudgetdetail", 12, 0, {"经费支出", "其它费用", "核定支出预算总额", "十万"}},
        {"Gridfinbudgetdetail", 13, 2, {"经费支出", "支出合计", "市财政核定预算数", "十万"}},
    };
    for (const auto& c : cases) {
        FinishUnderTest p;
        // This text is present in each case and must never be the one reported. The spending grid
        // differs: its totals row is read in column 2, where the fee is measured against it, and
        // so the third case expects that cell to be named.
        p.grid("Gridfinbudget").setCell(7, 0, QStringLiteral("合计另算"));  // a totals row is not a data cell
        p.grid(c.grid).setCell(c.row, c.column, QStringLiteral("十万"));
        p.grid("Gridfinbudgetdetail").setCell(13, 4, QStringLiteral("8"));
        EXPECT_FALSE(p.page->checkBudget()) << c.grid;
        // One message only: the check stops at the first cell it cannot read, and the fee rule
        // adds no second message.
        ASSERT_EQ(p.dialogs.messageTexts().size(), 1) << c.grid;
        for (const QString& word : c.named)
            EXPECT_TRUE(p.dialogs.messageTexts()[0].contains(word)) << p.dialogs.messageTexts()[0].toStdString();
        EXPECT_EQ(p.dialogs.shown[0].caption, QStringLiteral("经费不正确"));
        // The spending total is copied to its field even though the check failed.
        EXPECT_EQ(p.text("EDfinexpendamount"), QStringLiteral("8"));
    }
}

// Blanks round the number are ignored: the last case has 17 characters with its blanks and passes
// on the 15 inside, while 17 digits fail. A field of blanks alone gets the message for an empty
// one, not the one for a wrong number.
TEST(FinishBehaviour, LeaderIdentityNumberIsChecked) {
    const struct {
        const char* id;
        const char* message;  // "" passes
    } cases[] = {
        {"", "项目负责人的身份证号没有填写"},      {"   ", "项目负责人的身份证号没有填写"},
        {"A12", ""},                               {"a12345678901234", ""},
        {"a1", "项目负责人的身份证号不正确"},      {"12345678901234567", "项目负责人的身份证号不正确"},
        {"11010119900101123X", ""},                {" 123456789012345 ", ""},
    };
    for (const auto& c : cases) {
        ShownFinish p;
        p.set("EDfinapplyerID", QString::fromUtf8(c.id));
        // Leaving the field starts the check, so the field has to have the focus before it is
        // taken away.
        focusOn(p.get<QWidget>("EDfinapplyerID"));
        leaveFor(p);
        if (*c.message) {
            EXPECT_EQ(p.dialogs.messageTexts(), QStringList{QString::fromUtf8(c.message)}) << c.id;
            EXPECT_EQ(p.dialogs.shown[0].caption, QStringLiteral("身份证"));
        } else {
            EXPECT_TRUE(p.dialogs.shown.isEmpty()) << c.id;
        }
        // The direct check has to agree with the one made on leaving. An empty message in the
        // table stands for a pass, hence the negation.
        EXPECT_EQ(p.page->checkLeaderId(), !*c.message) << c.id;
        // The check trims only for its own comparison: the field keeps its blanks, and a number
        // that was refused stays for the user to correct.
        EXPECT_EQ(p.text("EDfinapplyerID"), QString::fromUtf8(c.id));
    }
}

TEST(FinishBehaviour, TitleChooserStandsOverTheTitleCell) {
    ShownFinish p;
    fields::StringGrid& members = p.grid("Gridfinmember");
    // The name matters for the last line of the test, since a member without a name is not counted
    // by title.
    members.setCell(2, 0, QStringLiteral("李四"));
    members.setCell(2, 2, QStringLiteral("讲师"));
    auto* chooser = p.get<QComboBox>("CBoxfinmemberards");
    ASSERT_NE(chooser, nullptr);
    // Watching starts after the cells were filled from code, so only what the clicks and choices
    // below do can mark the page.
    ModifiedCount modified(p.page.get());
    const auto click = [&](int row, int column) {
        // Both the rectangle and the click use the viewport's coordinates. Sent to the grid
        // itself, the click would miss the cell by the frame and any headings.
        QTest::mouseClick(members.viewport(), Qt::LeftButton, {}, members.visualItemRect(members.item(row, column)).center());
        QApplication::processEvents();
    };
    // The name of the column decides: a click in column 1 of the same row opens no chooser, a
    // click in column 2 does.
    click(2, 1);
    EXPECT_FALSE(chooser->isVisible());
    click(2, 2);
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->currentText(), QStringLiteral("讲师"));
    // The chooser covers the cell exactly, so it has to be placed in the same viewport coordinates
    // as the item's rectangle.
    EXPECT_EQ(chooser->geometry(), members.visualItemRect(members.item(2, 2)));
    leaveFor(p);  // nothing chosen: the cell keeps its own text
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(members.cell(2, 2), QStringLiteral("讲师"));
    EXPECT_FALSE(modified.marked());

    click(2, 2);
    // The choice is followed by leaving the chooser, and only then are the cell, the mark and the
    // recount of the titles looked at.
    choose(chooser, QStringLiteral("副教授"));
    leaveFor(p);
    EXPECT_EQ(members.cell(2, 2), QStringLiteral("副教授"));
    EXPECT_TRUE(modified.marked());
    EXPECT_EQ(p.text("EDfinattendhalfhigh"), QStringLiteral("1"));
}

TEST(FinishBehaviour, EnterPastTheLastMemberCellAddsARow) {
    FinishUnderTest p;
    fields::StringGrid& members = p.grid("Gridfinmember");
    // The grid starts with 11 rows and its last column is 5. Return first moves from column 4 to 5
    // and adds nothing; only the second Return, from the very last cell, adds row 11 and goes to
    // its first column.
    members.setCurrentCell(10, 4);
    QTest::keyClick(&members, Qt::Key_Return);
    EXPECT_EQ(members.currentColumn(), 5);
    EXPECT_EQ(members.rowCount(), 11);
    QTest::keyClick(&members, Qt::Key_Return);
    EXPECT_EQ(members.rowCount(), 12);
    EXPECT_EQ(members.currentRow(), 11);
    EXPECT_EQ(members.currentColumn(), 0);
}

TEST(FinishBehaviour, ClosingMaterialsRoundTrip) {
    // A report holding the list ("": none) and the other text, loaded into p.
    const auto load = [](FinishUnderTest& p, XmlDocument& doc, const char* filelist, const char* other) {
        QByteArray xml = "<filelistother>" + QByteArray(other) + "</filelistother>";
        if (*filelist)
            xml = "<filelist>" + QByteArray(filelist) + "</filelist>" + xml;
        // The document belongs to the caller, so it outlives this call and can serve again for the
        // root the page is stored into.
        p.page->loadDocument(loadedRoot(doc, finishXml(xml)));
    };
    // The stored list and other text, the boxes they tick (11: the other materials). Stored
    // again with no box changed, the list is what was loaded.
    const struct {
        const char* filelist;  // "": no such element
        const char* other;
        // A name ticks its box only when it stands as an item of its own with a blank behind it.
        // 我的工作总结报告 does not tick box 2 although it ends in that box's name, and 成果鉴定证书 at the very
        // end, with no blank, does not tick box 9. Box 11 follows the other text: it is ticked
        // whenever that text is not empty, whether or not the list repeats it.
        QList<int> ticked;
    } cases[] = {
        {"成果查新报告 用户应用证明 ", "", {5, 8}},
        {"验收结题申请表 技术总结报告 其它材料", "其它材料", {1, 3, 11}},
        {"其它材料", "其它材料", {11}},
        {"", "其它材料", {11}},                 // saved with 其它 unticked: ticked all the same
        {"验收结题申请表 ", "其它材料", {1, 11}},  // the same
        {"含成果鉴定证书 的材料", "含成果鉴定证书 的材料", {11}},
        {"项目结题报告 含成果鉴定证书 的材料", "含成果鉴定证书 的材料", {10, 11}},
        {"我的工作总结报告 成果鉴定证书", "", {}},
        {"成果鉴定证书 成果鉴定证书 ", "成果鉴定证书 ", {9, 11}},
        {"验收结题申请表 手写的材料清单", "其它材料", {1, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filelist);
        FinishUnderTest p;
        XmlDocument doc;
        load(p, doc, c.filelist, c.other);
        QList<int> ticked;
        for (int box = 1; box <= 11; ++box)
            if (p.text(QStringLiteral("CBoxfinfilelist%1").arg(box)) == QStringLiteral("y"))
                ticked << box;
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(p.text("EDfinfilelistother"), QString::fromUtf8(c.other));
        const model::Element root = freshRoot(doc);
        p.page->storeDocument(root);
        // A report loaded without the list is stored without it. An empty element in its place
        // would change a document that nobody edited.
        EXPECT_EQ(root.xml().node.child("filelist").empty(), !*c.filelist);
        // Compared to the last blank: the loaded text itself has to come back, not a list rebuilt
        // from the ticks.
        EXPECT_EQ(root.textOf("filelist"), QString::fromUtf8(c.filelist));
        EXPECT_EQ(root.textOf("filelistother"), QString::fromUtf8(c.other));
    }
    // A box the clerk changes makes the list anew: the ticked names with a blank each, what
    // else the list held, then the other text when its box is ticked.
    const struct {
        const char* filelist;
        const char* other;
        int clicked;
        // In the first row box 5 is added behind box 1, then comes the wording that belongs to no
        // box, then the other text. In the third row the click unticks box 11, so the other text
        // leaves the list and the blank after the last name remains.
        const char* stored;
    } changed[] = {
        {"验收结题申请表 手写的材料清单", "其它材料", 5, "验收结题申请表 成果查新报告 手写的材料清单 其它材料"},
        {"我的工作总结报告 成果鉴定证书", "", 2, "工作总结报告 我的工作总结报告 成果鉴定证书"},
        {"验收结题申请表 其它材料", "其它材料", 11, "验收结题申请表 "},
        {"", "其它材料", 1, "验收结题申请表 其它材料"},
    };
    for (const auto& c : changed) {
        SCOPED_TRACE(c.stored);
        FinishUnderTest p;
        XmlDocument doc;
        load(p, doc, c.filelist, c.other);
        p.get<QCheckBox>(QStringLiteral("CBoxfinfilelist%1").arg(c.clicked))->click();
        const model::Element root = freshRoot(doc);
        p.page->storeDocument(root);
        EXPECT_EQ(root.textOf("filelist"), QString::fromUtf8(c.stored));
        // The other text is kept in its own element even where unticking box 11 has taken it out
        // of the list.
        EXPECT_EQ(root.textOf("filelistother"), QString::fromUtf8(c.other));
    }
    // Ticked by the user: the names with a blank each, then the other text as it is.
    FinishUnderTest p;
    // Clicked from the highest box down, to show that the stored list follows the order of the
    // boxes and not that of the clicks.
    for (int box : {11, 3, 1})
        p.get<QCheckBox>(QStringLiteral("CBoxfinfilelist%1").arg(box))->click();
    p.set("EDfinfilelistother", QStringLiteral("样品"));
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    EXPECT_EQ(root.textOf("filelist"), QStringLiteral("验收结题申请表 技术总结报告 样品"));
}

TEST(FinishBehaviour, OtherMaterialsOpenWithTheUsersTick) {
    FinishUnderTest p;
    auto* other = p.get<QWidget>("EDfinfilelistother");
    auto* box = p.get<QCheckBox>("CBoxfinfilelist11");
    EXPECT_TRUE(other->isEnabled());
    // The field is open before any click. The first click ticks the box and leaves it open; the
    // second unticks the box and closes it.
    box->click();
    EXPECT_TRUE(other->isEnabled());
    box->click();
    EXPECT_FALSE(other->isEnabled());
    XmlDocument doc;
    p.page->loadDocument(loadedRoot(doc, finishXml("<filelist>x</filelist><filelistother>x</filelistother>")));
    EXPECT_TRUE(box->isChecked());
    EXPECT_FALSE(other->isEnabled());  // ticking by the program opens nothing
    // Loading has ticked the box, so the first click unticks it. The second is then a tick by the
    // user, and that opens the field.
    box->click();
    box->click();
    EXPECT_TRUE(other->isEnabled());
}

// A click on the chosen button takes the choice back, which a plain group of radio buttons does
// not allow. The page therefore has to keep one choice per group itself.
TEST(FinishBehaviour, ARatingCanBeLeftOrMadeUnchosen) {
    FinishUnderTest p;
    auto* first = p.get<QRadioButton>("RBfinvalue1");
    auto* second = p.get<QRadioButton>("RBfinvalue2");
    first->click();
    second->click();
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    p.get<QRadioButton>("RBfincontent4")->click();  // another group
    EXPECT_TRUE(second->isChecked());
    second->click();
    EXPECT_FALSE(second->isChecked());
    XmlDocument doc;
    const model::Element root = freshRoot(doc);
    p.page->storeDocument(root);
    // A group with nothing chosen writes no element at all, while the other group stores the
    // wording of its chosen button.
    EXPECT_TRUE(model::Element(root.child("ExpertCensor")).xml().node.child("value").empty());
    EXPECT_EQ(model::Element(root.child("ExpertCensor")).textOf("content"), QStringLiteral("不充分"));
    // Cleared and loaded, a group is still free to be left unchosen.
    p.page->clearPage();
    p.get<QRadioButton>("RBfinvalue3")->click();
    p.get<QRadioButton>("RBfinvalue3")->click();
    EXPECT_FALSE(p.get<QRadioButton>("RBfinvalue3")->isChecked());
}

// The keyboard chooses a rating as in any group of radio buttons: arrows move along the
// group (taking the choice along once one is made), Space chooses.
TEST(FinishBehaviour, ARatingIsChosenByArrowsAndSpace) {
    ShownFinish p;
    auto* first = p.get<QRadioButton>("RBfinvalue1");
    focusOn(first);
    // Each key goes to whichever widget has the focus at that moment, since the arrows move it
    // from button to button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), p.get<QRadioButton>("RBfinvalue2"));
    // Nothing is chosen in the group yet, so the arrow moves the focus alone. After Space has made
    // a choice, the next arrow moves both.
    EXPECT_FALSE(p.get<QRadioButton>("RBfinvalue2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(p.get<QRadioButton>("RBfinvalue2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), p.get<QRadioButton>("RBfinvalue3"));
    EXPECT_TRUE(p.get<QRadioButton>("RBfinvalue3")->isChecked());
    EXPECT_FALSE(p.get<QRadioButton>("RBfinvalue2")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(first->isChecked());
    EXPECT_FALSE(p.get<QRadioButton>("RBfinvalue3")->isChecked());
    // The arrows stop at the first button; they neither go round to the last one nor pass into a
    // neighbouring group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // the group's end: no other group's button
    EXPECT_EQ(QApplication::focusWidget(), first);
}

TEST(FinishBehaviour, OnlyTheUsersChangesMarkTheReportModified) {
    FinishUnderTest p;
    ModifiedCount modified(p.page.get());
    // From here to clearPage every change comes from the program: filling, storing, loading,
    // recounting and clearing. None of them may mark the report, or opening one would already ask
    // to be saved.
    fillEveryField(*p.page);
    XmlDocument doc;
    p.page->storeDocument(freshRoot(doc));
    p.page->loadDocument(loadedRoot(doc, doc.toBytes()));
    p.page->prepareForSave();
    p.page->clearPage();
    EXPECT_FALSE(modified.marked());

    const auto changed = [&](const char* what) { EXPECT_TRUE(modified.marked()) << what; };
    typeText(p.get<QWidget>("EDfintitle1"), QStringLiteral("x"));
    changed("edit");
    typeText(p.get<QWidget>("MMfinproductionbrief"), QStringLiteral("x"));
    changed("memo");
    typeIntoCell(p.grid("Gridfinmember"), 1, 0, QStringLiteral("x"));
    changed("member grid");
    typeIntoCell(p.grid("Gridfinbudget"), 1, 0, QStringLiteral("1"));
    changed("budget grid");
    p.get<QCheckBox>("CBoxfinfilelist4")->click();
    changed("material box");
    p.get<QCheckBox>("CBfinidentify")->click();
    changed("appraisal box");
    p.get<QRadioButton>("RBfintotalattitude2")->click();
    changed("rating");
    choose(p.get<QComboBox>("CBoxfinpersondegree1"), QStringLiteral("学士"));
    changed("degree");
    choose(p.get<QComboBox>("CBoxfinapplyerards"), QStringLiteral("讲师"));
    changed("leader's title");
    choose(p.get<QComboBox>("CBoxfinexpertards3"), QStringLiteral("讲师"));
    changed("expert's title");
    auto* date = p.get<fields::DatePicker>("DTfindate");
    date->setFocus();
    // clearPage has put today's date into this field, so there is a year to step; in an empty
    // picker the arrows would change nothing.
    QTest::keyClick(date, Qt::Key_Left);  // the year chosen, then stepped
    QTest::keyClick(date, Qt::Key_Up);
    changed("date");
}

TEST(FinishBehaviour, SaveRecountsEveryFigureOfThePage) {
    FinishUnderTest p;
    const auto fill = [&](const char* grid, const QList<QMap<int, QString>>& rows) {
        records::RecordGrid& g = p.recordGrid(grid);
        // Row 0 holds the headings, so the records go into rows 1 and up. The two extra rows are
        // the headings and one blank row at the end.
        g.growTo(int(rows.size()) + 2);
        for (int r = 0; r < rows.size(); ++r)
            for (auto it = rows[r].begin(); it != rows[r].end(); ++it)
                g.setCell(r + 1, it.key(), it.value());
    };
    fill("Gridfinpatent", {{{1, "甲"}, {2, "中国"}, {3, "发明专利"}, {9, "授权"}},
                           {{1, "乙"}, {2, "美国"}, {3, "实用新型"}, {9, "授权"}}});
    // Citations that are no number are left out, and never stop the count.
    fill("Gridfinpaper", {{{1, "论文一"}, {3, "美国"}, {11, "SCI、EI"}, {13, "12"}},
                          {{1, "论文二"}, {3, "中国"}, {11, "ISTP"}, {13, "无"}},
                          {{1, " "}, {13, ""}},
                          {{1, "论文四"}, {3, "中国"}, {11, "EI"}, {13, "多次"}}});
    // The third entry is only a blank and is not counted, so the figures for literature are 2.
    fill("Gridfinliterature", {{{1, "书一"}}, {{1, "书二"}}, {{1, " "}}});
    // 甲 gives one invitation and one group abroad, 乙 one invitation at home. 丙 is 其它, neither 国际
    // nor 国内, and adds to none of these four figures. The last row has a number in column 0 but no
    // name, so its 国际 invitation is left out and EDfininterinvite stays 1.
    fill("Gridfinmeeting", {{{1, "甲"}, {8, "国际"}, {16, "是"}, {17, "是"}},
                            {{1, "乙"}, {8, "国内"}, {16, "是"}, {17, "否"}},
                            {{1, "丙"}, {8, "其它"}, {16, "是"}, {17, "是"}},
                            {{0, "4"}, {8, "国际"}, {16, "是"}}});
    p.set("CBoxfinapplyerards", QStringLiteral("教授"));
    fields::StringGrid& members = p.grid("Gridfinmember");
    // A blank behind a title does not matter, so the two 讲师 make EDfinattendmid 2 and 副编审 makes
    // EDfinattendhalfhigh 1. The 教授 of row 3 has no name and is passed over: the 1 in
    // EDfinattendhigh is the leader. 不在册 is no listed title and counts nowhere.
    const QStringList titles{"讲师", "讲师 ", "教授", "不在册", "副编审 "};
    for (int row = 1; row <= titles.size(); ++row) {
        members.setCell(row, 0, row == 3 ? QString() : QStringLiteral("成员%1").arg(row));  // row 3 has no name
        members.setCell(row, 2, titles[row - 1]);
    }
    // The degree has to match as a whole: 博士生 begins like 博士学位 and 博士后 but adds to neither, so
    // EDfindoctor and EDfinpostdoctor are 1 each.
    const QStringList degrees{"博士学位", "硕士学位", "博士后", "博士生", ""};
    for (int row = 1; row <= 5; ++row)
        p.set(QStringLiteral("CBoxfinpersondegree%1").arg(row), degrees[row - 1]);
    // The grade decides between the national figure and the other one for the same award, so the
    // two 自然科学奖 give 1 each. The last award has no grade and is counted in EDfinother.
    const QStringList awards[] = {{"自然科学奖", "省部级一等奖"}, {"自然科学奖", "国家二等奖"}, {"其它国际（学术）奖", ""}};
    for (int row = 1; row <= 3; ++row) {
        p.set(QStringLiteral("CBoxfinawardname%1").arg(row), awards[row - 1][0]);
        p.set(QStringLiteral("CBoxfinawardgrade%1").arg(row), awards[row - 1][1]);
    }
    p.page->prepareForSave();
    const struct {
        const char* figure;
        const char* value;
    } figures[] = {
        {"EDfinnumber1", "2"}, {"EDfinnumber2", "1"}, {"EDfinnumber3", "1"}, {"EDfinnumber4", "1"},
        {"EDfinnumber5", "2"}, {"EDfinnumber6", "1"}, {"EDfinnumber7", "1"}, {"EDfinnumber8", "1"},
        {"EDfinfactpatent", "2"}, {"EDfininventapply", "1"}, {"EDfinutilityapply", "1"}, {"EDfininventpass", "1"},
        {"EDfinutilitypass", "1"}, {"EDfinabroad", "2"}, {"EDfinnational", "2"}, {"EDfinsci", "1"}, {"EDfinei", "2"},
        {"EDfinistp", "1"}, {"EDfinnumber9", "4"}, {"EDfinnumber10", "2"}, {"EDfinnumber11", "2"},
        {"EDfinnumber13", "4"}, {"EDfinnumber14", "12"}, {"EDfinalready", "2"}, {"EDfinfactliterature", "2"},
        {"EDfininterinvite", "1"}, {"EDfinintergroup", "1"}, {"EDfinhomeinvite", "1"}, {"EDfinhomegroup", "0"},
        {"EDfinfactpaper", "6"}, {"EDfinattendhigh", "1"}, {"EDfinattendhalfhigh", "1"}, {"EDfinattendmid", "2"},
        {"EDfinattendlow", "0"}, {"EDfinattendpostdoctor", "0"}, {"EDfinattenddoctor", "0"},
        {"EDfinattendmaster", "0"}, {"EDfinpostdoctor", "1"}, {"EDfindoctor", "1"}, {"EDfinmaster", "1"},
        {"EDfinhomenature", "1"}, {"EDfinpartnature", "1"}, {"EDfinhomeprogress", "0"}, {"EDfinpartprogress", "0"},
        {"EDfinhomeinvent", "0"}, {"EDfinpartinvent", "0"}, {"EDfinhomecooperate", "0"},
        {"EDfinpartcooperate", "0"}, {"EDfinother", "1"},
    };
    for (const auto& f : figures)
        EXPECT_EQ(p.text(f.figure), QString::fromUtf8(f.value)) << f.figure;
    EXPECT_TRUE(p.dialogs.shown.isEmpty());

    // A title whose line the level file lacks counts nowhere.
    const auto write = [&](const char* file, const QByteArray& data) {
        // The file is closed, and with that written out, when the lambda returns, so the next save
        // reads all of it. A failed ASSERT here leaves only the lambda, not the test.
        QFile f(QDir(p.state.templateDir).filePath(QString::fromLatin1(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    write("ards1.ini", TextCodec::toGbk(QStringLiteral("讲师\r\n教授\r\n")));
    write("ards2.ini", "3\r\n");
    p.page->prepareForSave();
    EXPECT_EQ(p.text("EDfinattendhigh"), QStringLiteral("0"));
    EXPECT_EQ(p.text("EDfinattendmid"), QStringLiteral("2"));

    // Without the level list the counts by title level stay, a note says so once in the run, and
    // the rest is recounted; without the title list nothing is recounted and the save stops.
    titlelevels::forgetNoteForTests();
    QFile::remove(QDir(p.state.templateDir).filePath(QStringLiteral("ards2.ini")));
    // A patent without a name no longer counts. EDfinnumber1 falling from 2 to 1 is the proof that
    // the rest was recounted although the title levels could not be.
    p.recordGrid("Gridfinpatent").setCell(1, 1, QString());
    EXPECT_NO_THROW(p.page->prepareForSave());
    ASSERT_EQ(p.dialogs.shown.size(), 1);
    EXPECT_EQ(p.dialogs.shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(p.text("EDfinattendmid"), QStringLiteral("2"));
    EXPECT_EQ(p.text("EDfinnumber1"), QStringLiteral("1"));
    QFile::remove(QDir(p.state.templateDir).filePath(QStringLiteral("ards1.ini")));
    // A recount would now bring EDfinnumber1 down to 0. That it still shows 1 after the exception
    // means the title list is needed before any figure is touched.
    p.recordGrid("Gridfinpatent").setCell(2, 1, QString());
    EXPECT_THROW(p.page->prepareForSave(), AppError);
    EXPECT_EQ(p.text("EDfinnumber1"), QStringLiteral("1"));
    EXPECT_EQ(p.dialogs.shown.size(), 1);
}

TEST(FinishBehaviour, LeavingACountedGridRecountsIt) {
    ShownFinish p;
    const auto leaveGrid = [&](QWidget* grid) {
        focusOn(grid);
        leaveFor(p);
    };
    records::RecordGrid& patents = p.recordGrid("Gridfinpatent");
    patents.growTo(3);
    patents.setCell(1, 1, QStringLiteral("专利"));
    leaveGrid(&patents);
    EXPECT_EQ(p.text("EDfinnumber1"), QStringLiteral("1"));
    // An empty field, not 0, shows that this figure was never worked out: a recount with no papers
    // would have written a number.
    EXPECT_EQ(p.text("EDfinnumber9"), QString());  // only the grid left is recounted
    records::RecordGrid& meetings = p.recordGrid("Gridfinmeeting");
    meetings.growTo(3);
    meetings.setCell(1, 1, QStringLiteral("报告"));
    leaveGrid(&meetings);
    EXPECT_EQ(p.text("EDfinfactpaper"), QStringLiteral("1"));
    p.recordGrid("Gridfinliterature").growTo(3);
    p.recordGrid("Gridfinliterature").setCell(1, 1, QStringLiteral("书"));
    leaveGrid(&p.recordGrid("Gridfinliterature"));
    EXPECT_EQ(p.text("EDfinalready"), QStringLiteral("1"));
    p.grid("Gridfinmember").setCell(1, 0, QStringLiteral("王"));
    p.grid("Gridfinmember").setCell(1, 2, QStringLiteral("助教"));
    leaveGrid(&p.grid("Gridfinmember"));
    EXPECT_EQ(p.text("EDfinattendlow"), QStringLiteral("1"));
    EXPECT_TRUE(p.dialogs.shown.isEmpty());
}

TEST(FinishBehaviour, ClearingGivesANewReport) {
    Clock::setTodayForTests(QDate(2015, 3, 9));
    FinishUnderTest p;
    // The spy has to exist before clearPage, as it records only the signals sent after it was
    // made.
    QSignalSpy firstPanel(p.page.get(), &DocumentPage::firstPanelRequested);
    fillEveryField(*p.page);
    p.grid("Gridfinmember").growTo(13);
    p.page->clearPage();
    // The fixed date is given up as soon as clearPage has used it and before anything is checked,
    // so it cannot carry over into other tests.
    Clock::setTodayForTests(QDate());
    EXPECT_EQ(firstPanel.count(), 1);
    EXPECT_EQ(p.text("DTfindate"), QStringLiteral("2015-03-09"));
    EXPECT_EQ(p.text("EDfinfactperson"), QStringLiteral("0"));
    EXPECT_EQ(p.text("CBoxfinsort"), QStringLiteral("Sorvane计划青年基金项目"));  // a new report can be opened again
    for (const ExpectedField& f : kExpectedFields) {
        const QByteArray name(f.control);
        if (f.kind == Kind::Date || name == "EDfinfactperson" || name == "CBoxfinsort")
            continue;
        // The state of a cleared field depends on its kind: a check box reads n, a masked date
        // shows the bare mask with its leading 2, and the rest are empty. The fields skipped above
        // have starting values of their own, checked before the loop.
        const QString expected = f.kind == Kind::Check ? QStringLiteral("n") : f.kind == Kind::Masked ? QStringLiteral("2   -  ") : QString();
        EXPECT_EQ(p.text(f.control), expected) << f.control;
    }
    // The ratings and material boxes are found by name in the page's snapshot, so the check covers
    // each of them without a list kept here.
    for (const QString& name : finishSnapshot(*p.page).keys()) {
        if (name.startsWith(QLatin1String("RBfin")) || name.startsWith(QLatin1String("CBoxfinfilelist"))) {
            EXPECT_EQ(p.text(name), QStringLiteral("n")) << name.toStdString();
        }
    }
    for (const ExpectedGrid& g : expectedGrids())
        EXPECT_EQ(p.recordGrid(g.control).rowCount(), 2);
    // Clearing takes the record grids back to the headings and one blank row, but the member grid
    // keeps the 13 rows it had grown to.
    EXPECT_EQ(p.grid("Gridfinmember").rowCount(), 13);
    // Clearing leaves even the totals blank; the 0 of an empty column appears only when the grid
    // is totalled.
    EXPECT_EQ(p.grid("Gridfinbudget").cell(7, 2), QString());
    EXPECT_EQ(p.grid("Gridfinbudgetdetail").cell(0, 0), QString());
}

}  // namespace
