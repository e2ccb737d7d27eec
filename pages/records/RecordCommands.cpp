/*
 * Runs the add, change and delete buttons under the record grids from one table, kRows. The
 * constructor connects the three buttons of each grid of its page; a click passes the grid's name
 * to a command, which finds the table row again through rowOf. Add and change set the kind's edit
 * mode in the shared DocumentState before they emit dialogRequested, so that receivers find it
 * set. Delete asks, removes the record, marks the page modified and recounts.
 */
#include "pages/records/RecordCommands.h"

#include "pages/FormPage.h"
#include "pages/records/RecordColumns.h"
#include "pages/records/RecordGrid.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QPushButton>
#include <initializer_list>

namespace records {

struct GridCommandRow {
    const char* grid;
    // Together with the kind this picks the row in target(), which takes the first match; the
    // table must keep at most one grid of a kind per page.
    bool annual;
    RecordKind kind;
    const char* noun;      // what the refusals call a record
    const char* question;  // the delete question; the record's title goes in before its 吗
    int deleteRefusalIcon;
    // Run in the order listed; with an empty list nothing is recounted.
    std::initializer_list<Counter> counters;
};

namespace {

using C = Counter;
using K = RecordKind;
constexpr int kInfo = Dialogs::IconInformation;
constexpr int kWarn = Dialogs::IconWarning;

// Buttons are looked up by exact name, and the pages differ in case: GridMidPatent_Add against
// Gridfinpatent_add. The order must match the commands array in the constructor.
const char* const kAnnualButtons[] = {"_Add", "_Change", "_Delete"};
const char* const kCompletionButtons[] = {"_add", "_change", "_delete"};

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kCaption = QStringLiteral("提示");

// The delete question names the record by its title: "您确认删除当前的专利“…”吗！".
QString questionFor(const GridCommandRow& row, const QString& title) {
    QString question = u(row.question);
    // The place is found before the insertion, so a 吗 inside the title does no harm. With the
    // title 甲, 您确认删除当前的专利吗！ becomes 您确认删除当前的专利“甲”吗！; an empty title leaves the question as it is.
    if (!title.isEmpty())
        question.insert(question.lastIndexOf(u'吗'), QStringLiteral("“%1”").arg(title));
    return question;
}

}  // namespace

// Every record grid of both report pages.
static const GridCommandRow kRows[] = {
    {"GridMidPatent", true, K::Patent, "专利", "您确认删除当前的专利吗！", kInfo, {C::Patents}},
    {"Gridfinpatent", false, K::Patent, "专利", "您确认删除当前的专利吗！", kInfo, {C::Patents}},
    {"GridMidPaper", true, K::Paper, "论文", "您确认删除当前的论文吗！", kInfo, {C::Papers}},
    {"Gridfinpaper", false, K::Paper, "论文", "您确认删除当前的论文吗！", kInfo, {C::Papers, C::WrittenPapers}},
    {"GridMidLiterature", true, K::Literature, "论著", "您确认删除当前的论著吗！", kInfo, {}},
    {"Gridfinliterature", false, K::Literature, "论著", "您确认删除当前的论著吗！", kInfo, {C::Literature}},
    {"GridMidMeeting", true, K::Meeting, "学术会议文章", "您确认删除当前的学术会议文章吗！", kInfo, {C::Meetings}},
    {"Gridfinmeeting", false, K::Meeting, "学术会议文章", "您确认删除当前的学术会议文章吗！", kInfo,
     {C::Meetings, C::WrittenPapers}},
    {"Gridfinequipment", false, K::Equipment, "仪器设备信息", "您确认删除当前的仪器设备信息吗？", kWarn, {}},
    {"GridMidOtherImburse", true, K::Funding, "项目执行期间获得其他资助信息",
     "您确认删除当前的项目执行期间获得资助信息吗？", kWarn, {}},
    {"GridfinAfterImburse", false, K::Funding, "项目后期资助信息", "您确认删除当前的项目后期资助信息吗？", kWarn, {}},
    {"GridfinUnpublish", false, K::Unpublished, "文章信息", "您确认删除当前的文章信息吗！", kInfo, {}},
};

int& editModeOf(DocumentState& state, RecordKind kind) {
    switch (kind) {
    case RecordKind::Patent: return state.patentEditMode;
    case RecordKind::Literature: return state.literatureEditMode;
    case RecordKind::Equipment: return state.equipmentEditMode;
    case RecordKind::Meeting: return state.meetingEditMode;
    case RecordKind::Paper: return state.paperEditMode;
    case RecordKind::Funding: return state.afterImburseEditMode;
    // Falls to the return below. A new kind without a case would share unpublishEditMode too.
    case RecordKind::Unpublished: break;
    }
    return state.unpublishEditMode;
}

RecordCommands::RecordCommands(FormPage& page, bool annual, DocumentState& state, RunCounter runCounter)
    : QObject(&page), page_(page), annual_(annual), state_(state), runCounter_(std::move(runCounter)) {
    const auto& suffixes = annual ? kAnnualButtons : kCompletionButtons;
    void (RecordCommands::*const commands[])(const QString&) = {&RecordCommands::add, &RecordCommands::change,
                                                                &RecordCommands::remove};
    for (const GridCommandRow& row : kRows) {
        if (row.annual != annual)
            continue;
        const QString grid = u(row.grid);
        // The lambda holds the grid's name by value, because the local ends with this pass of the
        // loop.
        for (int i = 0; i < 3; ++i)
            connect(page_.form().get<QPushButton>(grid + u(suffixes[i])), &QPushButton::clicked, this,
                    [this, grid, command = commands[i]] { (this->*command)(grid); });
        // The grid's objectName must equal its name in kRows, as eventFilter finds the row by it.
        gridOf(row)->installEventFilter(this);
    }
}

// Tests the page as well as the name, so a grid of the other report yields null and the commands
// return without effect.
const GridCommandRow* RecordCommands::rowOf(const QString& grid) const {
    for (const GridCommandRow& row : kRows)
        if (row.annual == annual_ && grid == u(row.grid))
            return &row;
    return nullptr;
}

RecordGrid* RecordCommands::gridOf(const GridCommandRow& row) const { return page_.form().get<RecordGrid>(u(row.grid)); }

// The callbacks keep this and a reference into the static kRows, so a target may outlive the call
// but not the RecordCommands. On the annual page Equipment and Unpublished have no row and give
// nullopt.
std::optional<RecordTarget> RecordCommands::target(RecordKind kind) const {
    for (const GridCommandRow& row : kRows)
        if (row.annual == annual_ && row.kind == kind)
            return RecordTarget{gridOf(row), annual_, [this, &row] { recount(row); }, [this] { page_.markModified(); }};
    return std::nullopt;
}

void RecordCommands::add(const QString& grid) {
    const GridCommandRow* row = rowOf(grid);
    if (!row)
        return;
    editModeOf(state_, row->kind) = 0;
    emit dialogRequested(row->kind);
}

void RecordCommands::change(const QString& grid) {
    const GridCommandRow* row = rowOf(grid);
    if (!row)
        return;
    editModeOf(state_, row->kind) = 1;  // even when there is nothing to change
    if (gridOf(*row)->selectedRecord() < 0) {
        Dialogs::inform(u("当前没有可修改的") + u(row->noun) + u("！"), kCaption, Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    emit dialogRequested(row->kind);
}

void RecordCommands::remove(const QString& grid) {
    const GridCommandRow* row = rowOf(grid);
    if (!row)
        return;
    RecordGrid& records = *gridOf(*row);
    const int selected = records.selectedRecord();
    if (selected < 0) {
        Dialogs::inform(u("当前没有可删除的") + u(row->noun) + u("！"), kCaption, Dialogs::Ok | row->deleteRefusalIcon);
        return;
    }
    // Enter answers No: a record is deleted only by a choice of the user's.
    if (Dialogs::get().message(questionFor(*row, records.cell(selected, col::name).trimmed()), kCaption,
                               Dialogs::YesNo | Dialogs::IconInformation | Dialogs::DefaultButton2) != Dialogs::IdYes)
        return;
    // Recounting has to follow the removal, or the deleted record would still be in the figures.
    records.removeRecord(selected);
    page_.markModified();
    recount(*row);
}

// One try spans the whole list: an AppError from Papers on Gridfinpaper means WrittenPapers is not
// run. The message is shown here and the error goes no further, so a finished delete stands.
void RecordCommands::recount(const GridCommandRow& row) const {
    try {
        for (Counter counter : row.counters)
            runCounter_(counter);
    } catch (const AppError& e) {
        Dialogs::inform(e.message(), QStringLiteral("错误"));
    }
}

void RecordCommands::followGrid(const GridCommandRow& row) const {
    const auto& suffixes = annual_ ? kAnnualButtons : kCompletionButtons;
    const bool enabled = gridOf(row)->isEnabled();
    for (const char* suffix : suffixes)
        page_.form().control(u(row.grid) + u(suffix))->setEnabled(enabled);
}

bool RecordCommands::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends EnabledChange after the new state is set, also when a parent widget was disabled,
    // so followGrid reads the current state. The base call returns false and the grid still gets
    // the event.
    if (event->type() == QEvent::EnabledChange)
        if (const GridCommandRow* row = rowOf(watched->objectName()))
            followGrid(*row);
    return QObject::eventFilter(watched, event);
}

}  // namespace records
