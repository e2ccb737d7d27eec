// A fault that names no field of its own still points somewhere: a save stopped by the
// budget's totals, or by too few telephone numbers, puts the focus into the cell or field the
// correction is typed into, wherever the clerk was, and the key typed next lands there; one
// stopped by a paper's citations that cannot be counted, on the paper's row.
#include "FocusTakingDialogs.h"
#include "KeyedDocument.h"

namespace {

class FaultFocus : public KeyedDocument {
protected:
    void SetUp() override {
        KeyedDocument::SetUp();
        dialogs = &installFocusTakingDialogs();
    }
    FormPage& page() const { return *static_cast<FormPage*>(window->page(window->state().curDocType)); }
    // A cell the document is given before the save (not typed: a file may hold it so).
    struct Cell {
        const char* grid;
        int row, column;
        const char* text;
    };
    // A fault of an application.
    struct Fault {
        std::vector<Cell> cells;
        std::vector<std::pair<const char*, const char*>> fields;
        const char* message;
        const char* control;  // where the focus goes
        int row, column;      // a grid's cell; -1 for a field
        const char* typed;    // then typed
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
        {{{"Gridbudget", 4, 1, "1"}}, {}, "项目经费预算中某项的分年度预算有错！", "Gridbudget", 4, 0, "1\n", "1"},
        // No source at all.
        {{{"Gridbudget", -1, -1, ""}}, {}, "项目总经费的预算金额为零！", "Gridbudget", 1, 0, "8\n", "8"},
        // The expenditure adds up to more than the sources.
        {{{"Gridbudgetdetail", 4, 1, "2.5"}}, {}, "经费来源总计的预算金额与支出合计的预算金额不符！请您检查。",
         "Gridbudgetdetail", 2, 1, "0.5\n", "0.5"},
        {{{"Gridbudgetdetail", 4, 2, "2.2"}}, {},
         "经费来源中市财政拨款的预算金额与支出中市财政拨款的预算金额不符！请您检查。", "Gridbudgetdetail", 2, 2, "0\n", "0"},
        // Two telephone numbers asked for, the home number typed: the unit's is the first missing.
        {{}, {{"EDunitphone", ""}, {"EDmobile", ""}, {"EDlabphone", ""}}, "申请人联系电话请您最少填两项。", "EDunitphone", -1, -1,
         "022-27401234", "022-27401234"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.message);
        newReport("A2");
        give(f);
        // The clerk is in the progress plan of the application's tenth part.
        fields::StringGrid& plan = grid("GridPlan");
        const QString planned = plan.cell(1, 1);
        clickCell(plan, 1, 1);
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
        const QString homePhone = page().fieldText(QStringLiteral("EDhomephone"));
        keyboard::type(str(f.typed));
        EXPECT_EQ(shownIn(f), str(f.landed));
        EXPECT_EQ(plan.cell(1, 1), planned);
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

// The annual report's save and check name the paper whose citations by others cannot be
// counted (a file of another program may hold any text there): its row of the papers' grid is
// made current, so the next key works on that paper, and nothing is counted from it.
TEST_F(FaultFocus, APaperWhoseCitationsCannotBeCountedIsMadeCurrent) {
    const QString message = str("论文“Sensor fusion for water networks”的他引数“很多”不是整数，请修改！");
    newReport("P2");
    const QString counted = page().fieldText(QStringLiteral("EDMidNumber13"));
    records::RecordGrid& papers = *window->findChild<records::RecordGrid*>(QStringLiteral("GridMidPaper"));
    papers.setCell(2, 13, str("很多"));
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "check");
        startIn("EDMidName");
        const QString name = page().fieldText(QStringLiteral("EDMidName"));
        EXPECT_EQ(save ? saveByKeys(file("annual.zip")) : checkByKeys(), QStringList{message});
        EXPECT_FALSE(QFile::exists(file("annual.zip")));
        ASSERT_TRUE(hasFocus(&papers)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(papers.currentRow(), 2);
        keyboard::type(QStringLiteral("x"));
        EXPECT_TRUE(hasFocus(&papers)) << keyboard::focusedName().toStdString();
        EXPECT_EQ(page().fieldText(QStringLiteral("EDMidName")), name);
        EXPECT_EQ(page().fieldText(QStringLiteral("EDMidNumber13")), counted);
    }
    papers.setCell(2, 13, str("2"));
    EXPECT_EQ(saveByKeys(file("annual.zip")), QStringList{str("该文档已经保存成功！")});
    EXPECT_EQ(page().fieldText(QStringLiteral("EDMidNumber13")), QStringLiteral("5"));
}

}  // namespace
