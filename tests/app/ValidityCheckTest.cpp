// The validity rules and grid checks through the main window: the check command, the focus
// a failing rule moves, the grid checks' messages, and the save, upload and institution's
// save that the checks stop.
#include "CompleteReports.h"
#include "ListWindow.h"
#include "pages/task/TaskPage.h"
#include "support/Typing.h"

#include <QScrollArea>
#include <QToolButton>

namespace {

using namespace listwindow;

const QString kPassed = QStringLiteral("数据合法性检查通过。");

// Many of these tests turn on where the keyboard focus ends up, so both start paths activate the
// window and wait for it: Qt reports no focus widget while no window of the application is active.
class ValidityCheck : public ListWindow {
protected:
    void startPersonal() {
        start(QStringLiteral("personal"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void newCompleteApplication() {
        startPersonal();
        action("A2")->trigger();
        completeapplication::fill(applyPage());
    }
    // Pumps the event loop after moving the focus, so that what the control being left and the one
    // being entered do in response has run by the return. The member grid's test counts on its box
    // having been shown by then.
    void focusOn(const char* control) {
        child(control)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Clears the recorded boxes first, so the returned texts and the shown[0] that callers look at
    // afterwards belong to this run alone.
    QStringList check() {
        dialogs->shown.clear();
        action("I1")->trigger();
        QApplication::processEvents();
        return dialogs->messageTexts();
    }
    // True when the focus is in the control (or in its in-place editor).
    bool hasFocus(const char* control) const {
        // Null when nothing has the focus, which counts as not focused. A grid being edited hands
        // the focus to a child widget, hence the ancestor test.
        const QWidget* w = QApplication::focusWidget();
        return w && (w == child(control) || child(control)->isAncestorOf(w));
    }
    bool inView(const char* control) const {
        const QScrollArea* box = applyPage().scrollBox();
        const QWidget* w = child(control);
        // Both rectangles are in viewport coordinates. An overlap is enough, so a control that is
        // partly scrolled off still counts as in view.
        return box->viewport()->rect().intersects(QRect(w->mapTo(box->viewport(), QPoint(0, 0)), w->size()));
    }
    // Cells are addressed row first, then column: in the member grid cell(2, 1) is the second
    // member's identity number and cell(3, 4) the third member's title.
    fields::StringGrid& grid(const char* name) const { return *applyPage().grid(str(name)); }
};

TEST_F(ValidityCheck, CompleteDocumentsPassTheCheckCommand) {
    newCompleteApplication();
    EXPECT_EQ(check(), QStringList{kPassed});
    EXPECT_EQ(dialogs->shown[0].caption, str("检查"));
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::Ok);
    dialogs->shown.clear();
    // The toolbar button must lead to the same check as the menu command. The list was cleared
    // just before, so a click that did nothing would fail here.
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcheck")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{kPassed});

    startNew("T1");  // the application is given up unsaved
    auto& task = *static_cast<TaskPage*>(window->page(DocKind::Task));
    completereports::set(task, completereports::kTaskFields, completereports::kTaskRows);
    EXPECT_EQ(check(), QStringList{kPassed});
}

TEST_F(ValidityCheck, TheFirstFailingRuleAloneSpeaksAndFocusesItsControlInView) {
    newCompleteApplication();
    applyPage().setFieldText(str("Mmcontent"), QString());
    applyPage().setFieldText(str("MMGainFruit"), QString());
    // Scrolls the page away from the research content. Without this the later inView test could
    // pass though the check had scrolled nothing.
    focusOn("EDtitle");
    ASSERT_FALSE(inView("Mmcontent"));
    EXPECT_EQ(check(), QStringList{str("主要研究内容必须填写！")});
    EXPECT_EQ(dialogs->shown[0].caption, str("必填项"));
    EXPECT_EQ(dialogs->shown[0].flags, Dialogs::Ok);
    EXPECT_TRUE(hasFocus("Mmcontent"));
    EXPECT_TRUE(inView("Mmcontent"));

    // The age edit is never enabled: the identity number takes the focus.
    applyPage().setFieldText(str("EDApplyerAge"), QString());
    // The two emptied memos are still empty here, so getting the age message alone also shows that
    // the age rule runs ahead of theirs.
    EXPECT_EQ(check(), QStringList{str("年龄必须填写！")});
    EXPECT_TRUE(hasFocus("EDIDcard"));

    // A budget year's rule focuses the year it names.
    completeapplication::fill(applyPage());
    applyPage().setFieldText(str("EDyear2"), QString());
    focusOn("EDtitle");
    EXPECT_EQ(check(), QStringList{str("预算表中年份必须填写")});
    EXPECT_TRUE(hasFocus("EDyear2"));
}

// One box at a time: the budget's fault first, then the members' in their order, each member's
// with the focus at its cell.
TEST_F(ValidityCheck, GridChecksReportTheBudgetThenTheMembers) {
    newCompleteApplication();
    fields::StringGrid& spending = grid("Gridbudgetdetail");
    fields::StringGrid& members = grid("GridPerson");
    const QString spent = spending.cell(2, 1);
    const QString title = members.cell(3, 4);
    const QString number = members.cell(2, 1);
    // Three faults are planted together and then mended one at a time, so each check shows which
    // of the remaining ones is reported first.
    spending.setCell(2, 1, str("2.5"));  // spending 9 against funding of 8
    members.setCell(3, 4, str("高级教授"));
    // Gives the second member the first one's identity number, the duplicate that is reported once
    // the budget and the title are right.
    members.setCell(2, 1, members.cell(1, 1));
    focusOn("EDtitle");
    EXPECT_EQ(check(), QStringList{str("经费来源总计的预算金额与支出合计的预算金额不符！请您检查。")});
    spending.setCell(2, 1, spent);
    EXPECT_EQ(check(), QStringList{str("项目组成员陈静的职称错误，应从下拉选框中选择")});
    // value(0) yields an empty entry when no box was shown, so a missing message fails the
    // comparison instead of indexing past the end.
    EXPECT_EQ(dialogs->shown.value(0).caption, str("职称"));
    EXPECT_TRUE(hasFocus("GridPerson"));
    members.setCell(3, 4, title);
    EXPECT_EQ(check(), QStringList{str("成员身份证号有雷同，请核实！")});
    EXPECT_EQ(dialogs->shown.value(0).caption, str("身份证"));
    members.setCell(2, 1, number);
    EXPECT_EQ(check(), QStringList{kPassed});
}

TEST_F(ValidityCheck, LeavingTheMemberGridTestsItsLengths) {
    newCompleteApplication();
    const QString longName = QString(51, u'n');
    grid("GridPerson").setCell(2, 0, longName);
    focusOn("GridPerson");
    // Cleared after the grid has been entered, so the box counted below comes from leaving it. No
    // check command is run in this test.
    dialogs->shown.clear();
    focusOn("EDtitle");
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("项目组成员") + longName + str("的姓名过长，请检查")});
    EXPECT_EQ(dialogs->shown[0].caption, str("提示"));
    // The focus had gone to the title, so finding it in the grid means that the failed test
    // brought it back.
    EXPECT_TRUE(hasFocus("GridPerson"));
}

TEST_F(ValidityCheck, SaveDerivesTheAgeBeforeTheRulesAndWritesNothingOnAFailure) {
    newCompleteApplication();
    // Born in June 1979: 35 at the start of a project of 2015, too old for a youth project.
    applyPage().setFieldText(str("EDIDcard"), str("120101197906123016"));
    window->state().docModified = true;
    const QString zip = out.filePath(str("申请书.zip"));
    // One answer is queued for the two saves below. The refused one leaves no file, and the second
    // still reaches this path without another answer.
    dialogs->fileAnswers << zip;
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("青年项目申请人年龄不能大于35,您不能申请")});
    // The derived age stays in its field although the save was refused. 35 is not above the limit
    // the message names, and a birth one month later passes, so the refusal does not rest on this
    // whole number alone.
    EXPECT_EQ(applyPage().fieldText(str("EDApplyerAge")), str("35"));
    EXPECT_FALSE(QFile::exists(zip));

    // Born in July: the save goes through.
    applyPage().setFieldText(str("EDIDcard"), str("120101197907123016"));
    dialogs->shown.clear();
    action("S1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("该文档已经保存成功！")});
    EXPECT_TRUE(QFile::exists(zip));

    // The upload file is written only after the checks pass.
    const QByteArray saved = read(zip);
    applyPage().setFieldText(str("EDtitle"), QString());
    window->state().docModified = false;
    dialogs->shown.clear();
    QTest::mouseClick(window->commandSet().toolButton(QStringLiteral("TBcompress")), Qt::LeftButton);
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("项目名称必须填写！")});
    // Compares the bytes, since the file already exists from the save and its mere presence would
    // not show whether the upload rewrote it.
    EXPECT_EQ(read(zip), saved);
}

TEST_F(ValidityCheck, TheTaskContractsRulesFocusTheirFields) {
    startPersonal();
    startNew("T1");
    auto& task = *static_cast<TaskPage*>(window->page(DocKind::Task));
    completereports::set(task, completereports::kTaskFields, completereports::kTaskRows);
    task.setFieldText(str("EDchargeaddress"), QString());
    focusOn("EDtitle0");
    EXPECT_EQ(check(), QStringList{str("主管部门地址必须填写！")});
    EXPECT_TRUE(hasFocus("EDchargeaddress"));
    task.setFieldText(str("EDchargeaddress"), str("育才路1号"));
    // A single blank counts as not filled in. The address is restored first, because its rule
    // would otherwise speak before this one.
    task.setFieldText(str("EDapplyer0"), str(" "));
    EXPECT_EQ(check(), QStringList{str("项目负责人必须填写！")});
    EXPECT_TRUE(hasFocus("EDapplyer0"));
}

TEST_F(ValidityCheck, AnInstitutionsDisabledControlKeepsTheFocusWhereItIs) {
    start(QStringLiteral("unit"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QString item = completeApplication("管网水质预警", "张三", "a.docx");
    // Empties the applicant's sex inside the item's XML, so the fault arrives with the opened list
    // rather than by typing.
    item.replace(str("<sex>男</sex>"), str("<sex></sex>"));
    const QString list = archive(str("list.zip"), applicationList({item}), {{QStringLiteral("a.docx"), "a"}});
    open(list);
    click(node(0));
    const QByteArray before = read(list);
    // Gives the focus a known place to stay. The failing rule's control is disabled for an
    // institution, and a disabled widget cannot take the focus.
    tree()->setFocus();
    QApplication::processEvents();
    dialogs->shown.clear();
    action("I1")->trigger();
    EXPECT_EQ(dialogs->messageTexts(), QStringList{str("性别必须填写！")});
    EXPECT_EQ(QApplication::focusWidget(), tree());
    EXPECT_EQ(read(list), before);
}

}  // namespace
