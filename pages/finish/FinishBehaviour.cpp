#include "pages/finish/FinishBehaviour.h"

#include "pages/fields/CellChoice.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/ChoiceLists.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/Twins.h"
#include "pages/finish/BudgetFigures.h"
#include "pages/finish/FinishFields.h"
#include "pages/finish/FinishGrids.h"
#include "pages/finish/FinishPage.h"
#include "pages/records/RecordGrid.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

namespace finishpage {

namespace {

using fields::Characters;

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kBudgetCaption = QStringLiteral("经费不正确");
const QString kIdCaption = QStringLiteral("身份证");
const QString kLeaderId = QStringLiteral("EDfinapplyerID");

// What the user may type into the number fields.
const fields::NumberFields kNumberFields[] = {
    {Characters::DigitsAndHyphen, {"EDfintelephone"}},
    {Characters::DigitsAndPoint,
     {"EDfinimburse", "EDfinplansell", "EDfinfactsell", "EDfinplantax", "EDfinfacttax", "EDfinplanexport",
      "EDfinfactexport", "EDfinminuscity"}},
    {Characters::Digits,
     {"EDfinplanpaper", "EDfinplanliterature", "EDfinplanpatent", "EDfinplanperson", "EDfinfactpaper",
      "EDfinfactliterature", "EDfinfactpatent", "EDfinfactperson", "EDfinplansamplekind", "EDfinplansamplenum",
      "EDfinplanswatchkind", "EDfinplanswatchnum", "EDfinplancommkind", "EDfinplancommnum", "EDfinfactsamplekind",
      "EDfinfactsamplenum", "EDfinfactswatchkind", "EDfinfactswatchnum", "EDfinfactcommkind", "EDfinfactcommnum",
      "EDfinpersonold1", "EDfinpersonold2", "EDfinpersonold3", "EDfinpersonold4", "EDfinpersonold5",
      "EDfinexpertold1", "EDfinexpertold2", "EDfinexpertold3", "EDfinexpertold4", "EDfinexpertold5",
      "EDfinexpertold6", "EDfinexpertold7", "EDfinexpertold8", "EDfinexpertold9", "EDfinexpertold10",
      "EDfinexpertold11", "EDfinexpertold12"}},
    {Characters::DigitsPointAndHyphen, {"EDfinminustotal"}},
};

// Fields that follow another field's text whenever it changes, loading included.
using fields::TwinWay;
constexpr fields::TwinPair kMirrors[] = {
    {"EDfinacceptID1", "EDfinacceptID3", TwinWay::OneWay},
    {"EDfintitle1", "EDfintitle2"},
    {"EDfintitle1", "EDfintitle3", TwinWay::OneWay},
    {"EDfinapplyer1", "EDfinapplyer2"},
    {"EDfinapplyer1", "EDfinapplyer3", TwinWay::OneWay},
    {"EDfinmainunit1", "EDfinmainunit2"},
    {"EDfinmainunit1", "EDfinapplyerunit", TwinWay::OneWay},
    {"EDfinmainunit1", "EDfinunit", TwinWay::OneWay},
    // The planned and actual ends (with the blanks of places not typed) and the patent
    // figures, which the summary table and the achieved indicators repeat.
    {"MEfinplanenddate", "EDfinplantime", TwinWay::OneWay},
    {"MEfinfactenddate", "EDfinfacttime", TwinWay::OneWay},
    {"EDfinnumber1", "EDfinfactpatent", TwinWay::OneWay},
    {"EDfinnumber2", "EDfininventapply", TwinWay::OneWay},
    {"EDfinnumber3", "EDfinutilityapply", TwinWay::OneWay},
    {"EDfinnumber6", "EDfininventpass", TwinWay::OneWay},
    {"EDfinnumber7", "EDfinutilitypass", TwinWay::OneWay},
};

// A change of any funding amount copies the funding into the summary table again.
const char* const kFundingEdits[] = {"EDfinimburse", "EDfinplansell", "EDfinfactsell", "EDfinplantax",
                                     "EDfinfacttax", "EDfinplanexport", "EDfinfactexport", "EDfinminuscity"};

// Row groups whose filled rows a figure counts (a key of blanks counts).
const struct {
    const char* list;
    const char* figure;
} kCountedGroups[] = {{"person", "EDfinfactperson"}, {"fruit", "EDfinfruitnum"}, {"awardfruit", "EDfinawardnum"}};

// What a key does in a control of the page: Enter moves on; in memos and the grids edited in
// place every key is typed.
std::optional<fields::KeyRule> keyRuleOf(const fields::FieldRow& row) {
    switch (row.kind) {
    case fields::FieldKind::Edit:
    case fields::FieldKind::Masked:
    case fields::FieldKind::Combo:
    case fields::FieldKind::Date: return fields::KeyRule::NextOnEnter;
    case fields::FieldKind::Memo: return fields::KeyRule::EveryKeyTyped;
    case fields::FieldKind::Grid:
        if (recordGridNamed(row.control))
            return std::nullopt;  // records change through their dialogs
        return fields::KeyRule::EveryKeyTyped;
    default: return std::nullopt;
    }
}

}  // namespace

void FinishBehaviour::guarded(const std::function<void()>& act) {
    try {
        act();
    } catch (const AppError& e) {
        Dialogs::inform(e.message(), QStringLiteral("错误"));
    }
}

FinishBehaviour::FinishBehaviour(FinishPage& page, const DocumentState& state)
    : QObject(&page), page_(page), form_(page.form()), counters_(page.form(), state) {
    fields::filterTyping(form_, kNumberFields);
    new fields::KeyFilters(form_, keyRuleOf, this);
    connectMirrors();
    connectCounts();
    connectLists();
    connectGrids();

    page_.addLeaveCheck(form_.control(kLeaderId), [this] { return checkLeaderId(); });
    // The other materials' text is open while its box is ticked by the user.
    auto* otherBox = form_.get<QCheckBox>(materialBox(kOtherMaterialBox));
    connect(otherBox, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.control(QStringLiteral("EDfinfilelistother"))->setEnabled(ticked && !viewer_);
    });
    connect(form_.get<QPushButton>(QStringLiteral("suiButton4")), &QPushButton::clicked, &page_,
            &FinishPage::editTechReportRequested);
    connect(form_.get<QPushButton>(QStringLiteral("suiButton5")), &QPushButton::clicked, &page_,
            &FinishPage::editWorkReportRequested);
    makeRatingsUncheckable();
}

void FinishBehaviour::connectLists() {
    // Combo boxes take only their items; some recount what they hold once the user changed them.
    const auto listed = [this](const QString& name, const std::function<void()>& recount) {
        auto* combo = form_.get<QComboBox>(name);
        fields::completeListedText(combo);
        if (!recount)
            return;
        const auto run = [this, recount] { guarded(recount); };
        connect(combo, &QComboBox::textActivated, this, run);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, run);
    };
    listed(QStringLiteral("CBoxfinsort"), nullptr);
    listed(QStringLiteral("CBoxfinmode"), nullptr);
    for (int row = 1; row <= 12; ++row)
        listed(QStringLiteral("CBoxfinexpertards%1").arg(row), nullptr);
    for (int row = 1; row <= 5; ++row)
        listed(QStringLiteral("CBoxfinpersondegree%1").arg(row), [this] { counters_.countDegrees(); });
    for (int row = 1; row <= 3; ++row) {
        listed(QStringLiteral("CBoxfinawardname%1").arg(row), [this] { counters_.countAwards(); });
        listed(QStringLiteral("CBoxfinawardgrade%1").arg(row), [this] { counters_.countAwards(); });
    }
    // The leader's title goes into the summary table before the levels are counted.
    listed(QStringLiteral("CBoxfinapplyerards"), [this] { leaderTitleChanged(); });
}

void FinishBehaviour::leaderTitleChanged() {
    form_.setText(QStringLiteral("EDfinapplyerards"), text("CBoxfinapplyerards"));
    counters_.countMemberTitles();
}

void FinishBehaviour::connectGrids() {
    // The grids edited in place: a typed cell is a change; the budget totals follow it and
    // every key released in them, and Enter moves on to the next cell.
    for (const fields::GridSpec& spec : editedGrids()) {
        fields::StringGrid* edited = &editedGrid(spec.control);
        connect(edited, &fields::StringGrid::cellEdited, &page_, &FormPage::markModified);
        edited->installEventFilter(this);
        if (!spec.tag)
            continue;
        connect(edited, &fields::StringGrid::cellEdited, this, [edited] { totalBudget(*edited); });
        edited->setEnterMoves(true);  // a column of amounts is typed as amount, Enter, amount, Enter
        for (int column = 0; column < edited->columnCount(); ++column)
            edited->setColumnEditor(column, fields::StringGrid::Editor::Amount);
    }
    page_.addLeaveCheck(&editedGrid(kSpendingGrid), [this] { return checkBudget(); });
    // A page move from the sources leaves the budget: its check, which reads both grids, runs.
    page_.addLeaveCheck(&editedGrid(kSourcesGrid), [this] { return !page_.pageMoving() || checkBudget(); });

    // The members' titles are chosen from a list laid over the cell; Enter moves on, and past
    // the last cell adds a member row.
    fields::StringGrid& members = editedGrid(kMemberGrid);
    members.setEnterMoves(true, true);
    auto* titles = new fields::CellChoice(&members, kMemberTitleColumn, QStringLiteral("CBoxfinmemberards"), fields::kArds);
    titles->onUserChange = [this] { page_.markModified(); };
    titles->onCellChanged = [this](int) { page_.markModified(); };
    titles->onLeft = [this] { guarded([this] { counters_.countMemberTitles(); }); };
    // Clearing or loading the page puts the list away: its text never lands in another document.
    connect(&page_, &DocumentPage::firstPanelRequested, titles, &fields::CellChoice::dismiss);
    connect(&members, &QTableWidget::cellPressed, this, [titles](int row, int column) {
        if (column == titles->column())
            titles->openAt(row);
    });
    connect(&members, &fields::StringGrid::keyPressed, this, [titles] {
        if (!titles->hasFocus())
            titles->hide();  // the cell keeps its text
    });
    members.setEditHandover(
        [titles](int row, int column, bool) {
            if (column != titles->column())
                return false;
            titles->openAt(row);
            return true;
        },
        true);
    // What a leave's count cannot take is told by the leave, once (FocusRouter).
    fields::whenLeft(&members, [this] { counters_.countMemberTitles(); });

    // Leaving a counted record grid recounts it.
    const auto leaving = [this](const char* grid, std::function<void()> recount) {
        fields::whenLeft(form_.get<records::RecordGrid>(u(grid)), std::move(recount));
    };
    leaving("Gridfinpatent", [this] { counters_.countPatents(); });
    leaving("Gridfinpaper", [this] {
        counters_.countPapers();
        counters_.countWrittenPapers();
    });
    leaving("Gridfinliterature", [this] { counters_.countLiterature(); });
    leaving("Gridfinmeeting", [this] {
        counters_.countMeetings();
        counters_.countWrittenPapers();
    });
}

void FinishBehaviour::connectMirrors() {
    fields::linkTwins(form_, kMirrors);
    for (const char* name : kFundingEdits)
        fields::whenTextChanges(form_.control(u(name)),
                                [this] { form_.setText(QStringLiteral("EDfinimburseamount"), text("EDfinimburse")); });
}

void FinishBehaviour::connectCounts() {
    for (const auto& counted : kCountedGroups) {
        const RowGroup& group = rowGroup(counted.list);
        for (int row = group.firstRow; row <= group.lastRow; ++row)
            connect(form_.get<QLineEdit>(group.control(0, row)), &QLineEdit::textChanged, this,
                    [this, &counted] { counters_.countNames(counted.list, counted.figure); });
    }
}

void FinishBehaviour::makeRatingsUncheckable() {
    // A rating may be left unchosen, or unchosen again by a second click on its choice.
    for (const fields::FieldRow& row : form_.rows()) {
        if (row.kind != fields::FieldKind::Radio)
            continue;
        auto* radio = form_.get<QRadioButton>(u(row.control));
        QButtonGroup* group = radio->group();
        group->setExclusive(false);
        connect(radio, &QRadioButton::clicked, this, [radio, group](bool checked) {
            if (checked)
                for (QAbstractButton* other : group->buttons())
                    if (other != radio)
                        other->setChecked(false);
        });
        // A group that lets go of its choice is no exclusive group to Qt, whose arrows then
        // move nowhere: they move along the group here.
        radio->installEventFilter(this);
    }
}

bool FinishBehaviour::moveAlongRating(QRadioButton* radio, int key) {
    const bool back = key == Qt::Key_Left || key == Qt::Key_Up;
    if (!back && key != Qt::Key_Right && key != Qt::Key_Down)
        return false;
    const QList<QAbstractButton*> buttons = radio->group()->buttons();
    const qsizetype to = buttons.indexOf(radio) + (back ? -1 : 1);
    if (to < 0 || to >= buttons.size())
        return true;  // the group's end: the choice and the focus stay
    QAbstractButton* next = buttons.at(to);
    next->setFocus(Qt::OtherFocusReason);  // the clerk's move, as along any group
    if (radio->isChecked())
        next->click();  // a choice made goes along, as in any group of radio buttons
    return true;
}

bool FinishBehaviour::checkBudget() {
    fields::StringGrid& spending = editedGrid(kSpendingGrid);
    const int totals = fields::totalsRow(spending);
    form_.setText(QStringLiteral("EDfinexpendamount"), spending.cell(totals, kCitySpentColumn));
    spending.setTag(0);  // until the checks below have passed
    const auto refusal = [this](const char* gridName, int row, int column) {
        const QString cell = editedGrid(gridName).cell(row, column);
        return validity::Failure{
            QStringLiteral("%1表中“%2”一行“%3”一栏的“%4”不是数字，请修改！")
                .arg(std::strcmp(gridName, kSourcesGrid) == 0 ? QStringLiteral("经费来源") : QStringLiteral("经费支出"),
                     u(budgetRowTitles(gridName)[row]), u(budgetColumnTitles(gridName)[column]), cell),
            kBudgetCaption, u(gridName), row, column};
    };
    for (const char* name : {kSourcesGrid, kSpendingGrid})
        if (const std::optional<Cell> cell = firstUnreadableCell(editedGrid(name)))
            return page_.reportFault(refusal(name, cell->row, cell->column));
    const Amount total = readAmount(spending.cell(totals, kCityPlanColumn));
    if (total.state == Amount::NotNumber)
        return page_.reportFault(refusal(kSpendingGrid, totals, kCityPlanColumn));
    if (!managementFeeWithinLimit(readAmount(spending.cell(kFeeRow, kCityPlanColumn)).value, total.value))
        return page_.reportFault(validity::Failure{QStringLiteral("市财政拨款部分的管理费不能大于财政拨款的百分之五！"),
                                                   kBudgetCaption, u(kSpendingGrid), kFeeRow, kCityPlanColumn});
    spending.setTag(1);
    return true;
}

bool FinishBehaviour::checkLeaderId() {
    const QString id = text("EDfinapplyerID").trimmed();
    if (id.isEmpty())
        return page_.reportFault(validity::Failure{QStringLiteral("项目负责人的身份证号没有填写"), kIdCaption, kLeaderId});
    // Serving soldiers and police officers give their officer's card number behind an "A".
    const int bytes = TextCodec::gbkByteLength(id);
    if (id.startsWith(u'A') || bytes == 15 || bytes == 18)
        return true;
    return page_.reportFault(validity::Failure{QStringLiteral("项目负责人的身份证号不正确"), kIdCaption, kLeaderId});
}

bool FinishBehaviour::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
        if (auto* radio = qobject_cast<QRadioButton*>(watched))
            return moveAlongRating(radio, static_cast<QKeyEvent*>(event)->key());
    if (event->type() == QEvent::KeyRelease) {
        const QString name = watched->objectName();
        if (name == QLatin1String(kSourcesGrid) || name == QLatin1String(kSpendingGrid))
            totalBudget(*static_cast<fields::StringGrid*>(watched));
        else if (name == QLatin1String(kMemberGrid))
            guarded([this] { counters_.countMemberTitles(); });
    }
    return QObject::eventFilter(watched, event);
}

fields::StringGrid& FinishBehaviour::editedGrid(const char* name) const { return *form_.get<fields::StringGrid>(u(name)); }

QString FinishBehaviour::text(const char* control) const { return form_.text(u(control)); }

}  // namespace finishpage
