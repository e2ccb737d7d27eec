/*
 * Keeps the application page's count fields in step with the values they are made from. The user's
 * edits start single counts through signals, and countAll runs them all in a fixed order. Each
 * count reads the page afresh and writes its results back as text, so nothing is held between
 * calls. The title counts also need list files from the template directory and can fail for lack
 * of them; the other counts read the page alone.
 */
#include "pages/apply/ApplyCounters.h"

#include "model/DocumentState.h"
#include "model/MemberCounts.h"
#include "model/TitleLists.h"
#include "model/ValueRules.h"
#include "pages/TitleLevelLists.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/StringGrid.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QString number(int n) { return QString::number(n); }

// The first three make up the domestic sum; EDPreNumber4 enters only the total, but an edit of it
// must start the sum as well.
constexpr const char* kPatentFields[] = {"EDpatentA1", "EDpatentA2", "EDpatentA3", "EDPreNumber4"};
constexpr const char* kPaperFields[] = {"EDnormalmag", "EDcoremag", "EDPreNumber7"};

// Starts at row 1, leaving out the grid's top row. Cells 0, 4, 5 and 8 must keep the order of
// TeamMember's fields, which they fill by position. Rows without any text are passed on too.
QList<model::TeamMember> teamOf(const fields::StringGrid& members) {
    QList<model::TeamMember> team;
    for (int r = 1; r < members.rowCount(); ++r)
        team.append({members.cell(r, 0), members.cell(r, 4), members.cell(r, 5), members.cell(r, 8)});
    return team;
}

}  // namespace

// textActivated covers a pick from the list and textEdited covers typing; both come from the user
// alone, so texts set by the program while loading start no count. The title and degree combo
// boxes must be editable, as lineEdit() is null otherwise.
ApplyCounters::ApplyCounters(ApplyPage& page, const DocumentState& state) : QObject(&page), page_(page), state_(state) {
    const fields::FieldForm& form = page.form();
    auto* title = form.get<QComboBox>(QStringLiteral("CBoxards"));
    connect(title, &QComboBox::textActivated, this, &ApplyCounters::countTitles);
    connect(title->lineEdit(), &QLineEdit::textEdited, this, &ApplyCounters::countTitles);
    auto* degree = form.get<QComboBox>(QStringLiteral("CBoxdegree"));
    connect(degree, &QComboBox::textActivated, this, &ApplyCounters::countDegrees);
    connect(degree->lineEdit(), &QLineEdit::textEdited, this, &ApplyCounters::countDegrees);
    for (const char* name : kPatentFields)
        connect(form.get<QLineEdit>(QString::fromUtf8(name)), &QLineEdit::textEdited, this, &ApplyCounters::sumPatents);
    for (const char* name : kPaperFields)
        connect(form.get<QLineEdit>(QString::fromUtf8(name)), &QLineEdit::textEdited, this, &ApplyCounters::sumPapers);
}

// Runs as a slot, and an exception must not escape into Qt's event handling, so the error is shown
// here. countAll calls writeTitleCounts directly instead, which lets the error reach its own
// caller.
void ApplyCounters::countTitles() {
    try {
        writeTitleCounts();
    } catch (const AppError& e) {
        Dialogs::inform(e.message(), QStringLiteral("错误"));
    }
}

// The lists are fetched before any field is written, so a missing file leaves all five counts as
// they were and never a mix of old and new.
void ApplyCounters::writeTitleCounts() {
    const std::optional<model::TitleLists> lists = titlelevels::forCounts(state_.templateDir);
    if (!lists)
        return;  // the counts stay as they are: said once in the run
    const model::TitleCounts counts = model::countTitles(*lists, page_.fieldText(QStringLiteral("CBoxards")),
                                                         teamOf(*page_.grid(QStringLiteral("GridPerson"))));
    page_.setFieldText(QStringLiteral("EDfullhigh"), number(counts.fullHigh));
    page_.setFieldText(QStringLiteral("EDhalfhigh"), number(counts.halfHigh));
    page_.setFieldText(QStringLiteral("EDmid"), number(counts.mid));
    page_.setFieldText(QStringLiteral("EDlow"), number(counts.low));
    page_.setFieldText(QStringLiteral("EDother"), number(counts.other));
}

// Brings together three sources: the applicant's degree from the combo box, cell (1, 0) of
// GridAbroad, and the members in GridPerson. All six results are written on each call, so no field
// keeps a count from an earlier state.
void ApplyCounters::countDegrees() {
    const model::DegreeCounts counts =
        model::countDegrees(page_.fieldText(QStringLiteral("CBoxdegree")), page_.grid(QStringLiteral("GridAbroad"))->cell(1, 0),
                            teamOf(*page_.grid(QStringLiteral("GridPerson"))));
    page_.setFieldText(QStringLiteral("EDtotalnum"), number(counts.people));
    page_.setFieldText(QStringLiteral("EDdoctor"), number(counts.doctor));
    page_.setFieldText(QStringLiteral("EDmaster"), number(counts.master));
    page_.setFieldText(QStringLiteral("EDondoctor"), number(counts.onDoctor));
    page_.setFieldText(QStringLiteral("EDonmaster"), number(counts.onMaster));
    page_.setFieldText(QStringLiteral("EDAbroadNumber"), number(counts.returnees));
}

// The count fields take digits only, so their texts are whole numbers.
void ApplyCounters::sumPatents() {
    const QString domestic = model::sumCounts({page_.fieldText(QStringLiteral("EDpatentA1")),
                                               page_.fieldText(QStringLiteral("EDpatentA2")),
                                               page_.fieldText(QStringLiteral("EDpatentA3"))});
    page_.setFieldText(QStringLiteral("LpreNumber3"), domestic);
    // The total starts from the sum just made, not from a value read back out of LpreNumber3.
    page_.setFieldText(QStringLiteral("LpreNumber1"), model::addOptionalCount(domestic, page_.fieldText(QStringLiteral("EDPreNumber4"))));
}

// Works as sumPatents does: EDnormalmag and EDcoremag give the domestic sum, and EDPreNumber7 is
// added for the total only.
void ApplyCounters::sumPapers() {
    const QString domestic =
        model::sumCounts({page_.fieldText(QStringLiteral("EDnormalmag")), page_.fieldText(QStringLiteral("EDcoremag"))});
    page_.setFieldText(QStringLiteral("LpreNumber8"), domestic);
    page_.setFieldText(QStringLiteral("LpreNumber6"), model::addOptionalCount(domestic, page_.fieldText(QStringLiteral("EDPreNumber7"))));
}

// An AppError from the title counts passes to the caller after the degree, patent and paper fields
// have been written; those keep their new values.
void ApplyCounters::countAll() {
    // The counts that need no list file are made whatever becomes of the titles'.
    countDegrees();
    sumPatents();
    sumPapers();
    // The save's checks read the title list too: without it the save stops here, told once.
    // The level list feeds these counts alone, which check nothing of the application: without
    // it the counts stay as they are, a note tells it once in the run, and the save goes on.
    writeTitleCounts();
}
