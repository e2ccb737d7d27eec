#include "pages/apply/ApplyPage.h"

#include "pages/apply/ApplyDefaults.h"
#include "pages/apply/ApplyFields.h"
#include "pages/apply/ApplyGrids.h"
#include "pages/apply/ApplyOrder.h"
#include "pages/fields/GridTable.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/YesNoCheckBox.h"
#include "model/ValueRules.h"
#include "platform/Clock.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cstring>

using namespace applypage;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

}  // namespace

ApplyPage::ApplyPage(DocumentState& state, QWidget* parent) : DocumentPage(state, parent), form_(applyFields()) {
    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("SBApply"));
    scrollBox_->setWidgetResizable(true);
    auto* content = new QWidget;
    form_.build(
        content, [this](const fields::FieldRow& row) { return makeGrid(row); }, [this] { emit modified(); });
    scrollBox_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollBox_);

    connect(form_.get<QPushButton>(QStringLiteral("suiButton1")), &QPushButton::clicked, this,
            &ApplyPage::editDocumentRequested);
    connect(form_.get<QCheckBox>(QStringLiteral("CHBCorperate")), &QCheckBox::clicked, this,
            &ApplyPage::followCorperate);
    // The budget's year columns are headed by the four year fields.
    for (int year = 1; year <= 4; ++year) {
        auto* edit = form_.get<fields::MaskedEdit>(QStringLiteral("EDyear%1").arg(year));
        connect(edit, &fields::MaskedEdit::maskedTextChanged, this, [this, year](const QString& text) {
            grid(QStringLiteral("Gridbudget"))->setHorizontalHeaderItem(year, new QTableWidgetItem(text.trimmed() + u'年'));
        });
    }
    grid(QStringLiteral("GridPlan"))->setCellCheck([](int, int, const QString& text) {
        // A separator typed into a stage would split it into the next stage on reading.
        return text.contains(QStringLiteral("$$$")) ? QStringLiteral("进度安排中不能含有“$$$”，请修改！") : QString();
    });
    form_.setItemsRule("keywords", {&model::storeKeywords, &model::loadKeywords});
    form_.setItemsRule("annex", {&model::storeAnnexes, &model::loadAnnexes});
    setDefaults();
}

QWidget* ApplyPage::makeGrid(const fields::FieldRow& row) {
    fields::StringGrid* grid = fields::makeGrid(gridSpec(row.control));
    connect(grid, &fields::StringGrid::cellEdited, this, &DocumentPage::modified);
    return grid;
}

fields::StringGrid* ApplyPage::grid(const QString& name) const { return form_.get<fields::StringGrid>(name); }

void ApplyPage::setDefaults() {
    for (const DefaultValue& d : applyDefaults())
        form_.setText(QString::fromUtf8(d.control), QString::fromUtf8(d.value));
    form_.setText(QStringLiteral("FMEapplydate"), Clock::formatDate(Clock::today()));
    fields::StringGrid* budget = grid(QStringLiteral("Gridbudget"));
    const auto amounts = cityFundingAmounts();
    for (int c = 0; c < int(amounts.size()); ++c) {
        budget->setCell(kBudgetTotalsRow, c, QString::fromUtf8(amounts[c]));
        budget->setCell(kCityFundingRow, c, QString::fromUtf8(amounts[c]));
    }
}

void ApplyPage::clearPage() {
    form_.clear();
    for (const fields::GridSpec& spec : applyGrids())
        fields::clearGrid(spec, *grid(QString::fromUtf8(spec.control)));
    setDefaults();
    followCorperate();
    // The companion and plan file names stay: clearing an opened application and saving it
    // writes the emptied page into the same files. A new document forgets them.
    emit firstPanelRequested();
}

void ApplyPage::loadDocument(const model::Element& root) {
    clearPage();
    for (const char* element : loadOrder())
        loadElement(root, element);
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
    } else if (const fields::GridSpec* spec = gridOfTag(element)) {
        fields::loadGrid(*spec, *grid(QString::fromUtf8(spec->control)), from);
    } else {
        form_.load(from, element);
        if (is(element, "corperate"))
            followCorperate();
    }
}

void ApplyPage::storeDocument(const model::Element& root) { store(root, Target::NewDocument); }

void ApplyPage::storeIntoListItem(const model::Element& item) { store(item, Target::ListItem); }

void ApplyPage::store(const model::Element& into, Target target) {
    if (target == Target::NewDocument)
        dropAbroadDatesWithoutCountry();
    for (const char* element : storeOrder())
        storeElement(into, element, target);
}

void ApplyPage::storeElement(const model::Element& into, const char* element, Target target) {
    if (is(element, "GUIDstr")) {
        into.setTextOf(element, state_.attachFileName);
    } else if (is(element, "planstr")) {
        into.setTextOf(element, state_.planStr);
    } else if (is(element, "version")) {
        if (target == Target::NewDocument)  // a list item keeps the version it was added with
            form_.store(into, element, false);
    } else if (is(element, "plan")) {
        into.setTextOf(element, planText());
    } else if (const fields::GridSpec* spec = gridOfTag(element)) {
        fields::storeGrid(*spec, *grid(QString::fromUtf8(spec->control)), into);
    } else {
        form_.store(into, element, target == Target::ListItem);
    }
}

void ApplyPage::showPlan(const QString& text) {
    fields::StringGrid* plan = grid(QStringLiteral("GridPlan"));
    const QStringList stages = model::splitPlan(text);
    for (int i = 0; i < model::planStageCount; ++i)
        plan->setCell(i + 1, 1, stages[i]);
}

QString ApplyPage::planText() const {
    const fields::StringGrid* plan = grid(QStringLiteral("GridPlan"));
    QStringList stages;
    for (int i = 0; i < model::planStageCount; ++i)
        stages << plan->cell(i + 1, 1);
    return model::joinPlan(stages);
}

// A stay without a country is not stored: its dates go too, so the page shows what is saved.
void ApplyPage::dropAbroadDatesWithoutCountry() {
    fields::StringGrid* abroad = grid(QStringLiteral("GridAbroad"));
    for (int row = 1; row < abroad->rowCount(); ++row)
        if (abroad->cell(row, 0).isEmpty() && (!abroad->cell(row, 1).isEmpty() || !abroad->cell(row, 2).isEmpty())) {
            abroad->setCell(row, 1, QString());
            abroad->setCell(row, 2, QString());
        }
}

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
}
