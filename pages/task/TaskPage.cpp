/*
 * Puts the task contract page together from its tables and moves contracts in and out of it. The
 * base class gets the field and grid tables first; the constructor body then looks controls up by
 * name to add what the tables cannot say. Loading and storing walk elementOrder() and leave most
 * elements to the tables, with special steps for the plan and, on loading only, the version.
 */
#include "pages/task/TaskPage.h"

#include "model/ValueRules.h"
#include "pages/fields/BudgetGridChecks.h"
#include "pages/fields/BudgetGrids.h"
#include "pages/PageLayout.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/task/TaskBehaviour.h"
#include "pages/task/TaskDefaults.h"
#include "pages/task/TaskFields.h"
#include "pages/task/TaskGrids.h"
#include "pages/task/TaskOrder.h"
#include "pages/task/TaskPickers.h"

#include <QScrollArea>
#include <cstring>

using namespace taskpage;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

QString str(const char* text) { return QString::fromUtf8(text); }

// Texts two combo boxes carry until the page is first cleared.
const fields::ControlText kFormTexts[] = {{"CBoxproperty0", "A.应用基础研究"}, {"CBoxunitproperty0", "A.高校"}};

// Code fields: an institution's viewer switches them off entirely, not only to read-only.
const char* const kCodeFields[] = {"EDchargeunit0", "EDunitID0"};

}  // namespace

TaskPage::TaskPage(DocumentState& state, QWidget* parent)
    : FormPage(state, taskFields(), taskGrids(), QStringLiteral("SBTask"), parent) {
    // The grids show what the application gave: no cell is edited in place.
    for (const fields::GridSpec& spec : taskGrids())
        grid(str(spec.control))->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QList<fields::MaskedEdit*> years;
    // The controls are numbered in tens: year 1 gives EDyear10 and year 4 gives EDyear40.
    for (int year = 1; year <= 4; ++year)
        years << form_.get<fields::MaskedEdit>(QStringLiteral("EDyear%1").arg(year * 10));
    fields::titleYearColumns(*grid(QStringLiteral("Gridbudget0")), years);
    form_.setItemsRule("keywords", {&model::storeKeywords, &model::loadKeywords});
    setTexts(kFormTexts);
    addCodePanel(*this);
    new TaskBehaviour(*this);
    addLeaveCheck(grid(QStringLiteral("Gridbudget0")), [this] { return checkFundingGrid(); });
    addLeaveCheck(grid(QStringLiteral("Gridbudgetdetail0")), [this] { return checkExpenditureGrid(); });
}

bool TaskPage::checkFundingGrid() { return reportFault(fields::checkFundingGrid(*grid(QStringLiteral("Gridbudget0")))); }

bool TaskPage::checkExpenditureGrid() {
    // The funding grid is passed along as well, so this check needs both grids.
    return reportFault(
        fields::checkExpenditureGrid(*grid(QStringLiteral("Gridbudgetdetail0")), *grid(QStringLiteral("Gridbudget0")), false));
}

QList<QWidget*> TaskPage::panels() const {
    const PageLayout* layout = pageLayout(kind());
    QList<QWidget*> shown;
    // findChild gives null for an unknown name, so the layout's names must be those of panels
    // inside the scroll box.
    for (int n = 0; n < layout->panelCount; ++n)
        shown << scrollBox()->findChild<QWidget*>(layout->panelName(n));
    return shown;
}

// The defaults go in after the clearing, which would otherwise wipe them.
void TaskPage::clearPage() {
    clearFields();
    setTexts(taskDefaults());
    fields::fillNewFunding(*grid(QStringLiteral("Gridbudget0")));
    emit firstPanelRequested();
}

// Clearing first keeps the former contract's texts from showing through, and also asks for the
// first panel again.
void TaskPage::loadDocument(const model::Element& root) {
    clearPage();
    for (const char* element : elementOrder())
        loadElement(root, element);
}

void TaskPage::loadElement(const model::Element& from, const char* element) {
    if (is(element, "version"))
        form_.setText(QStringLiteral("LVersion2"), model::shownVersion(from.textOf(element)));
    else if (is(element, "plan"))
        fields::showPlanStages(*grid(QStringLiteral("GridPlan0")), from.textOf(element));
    else
        loadByTables(from, element);
}

void TaskPage::storeDocument(const model::Element& root) {
    for (const char* element : elementOrder())
        storeElement(root, element);
}

void TaskPage::storeElement(const model::Element& into, const char* element) {
    // The stages are gathered from the whole grid into one text. The version has no case here: its
    // label is stored through the tables.
    if (is(element, "plan")) {
        into.setTextOf(element, fields::planStages(*grid(QStringLiteral("GridPlan0"))));
    } else {
        storeByTables(into, element);
    }
}

void TaskPage::setViewerMode(bool viewer) {
    form_.setViewerMode(viewer);
    // Leaving viewer mode enables them again.
    for (const char* name : kCodeFields)
        form_.control(str(name))->setEnabled(!viewer);
}
