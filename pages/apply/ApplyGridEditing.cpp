/*
 * Wires the grids of the application page to their editing rules, once, when the object is built.
 * Constant tables say how each grid moves, which columns take numbers and which take a list;
 * setUpGrids() and setUpChoices() walk them and connect the signals. From then on everything is
 * driven by events: an edit refreshes totals and counts, leaving a grid runs its check, and a
 * press on a chosen column opens its list. The page must already hold its grids, since they are
 * looked up by name during construction.
 */
#include "pages/apply/ApplyGridEditing.h"

#include "pages/apply/ApplyCounters.h"
#include "pages/apply/ApplyGrids.h"
#include "pages/apply/ApplyPage.h"
#include "pages/apply/CurriculaEditor.h"
#include "pages/fields/BudgetGridChecks.h"
#include "pages/fields/BudgetGrids.h"
#include "pages/fields/CellChoice.h"
#include "pages/fields/ChoiceLists.h"
#include "pages/fields/FieldNames.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/RowsShowEveryLine.h"
#include "pages/fields/StringGrid.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"

#include <cstring>

using fields::StringGrid;
using Editor = fields::StringGrid::Editor;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

// How Enter and Tab behave in one grid. appendsRows is passed on together with enterMoves, and in
// the table below it is set only where Enter moves.
struct GridMoves {
    const char* grid;
    bool enterMoves;
    bool appendsRows;
    bool editsOnEntry;  // the editor opens as soon as a cell is entered
    bool tabMoves = true;  // Tab moves between cells; else it leaves the grid
};
// setUpChoices() walks this table too. A grid that has lists but no entry here would get them
// built, yet no press or edit would be connected to open them.
constexpr GridMoves kMoves[] = {
    {"GridAbroad", true, true, false},        {"GridCounitCondition", true, false, true},
    {"GridPerson", true, true, false},        {"Gridbudget", true, false, false},
    {"Gridbudgetdetail", true, false, false}, {"GridEquipDetail", true, false, false},
    {"GridPlan", false, false, false},        {"GridTeamCondition", true, false, false},
    {"GridOtherNature", true, false, false},  {"GridOtherProject", true, false, false},
};

struct ColumnEditor {
    const char* grid;
    int column;
    Editor editor;
};
// Columns count from 0. None of these columns also has a list in kChoices, whose lists take over
// the edit of their column.
constexpr ColumnEditor kEditors[] = {
    {"GridCounitCondition", 2, Editor::WholeNumber}, {"GridCounitCondition", 4, Editor::WholeNumber},
    {"GridPerson", 3, Editor::WholeNumber},          {"GridPerson", 10, Editor::WholeNumber},
    {"Gridbudget", 0, Editor::Amount},               {"Gridbudget", 1, Editor::Amount},
    {"Gridbudget", 2, Editor::Amount},               {"Gridbudget", 3, Editor::Amount},
    {"Gridbudget", 4, Editor::Amount},               {"Gridbudgetdetail", 1, Editor::Amount},
    {"Gridbudgetdetail", 2, Editor::Amount},         {"GridEquipDetail", 0, Editor::Amount},
    {"GridEquipDetail", 3, Editor::Amount},          {"GridEquipDetail", 4, Editor::Amount},
    {"GridEquipDetail", 5, Editor::Amount},
};

constexpr const char* kCounitProperties[] = {"A.高校", "B.企业", "C.医疗", "D.高新技术企业", "E.科研院所", "F.其它"};
constexpr const char* kStates[] = {"执行中", "完成", "终止", "延期", "拖期"};
constexpr const char* kChargeOrJoin[] = {"负责", "参加"};

struct ChoiceSpec {
    const char* grid;
    int column;
    const char* name;
    std::span<const char* const> items;
    bool hiddenByKey;  // a key pressed in the grid puts the list away
};
// setUpChoices() compares the names CBoxmemberards and CBoxmemberdegree to attach the counters, so
// renaming either here alone would silently stop its count from following the list.
const ChoiceSpec kChoices[] = {
    {"GridPerson", 2, "CBoxmembersex", fields::kSex, true},
    {"GridPerson", 4, "CBoxmemberards", fields::kArds, true},
    {"GridPerson", 5, "CBoxmemberdegree", fields::kDegree, true},
    {"GridCounitCondition", 6, "CBoxUnitProperty1", kCounitProperties, true},
    {"GridOtherNature", 5, "CBoxState1", kStates, true},
    {"GridOtherNature", 3, "chargeorjoin", kChargeOrJoin, false},
    {"GridOtherProject", 5, "CBoxState2", kStates, true},
    {"GridOtherProject", 3, "chargeorjoin2", kChargeOrJoin, false},
};

// Project kinds whose budget has no international co-operation, running or interest costs.
constexpr const char* kKindsWithoutSpecialCosts[] = {"青年项目", "一般项目", "重点项目", ""};
// Row numbers in Gridbudgetdetail; they must move with the rows if that grid's layout changes.
constexpr int kSpecialCostRows[] = {9, 10, 11};

// Column 0 of GridTeamCondition keeps the ordinary cell editor; from column 1 on the larger editor
// opens instead.
constexpr int kCurriculaFirstLongColumn = 1;

constexpr int kBasisColumn = 3;  // 计算依据 of the expenditure

}  // namespace

// The page is the QObject parent and so deletes this object. The counters are held by reference
// and must live as long as the connections that call them.
ApplyGridEditing::ApplyGridEditing(ApplyPage& page, ApplyCounters& counters)
    : QObject(&page), page_(page), counters_(counters) {
    setUpGrids();
    setUpChoices();
}

// Callers use the result at once, so a name in the tables above must match a grid row of
// applyFields() exactly, including case: it is Gridbudget, not GridBudget.
StringGrid* ApplyGridEditing::grid(const char* name) const { return page_.grid(u(name)); }

void ApplyGridEditing::setUpGrids() {
    // Clearing or loading the page puts the lists away: a list's text never lands in another document.
    connect(&page_, &DocumentPage::firstPanelRequested, this, [this] {
        for (fields::CellChoice* c : choices_)
            c->dismiss();
    });
    for (const GridMoves& m : kMoves) {
        StringGrid* g = grid(m.grid);
        g->setEnterMoves(m.enterMoves, m.appendsRows);
        g->setTabKeyNavigation(m.tabMoves);
        // The trigger is added to those the grid already has; setting it alone would take away the
        // other ways of opening an editor.
        if (m.editsOnEntry)
            g->setEditTriggers(g->editTriggers() | QAbstractItemView::CurrentChanged);
    }
    for (const ColumnEditor& e : kEditors)
        grid(e.grid)->setColumnEditor(e.column, e.editor);

    // The city's funding is fixed by the programme.
    StringGrid* funding = grid("Gridbudget");
    funding->setEditableCheck([](int row, int) { return row != fields::kCityFundingRow; });
    StringGrid* detail = grid("Gridbudgetdetail");
    // The kind is read at each question, so a change of EDkind takes effect without rewiring. With
    // 青年项目, the default of a new application, row 9 is found among the special rows and refused,
    // while row 8 is not found and can be edited. A kind outside the list leaves every row open.
    detail->setEditableCheck([this](int row, int) {
        const QString kind = page_.fieldText(QStringLiteral("EDkind"));
        for (const char* k : kKindsWithoutSpecialCosts)
            if (kind == u(k))
                return std::find(std::begin(kSpecialCostRows), std::end(kSpecialCostRows), row) == std::end(kSpecialCostRows);
        return true;
    });
    StringGrid* equipment = grid("GridEquipDetail");
    // The totals row is asked for each time and not stored, so the right row stays closed if the
    // grid grows.
    equipment->setEditableCheck([equipment](int row, int) { return row != fields::totalsRow(*equipment); });

    connect(funding, &StringGrid::cellEdited, this, [funding] { fields::totalFundingGrid(*funding); });
    connect(detail, &StringGrid::cellEdited, this, [detail] {
        // The tag also holds the verdict of checkExpenditure(), so an edit replaces the verdict
        // reached on the old figures.
        detail->setTag(1);
        fields::totalExpenditureGrid(*detail);
    });
    // A basis loaded longer than the editor takes warns when its own edit ends: a message
    // shown on each key would take the editor away from the user.
    connect(detail, &StringGrid::cellEditFinished, this, [detail](int row, int column) {
        if (column == kBasisColumn && TextCodec::gbkByteLength(detail->cell(row, column)) > detail->editorMaxBytes())
            Dialogs::inform(fields::tooLongMessage(fields::fieldName(detail, column), detail->editorMaxBytes()));
    });
    // A page move from the sources leaves the budget: the spending's check runs too, as from
    // the spending (a Tab on into the spending leaves it to be typed there).
    page_.addLeaveCheck(funding, [this] { return checkFunding() && (!page_.pageMoving() || checkExpenditure()); });
    page_.addLeaveCheck(detail, [this] { return checkExpenditure(); });

    const auto labelTotals = [equipment] {
        equipment->setCell(fields::totalsRow(*equipment), 0, QString::fromUtf8(applypage::kEquipTotals));
    };
    fields::whenEntered(equipment, labelTotals);
    connect(equipment, &StringGrid::cellClicked, this, labelTotals);
    // Left, the grid shows its running total; its check, run by the save too, only reads it.
    fields::whenLeft(equipment, [this] { equipmentTotal(true); });
    page_.addLeaveCheck(equipment, [this] { return page_.reportFault(equipmentTotal(false)); });

    page_.addLeaveCheck(grid("GridOtherNature"), [this] {
        // Limits are GBK bytes, where a Chinese character takes two: 15 of them fill the 30
        // allowed here, and a sixteenth makes 32 and is refused. The other grid's 100 bytes hold
        // 50.
        return checkProjectCodes("GridOtherNature", 30, QStringLiteral("项目合同编号过长，请检查"), QStringLiteral("项目编号"));
    });
    page_.addLeaveCheck(grid("GridOtherProject"), [this] {
        return checkProjectCodes("GridOtherProject", 100, QStringLiteral("项目来源过长，请检查"), QStringLiteral("项目来源"));
    });

    // Time spent abroad enters the counts as well, so this grid also triggers countDegrees(),
    // though only once it is left; the team grid below does so after each edited cell.
    fields::whenLeft(grid("GridAbroad"), [this] { counters_.countDegrees(); });
    connect(grid("GridPerson"), &StringGrid::cellEdited, this, [this] { counters_.countDegrees(); });
    StringGrid* counits = grid("GridCounitCondition");
    // Pressed, not clicked: a cell of this grid opens its editor at once, which then takes the release.
    connect(counits, &StringGrid::cellPressed, this,
            [this, counits] { page_.setFieldText(QStringLiteral("EDcounit"), counits->cell(1, 0)); });

    StringGrid* team = grid("GridTeamCondition");
    fields::showEveryLine(*team);  // a curriculum of several lines is seen whole
    curricula_ = new CurriculaEditor(team);
    connect(curricula_, &CurriculaEditor::edited, &page_, &ApplyPage::markModified);
    // Clearing or loading the page ends the edit: its text is never written into another document.
    connect(&page_, &DocumentPage::firstPanelRequested, curricula_, &CurriculaEditor::dismiss);
    // Returning true tells the grid that the edit has been taken over; false leaves the cell to
    // the grid's own editor.
    team->setEditHandover([this](int row, int column, bool toEdit) {
        if (column < kCurriculaFirstLongColumn)
            return false;
        curricula_->openAt(row, column, toEdit);
        return true;
    });
}

// Builds the lists first, then groups them by grid, because a press or key in a grid must act on
// all the lists of that grid together.
void ApplyGridEditing::setUpChoices() {
    QList<fields::CellChoice*> hiddenByKey;
    for (const ChoiceSpec& spec : kChoices) {
        auto* choice = new fields::CellChoice(grid(spec.grid), spec.column, u(spec.name), spec.items);
        if (spec.hiddenByKey)
            hiddenByKey << choice;
        choice->onUserChange = [this] { page_.markModified(); };
        choice->onCellChanged = [this](int) { page_.markModified(); };
        // The titles are counted when the list is left, not at each change of choice, so stepping
        // through the items does not recount every time.
        if (std::strcmp(spec.name, "CBoxmemberards") == 0)
            choice->onLeft = [this] { counters_.countTitles(); };
        if (std::strcmp(spec.name, "CBoxmemberdegree") == 0)
            choice->onLeft = [this] { counters_.countDegrees(); };
        choices_ << choice;
    }
    for (const GridMoves& m : kMoves) {
        StringGrid* g = grid(m.grid);
        QList<fields::CellChoice*> own;
        QList<fields::CellChoice*> ownHiddenByKey;
        for (fields::CellChoice* c : choices_)
            if (c->parentWidget() == g->viewport()) {
                // A list lies on the viewport of its grid, so its parent tells which grid it
                // belongs to.
                own << c;
                if (hiddenByKey.contains(c))
                    ownHiddenByKey << c;
            }
        if (own.isEmpty())
            continue;
        // Captures the lists by value: the lambda is kept by the connections and outlives this
        // turn of the loop.
        const auto choiceAt = [own](int column) -> fields::CellChoice* {
            for (fields::CellChoice* c : own)
                if (c->column() == column)
                    return c;
            return nullptr;
        };
        // A click on a chosen column lays its list over the cell; a key in the grid puts the lists away.
        connect(g, &StringGrid::cellPressed, this, [this, own, choiceAt](int row, int column) {
            // Hiding comes first, so that the list opened next is not put away again at once.
            hideChoices(own);
            if (fields::CellChoice* c = choiceAt(column))
                c->openAt(row);
        });
        connect(g, &StringGrid::keyPressed, this, [this, ownHiddenByKey] { hideChoices(ownHiddenByKey); });
        g->setEditHandover(
            [choiceAt](int row, int column, bool) {
                // A column without a list gives null, and the handover then returns false, which
                // leaves the cell to its normal editor.
                fields::CellChoice* c = choiceAt(column);
                if (c)
                    c->openAt(row);
                return c != nullptr;
            },
            true);
    }
}

// Spares the list that has the focus, since the user is working in it. Clearing or loading the
// page uses dismiss() on every list instead, focused or not.
void ApplyGridEditing::hideChoices(const QList<fields::CellChoice*>& choices) {
    for (fields::CellChoice* c : choices)
        if (!c->hasFocus())
            c->hide();
}

bool ApplyGridEditing::checkProjectCodes(const char* gridName, int limit, const QString& text, const QString& caption) {
    const StringGrid* g = grid(gridName);
    // Row 0 holds the headings. The search stops at the first row that is too long, so the user is
    // shown one fault at a time.
    for (int r = 1; r < g->rowCount(); ++r)
        if (TextCodec::gbkByteLength(g->cell(r, 0)) > limit)
            return page_.reportFault(validity::Failure{text, caption, g->objectName(), r, 0});
    return true;
}

// Works on a copy of the cells, so a call with written false leaves the grid untouched and only
// the fault comes back. That lets a save run the check without changing what is shown.
std::optional<validity::Failure> ApplyGridEditing::equipmentTotal(bool written) {
    StringGrid* equipment = grid("GridEquipDetail");
    const int total = fields::totalsRow(*equipment);
    constexpr fields::TableName kEquipment{"购置仪器设备及其他资产明细表", 1};
    model::CellTable cells = fields::cellsOf(*equipment, kEquipment);
    // Totals column 5 over the rows from 1 to the one before the totals row: with the totals in
    // row 11, rows 1 to 10 are added.
    const std::optional<model::BudgetFault> fault = model::writeRunningTotal(cells, 5, 1, total - 1, total);
    if (written)
        fields::writeChangedCells(*equipment, cells);
    // The title links the fault's table to its grid, so it must be the same one that cellsOf() was
    // given.
    return fields::failureOf(fault, {{equipment, kEquipment.title}});
}

bool ApplyGridEditing::checkFunding() { return page_.reportFault(fields::checkFundingGrid(*grid("Gridbudget"))); }

// Needs the sources as well as the spending, so it can be run on leaving either grid.
bool ApplyGridEditing::checkExpenditure() {
    return page_.reportFault(fields::checkExpenditureGrid(*grid("Gridbudgetdetail"), *grid("Gridbudget"), true));
}
