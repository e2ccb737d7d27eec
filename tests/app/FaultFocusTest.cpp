// A fault that names no field of its own still points somewhere: a save stopped by the
// budget's totals, or by too few telephone numbers, puts the focus into the cell or field the
// correction is typed into, wherever the clerk was, and the key typed next lands there.
#include "FocusTakingDialogs.h"
#include "KeyedDocument.h"

namespace {

class FaultFocus : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        auto installed = std::make_unique<FocusTakingDialogs>();
        dialogs = installed.get();
        Dialogs::install(std::move(installed));
    }
    FormPage& page() const { return *static_cast<FormPage*>(window->page(window->state().curDocType)); }
    // A cell the document is given before the save (not typed: a file may hold it so).
    struct Cell {
        const char* grid;
        int row, column;
        const char* text;
    };
    struct Fault {
        const char* command;
        std::vector<Cell> cells;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* message;
        const char* control;  // where the focus goes
        int row, column;      // a grid's cell; -1 for a field
        const char* typed;    // then typed, where the control takes typing
        const char* landed;   // what the control shows after it
    };
    void give(const Fault& f) {
        for (const Cell& c : f.cells) {
            if (c.row < 0)
                grid(c.grid).clearCells(0, 0);
            else
                grid(c.grid).setCell(c.row, c.column, str(c.text));
        }
        for (const auto& [control, text] : f.fields)
            page().setFieldText(str(control), str(text));
    }
    QString shownIn(const Fault& f) {
        return f.row < 0 ? page().fieldText(str(f.control)) : grid(f.control).cell(f.row, f.column);
    }
};

TEST_F(FaultFocus, ASaveStoppedByAFaultWithoutAFieldSendsTheNextKeyWhereTheFaultIs) {
    const Fault faults[] = {
        // A source whose years are typed without its total.
        {"A2", {{"Gridbudget", 4, 1, "1"}}, {}, "项目经费预算中某项的分年度预算有错！", "Gridbudget", 4, 0, "1\n", "1"},
        // No source at all.
        {"A2", {{"Gridbudget", -1, -1, ""}}, {}, "项目总经费的预算金额为零！", "Gridbudget", 1, 0, "8\n", "8"},
        // The expenditure adds up to more than the sources.
        {"A2", {{"Gridbudgetdetail", 4, 1, "2.5"}}, {}, "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。",
         "Gridbudgetdetail", 2, 1, "0.5\n", "0.5"},
        {"A2", {{"Gridbudgetdetail", 4, 2, "2.2"}}, {},
         "经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。", "Gridbudgetdetail", 2, 2, "0\n", "0"},
        // Two telephone numbers asked for, the home number typed: the unit's is the first missing.
        {"A2", {}, {{"EDunitphone", ""}, {"EDmobile", ""}, {"EDlabphone", ""}}, "申请人联系电话请您最少填两项。", "EDunitphone", -1, -1,
         "022-27401234", "022-27401234"},
        // The task contract's grids are read-only: the cell is made current all the same.
        {"T1", {{"Gridbudget0", 4, 1, "1"}}, {}, "项目经费预算中某项的分年度预算有错！", "Gridbudget0", 4, 0, nullptr, nullptr},
        {"T1", {{"Gridbudgetdetail0", 4, 2, "2.2"}}, {},
         "经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。", "Gridbudgetdetail0", 2, 2, nullptr, nullptr},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.message);
        newReport(f.command);
        give(f);
        // The clerk is in the progress plan of the application's tenth part, or in the task
        // contract's title.
        const bool application = std::string(f.command) == "A2";
        fields::StringGrid* plan = application ? &grid("GridPlan") : nullptr;
        const QString planned = plan ? plan->cell(1, 1) : QString();
        if (plan)
            clickCell(*plan, 1, 1);
        else
            startIn("EDtitle0");
        const QString zip = file("stopped.zip");
        EXPECT_EQ(saveByKeys(zip), QStringList{str(f.message)});
        EXPECT_FALSE(QFile::exists(zip));
        EXPECT_TRUE(hasFocus(f.control)) << keyboard::focusedName().toStdString();
        if (!hasFocus(f.control))
            continue;
        if (f.row >= 0) {
            EXPECT_EQ(grid(f.control).currentRow(), f.row);
            EXPECT_EQ(grid(f.control).currentColumn(), f.column);
        }
        if (!f.typed)
            continue;
        const QString homePhone = page().fieldText(QStringLiteral("EDhomephone"));
        keyboard::type(str(f.typed));
        EXPECT_EQ(shownIn(f), str(f.landed));
        EXPECT_EQ(plan->cell(1, 1), planned);
        EXPECT_EQ(page().fieldText(QStringLiteral("EDhomephone")), homePhone);
    }
}

// The check command points the same way: its message, then the key.
TEST_F(FaultFocus, TheCheckCommandSendsTheNextKeyWhereTheBudgetFaultIs) {
    newReport("A2");
    grid("Gridbudgetdetail").setCell(4, 1, str("2.5"));
    startIn("MmEspecialInfo");
    const QString before = page().fieldText(QStringLiteral("MmEspecialInfo"));
    EXPECT_EQ(checkByKeys(), QStringList{str("经费来源总计的预算金额与支出合计的预算金额不符！请您检查。")});
    ASSERT_TRUE(hasFocus("Gridbudgetdetail")) << keyboard::focusedName().toStdString();
    keyboard::type(QStringLiteral("0.5\n"));
    EXPECT_EQ(grid("Gridbudgetdetail").cell(2, 1), QStringLiteral("0.5"));
    EXPECT_EQ(page().fieldText(QStringLiteral("MmEspecialInfo")), before);
    EXPECT_EQ(checkByKeys(), QStringList{str("数据合法性检查通过。")});
}

}  // namespace
