#include "pages/midcheck/MidCheckPage.h"

#include "model/ListView.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/ComboListStart.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyFilters.h"
#include "pages/midcheck/MidCheckFields.h"
#include "pages/midcheck/MidCheckGrids.h"
#include "pages/midcheck/MidCheckOrder.h"
#include "pages/records/RecordCommands.h"
#include "pages/records/RecordColumns.h"
#include "pages/records/RecordCounts.h"
#include "pages/records/RecordGrid.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramTitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <cstring>

using namespace midcheckpage;
using fields::Characters;

namespace {

bool is(const char* element, const char* name) { return std::strcmp(element, name) == 0; }

QString u(const char* text) { return QString::fromUtf8(text); }

const char* const kYearBoxes[] = {"CBoxMidYear1", "CBoxMidYear2"};

// What the user may type into the number fields.
const fields::NumberFields kNumberFields[] = {
    {Characters::DigitsAndHyphen, {"EDMidTel"}},
    {Characters::DigitsAndPoint,
     {"EDMidfee1", "EDMidfee2", "EDMidfee3", "EDMidfee4", "EDMidfee5", "EDMidfee6", "EDMidfee11", "EDMidfee22",
      "EDMidfee33", "EDMidfee44", "EDMidfee55", "EDMidfee66", "EDMidBenefit1", "EDMidBenefit2", "EDMidBenefit3",
      "EDMidBenefit4", "EDMidBenefit5", "EDMidBenefit6", "EDMidBenefit7", "EDMidBenefit8", "EDMidBenefit9"}},
    {Characters::Digits,
     {"EDMidAddage1", "EDMidAddage2", "EDMidAddage3", "EDMidAddage4", "EDMidAddage5", "EDMidAddage6",
      "EDMidPostdoctor", "EDMidDoctor", "EDMidMaster"}},
};

// What a key does in a control of the page: Enter moves on in the single-line fields, the year
// and kind boxes, the date, the progress choices and the important report's memo, and from the
// added researchers' lists; the check boxes, the effects' memo and the record grids are left
// alone.
std::optional<fields::KeyRule> keyRuleOf(const fields::FieldRow& row) {
    switch (row.kind) {
    case fields::FieldKind::Edit:
    case fields::FieldKind::Masked:
    case fields::FieldKind::Date:
    case fields::FieldKind::Radio: return fields::KeyRule::NextOnEnter;
    case fields::FieldKind::Combo:
    case fields::FieldKind::Memo:
        for (const char* name : {"CBoxMidYear1", "CBoxMidYear2", "CBoxMidKind", "MMMidImportantReport"})
            if (std::strcmp(row.control, name) == 0)
                return fields::KeyRule::NextOnEnter;
        if (row.kind == fields::FieldKind::Combo)
            return fields::KeyRule::EnterMovesOn;
        return std::nullopt;
    default: return std::nullopt;
    }
}

const QString kDateCaption = QStringLiteral("填报日期");

// The count fields of each counted grid, in the counter's order.
const char* const kPatentCounts[] = {"EDMidNumber1", "EDMidNumber2", "EDMidNumber3", "EDMidNumber4",
                                     "EDMidNumber5", "EDMidNumber6", "EDMidNumber7", "EDMidNumber8"};

}  // namespace

MidCheckPage::MidCheckPage(DocumentState& state, QWidget* parent)
    : FormPage(state, midCheckFields(), {}, QStringLiteral("SBMidCheck"), parent,
               [](const fields::FieldRow& row) -> QWidget* { return new records::RecordGrid(*gridSpec(row.control)); }) {
    letLastPanelReachTop();
    connectHandlers();
    recountWhenLeft();
    // The buttons under the record grids; the page counts no books.
    new records::RecordCommands(*this, true, state_, [this](records::Counter counter) {
        switch (counter) {
        case records::Counter::Patents: countPatents(); break;
        case records::Counter::Papers: countPapers(); break;
        case records::Counter::Meetings: countMeetings(); break;
        case records::Counter::Literature:
        case records::Counter::WrittenPapers: break;
        }
    });
    clearPage();
}

records::RecordGrid* MidCheckPage::recordGrid(const QString& name) const {
    return form_.get<records::RecordGrid>(name);
}

void MidCheckPage::connectHandlers() {
    fields::filterTyping(form_, kNumberFields);
    // Listed boxes: the years, the kind and the added researchers' choices.
    QList<QComboBox*> listed{form_.get<QComboBox>(QStringLiteral("CBoxMidKind"))};
    for (const char* name : kYearBoxes)
        listed << form_.get<QComboBox>(u(name));
    for (const MemberColumn& column : memberColumns())
        if (!column.items.empty())
            for (const char* name : column.controls)
                listed << form_.get<QComboBox>(u(name));
    for (QComboBox* combo : listed)
        fields::completeListedText(combo);
    for (const char* name : kYearBoxes)
        fields::openListAt(form_.get<QComboBox>(u(name)), [] { return QString::number(Clock::today().year()); });

    const auto onClick = [this](const char* box, void (MidCheckPage::*handler)()) {
        connect(form_.get<QCheckBox>(u(box)), &QCheckBox::clicked, this, handler);
    };
    onClick("CBMidPeopleVary", &MidCheckPage::peopleChangeClicked);
    onClick("CBMidBankIDVary", &MidCheckPage::bankChangeClicked);
    onClick("CBMidImportantReport", &MidCheckPage::importantReportClicked);
    onClick("CBMidAdjust", &MidCheckPage::adjustClicked);
    new fields::KeyFilters(form_, keyRuleOf, this);
}

void MidCheckPage::fillYears() {
    QStringList years;
    for (int year = kFirstReportYear; year <= Clock::today().year() + 1; ++year)
        years << QString::number(year);
    for (const char* name : kYearBoxes) {
        auto* combo = form_.get<QComboBox>(u(name));
        const QString shown = combo->currentText();
        combo->clear();
        combo->addItems(years);
        form_.setText(u(name), shown);
    }
}

void MidCheckPage::clearPage() {
    // The years stay as they were: the next report is most often the next year's.
    QStringList years;
    for (const char* name : kYearBoxes)
        years << form_.text(u(name));
    form_.clear();
    for (int i = 0; i < int(std::size(kYearBoxes)); ++i)
        form_.setText(u(kYearBoxes[i]), years[i]);
    fillYears();
    form_.get<fields::DatePicker>(QStringLiteral("DTMiddate"))->setPickedDate(Clock::today());
    for (const records::RecordGridSpec& spec : midCheckGrids())
        recordGrid(u(spec.control))->blank();
    followChangeBoxes();
    emit firstPanelRequested();
}

void MidCheckPage::loadDocument(const model::Element& root) {
    // A date that cannot be shown refuses the document before anything changes.
    fields::storedDate(root, "date", kDateCaption);
    for (const char* element : loadOrder())
        loadElement(root, element);
    followChangeBoxes();
}

void MidCheckPage::loadElement(const model::Element& from, const char* element) {
    if (is(element, "date")) {
        fields::loadStoredDate(*form_.get<fields::DatePicker>(QStringLiteral("DTMiddate")), from, element, kDateCaption);
    } else if (is(element, "addmembers")) {
        loadMembers(from);
    } else if (const records::RecordGridSpec* spec = gridOfTag(element)) {
        recordGrid(u(spec->control))->load(from);
    } else {
        form_.load(from, element);
    }
}

void MidCheckPage::loadMembers(const model::Element& from) {
    // Items after the sixth are not shown (and not saved again).
    const QList<model::Element> items = model::ListView(from.xml(), "addmembers").elements();
    for (int row = 0; row < kMemberRows && row < items.size(); ++row) {
        const model::Element& item = items[row];
        for (const MemberColumn& column : memberColumns())
            form_.setText(u(column.controls[row]), item.textOf(column.element));
    }
}

void MidCheckPage::storeDocument(const model::Element& root) {
    for (const char* element : storeOrder())
        storeElement(root, element);
}

void MidCheckPage::storeElement(const model::Element& into, const char* element) {
    if (is(element, "addmembers"))
        storeMembers(into);
    else if (const records::RecordGridSpec* spec = gridOfTag(element))
        recordGrid(u(spec->control))->store(into);
    else
        form_.store(into, element);
}

void MidCheckPage::storeMembers(const model::Element& into) const {
    // A row is a researcher when its name is not empty (blanks count).
    const model::RecordList<model::Element> items(into.xml(), "addmembers");
    const std::span<const MemberColumn> columns = memberColumns();
    for (int row = 0; row < kMemberRows; ++row) {
        if (form_.text(u(columns.front().controls[row])).isEmpty())
            continue;
        const model::Element item = items.add();
        for (const MemberColumn& column : columns)
            item.setTextOf(column.element, form_.text(u(column.controls[row])));
    }
}

void MidCheckPage::prepareForSave() {
    countPatents();
    countPapers();
    countMeetings();
}

bool MidCheckPage::checkPapers() {
    try {
        records::countPapers(*recordGrid(QStringLiteral("GridMidPaper")));
        return true;
    } catch (const records::UncountedCitations& e) {
        return reportFault(validity::Failure{e.message(), QStringLiteral("错误"), QStringLiteral("GridMidPaper"), e.row(),
                                             records::col::paperCitations});
    }
}

void MidCheckPage::countPatents() {
    const records::PatentCounts counts = records::countPatents(*recordGrid(QStringLiteral("GridMidPatent")));
    for (size_t i = 0; i < counts.size(); ++i)
        form_.setText(u(kPatentCounts[i]), QString::number(counts[i]));
}

void MidCheckPage::countPapers() {
    records::PaperCounts n;
    try {
        n = records::countPapers(*recordGrid(QStringLiteral("GridMidPaper")));
    } catch (const records::UncountedCitations&) {
        return;  // checkPapers names the paper
    }
    form_.setText(QStringLiteral("EDMidNumber9"), QString::number(n.foreign + n.domestic));
    form_.setText(QStringLiteral("EDMidNumber10"), QString::number(n.foreign));
    form_.setText(QStringLiteral("EDMidNumber11"), QString::number(n.domestic));
    form_.setText(QStringLiteral("EDMidNumber12"), QString::number(n.sci + n.ei + n.istp));
    form_.setText(QStringLiteral("EDMidNumber13"), QString::number(n.citations));
}

void MidCheckPage::countMeetings() {
    form_.setText(QStringLiteral("EDMidNumber14"),
                  QString::number(records::countTalks(*recordGrid(QStringLiteral("GridMidMeeting")))));
}

void MidCheckPage::recountWhenLeft() {
    // Only a move of the focus inside the window leaves a grid: a switch to another window
    // and back recounts nothing, so an unreadable count is not reported again and again.
    const struct {
        const char* grid;
        void (MidCheckPage::*count)();
    } counted[] = {{"GridMidPatent", &MidCheckPage::countPatents},
                   {"GridMidPaper", &MidCheckPage::countPapers},
                   {"GridMidMeeting", &MidCheckPage::countMeetings}};
    // A value that cannot be counted is told by the leave, once (FocusRouter).
    for (const auto& c : counted)
        fields::whenLeft(recordGrid(u(c.grid)), [this, count = c.count] { (this->*count)(); });
    // A paper that cannot be counted holds the clerk on its row once, as any check does.
    addLeaveCheck(recordGrid(QStringLiteral("GridMidPaper")), [this] { return checkPapers(); });
    fields::whenLeft(recordGrid(QStringLiteral("GridMidLiterature")), [this] { emit booksLeft(); });
}

bool MidCheckPage::isTicked(const char* box) const { return form_.get<QCheckBox>(u(box))->isChecked(); }

void MidCheckPage::openFields(const QStringList& controls, bool open, bool emptyWhenClosed) {
    for (const QString& name : controls) {
        QWidget* control = form_.control(name);
        // The institution's viewer never opens a choice; its edits stay read-only.
        control->setEnabled(open && !(viewer_ && qobject_cast<QComboBox*>(control)));
        if (!open && emptyWhenClosed)
            form_.setText(name, QString());
    }
}

void MidCheckPage::followChangeBoxes() {
    openFields(peopleChangeControls(), isTicked("CBMidPeopleVary"), false);
    openFields(bankChangeControls(), isTicked("CBMidBankIDVary"), false);
    openFields(importantReportControls(), isTicked("CBMidImportantReport"), false);
}

void MidCheckPage::peopleChangeClicked() {
    const bool ticked = isTicked("CBMidPeopleVary");
    if (ticked)
        form_.setText(QStringLiteral("CBMidAdjust"), QStringLiteral("y"));
    openFields(peopleChangeControls(), ticked, true);
}

void MidCheckPage::bankChangeClicked() {
    const bool ticked = isTicked("CBMidBankIDVary");
    if (ticked)
        form_.setText(QStringLiteral("CBMidAdjust"), QStringLiteral("y"));
    openFields(bankChangeControls(), ticked, true);
}

void MidCheckPage::importantReportClicked() {
    openFields(importantReportControls(), isTicked("CBMidImportantReport"), true);
}

void MidCheckPage::adjustClicked() {
    // A change of people or account is an adjustment: the box stays ticked with either.
    if (!isTicked("CBMidPeopleVary") && !isTicked("CBMidBankIDVary"))
        return;
    form_.setText(QStringLiteral("CBMidAdjust"), QStringLiteral("y"));
    Dialogs::inform(QStringLiteral("若人员发生变更或账号发生变更,则该选项为必选!"), programTitle());
}

void MidCheckPage::setViewerMode(bool viewer) {
    viewer_ = viewer;
    form_.setViewerMode(viewer);
    followChangeBoxes();
}
