#include "pages/apply/ApplyPage.h"

#include "pages/apply/ApplyBehaviour.h"
#include "pages/apply/ApplyCounters.h"
#include "pages/apply/ApplyDefaults.h"
#include "pages/apply/ApplyFields.h"
#include "pages/apply/ApplyGridEditing.h"
#include "pages/apply/ApplyGrids.h"
#include "pages/apply/ApplyIdentity.h"
#include "pages/apply/ApplyOrder.h"
#include "pages/apply/ApplyPickers.h"
#include "pages/apply/CurriculaNames.h"
#include "output/checks/KindChecks.h"
#include "pages/PageControls.h"
#include "pages/fields/BudgetGrids.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"
#include "model/ValueRules.h"
#include "platform/Clock.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <cstring>
#include <utility>

using namespace applypage;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

// Twin fields loaded from two elements each: the element loaded later decides both, unless
// it is empty while its partner is filled (files this program did not write).
constexpr std::pair<const char*, const char*> kTwinElements[] = {
    {"address", "unitadd"}, {"postcode", "unitpostcode"}, {"telephone", "unitphone"}};

// True when the element is empty and its twin's element is filled: the filled one is kept.
// Only looked at: reading creates the elements a document lacks in load order.
bool yieldsToTwin(const model::Element& from, const char* element) {
    const auto filled = [&from](const char* name) { return *from.xml().node.child(name).child_value() != '\0'; };
    for (const auto& [first, second] : kTwinElements) {
        const char* twin = is(element, first) ? second : is(element, second) ? first : nullptr;
        if (twin)
            return !filled(element) && filled(twin);
    }
    return false;
}

}  // namespace

ApplyPage::ApplyPage(DocumentState& state, QWidget* parent)
    : FormPage(state, applyFields(), applyGrids(), QStringLiteral("SBApply"), parent) {
    connect(form_.get<QPushButton>(QStringLiteral("suiButton1")), &QPushButton::clicked, this,
            &ApplyPage::editDocumentRequested);
    connect(form_.get<QPushButton>(QStringLiteral("BTPlan")), &QPushButton::clicked, this,
            &ApplyPage::budgetBookRequested);
    connect(form_.get<QCheckBox>(QStringLiteral("CHBCorperate")), &QCheckBox::clicked, this,
            &ApplyPage::followCorperate);
    // The budget's year columns are headed by the four year fields.
    QList<fields::MaskedEdit*> years;
    for (int year = 1; year <= 4; ++year)
        years << form_.get<fields::MaskedEdit>(QStringLiteral("EDyear%1").arg(year));
    fields::titleYearColumns(*grid(QStringLiteral("Gridbudget")), years);
    grid(QStringLiteral("GridPlan"))->setCellCheck([](int, int, const QString& text) {
        // The stages are joined by "$$$": a separator typed into a stage, or a "$" at its end
        // (found with the separator after it), would move text into the next stage on reading.
        if (text.contains(QStringLiteral("$$$")))
            return QStringLiteral("进度安排中不能含有“$$$”，请修改！");
        if (text.endsWith(u'$'))
            return QStringLiteral("进度安排不能以“$”结尾，请修改！");
        return QString();
    });
    form_.setItemsRule("keywords", {&model::storeKeywords, &model::loadKeywords});
    form_.setItemsRule("annex", {&model::storeAnnexes, &model::loadAnnexes});
    behaviour_ = new ApplyBehaviour(*this);
    identity_ = new ApplyIdentity(*this);
    counters_ = new ApplyCounters(*this, state_);
    gridEditing_ = new ApplyGridEditing(*this, *counters_);
    curriculaNames_ = new CurriculaNames(*this);
    addCodePickers(*this, state_);
    addLeaveCheck(grid(QStringLiteral("GridPerson")), [this] { return checkMemberLengths(); });
    addLeaveCheck(control(QStringLiteral("EDIDcard")), [this] { return checkIdentityNumber(); });
    setDefaults();
}

void ApplyPage::setDefaults() {
    setTexts(applyDefaults());
    form_.setText(QStringLiteral("FMEapplydate"), Clock::formatDate(Clock::today()));
    fields::fillNewFunding(*grid(QStringLiteral("Gridbudget")));
}

void ApplyPage::clearPage() {
    curriculaNames_->hold();
    clearFields();
    setDefaults();
    followCorperate();
    identity_->followKind();
    behaviour_->afterClear();
    curriculaNames_->follow();
    // The companion and plan file names stay: clearing an opened application and saving it
    // writes the emptied page into the same files. A new document forgets them.
    emit firstPanelRequested();
}

void ApplyPage::loadDocument(const model::Element& root) {
    clearPage();
    // The curricula keep the names the document gives them, whatever the members' rows hold.
    curriculaNames_->hold();
    const auto following = qScopeGuard([this] { curriculaNames_->follow(); });
    for (const char* element : loadOrder())
        loadElement(root, element);
    // The number's caption and the birth month follow the loaded kind of number, so a
    // soldier's or foreigner's birth month can be corrected without starting afresh.
    identity_->followKind();
    behaviour_->afterLoad();
}

void ApplyPage::prepareForSave() {
    identity_->numberLeft();
    identity_->birthMonthLeft();
    counters_->countAll();
}

bool ApplyPage::checkFundingGrid() { return gridEditing_->checkFunding(); }

bool ApplyPage::checkExpenditureGrid() { return gridEditing_->checkExpenditure(); }

bool ApplyPage::checkMemberLengths() {
    return reportFault(validity::check(validity::applyMemberLengths(), PageControls(*this)));
}

bool ApplyPage::checkIdentityNumber() {
    return reportFault(validity::check(validity::applyNumberDigits(), PageControls(*this)));
}

void ApplyPage::loadElement(const model::Element& from, const char* element) {
    if (is(element, "GUIDstr")) {
        state_.attachFileName = from.textOf(element);
    } else if (is(element, "planstr")) {
        state_.planStr = from.textOf(element);
    } else if (is(element, "kind")) {
        const QString kind = from.textOf(element);
        form_.setText(QStringLiteral("EDkind"), kind);
        form_.setText(QStringLiteral("EDkind2"), kind);
    } else if (is(element, "version")) {
        form_.setText(QStringLiteral("LVersion1"), model::shownVersion(from.textOf(element)));
    } else if (is(element, "plan")) {
        showPlan(from.textOf(element));
    } else if (!yieldsToTwin(from, element)) {
        loadByTables(from, element);
        if (is(element, "corperate"))
            followCorperate();
    }
}

void ApplyPage::storeDocument(const model::Element& root) {
    for (const char* element : storeOrder())
        storeElement(root, element);
}

void ApplyPage::storeElement(const model::Element& into, const char* element) {
    if (is(element, "GUIDstr")) {
        into.setTextOf(element, state_.attachFileName);
    } else if (is(element, "planstr")) {
        into.setTextOf(element, state_.planStr);
    } else if (is(element, "plan")) {
        into.setTextOf(element, planText());
    } else {
        storeByTables(into, element);
    }
}

void ApplyPage::showPlan(const QString& text) { fields::showPlanStages(*grid(QStringLiteral("GridPlan")), text); }

QString ApplyPage::planText() const { return fields::planStages(*grid(QStringLiteral("GridPlan"))); }

void ApplyPage::followCorperate() {
    if (viewer_)
        return;
    const bool cooperation = form_.get<QCheckBox>(QStringLiteral("CHBCorperate"))->isChecked();
    form_.control(QStringLiteral("EDcoWith"))->setEnabled(cooperation);
}

void ApplyPage::setViewerMode(bool viewer) {
    viewer_ = viewer;
    form_.setViewerMode(viewer);
    followCorperate();
    identity_->followKind();
}
