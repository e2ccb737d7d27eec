#include "pages/finish/FinishPage.h"

#include "model/TitleLists.h"
#include "model/ValueRules.h"
#include "model/finish/FinishReporting.h"
#include "pages/fields/CellChoice.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/ChoiceLists.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/Twins.h"
#include "pages/finish/BudgetFigures.h"
#include "pages/finish/ClosingMaterials.h"
#include "pages/finish/FinishFields.h"
#include "pages/finish/FinishGrids.h"
#include "pages/finish/FinishOrder.h"
#include "pages/records/RecordCounts.h"
#include "pages/records/RecordGrid.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TextCodec.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <cstring>

using namespace finishpage;
using fields::ChangeFilter;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kCompletionDate = QStringLiteral("结题时间");
const QString kBudgetCaption = QStringLiteral("经费不正确");
const QString kIdCaption = QStringLiteral("身份证");

// What the user may type into the number fields.
struct Filtered {
    ChangeFilter filter;
    std::initializer_list<const char*> controls;
};
const Filtered kFiltered[] = {
    {ChangeFilter::Telephone, {"EDfintelephone"}},
    {ChangeFilter::Amount,
     {"EDfinimburse", "EDfinplansell", "EDfinfactsell", "EDfinplantax", "EDfinfacttax", "EDfinplanexport",
      "EDfinfactexport", "EDfinminuscity"}},
    {ChangeFilter::Digits,
     {"EDfinplanpaper", "EDfinplanliterature", "EDfinplanpatent", "EDfinplanperson", "EDfinfactpaper",
      "EDfinfactliterature", "EDfinfactpatent", "EDfinfactperson", "EDfinplansamplekind", "EDfinplansamplenum",
      "EDfinplanswatchkind", "EDfinplanswatchnum", "EDfinplancommkind", "EDfinplancommnum", "EDfinfactsamplekind",
      "EDfinfactsamplenum", "EDfinfactswatchkind", "EDfinfactswatchnum", "EDfinfactcommkind", "EDfinfactcommnum",
      "EDfinpersonold1", "EDfinpersonold2", "EDfinpersonold3", "EDfinpersonold4", "EDfinpersonold5",
      "EDfinexpertold1", "EDfinexpertold2", "EDfinexpertold3", "EDfinexpertold4", "EDfinexpertold5",
      "EDfinexpertold6", "EDfinexpertold7", "EDfinexpertold8", "EDfinexpertold9", "EDfinexpertold10",
      "EDfinexpertold11", "EDfinexpertold12"}},
    {ChangeFilter::SignedAmount, {"EDfinminustotal"}},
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

const char* const kPatentFigures[] = {"EDfinnumber1", "EDfinnumber2", "EDfinnumber3", "EDfinnumber4",
                                      "EDfinnumber5", "EDfinnumber6", "EDfinnumber7", "EDfinnumber8"};
const char* const kLevelFigures[] = {"EDfinattendhigh", "EDfinattendhalfhigh",   "EDfinattendmid",  "EDfinattendlow",
                                     "EDfinattendpostdoctor", "EDfinattenddoctor", "EDfinattendmaster"};

// Awards of the four kinds counted by level; "其它国际（学术）奖" whatever its grade.
struct AwardKind {
    const char* name;
    const char* national;
    const char* provincial;
};
const AwardKind kAwardKinds[] = {
    {"自然科学奖", "EDfinhomenature", "EDfinpartnature"},
    {"科技进步奖", "EDfinhomeprogress", "EDfinpartprogress"},
    {"技术发明奖", "EDfinhomeinvent", "EDfinpartinvent"},
    {"国际合作奖", "EDfinhomecooperate", "EDfinpartcooperate"},
};

QStringList materialNames() {
    QStringList names;
    for (const char* name : kMaterialNames)
        names << u(name);
    return names;
}

// What a key does in a control of the page: Enter moves on and a character marks the report
// modified; in memos and the grids edited in place every key is typed and marks.
std::optional<fields::KeyRule> keyRuleOf(const fields::FieldRow& row) {
    switch (row.kind) {
    case fields::FieldKind::Edit:
    case fields::FieldKind::Masked:
    case fields::FieldKind::Combo:
    case fields::FieldKind::Date: return fields::KeyRule::NextOnEnter;
    case fields::FieldKind::Memo: return fields::KeyRule::EveryKeyMarks;
    case fields::FieldKind::Grid:
        if (recordGridNamed(row.control))
            return std::nullopt;  // records change through their dialogs
        return fields::KeyRule::EveryKeyMarks;
    default: return std::nullopt;
    }
}

}  // namespace

FinishPage::FinishPage(DocumentState& state, QWidget* parent)
    : FormPage(state, finishFields(), editedGrids(), QStringLiteral("SBFinishReporting"), parent,
               [](const fields::FieldRow& row) { return makeFinishGrid(row.control); }) {
    letLastPanelReachTheTop();
    connectHandlers();
    clearPage();
}

records::RecordGrid* FinishPage::recordGrid(const QString& name) const { return form_.get<records::RecordGrid>(name); }

fields::StringGrid& FinishPage::editedGrid(const char* name) const { return *grid(u(name)); }

QString FinishPage::text(const char* control) const { return form_.text(u(control)); }

void FinishPage::setNumber(const char* control, int value) const { form_.setText(u(control), QString::number(value)); }

void FinishPage::guarded(const std::function<void()>& act) {
    try {
        act();
    } catch (const AppError& e) {
        Dialogs::inform(e.message(), QStringLiteral("错误"));
    }
}

void FinishPage::connectHandlers() {
    for (const Filtered& f : kFiltered)
        for (const char* name : f.controls)
            fields::filterTyping(form_.get<QLineEdit>(u(name)), f.filter);
    new fields::KeyFilters(form_, keyRuleOf, [this] { markModified(); }, this);
    connectMirrors();
    connectCounts();
    connectLists();
    connectGrids();

    fields::whenLeft(form_.control(QStringLiteral("EDfinapplyerID")), [this] { checkLeaderId(); });
    // The other materials' text is open while its box is ticked by the user.
    auto* otherBox = form_.get<QCheckBox>(materialBox(kOtherMaterialBox));
    connect(otherBox, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.control(QStringLiteral("EDfinfilelistother"))->setEnabled(ticked && !viewer_);
    });
    connect(form_.get<QPushButton>(QStringLiteral("suiButton4")), &QPushButton::clicked, this,
            &FinishPage::editTechReportRequested);
    connect(form_.get<QPushButton>(QStringLiteral("suiButton5")), &QPushButton::clicked, this,
            &FinishPage::editWorkReportRequested);
    makeRatingsUncheckable();
}

void FinishPage::connectLists() {
    // Combo boxes take only their items; some recount what they hold once the user changed them.
    const auto listed = [this](const QString& name, void (FinishPage::*recount)()) {
        auto* combo = form_.get<QComboBox>(name);
        fields::completeListedText(combo);
        if (!recount)
            return;
        const auto run = [this, recount] { guarded([this, recount] { (this->*recount)(); }); };
        connect(combo, &QComboBox::textActivated, this, run);
        connect(combo->lineEdit(), &QLineEdit::textEdited, this, run);
    };
    listed(QStringLiteral("CBoxfinsort"), nullptr);
    listed(QStringLiteral("CBoxfinmode"), nullptr);
    for (int row = 1; row <= 12; ++row)
        listed(QStringLiteral("CBoxfinexpertards%1").arg(row), nullptr);
    for (int row = 1; row <= 5; ++row)
        listed(QStringLiteral("CBoxfinpersondegree%1").arg(row), &FinishPage::countDegrees);
    for (int row = 1; row <= 3; ++row) {
        listed(QStringLiteral("CBoxfinawardname%1").arg(row), &FinishPage::countAwards);
        listed(QStringLiteral("CBoxfinawardgrade%1").arg(row), &FinishPage::countAwards);
    }
    // The leader's title goes into the summary table before the levels are counted.
    listed(QStringLiteral("CBoxfinapplyerards"), &FinishPage::leaderTitleChanged);
}

void FinishPage::leaderTitleChanged() {
    form_.setText(QStringLiteral("EDfinapplyerards"), text("CBoxfinapplyerards"));
    countMemberTitles();
}

void FinishPage::connectGrids() {
    // The grids edited in place: a typed cell is a change; the budget totals follow it and
    // every key released in them.
    for (const fields::GridSpec& spec : editedGrids()) {
        fields::StringGrid* edited = grid(u(spec.control));
        connect(edited, &fields::StringGrid::cellEdited, this, &FormPage::markModified);
        edited->installEventFilter(this);
        if (!spec.tag)
            continue;
        connect(edited, &fields::StringGrid::cellEdited, this, [edited] { totalBudget(*edited); });
        for (int column = 0; column < edited->columnCount(); ++column)
            edited->setColumnEditor(column, fields::StringGrid::Editor::Amount);
    }
    fields::whenLeft(&editedGrid(kSpendingGrid), [this] { checkBudget(); });

    // The members' titles are chosen from a list laid over the cell; Enter moves on, and past
    // the last cell adds a member row.
    fields::StringGrid& members = editedGrid(kMemberGrid);
    members.setEnterMoves(true, true);
    auto* titles = new fields::CellChoice(&members, kMemberTitleColumn, QStringLiteral("CBoxfinmemberards"), fields::kArds);
    titles->onUserChange = [this] { markModified(); };
    titles->onCellChanged = [this](int) { markModified(); };
    titles->onLeft = [this] { guarded([this] { countMemberTitles(); }); };
    connect(&members, &QTableWidget::cellPressed, this, [titles](int row, int column) {
        if (column == titles->column())
            titles->openAt(row);
    });
    connect(&members, &fields::StringGrid::keyPressed, this, [titles] {
        if (!titles->hasFocus())
            titles->hide();  // the cell keeps its text
    });
    members.setEditHandover([titles](int row, int column) {
        if (column != titles->column())
            return false;
        titles->openAt(row);
        return true;
    });
    fields::whenLeft(&members, [this] { guarded([this] { countMemberTitles(); }); });

    // Leaving a counted record grid recounts it.
    const struct {
        const char* grid;
        void (FinishPage::*count)();
    } counted[] = {{"Gridfinpatent", &FinishPage::countPatents},
                   {"Gridfinpaper", &FinishPage::countPapers},
                   {"Gridfinpaper", &FinishPage::countWrittenPapers},
                   {"Gridfinliterature", &FinishPage::countLiterature},
                   {"Gridfinmeeting", &FinishPage::countMeetings},
                   {"Gridfinmeeting", &FinishPage::countWrittenPapers}};
    for (const auto& c : counted)
        fields::whenLeft(recordGrid(u(c.grid)), [this, count = c.count] { (this->*count)(); });
}

void FinishPage::connectMirrors() {
    fields::linkTwins(form_, kMirrors);
    for (const char* name : kFundingEdits)
        fields::whenTextChanges(form_.control(u(name)),
                                [this] { form_.setText(QStringLiteral("EDfinimburseamount"), text("EDfinimburse")); });
}

void FinishPage::connectCounts() {
    for (const auto& counted : kCountedGroups) {
        const RowGroup& group = rowGroup(counted.list);
        for (int row = group.firstRow; row <= group.lastRow; ++row)
            connect(form_.get<QLineEdit>(group.control(0, row)), &QLineEdit::textChanged, this,
                    [this, &counted] { countNames(counted.list, counted.figure); });
    }
}

void FinishPage::makeRatingsUncheckable() {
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
    }
}

void FinishPage::setDefaults() {
    form_.get<fields::DatePicker>(QStringLiteral("DTfindate"))->setPickedDate(Clock::today());
    // A report begun here is written for the page's one plan category, so it can be opened again.
    form_.setText(QStringLiteral("CBoxfinsort"), u(kPlanCategory));
    countNames("person", "EDfinfactperson");
}

void FinishPage::clearPage() {
    clearFields();
    for (const records::RecordGridSpec& spec : recordGrids())
        recordGrid(u(spec.control))->blank();
    setDefaults();
    emit firstPanelRequested();
}

void FinishPage::loadDocument(const model::Element& root) {
    fields::storedDate(root, "date", kCompletionDate);  // refuses the document before anything changes
    clearPage();
    for (const char* element : finishOrder())
        loadElement(root, element);
}

void FinishPage::loadElement(const model::Element& from, const char* element) {
    if (is(element, "date")) {
        fields::loadStoredDate(*form_.get<fields::DatePicker>(QStringLiteral("DTfindate")), from, element,
                               kCompletionDate);
    } else if (is(element, "identify")) {
        form_.setText(QStringLiteral("CBfinidentify"), model::yesNo(from.textOf(element) == QStringLiteral("是")));
    } else if (is(element, "person") || is(element, "fruit") || is(element, "awardfruit")) {
        loadGroup(from, rowGroup(element));
    } else if (const records::RecordGridSpec* spec = recordGridOfTag(element)) {
        recordGrid(u(spec->control))->load(from);
    } else if (is(element, "budget")) {
        loadBudget(from);
    } else if (is(element, "researchpeople")) {
        loadResearchPeople(from);
    } else if (is(element, "filelist")) {
        loadMaterials(from);
    } else if (is(element, "expert")) {
        loadExperts(from);
    } else if (is(element, "ExpertCensor") || is(element, "SimpleTable")) {
        const model::Element child(from.child(element));
        const auto schema = is(element, "SimpleTable") ? finish::SimpleTable::schema() : finish::ExpertCensor::schema();
        for (const model::ElementInfo& info : schema)
            form_.load(child, info.name);
    } else if (is(element, "jgstr")) {
        const finish::Jgstr names(from.child(element));
        state_.techReportFile = names.jguidstr();
        state_.workReportFile = names.gguidstr();
    } else {
        form_.load(from, element);
    }
}

void FinishPage::storeDocument(const model::Element& root) {
    for (const char* element : finishOrder())
        storeElement(root, element);
}

void FinishPage::storeElement(const model::Element& into, const char* element) {
    if (is(element, "identify")) {
        into.setTextOf(element, text("CBfinidentify") == QStringLiteral("y") ? QStringLiteral("是") : QStringLiteral("否"));
    } else if (is(element, "person") || is(element, "fruit") || is(element, "awardfruit")) {
        storeGroup(into, rowGroup(element));
    } else if (const records::RecordGridSpec* spec = recordGridOfTag(element)) {
        recordGrid(u(spec->control))->store(into);
    } else if (is(element, "budget")) {
        storeBudget(into);
    } else if (is(element, "researchpeople")) {
        storeResearchPeople(into);
    } else if (is(element, "filelist")) {
        storeMaterials(into);
    } else if (is(element, "expert")) {
        storeExperts(into);
    } else if (is(element, "ExpertCensor") || is(element, "SimpleTable")) {
        const model::Element child(into.child(element));
        const auto schema = is(element, "SimpleTable") ? finish::SimpleTable::schema() : finish::ExpertCensor::schema();
        for (const model::ElementInfo& info : schema)
            form_.store(child, info.name, false);  // a rating only when one of its words is chosen
    } else if (is(element, "jgstr")) {
        const finish::Jgstr names(into.child(element));
        names.setJguidstr(state_.techReportFile);
        names.setGguidstr(state_.workReportFile);
    } else {
        form_.store(into, element, false);
    }
}

void FinishPage::loadGroup(const model::Element& root, const RowGroup& group) {
    // Items past the group's rows are not shown (and not saved again).
    const model::Element parent = *group.parent ? model::Element(root.child(group.parent)) : root;
    const model::RecordList<model::Element> items(parent.xml(), group.list);
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
        const int item = row - group.firstRow;
        if (item >= items.count())
            break;
        for (int column = 0; column < int(group.columns.size()); ++column)
            form_.setText(group.control(column, row), items.item(item).textOf(group.columns[column].element));
    }
}

bool FinishPage::groupFilled(const RowGroup& group) const {
    for (int row = group.firstRow; row <= group.lastRow; ++row)
        if (!form_.text(group.control(0, row)).isEmpty())
            return true;
    return false;
}

void FinishPage::storeGroup(const model::Element& parent, const RowGroup& group) const {
    // A row is stored when its key is not empty (blanks count): filled rows close up.
    const model::RecordList<model::Element> items(parent.xml(), group.list);
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
        if (form_.text(group.control(0, row)).isEmpty())
            continue;
        const model::Element item = items.add();
        for (int column = 0; column < int(group.columns.size()); ++column)
            item.setTextOf(group.columns[column].element, form_.text(group.control(column, row)));
    }
}

void FinishPage::loadExperts(const model::Element& root) {
    loadGroup(root, rowGroup("leader"));
    loadGroup(root, rowGroup("member"));
}

void FinishPage::storeExperts(const model::Element& root) const {
    // The panel is written only when it has a name.
    const RowGroup& leaders = rowGroup("leader");
    const RowGroup& members = rowGroup("member");
    if (!groupFilled(leaders) && !groupFilled(members))
        return;
    const model::Element panel(root.child(leaders.parent));
    storeGroup(panel, leaders);
    storeGroup(panel, members);
}

void FinishPage::loadBudget(const model::Element& root) {
    // Row r shows item r; an item a short list lacks leaves its row empty.
    const finish::Budget budget(root.child("budget"));
    fields::StringGrid& sources = editedGrid(kSourcesGrid);
    fields::StringGrid& spending = editedGrid(kSpendingGrid);
    for (int r = 0; r < sources.rowCount(); ++r) {
        const QStringList texts = budget.feebudgetAt(r);
        for (int c = 0; c < sources.columnCount(); ++c)
            sources.setCell(r, c, texts.value(c));
    }
    for (int r = 0; r < spending.rowCount(); ++r) {
        const QStringList texts = budget.budgetdetailAt(r);
        for (int c = 0; c < spending.columnCount(); ++c)
            spending.setCell(r, c, texts.value(c));
    }
    for (const char* element : {"minustotal", "minuscity", "explain"})
        form_.load(budget, element);
}

void FinishPage::storeBudget(const model::Element& root) const {
    // Every row is an item, the totals rows included, whatever the cells hold.
    const finish::Budget budget(root.child("budget"));
    for (const fields::GridSpec& spec : editedGrids())
        if (spec.tag)
            fields::storeGrid(spec, editedGrid(spec.control), budget);
    for (const char* element : {"minustotal", "minuscity", "explain"})
        form_.store(budget, element, false);
}

void FinishPage::loadResearchPeople(const model::Element& root) {
    // The first item is the leader, whatever its role says; the others fill the member
    // grid from row 1, which grows to hold them.
    const model::RecordList<finish::Researchpeople> people(root.xml(), "researchpeople");
    const int n = people.count();
    if (n == 0)
        return;
    for (const LeaderField& f : kLeaderFields)
        form_.setText(u(f.control), people.item(0).textOf(f.element));
    fields::StringGrid& members = editedGrid(kMemberGrid);
    members.growTo(n);
    for (int k = 1; k < n; ++k)
        for (int column = 0; column < int(std::size(kLeaderFields)); ++column)
            members.setCell(k, column, people.item(k).textOf(kLeaderFields[column].element));
}

void FinishPage::storeResearchPeople(const model::Element& root) const {
    const model::RecordList<finish::Researchpeople> people(root.xml(), "researchpeople");
    const auto add = [&](const QString& role, const std::function<QString(int)>& value) {
        const finish::Researchpeople person = people.add();
        person.setRole(role);
        for (int column = 0; column < int(std::size(kLeaderFields)); ++column)
            person.setTextOf(kLeaderFields[column].element, value(column));
    };
    if (!text("EDfinapplyer2").isEmpty())
        add(QStringLiteral("applyer"), [this](int column) { return text(kLeaderFields[column].control); });
    const fields::StringGrid& members = editedGrid(kMemberGrid);
    for (int row = 1; row < members.rowCount(); ++row)
        if (!members.cell(row, 0).isEmpty())
            add(QStringLiteral("member"), [&members, row](int column) { return members.cell(row, column); });
}

void FinishPage::loadMaterials(const model::Element& root) {
    form_.load(root, "filelistother");
    const MaterialTicks ticks = splitMaterials(materialNames(), root.textOf("filelist"), text("EDfinfilelistother"));
    for (int box = 1; box <= int(ticks.fixed.size()); ++box)
        form_.get<QCheckBox>(materialBox(box))->setChecked(ticks.fixed[box - 1]);
    form_.get<QCheckBox>(materialBox(kOtherMaterialBox))->setChecked(ticks.other);
}

void FinishPage::storeMaterials(const model::Element& root) const {
    MaterialTicks ticks;
    bool any = false;
    for (int box = 1; box <= int(kMaterialNames.size()); ++box) {
        ticks.fixed << form_.get<QCheckBox>(materialBox(box))->isChecked();
        any = any || ticks.fixed.last();
    }
    ticks.other = form_.get<QCheckBox>(materialBox(kOtherMaterialBox))->isChecked();
    if (any || ticks.other)  // with no box ticked there is no list at all
        root.setTextOf("filelist", joinMaterials(materialNames(), ticks, text("EDfinfilelistother")));
    form_.store(root, "filelistother", false);
}

void FinishPage::prepareForSave() {
    countMemberTitles();
    countPatents();
    countPapers();
    countLiterature();
    countMeetings();
    countWrittenPapers();
    countDegrees();
    countAwards();
}

void FinishPage::countNames(const char* list, const char* figure) {
    const RowGroup& group = rowGroup(list);
    int named = 0;
    for (int row = group.firstRow; row <= group.lastRow; ++row)
        named += !form_.text(group.control(0, row)).isEmpty();
    setNumber(figure, named);
}

void FinishPage::countPatents() {
    const records::PatentCounts counts = records::countPatents(*recordGrid(QStringLiteral("Gridfinpatent")));
    for (size_t i = 0; i < counts.size(); ++i)
        setNumber(kPatentFigures[i], counts[i]);
}

void FinishPage::countPapers() {
    const records::PaperCounts n =
        records::countPapers(*recordGrid(QStringLiteral("Gridfinpaper")), records::UnreadableCitations::Skip);
    setNumber("EDfinabroad", n.foreign);
    setNumber("EDfinnational", n.domestic);
    setNumber("EDfinsci", n.sci);
    setNumber("EDfinei", n.ei);
    setNumber("EDfinistp", n.istp);
    setNumber("EDfinnumber9", n.foreign + n.domestic);
    setNumber("EDfinnumber10", n.foreign);
    setNumber("EDfinnumber11", n.domestic);
    setNumber("EDfinnumber13", n.sci + n.ei + n.istp);
    setNumber("EDfinnumber14", n.citations);
}

void FinishPage::countLiterature() {
    const int books = records::countNamed(*recordGrid(QStringLiteral("Gridfinliterature")));
    setNumber("EDfinalready", books);
    setNumber("EDfinfactliterature", books);
}

void FinishPage::countMeetings() {
    const records::TalkCounts n = records::countTalksByNature(*recordGrid(QStringLiteral("Gridfinmeeting")));
    setNumber("EDfininterinvite", n.internationalInvited);
    setNumber("EDfinintergroup", n.internationalGroup);
    setNumber("EDfinhomeinvite", n.domesticInvited);
    setNumber("EDfinhomegroup", n.domesticGroup);
}

void FinishPage::countWrittenPapers() {
    setNumber("EDfinfactpaper", records::countNamed(*recordGrid(QStringLiteral("Gridfinpaper"))) +
                                    records::countNamed(*recordGrid(QStringLiteral("Gridfinmeeting"))));
}

void FinishPage::countMemberTitles() {
    // The leader counts by title alone; a member needs a name and a title.
    QStringList titles;
    if (!text("CBoxfinapplyerards").isEmpty())
        titles << text("CBoxfinapplyerards");
    const fields::StringGrid& members = editedGrid(kMemberGrid);
    for (int row = 1; row < members.rowCount(); ++row)
        if (!members.cell(row, 0).isEmpty() && !members.cell(row, kMemberTitleColumn).isEmpty())
            titles << members.cell(row, kMemberTitleColumn);
    const model::TitleLists lists = model::readTitleLists(state_.templateDir);
    int counts[std::size(kLevelFigures)] = {};
    for (const QString& title : titles) {
        bool number = false;
        const int level = lists.levelOf(title).trimmed().toInt(&number);
        if (number && level >= 1 && level <= int(std::size(kLevelFigures)))
            ++counts[level - 1];
    }
    for (size_t level = 0; level < std::size(kLevelFigures); ++level)
        setNumber(kLevelFigures[level], counts[level]);
}

void FinishPage::countDegrees() {
    int postdoctors = 0, doctors = 0, masters = 0;
    for (int row = 1; row <= 5; ++row) {
        const QString degree = form_.text(QStringLiteral("CBoxfinpersondegree%1").arg(row));
        postdoctors += degree == QStringLiteral("博士后");
        doctors += degree == QStringLiteral("博士学位");
        masters += degree == QStringLiteral("硕士学位");
    }
    setNumber("EDfinpostdoctor", postdoctors);
    setNumber("EDfindoctor", doctors);
    setNumber("EDfinmaster", masters);
}

void FinishPage::countAwards() {
    QMap<QString, int> counts;
    int others = 0;
    for (int row = 1; row <= 3; ++row) {
        const QString name = form_.text(QStringLiteral("CBoxfinawardname%1").arg(row));
        const QString grade = form_.text(QStringLiteral("CBoxfinawardgrade%1").arg(row));
        const bool national = grade == QStringLiteral("国家一等奖") || grade == QStringLiteral("国家二等奖");
        for (const AwardKind& kind : kAwardKinds)
            if (name == u(kind.name))
                ++counts[u(national ? kind.national : kind.provincial)];
        others += name == QStringLiteral("其它国际（学术）奖");
    }
    for (const AwardKind& kind : kAwardKinds) {
        setNumber(kind.national, counts.value(u(kind.national)));
        setNumber(kind.provincial, counts.value(u(kind.provincial)));
    }
    setNumber("EDfinother", others);
}

bool FinishPage::checkBudget() {
    fields::StringGrid& spending = editedGrid(kSpendingGrid);
    const int totals = fields::totalsRow(spending);
    form_.setText(QStringLiteral("EDfinexpendamount"), spending.cell(totals, kCitySpentColumn));
    spending.setTag(0);  // until the checks below have passed
    const auto refuse = [](const char* gridName, int row, int column, const QString& cell) {
        Dialogs::inform(QStringLiteral("%1表中“%2”一行“%3”一栏的“%4”不是数字，请修改！")
                            .arg(std::strcmp(gridName, kSourcesGrid) == 0 ? QStringLiteral("经费来源") : QStringLiteral("经费支出"),
                                 u(budgetRowTitles(gridName)[row]), u(budgetColumnTitles(gridName)[column]), cell),
                        kBudgetCaption);
        return false;
    };
    for (const char* name : {kSourcesGrid, kSpendingGrid})
        if (const std::optional<Cell> cell = firstUnreadableCell(editedGrid(name)))
            return refuse(name, cell->row, cell->column, editedGrid(name).cell(cell->row, cell->column));
    const Amount total = readAmount(spending.cell(totals, kCityPlanColumn));
    if (total.state == Amount::NotNumber)
        return refuse(kSpendingGrid, totals, kCityPlanColumn, spending.cell(totals, kCityPlanColumn));
    if (!managementFeeWithinLimit(readAmount(spending.cell(kFeeRow, kCityPlanColumn)).value, total.value)) {
        Dialogs::inform(QStringLiteral("市财政拨款部分的管理费不能大于财政拨款的百分之五！"), kBudgetCaption);
        return false;
    }
    spending.setTag(1);
    return true;
}

bool FinishPage::checkLeaderId() {
    const QString id = text("EDfinapplyerID").trimmed();
    if (id.isEmpty()) {
        Dialogs::inform(QStringLiteral("项目负责人的身份证号没有填写"), kIdCaption);
        return false;
    }
    // Serving soldiers and police officers give their officer's card number behind an "A".
    const int bytes = TextCodec::gbkByteLength(id);
    if (id.startsWith(u'A') || bytes == 15 || bytes == 18)
        return true;
    Dialogs::inform(QStringLiteral("项目负责人的身份证号不正确"), kIdCaption);
    return false;
}

bool FinishPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const QString name = watched->objectName();
        if (name == QLatin1String(kSourcesGrid) || name == QLatin1String(kSpendingGrid))
            totalBudget(*static_cast<fields::StringGrid*>(watched));
        else if (name == QLatin1String(kMemberGrid))
            guarded([this] { countMemberTitles(); });
    }
    return FormPage::eventFilter(watched, event);
}

void FinishPage::setViewerMode(bool viewer) {
    viewer_ = viewer;
    form_.setViewerMode(viewer);
}
