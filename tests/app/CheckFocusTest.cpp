// A check that names a field puts the focus in it, on every page and in every record dialog,
// so that what the user types next corrects that field: a masked field so focused takes the
// digits from its first position, a date picker that refused a date takes the whole date
// typed again from its year, a member grid's check makes the member's cell current.
#include "FocusTakingDialogs.h"
#include "KeyAnsweredBoxes.h"
#include "KeyedDocument.h"
#include "MenuKeys.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/MaskedEdit.h"
#include "platform/TextCodec.h"
#include "platform/ZipArchive.h"

#include <QLineEdit>
#include <functional>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// A fault a leave check finds: typed into a field or a grid's cell, and the check's message.
struct LeaveFault {
    const char* command;
    const char* control;
    int row, column;  // a grid's cell; -1 for a field
    const char* typed;
    const char* message;
};
const LeaveFault kLeaveFaults[] = {
    {"A2", "Gridbudgetdetail", 3, 1, ".", "经费支出表第3行第2列的“.”不是有效的数字！"},
    {"N28", "EDfinapplyerID", -1, -1, "3101011985", "项目负责人的身份证号不正确"},
    {"N28", "Gridfinbudgetdetail", 10, 2, "0.2", "市财政拨款部分的管理费不能大于财政拨款的百分之五！"},
    {"A2", "GridEquipDetail", 1, 5, ".", "购置仪器设备及其他资产明细表第1行第6列的“.”不是有效的数字！"},
    {"A2", "GridEquipDetail", 1, 5, "-", "购置仪器设备及其他资产明细表第1行第6列的“-”不是有效的数字！"},
    {"A2", "EDIDcard", -1, -1, "12010119840A123456", "身份证号码不正确！"},
};

class CheckFocus : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        boxes = &installFocusTakingDialogs();
        dialogs = boxes;
    }
    // A click into the control, as the mouse gives it.
    void clickInto(const char* control) {
        QWidget* w = child(control);
        window->shownPage()->scrollBox()->ensureWidgetVisible(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
        keyboard::settle();
        keyboard::settle();
    }
    // The messages the keys or clicks of act set off.
    QStringList messagesOf(const std::function<void()>& act) {
        dialogs->shown.clear();
        act();
        return dialogs->messageTexts();
    }

    FocusTakingDialogs* boxes = nullptr;

    // The fault typed into its control, which is then left: its check speaks and holds the
    // focus there. The modifiers with which Tab leaves the control (a grid from any cell).
    Qt::KeyboardModifiers typeFaultAndLeave(const LeaveFault& c) {
        const Qt::KeyboardModifiers out = typeInto(c.control, c.row, c.column, c.typed) ? Qt::ControlModifier : Qt::NoModifier;
        EXPECT_EQ(messagesOf([&] { keyboard::press(Qt::Key_Tab, out); }), QStringList{str(c.message)});
        EXPECT_TRUE(hasFocus(c.control)) << keyboard::focusedName().toStdString();
        return out;
    }
};

// The field a rule names takes the focus, whichever field had it, and the correction typed
// next goes there and passes.
TEST_F(CheckFocus, TheCorrectionTypedAfterARulesMessageGoesIntoTheFieldItNames) {
    const struct {
        const char* command;
        const char* emptied;
        const char* emptyText;  // what the field is given before the check
        const char* startIn;
        const char* message;
        const char* typed;
        const char* corrected;
    } cases[] = {
        {"T1", "EDchargeaddress", "", "EDacceptID0", "主管部门地址必须填写！", "育才路1号", "育才路1号"},
        {"A2", "EDyear2", "", "EDtitle", "预算表中年份必须填写", "2016", "2016"},
        {"P2", "MEMidBegindate", "", "EDMidName", "起始日期必须填写！", "201504", "2015-04"},
        {"P2", "MEMidEnddate", "2018-0 ", "EDMidName", "终止日期格式填写错误！", "201803", "2018-03"},
        {"N28", "MEfinplanenddate", "", "EDfintitle1", "合同规定完成时间必须填写", "201803", "2018-03"},
        {"N28", "MEfinpersontime2", "", "EDfintitle1", "孙浩毕业时间必须填写", "201801", "2018-01"},
        // The field holds the focus already, its cursor after the digits typed.
        {"P2", "MEMidBegindate", "", "MEMidBegindate", "起始日期格式填写错误！", "201504", "2015-04"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.emptied) + " from " + c.startIn);
        newReport(c.command);
        setField(c.emptied, c.emptyText);
        const QString before = shown(c.startIn);
        startIn(c.startIn);
        if (std::string(c.startIn) == c.emptied)
            keyboard::type(QStringLiteral("2015"));
        EXPECT_EQ(checkByKeys(), QStringList{str(c.message)});
        EXPECT_TRUE(hasFocus(c.emptied)) << keyboard::focusedName().toStdString();
        keyboard::type(str(c.typed));
        EXPECT_EQ(shown(c.emptied), str(c.corrected));
        if (std::string(c.startIn) != c.emptied) {
            EXPECT_EQ(shown(c.startIn), before);
        }
        EXPECT_EQ(checkByKeys(), QStringList{str("数据合法性检查通过。")});
    }
}

// A date that does not exist is refused with the date before back and its year chosen: the
// whole date typed again is taken.
TEST_F(CheckFocus, ADateTypedAgainAfterItsRefusalIsTaken) {
    newReport("N28");
    startIn("EDfinchargeunit");
    keyboard::press(Qt::Key_Tab);
    ASSERT_TRUE(hasFocus("DTfindate"));
    dialogs->shown.clear();
    keyboard::type(QStringLiteral("20190230"));
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("填写的日期不存在，请重新填写！")});
    EXPECT_EQ(shown("DTfindate"), QStringLiteral("2018-04-20"));
    ASSERT_TRUE(hasFocus("DTfindate"));
    dialogs->shown.clear();
    keyboard::type(QStringLiteral("20190228"));
    EXPECT_EQ(shown("DTfindate"), QStringLiteral("2019-02-28"));
    EXPECT_TRUE(dialogs->messageTexts().isEmpty());
}

// A member grid's message puts the focus into the grid at the member's cell it names.
TEST_F(CheckFocus, AMemberGridsMessageMakesTheNamedCellCurrent) {
    const struct {
        const char* command;
        const char* grid;
        int row;
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {"N28", "Gridfinmember", 3, 2, "高级教授", "项目组成员陈静的职称错误，应从下拉选框中选择"},
        {"N28", "Gridfinmember", 2, 5, "", "项目组成员刘洋的信息不完整，缺少完成的具体工作"},
        {"N28", "Gridfinmember", 4, 1, "120101198701011244", "成员身份证号有雷同，请核实！"},
        {"T1", "GridPerson0", 2, 1, "1201", "项目组成员刘洋的身份证号错误"},
        {"A2", "GridPerson", 2, 5, "学士学位", "项目组成员刘洋的学位错误，应从下拉选框中选择"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        newReport(c.command);
        fields::StringGrid& members = grid(c.grid);
        if (std::string(c.command) == "A2")
            members.setCell(c.row, 0, str("刘洋"));
        members.setCell(c.row, c.column, str(c.text));
        startIn(std::string(c.command) == "A2" ? "EDtitle" : std::string(c.command) == "T1" ? "EDtitle0" : "EDfintitle1");
        EXPECT_EQ(checkByKeys(), QStringList{str(c.message)});
        EXPECT_TRUE(hasFocus(&members)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(members.currentRow(), c.row);
        EXPECT_EQ(members.currentColumn(), c.column);
    }
}

// A check made when a field or a grid is left puts the focus back where its message points
// (a budget grid at the cell it names): the correction typed next goes there, not into the
// field the focus was going to.
TEST_F(CheckFocus, TheCorrectionTypedAfterALeaveChecksMessageGoesWhereItPoints) {
    const struct {
        const char* command;
        const char* control;
        int row, column;  // a grid's cell; -1 for a field
        const char* typed;
        const char* leave;  // the control the focus was going to
        const char* message;
        const char* correction;
        const char* corrected;
    } cases[] = {
        {"A2", "Gridbudgetdetail", 3, 1, ".", "MmEspecialInfo", "经费支出表第3行第2列的“.”不是有效的数字！", "2.5\n", "2.5"},
        // The number refused is selected: the one typed next replaces it.
        {"N28", "EDfinapplyerID", -1, -1, "1201011984", "CBoxfinapplyerards", "项目负责人的身份证号不正确",
         "120101198405123016", "120101198405123016"},
        {"N28", "Gridfinbudgetdetail", 10, 2, "0.2", "EDfinminustotal", "市财政拨款部分的管理费不能大于财政拨款的百分之五！",
         "0.15\n", "0.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        newReport(c.command);
        QWidget* control = child(c.control);
        const QString next = shown(c.leave);
        fields::StringGrid* cells = typeInto(c.control, c.row, c.column, c.typed);
        dialogs->shown.clear();
        keyboard::press(Qt::Key_Tab, cells ? Qt::ControlModifier : Qt::NoModifier);  // out of a grid from any cell
        EXPECT_EQ(dialogs->messageTexts(), QStringList{str(c.message)});
        ASSERT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
        if (cells) {
            EXPECT_EQ(cells->currentRow(), c.row);
            EXPECT_EQ(cells->currentColumn(), c.column);
        }
        keyboard::type(str(c.correction));
        EXPECT_EQ(cells ? cells->cell(c.row, c.column) : shown(c.control), str(c.corrected));
        EXPECT_EQ(shown(c.leave), next);
        dialogs->shown.clear();
        keyboard::press(Qt::Key_Tab, cells ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(hasFocus(control));

        // Typed wrong again, the value is checked again when it is left: a click back into the
        // cell, Shift+Tab back into the field (its text selected).
        if (cells)
            clickCell(*cells, c.row, c.column);
        else
            keyboard::press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
        keyboard::type(str(c.typed));
        EXPECT_EQ(messagesOf([&] { keyboard::press(Qt::Key_Tab, cells ? Qt::ControlModifier : Qt::NoModifier); }),
                  QStringList{str(c.message)});
    }
}

// A page move from a field whose check sends the focus back there does not take place: the
// check's message, shown over the page it speaks of, says so, and the page and its page
// number are as they were.
TEST_F(CheckFocus, APageMoveThatACheckCancelsSaysSo) {
    const QString cancelled = str("\n\n本次翻页已取消，请改正后再翻页。");
    for (const LeaveFault& c : kLeaveFaults) {
        for (const Qt::Key move : {Qt::Key_L, Qt::Key_P}) {
            SCOPED_TRACE(std::string(c.message) + (move == Qt::Key_L ? " next" : " previous"));
            newReport(c.command);
            QWidget* control = child(c.control);
            fields::StringGrid* cells = typeInto(c.control, c.row, c.column, c.typed);
            const int page = window->state().curPage;
            QScrollBar* bar = window->shownPage()->scrollBox()->verticalScrollBar();
            const int scrolled = bar->value();
            QList<int> under;  // the page and its scrolling under each message
            boxes->onMessage = [&] { under << window->state().curPage << bar->value(); };
            dialogs->shown.clear();
            menukeys::command({Qt::Key_V, move});  // 视图 → 下一页 or 上一页
            boxes->onMessage = nullptr;
            EXPECT_EQ(dialogs->messageTexts(), QStringList{str(c.message) + cancelled});
            EXPECT_EQ(under, (QList<int>{page, scrolled}));
            EXPECT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
            if (cells) {
                EXPECT_EQ(cells->currentRow(), c.row);
                EXPECT_EQ(cells->currentColumn(), c.column);
            }
            EXPECT_EQ(window->state().curPage, page);
            EXPECT_EQ(window->shownPage()->scrollBox()->verticalScrollBar()->value(), scrolled);
        }
    }
}

// A record dialog's check puts the focus into the field it names; what is typed next goes
// there and the record is written.
TEST_F(CheckFocus, ARecordDialogsCheckFocusesTheFieldItNames) {
    newDocument("P2");
    QDialog* dialog = addRecord("GridMidPatent_Add");
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 12; ++i)
        keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("patent_ok"));
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("专利名称没有填写！")});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("patent_name"));
    keyboard::type(str("水质监测装置"));
    for (int i = 0; i < 12; ++i)
        keyboard::press(Qt::Key_Tab);
    dialogs->shown.clear();
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("申请国别没有填写！")});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("patent_nation"));
    keyboard::press(Qt::Key_Down);  // 中国
    EXPECT_EQ(row("GridMidPatent", 1).value(1), QString());

    // The funding dialog refuses a 13th month and takes the month typed again from its start.
    dialog->reject();
    keyboard::settle();
    dialog = addRecord("GridMidOtherImburse_Add");
    ASSERT_NE(dialog, nullptr);
    keyboard::type(str("国家自然科学基金\t\t\t\t\t\t\t202409\t202513\t"));
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("AfterImburse_ok"));
    dialogs->shown.clear();
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("填写的日期不存在，请重新填写！")});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("AfterImburse_enddate"));
    keyboard::type(str("202512\t"));
    keyboard::press(Qt::Key_Space);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(row("GridMidOtherImburse", 1).value(7), str("2024-09至2025-12"));
}

// Two checks that fail hand the focus to each other never: the budget grid's check puts the
// focus back into its cell, and that move leaves the leader's empty number unchecked. The
// message is told once, and the clerk goes on from the cell.
TEST_F(CheckFocus, TwoFailingChecksNeverHandTheFocusToEachOther) {
    const char* const fee = "市财政拨款部分的管理费不能大于财政拨款的百分之五！";
    newReport("N28");
    setField("EDfinapplyerID", "");
    fields::StringGrid* spending = typeInto("Gridfinbudgetdetail", 10, 2, "0.2");
    EXPECT_EQ(messagesOf([&] { clickInto("EDfinapplyerID"); }), QStringList{str(fee)});
    ASSERT_TRUE(hasFocus(spending)) << keyboard::focusedName().toStdString();
    EXPECT_EQ(spending->currentRow(), 10);
    EXPECT_EQ(spending->currentColumn(), 2);

    // Left again without a change, the grid lets the clerk go; the number the clerk only
    // passed is named, and keeps no one.
    EXPECT_EQ(messagesOf([&] { clickInto("EDfinapplyerID"); }), QStringList());
    ASSERT_TRUE(hasFocus("EDfinapplyerID")) << keyboard::focusedName().toStdString();
    EXPECT_EQ(messagesOf([] { keyboard::press(Qt::Key_Tab); }), QStringList{str("项目负责人的身份证号没有填写")});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxfinapplyerards"));

    // The save names the first of them again, in one box, and puts the focus there.
    EXPECT_EQ(saveByKeys(file("n.zip")), QStringList{str("项目负责人的身份证号没有填写")});
    EXPECT_TRUE(hasFocus("EDfinapplyerID")) << keyboard::focusedName().toStdString();
    EXPECT_FALSE(QFile::exists(file("n.zip")));
}

// A leave check holds the clerk once: left again without a change, the field or grid lets the
// focus go where the clerk sent it, without a word; the save names it again.
TEST_F(CheckFocus, ALeaveCheckHoldsTheClerkOnce) {
    for (const LeaveFault& c : kLeaveFaults) {
        SCOPED_TRACE(c.message);
        newReport(c.command);
        QWidget* control = child(c.control);
        const Qt::KeyboardModifiers out = typeFaultAndLeave(c);
        EXPECT_EQ(messagesOf([&] { keyboard::press(Qt::Key_Tab, out); }), QStringList());
        EXPECT_FALSE(hasFocus(control)) << keyboard::focusedName().toStdString();

        const QStringList saved = saveByKeys(file("held.zip"));
        EXPECT_TRUE(saved.contains(str(c.message))) << saved.join(u'|').toStdString();
        EXPECT_TRUE(hasFocus(control)) << keyboard::focusedName().toStdString();
        EXPECT_FALSE(QFile::exists(file("held.zip")));
    }
}

// A value typed again right after its check's message is checked again when it is left, as
// any value typed is; left again unchanged, it lets the clerk go.
TEST_F(CheckFocus, AValueTypedAgainIsCheckedAgain) {
    for (const LeaveFault& c : kLeaveFaults) {
        SCOPED_TRACE(c.message);
        newReport(c.command);
        QWidget* control = child(c.control);
        const Qt::KeyboardModifiers out = typeFaultAndLeave(c);
        keyboard::type(str(c.typed));  // over the text selected, or into the cell made current
        EXPECT_EQ(messagesOf([&] { keyboard::press(Qt::Key_Tab, out); }), QStringList{str(c.message)});
        if (hasFocus(control)) {
            EXPECT_EQ(messagesOf([&] { keyboard::press(Qt::Key_Tab, out); }), QStringList());
        }
        EXPECT_FALSE(hasFocus(control)) << keyboard::focusedName().toStdString();
    }
}

// A save that checks stop shows one box: the first fault's, whatever else is wrong. The focus
// is in its field, the text selected, so the correction typed next replaces it.
TEST_F(CheckFocus, ASaveStoppedByChecksShowsOneBox) {
    const struct {
        const char* command;
        const char* startIn;
        const char* field;  // the first fault
        const char* wrong;
        const char* message;
        const char* grid;  // a second fault
        int row, column;
        const char* cell;
    } cases[] = {
        // A leader's number of ten digits and a management fee above 5 per cent.
        {"N28", "EDfintitle1", "EDfinapplyerID", "3101011985", "项目负责人的身份证号不正确", "Gridfinbudgetdetail", 10, 2, "0.2"},
        // An applicant's number of the right length but with a letter, and a row's total
        // without its years.
        {"A2", "EDtitle", "EDIDcard", "12010119840A123456", "身份证号码不正确！", "Gridbudget", 4, 0, "5"},
    };
    const QString corrected = QStringLiteral("120101198405123016");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        newReport(c.command);
        setField(c.field, c.wrong);
        grid(c.grid).setCell(c.row, c.column, str(c.cell));
        startIn(c.startIn);
        const QString zip = file("stopped.zip");
        EXPECT_EQ(saveByKeys(zip), QStringList{str(c.message)});
        ASSERT_TRUE(hasFocus(c.field)) << keyboard::focusedName().toStdString();
        keyboard::type(corrected);
        EXPECT_EQ(shown(c.field), corrected);
        EXPECT_FALSE(QFile::exists(zip));
    }
}

// A command speaks no check again for a value whose check has spoken: after the leave's message
// and the save's, 文件→关闭 asks its question alone, and the next key answers it.
TEST_F(CheckFocus, ACloseAfterASpokenCheckAsksItsQuestionAlone) {
    const QString wrong = str("项目负责人的身份证号不正确");
    newReport("N28");
    typeInto("EDfinapplyerID", -1, -1, "3101011985");
    EXPECT_EQ(messagesOf([] { keyboard::press(Qt::Key_Tab); }), QStringList{wrong});
    EXPECT_EQ(saveByKeys(file("n.zip")), QStringList{wrong});
    ASSERT_TRUE(hasFocus("EDfinapplyerID")) << keyboard::focusedName().toStdString();

    auto real = std::make_unique<KeyAnsweredBoxes>(Qt::Key_N);  // 否: the changes are given up
    RealMessageBoxes& boxes = *real;
    Dialogs::install(std::move(real));
    menukeys::command({Qt::Key_F, Qt::Key_C});  // 文件 → 关闭
    QStringList asked;
    for (const ScriptedDialogs::Shown& box : boxes.shown)
        asked << box.text;
    dialogs = &ScriptedDialogs::install();  // the real boxes are gone with this
    EXPECT_EQ(asked, QStringList{str("当前文档是否保存？")});
    EXPECT_FALSE(window->isWorkAreaShown());
}

// An empty field the clerk only passes is named, and keeps no one: Tab goes on, and so does
// a page move.
TEST_F(CheckFocus, AnEmptyFieldOnlyPassedKeepsNoOne) {
    const QString empty = str("项目负责人的身份证号没有填写");
    newReport("N28");
    setField("EDfinapplyerID", "");
    keyboard::tabTo(QStringLiteral("EDfinapplyerID"));
    EXPECT_EQ(messagesOf([] { keyboard::press(Qt::Key_Tab); }), QStringList{empty});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("CBoxfinapplyerards"));

    newReport("N28");
    setField("EDfinapplyerID", "");
    keyboard::tabTo(QStringLiteral("EDfinapplyerID"));
    const int page = window->state().curPage;
    EXPECT_EQ(messagesOf([] { menukeys::command({Qt::Key_V, Qt::Key_L}); }), QStringList{empty});  // 视图 → 下一页
    EXPECT_EQ(window->state().curPage, page + 1);
    EXPECT_FALSE(hasFocus("EDfinapplyerID")) << keyboard::focusedName().toStdString();
}

// An annual report whose added researcher has no name while the people change is unticked
// (a file of an earlier version): the name cannot be typed, so the message asks for the box to
// be ticked first and puts the focus on it; ticked, the row opens and the name is asked for.
TEST_F(CheckFocus, AClosedRowsMessageAsksForTheBoxThatOpensIt) {
    // Saved whole, the report's researcher then loses the name and the box its tick.
    newReport("P2");
    const QString zip = file("annual.zip");
    ASSERT_EQ(saveByKeys(zip), QStringList{str("该文档已经保存成功！")});
    QList<ZipArchive::MemberData> files = ZipArchive::readAll(zip);
    ASSERT_EQ(files.size(), 1);
    QByteArray& xml = files[0].data;
    ASSERT_TRUE(xml.contains("<peoplevary>y</peoplevary>") && xml.contains(TextCodec::toGbk(str("<name>赵雪</name>"))));
    xml.replace("<peoplevary>y</peoplevary>", "<peoplevary>n</peoplevary>");
    xml.replace(TextCodec::toGbk(str("<name>赵雪</name>")), "<name></name>");
    ZipArchive::write(zip, {{files[0].name, xml}});
    action("P2")->trigger();
    dialogs->fileAnswers << zip;
    ASSERT_TRUE(run("O1").isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    ASSERT_FALSE(child("EDMidAddname1")->isEnabled());

    startIn("EDMidID");
    EXPECT_EQ(checkByKeys(), QStringList{str("增加的主要研究人员第1行没有填写“姓名”，这一行不能保存：请先勾选“是否申请人员变更”，"
                                             "再填写“姓名”或清空这一行！")});
    ASSERT_EQ(keyboard::focusedName(), QStringLiteral("CBMidPeopleVary"));
    keyboard::press(Qt::Key_Space);
    EXPECT_EQ(checkByKeys(), QStringList{str("增加的主要研究人员第1行没有填写“姓名”，这一行不能保存：请填写“姓名”，或清空这一行！")});
    EXPECT_EQ(keyboard::focusedName(), QStringLiteral("EDMidAddname1"));
}

}  // namespace
