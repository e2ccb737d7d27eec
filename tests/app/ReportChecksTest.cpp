// The checks of the annual report, the acceptance application and the completion report
// through the main window: the complete reports pass the check command; a failing rule stops
// the save and focuses the field it names; the completion report's
// grid checks stop the save at each fault in turn, its budget check naming a cell that is no number, and
// the leader's identity number comes into view with the focus from any page.
#include "AppFixture.h"
#include "CompleteReports.h"
#include "pages/fields/StringGrid.h"

#include <QFile>
#include <functional>
#include <QScrollArea>

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

const QString kPassed = str("数据合法性检查通过。");
const QString kSaved = str("该文档已经保存成功！");

struct Report {
    const char* command;  // the new-document command
    DocKind kind;
    const char* name;
    std::span<const completereports::Value> fields;
    std::span<const completereports::Row> rows;
    const char* start;  // a control the focus can rest in
};

const Report kReports[] = {
    {"P2", DocKind::MidCheck, "annual report", completereports::kAnnualFields, completereports::kAnnualRows, "EDMidID"},
    {"N33", DocKind::CheckApply, "acceptance application", completereports::kAcceptanceFields,
     completereports::kAcceptanceRows, "EDfinaunitID"},
    {"N28", DocKind::FinishReporting, "completion report", completereports::kCompletionFields,
     completereports::kCompletionRows, "EDfintitle1"},
};

const Report& report(DocKind kind) {
    for (const Report& r : kReports)
        if (r.kind == kind)
            return r;
    throw std::logic_error("no such report");
}

class ReportChecks : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        start(QStringLiteral("personal"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    FormPage& page(DocKind kind) const { return *static_cast<FormPage*>(window->page(kind)); }
    // A new complete report of the kind, the focus resting in its start control.
    FormPage& newComplete(const Report& r) {
        window->state().docModified = false;  // the report shown before is let go unasked
        startNew(r.command);
        FormPage& shown = page(r.kind);
        completereports::set(shown, r.fields, r.rows);
        focusOn(r.start);
        return shown;
    }
    void focusOn(const char* control) {
        child(control)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    bool hasFocus(const char* control) const {
        const QWidget* w = QApplication::focusWidget();
        return w && (w == child(control) || child(control)->isAncestorOf(w));
    }
    QStringList run(const char* command) {
        dialogs->shown.clear();
        startNew(command);
        QApplication::processEvents();
        return dialogs->messageTexts();
    }
    QStringList save() {
        dialogs->fileAnswers << zip();
        const QStringList shown = run("S1");
        dialogs->fileAnswers.clear();  // a save the checks stop asks for no file
        return shown;
    }
    QString zip() const { return out.filePath(QStringLiteral("报告.zip")); }
    fields::StringGrid& grid(const char* name) const {
        return *page(DocKind::FinishReporting).grid(QString::fromLatin1(name));
    }

    QTemporaryDir out;
};

TEST_F(ReportChecks, CompleteReportsPassEveryCheckOfTheirKind) {
    for (const Report& r : kReports) {
        newComplete(r);
        EXPECT_EQ(run("I1"), QStringList{kPassed}) << r.name;
        EXPECT_EQ(dialogs->shown.value(0).caption, str("检查")) << r.name;
    }
}

TEST_F(ReportChecks, AFailingRuleStopsTheSaveAndFocusesTheFieldItNames) {
    const struct {
        DocKind kind;
        const char* control;
        const char* spoiled;
        const char* message;
    } cases[] = {
        {DocKind::MidCheck, "EDMidName", " ", "项目名称必须填写！"},
        {DocKind::MidCheck, "MEMidEnddate", "", "终止日期必须填写"},
        {DocKind::CheckApply, "CBfinacheckform", "", "验收形式必须填写！"},
        {DocKind::FinishReporting, "EDfinemail", "", "E-mail必须填写！"},
        {DocKind::FinishReporting, "MEfinfactenddate", "2018- 3", "实际完成时间格式填写错误！"},
        {DocKind::FinishReporting, "MEfinpersontime2", "", "孙浩毕业时间必须填写"},
    };
    for (const auto& c : cases) {
        const Report& r = report(c.kind);
        newComplete(r).setFieldText(QString::fromLatin1(c.control), str(c.spoiled));
        EXPECT_EQ(save(), QStringList{str(c.message)}) << c.control;
        EXPECT_EQ(dialogs->shown.value(0).caption, str("必填项")) << c.control;
        EXPECT_FALSE(QFile::exists(zip())) << c.control;
        EXPECT_TRUE(hasFocus(c.control)) << c.control;
    }
}

TEST_F(ReportChecks, CompletionGridChecksStopTheSaveAtEachFaultInTurn) {
    const Report& r = report(DocKind::FinishReporting);
    FormPage& shown = newComplete(r);
    fields::StringGrid& members = grid("Gridfinmember");
    fields::StringGrid& spending = grid("Gridfinbudgetdetail");
    const QString number = shown.fieldText(QStringLiteral("EDfinapplyerID"));
    const QString title = members.cell(3, 2);
    const QString memberNumber = members.cell(2, 1);
    const QString fee = spending.cell(10, 2);
    shown.setFieldText(QStringLiteral("EDfinapplyerID"), QStringLiteral("12345678901234567"));
    members.setCell(3, 2, str("高级教授"));
    members.setCell(2, 1, members.cell(1, 1));
    spending.setCell(10, 2, QStringLiteral("0.2"));  // above 5 per cent of 3.15
    // Each save shows one box, the first fault's, with the focus there; mended, the next save
    // names the next.
    const struct {
        const char* message;
        const char* caption;
        const char* focus;
        std::function<void()> mend;
    } faults[] = {
        {"项目负责人的身份证号不正确", "身份证", "EDfinapplyerID",
         [&] { shown.setFieldText(QStringLiteral("EDfinapplyerID"), number); }},
        {"项目组成员陈静的职称错误，应从下拉选框中选择", "职称", "Gridfinmember", [&] { members.setCell(3, 2, title); }},
        {"成员身份证号有雷同，请核实！", "身份证", "Gridfinmember", [&] { members.setCell(2, 1, memberNumber); }},
        {"市财政拨款部分的管理费不能大于财政拨款的百分之五！", "经费不正确", "Gridfinbudgetdetail",
         [&] { spending.setCell(10, 2, fee); }},
    };
    for (const auto& f : faults) {
        EXPECT_EQ(save(), QStringList{str(f.message)});
        EXPECT_EQ(dialogs->shown.value(0).caption, str(f.caption)) << f.message;
        EXPECT_FALSE(QFile::exists(zip())) << f.message;
        EXPECT_TRUE(hasFocus(f.focus)) << f.message;
        f.mend();
    }
    EXPECT_EQ(save(), QStringList{kSaved});

    // Mended but for a member's work done, the grid's heading names what is missing.
    newComplete(r);
    grid("Gridfinmember").setCell(4, 5, QString());
    EXPECT_EQ(run("I1"), QStringList{str("项目组成员赵雪的信息不完整，缺少完成的具体工作")});
    grid("Gridfinmember").setCell(4, 3, QString());
    grid("Gridfinmember").setCell(4, 5, str("数据采集"));
    EXPECT_EQ(run("I1"), QStringList{kPassed});  // the duty may stay empty
}

// The number stands on the sixth page while the second is shown: the check brings it up.
TEST_F(ReportChecks, TheLeadersNumberComesIntoViewFromAnyPage) {
    const Report& r = report(DocKind::FinishReporting);
    FormPage& shown = newComplete(r);
    shown.setFieldText(QStringLiteral("EDfinapplyerID"), QStringLiteral("12345678901234567"));
    window->clickPageButton(1);
    QApplication::processEvents();
    QWidget* number = child("EDfinapplyerID");
    QWidget* viewport = shown.scrollBox()->viewport();
    const auto inView = [&] {
        const QRect at(number->mapTo(viewport, QPoint(0, 0)), number->size());
        return viewport->rect().contains(at);
    };
    ASSERT_FALSE(inView());
    EXPECT_EQ(run("I1"), QStringList{str("项目负责人的身份证号不正确")});
    EXPECT_TRUE(hasFocus("EDfinapplyerID"));
    EXPECT_TRUE(inView());
}

TEST_F(ReportChecks, BudgetCellThatIsNoNumberIsNamedAndStopsTheSave) {
    newComplete(report(DocKind::FinishReporting));
    grid("Gridfinbudgetdetail").setCell(1, 1, str("两万四"));
    EXPECT_EQ(save(), QStringList{str("经费支出表中“设备费”一行“实际支出”一栏的“两万四”不是数字，请修改！")});
    EXPECT_EQ(dialogs->shown.value(0).caption, str("经费不正确"));
    EXPECT_FALSE(QFile::exists(zip()));

    grid("Gridfinbudgetdetail").setCell(1, 1, QStringLiteral(" 2.4 "));
    EXPECT_EQ(save(), QStringList{kSaved});
    EXPECT_TRUE(QFile::exists(zip()));
}

}  // namespace
