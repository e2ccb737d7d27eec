/*
 * Moves a completion report between its document and the page's controls, one root element at a
 * time in the order of finishOrder(). loadElement and storeElement are a matched pair of
 * dispatchers: row groups, record grids, budget, people, materials and experts have their own
 * routines, and plain elements go to the form by name. Two things are kept outside the controls
 * between loading and storing: the report file names in state_ and the materials as they were read
 * in loadedMaterials_. Loading clears the page first, since several loaders fill only the rows the
 * document has. Counts and checks are passed on to the behaviour object.
 */
#include "pages/finish/FinishPage.h"

#include "model/ValueRules.h"
#include "model/finish/FinishReporting.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/GridTable.h"
#include "pages/finish/BudgetFigures.h"
#include "pages/finish/ClosingMaterials.h"
#include "pages/finish/FinishBehaviour.h"
#include "pages/finish/FinishFields.h"
#include "pages/finish/FinishGrids.h"
#include "pages/finish/FinishOrder.h"
#include "pages/records/RecordCommands.h"
#include "pages/records/RecordGrid.h"
#include "platform/Clock.h"

#include <QCheckBox>
#include <cstring>

using namespace finishpage;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kCompletionDate = QStringLiteral("结题时间");

// Entry i belongs to box i + 1, so the order has to stay that of kMaterialNames for splitting and
// joining the list.
QStringList materialNames() {
    QStringList names;
    for (const char* name : kMaterialNames)
        names << u(name);
    return names;
}

}  // namespace

// The base class builds the controls, calling the lambda to make the grids. The behaviour object
// has to exist before clearPage, which sets defaults through its counters.
FinishPage::FinishPage(DocumentState& state, QWidget* parent)
    : FormPage(state, finishFields(), editedGrids(), QStringLiteral("SBFinishReporting"), parent,
               [](const fields::FieldRow& row) { return makeFinishGrid(row.control); }) {
    letLastPanelReachTop();
    behaviour_ = new FinishBehaviour(*this, state_);
    // The buttons under the record grids.
    new records::RecordCommands(*this, false, state_, [this](records::Counter counter) {
        const FinishCounters& counters = behaviour_->counters();
        // Runs just the one count asked for. Equipment and later funding have no case here, while
        // prepareForSave runs countAll.
        switch (counter) {
        case records::Counter::Patents: counters.countPatents(); break;
        case records::Counter::Papers: counters.countPapers(); break;
        case records::Counter::Literature: counters.countLiterature(); break;
        case records::Counter::Meetings: counters.countMeetings(); break;
        case records::Counter::WrittenPapers: counters.countWrittenPapers(); break;
        }
    });
    clearPage();
}

records::RecordGrid* FinishPage::recordGrid(const QString& name) const { return form_.get<records::RecordGrid>(name); }

fields::StringGrid& FinishPage::editedGrid(const char* name) const { return *grid(u(name)); }

QString FinishPage::text(const char* control) const { return form_.text(u(control)); }

// Has to run after the fields are emptied, or clearing would wipe the date and category again.
void FinishPage::setDefaults() {
    form_.get<fields::DatePicker>(QStringLiteral("DTfindate"))->setPickedDate(Clock::today());
    // A report begun here is written for the page's one plan category, so it can be opened again.
    form_.setText(QStringLiteral("CBoxfinsort"), u(kPlanCategory));
    behaviour_->counters().countNames("person", "EDfinfactperson");
}

void FinishPage::clearPage() {
    // Forgets the last document's materials, otherwise storeMaterials could write its list, or its
    // unnamed entries, into a new report.
    loadedMaterials_.reset();
    clearFields();
    for (const records::RecordGridSpec& spec : recordGrids())
        recordGrid(u(spec.control))->blank();
    setDefaults();
    emit firstPanelRequested();
}

// The date is read twice: here only for its check, with the result dropped, and again in
// loadElement to fill the picker. Clearing comes next because loadGroup and loadResearchPeople
// leave controls alone when the document has no item for them.
void FinishPage::loadDocument(const model::Element& root) {
    fields::storedDate(root, "date", kCompletionDate);  // refuses the document before anything changes
    clearPage();
    for (const char* element : finishOrder())
        loadElement(root, element);
}

// `from` is the document's root for every case. An element that matches no case is a plain field
// and is loaded by its own name, so a new simple field needs no branch here, only its place in
// finishOrder().
void FinishPage::loadElement(const model::Element& from, const char* element) {
    if (is(element, "date")) {
        fields::loadStoredDate(*form_.get<fields::DatePicker>(QStringLiteral("DTfindate")), from, element,
                               kCompletionDate);
    } else if (is(element, "identify")) {
        // Only the exact text "是" is read as yes; an empty or different text is read as no.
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
        // The schema supplies the names of the child elements, and storeElement walks the same
        // schema, so both directions cover the same fields.
        const auto schema = is(element, "SimpleTable") ? finish::SimpleTable::schema() : finish::ExpertCensor::schema();
        for (const model::ElementInfo& info : schema)
            form_.load(child, info.name);
    } else if (is(element, "jgstr")) {
        // These two names go to the shared state instead of a control, and storeElement writes
        // them back from there.
        const finish::Jgstr names(from.child(element));
        state_.techReportFile = names.jguidstr();
        state_.workReportFile = names.gguidstr();
    } else {
        form_.load(from, element);
    }
}

// Figures are stored as the controls hold them at this moment; prepareForSave is the step that
// recounts them.
void FinishPage::storeDocument(const model::Element& root) {
    for (const char* element : finishOrder())
        storeElement(root, element);
}

// Has no case for `date`: loading needs the special check, but storing goes through the form like
// any plain field.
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
            form_.store(child, info.name);  // a rating only when one of its words is chosen
    } else if (is(element, "jgstr")) {
        const finish::Jgstr names(into.child(element));
        names.setJguidstr(state_.techReportFile);
        names.setGguidstr(state_.workReportFile);
    } else {
        form_.store(into, element);
    }
}

void FinishPage::loadGroup(const model::Element& root, const RowGroup& group) {
    // Items past the group's rows are not shown (and not saved again).
    const model::Element parent = *group.parent ? model::Element(root.child(group.parent)) : root;
    // Here `parent` is the element that directly holds the list: the root when group.parent is
    // empty, else the named child.
    const QList<model::Element> items = model::ListView(parent.xml(), group.list).elements();
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
        // Items count from 0 whatever number the first row has: if firstRow were 6, row 6 would
        // show item 0 and row 7 item 1. Rows after the last item are left as clearPage made them.
        const int item = row - group.firstRow;
        if (item >= items.size())
            break;
        for (int column = 0; column < int(group.columns.size()); ++column)
            form_.setText(group.control(column, row), items[item].textOf(group.columns[column].element));
    }
}

// Uses the same key test as storeGroup, so it is true exactly when storeGroup would add at least
// one item.
bool FinishPage::groupFilled(const RowGroup& group) const {
    for (int row = group.firstRow; row <= group.lastRow; ++row)
        if (!form_.text(group.control(0, row)).isEmpty())
            return true;
    return false;
}

// Unlike loadGroup, this takes the element that directly holds the list and does not look at
// group.parent. The caller has to step into the child first, as storeExperts does.
void FinishPage::storeGroup(const model::Element& parent, const RowGroup& group) const {
    // A row is stored when its key is not empty (blanks count): filled rows close up.
    const model::RecordList<model::Element> items(parent.xml(), group.list);
    for (int row = group.firstRow; row <= group.lastRow; ++row) {
        // With rows 1 and 3 filled and row 2 lacking its key, two items are written, and the next
        // load shows them in the first two rows. Other text in a row without a key is not stored.
        if (form_.text(group.control(0, row)).isEmpty())
            continue;
        const model::Element item = items.add();
        for (int column = 0; column < int(group.columns.size()); ++column)
            item.setTextOf(group.columns[column].element, form_.storedText(group.control(column, row)));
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
    // Both lists go into the leaders' parent, so the two groups have to name the same one for
    // loadExperts to find the members again.
    const model::Element panel(root.child(leaders.parent));
    storeGroup(panel, leaders);
    storeGroup(panel, members);
}

void FinishPage::loadBudget(const model::Element& root) {
    // Row r shows item r; an item a short list lacks leaves its row empty. A list too short to
    // hold the totals row (an older version's) has its totals worked out as a typed key
    // would, so that the amount spent taken from them is not emptied; stored totals are shown
    // as they are.
    const finish::Budget budget(root.child("budget"));
    const auto load = [](fields::StringGrid& grid, int items, const auto& textsAt) {
        for (int r = 0; r < grid.rowCount(); ++r) {
            // QStringList::value gives an empty string past the end, so a row with fewer texts
            // than columns has its remaining cells emptied.
            const QStringList texts = textsAt(r);
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setCell(r, c, texts.value(c));
        }
        // The totals row's index equals the number of items before it. In the sources grid, with
        // its 8 rows, that index is 7: a list of 7 items has no totals and they are worked out,
        // while a list of 8 keeps its own.
        if (items <= fields::totalsRow(grid))
            totalBudget(grid);
    };
    load(editedGrid(kSourcesGrid), budget.feebudget().count(), [&](int r) { return budget.feebudgetAt(r); });
    load(editedGrid(kSpendingGrid), budget.budgetdetail().count(), [&](int r) { return budget.budgetdetailAt(r); });
    for (const char* element : {"minustotal", "minuscity", "explain"})
        form_.load(budget, element);
}

void FinishPage::storeBudget(const model::Element& root) const {
    // Every row is an item, the totals rows included, whatever the cells hold.
    const finish::Budget budget(root.child("budget"));
    // Follows the table's order, so the `feebudget` items are written before those of
    // `budgetdetail`. The tag test leaves out the member grid, which storeResearchPeople handles.
    for (const fields::GridSpec& spec : editedGrids())
        if (spec.tag)
            fields::storeGrid(spec, editedGrid(spec.control), budget);
    for (const char* element : {"minustotal", "minuscity", "explain"})
        form_.store(budget, element);
}

void FinishPage::loadResearchPeople(const model::Element& root) {
    // The first item is the leader, whatever its role says; the others fill the member
    // grid from row 1, which grows to hold them.
    const QList<finish::Researchpeople> people =
        model::RecordList<finish::Researchpeople>(root.xml(), "researchpeople").items();
    const int n = int(people.size());
    // With no people in the document, the leader's fields and the grid stay as clearPage left
    // them.
    if (n == 0)
        return;
    for (const LeaderField& f : kLeaderFields)
        form_.setText(u(f.control), people[0].textOf(f.element));
    fields::StringGrid& members = editedGrid(kMemberGrid);
    // n people need n rows, because the leader is shown above the grid and row 0 holds the
    // headings. For 15 people, members fill rows 1 to 14, which makes 15 rows, and item k always
    // lands in row k.
    members.growTo(n);
    for (int k = 1; k < n; ++k)
        for (int column = 0; column < int(std::size(kLeaderFields)); ++column)
            members.setCell(k, column, people[k].textOf(kLeaderFields[column].element));
}

void FinishPage::storeResearchPeople(const model::Element& root) const {
    const model::RecordList<finish::Researchpeople> people(root.xml(), "researchpeople");
    // Takes a function from column number to text, so that the leader's controls and a grid row
    // are written through one loop with the same elements in the same order.
    const auto add = [&](const QString& role, const std::function<QString(int)>& value) {
        const finish::Researchpeople person = people.add();
        person.setRole(role);
        for (int column = 0; column < int(std::size(kLeaderFields)); ++column)
            person.setTextOf(kLeaderFields[column].element, value(column));
    };
    // The leader has to be added before the members, because loadResearchPeople takes the first
    // item as leader without looking at the role.
    if (!text("EDfinapplyer2").isEmpty())
        add(QStringLiteral("applyer"), [this](int column) { return text(kLeaderFields[column].control); });
    const fields::StringGrid& members = editedGrid(kMemberGrid);
    // Starts below the headings. A row without a name is skipped, so the stored members close up
    // over gaps.
    for (int row = 1; row < members.rowCount(); ++row)
        if (!members.cell(row, 0).isEmpty())
            add(QStringLiteral("member"), [&members, row](int column) { return members.cell(row, column); });
}

void FinishPage::loadMaterials(const model::Element& root) {
    // Has to come first: the split below needs the free text, which is read back from its control.
    form_.load(root, "filelistother");
    LoadedMaterials loaded;
    // An absent element leaves the optional empty, while a present one with no text sets it to an
    // empty string. storeMaterials uses the difference to write nothing in the first case and the
    // element in the second.
    if (root.xml().node.child("filelist"))
        loaded.filelist = root.textOf("filelist");
    // Taken from the control and not from the document, so that it can be compared with what
    // storeMaterials later reads from the same control.
    loaded.other = text("EDfinfilelistother");
    loaded.read = splitMaterials(materialNames(), loaded.filelist.value_or(QString()), loaded.other);
    // Boxes are numbered from 1 and the ticks from 0, hence box - 1.
    for (int box = 1; box <= int(loaded.read.ticks.fixed.size()); ++box)
        form_.get<QCheckBox>(materialBox(box))->setChecked(loaded.read.ticks.fixed[box - 1]);
    form_.get<QCheckBox>(materialBox(kOtherMaterialBox))->setChecked(loaded.read.ticks.other);
    loadedMaterials_ = std::move(loaded);
}

// Compares the boxes and the free text with their state at loading to decide between writing the
// old list back and building a new one.
void FinishPage::storeMaterials(const model::Element& root) const {
    MaterialTicks ticks;
    bool any = false;
    for (int box = 1; box <= int(kMaterialNames.size()); ++box) {
        ticks.fixed << form_.get<QCheckBox>(materialBox(box))->isChecked();
        any = any || ticks.fixed.last();
    }
    ticks.other = form_.get<QCheckBox>(materialBox(kOtherMaterialBox))->isChecked();
    const QString other = text("EDfinfilelistother");
    // Nothing was changed since loading, so the list goes back exactly as it was read instead of
    // being rebuilt from the ticks. A list that was absent stays absent.
    if (loadedMaterials_ && loadedMaterials_->read.ticks == ticks && loadedMaterials_->other == other) {
        if (loadedMaterials_->filelist)
            root.setTextOf("filelist", *loadedMaterials_->filelist);
    } else {
        // Entries kept from the loaded list without a box of their own. Passing them on keeps them
        // in the rebuilt list when the user changes a tick.
        const QString unnamed = loadedMaterials_ ? loadedMaterials_->read.unnamed : QString();
        if (any || ticks.other || !unnamed.isEmpty())  // with nothing ticked nor kept there is no list at all
            root.setTextOf("filelist", joinMaterials(materialNames(), ticks, unnamed, other));
    }
    // Written after `filelist` in both cases, since finishOrder() has no separate entry for it.
    form_.store(root, "filelistother");
}

// Recounts every figure that is derived from the grids and rows, so that a save does not depend on
// each edit having updated its count.
void FinishPage::prepareForSave() { behaviour_->counters().countAll(); }

void FinishPage::countBooks() const { behaviour_->counters().countLiterature(); }

bool FinishPage::checkBudget() { return behaviour_->checkBudget(); }

bool FinishPage::checkLeaderId() { return behaviour_->checkLeaderId(); }

// Both have to be told: the behaviour object and the form are each given the mode separately.
void FinishPage::setViewerMode(bool viewer) {
    behaviour_->setViewer(viewer);
    form_.setViewerMode(viewer);
}
