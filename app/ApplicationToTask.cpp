/*
 * Fills the task page by walking the table kSteps once, from its first entry to its last. A step
 * either hands the text of one ApplySheet getter to a named control, or runs a rule for what a
 * plain copy cannot express: a choice between rows, a joined text, a whole grid. The rules get the
 * application, its page and the task page through one Sources and write to the task page alone.
 * Controls and grids are found by name strings, so a control renamed on a page has to be renamed
 * here too; the compiler does not notice a mismatch.
 */
#include "app/ApplicationToTask.h"

#include "model/ValueRules.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/GridTable.h"
#include "pages/task/TaskPage.h"

#include <QLabel>
#include <span>

namespace {

using A = apply::ApplySheet;

// The tables below hold plain char names, which become a QString only at the moment of a lookup.
QString str(const char* text) { return QString::fromUtf8(text); }

// Holds references only, so it must not outlive the call of fillFromApplication that made it. The
// task page is the one member a rule can change.
struct Sources {
    const A& application;
    const ApplyPage& applyPage;
    TaskPage& task;
};

using Rule = void (*)(const Sources&);

// One step of the copy: an element's text into a task page control unchanged (a check box
// ticks on "y"), or a rule of its own.
struct Step {
    // A pointer to a getter of the sheet, called on the application when the step runs. It is null
    // exactly when rule is set.
    QString (A::*element)() const;
    const char* control;
    // A plain function pointer, so the whole table can be constexpr; a rule therefore gets
    // everything it needs through Sources.
    Rule rule;
};

// The two makers keep each step to one form: copy() sets element and control, by() sets only the
// rule. fillFromApplication tests the rule alone and relies on this.
constexpr Step copy(QString (A::*element)() const, const char* control) { return {element, control, nullptr}; }
constexpr Step by(Rule rule) { return {nullptr, nullptr, rule}; }

// The contract has one identity box ticked at most: with both ticked in the application, the
// passport wins. The number's label names the kind of number.
void identityKind(const Sources& s) {
    // Both answers come from the page's check boxes, not from the sheet.
    const bool soldier = model::isYes(s.applyPage.fieldText(QStringLiteral("CHBsoldier")));
    const bool foreigner = model::isYes(s.applyPage.fieldText(QStringLiteral("CHBforeigner")));
    // With both boxes ticked this gives soldier && !foreigner = false, so only CHBforeigner0 ends
    // up ticked. Both boxes are written in every case, which also clears a tick left from before.
    s.task.setFieldText(QStringLiteral("CHBsoldier0"), model::yesNo(soldier && !foreigner));
    s.task.setFieldText(QStringLiteral("CHBforeigner0"), model::yesNo(foreigner));
    const QString label = QStringLiteral("LabIDCard0");
    // The form's own caption when neither is ticked: an earlier conversion may have changed it.
    QString caption = str(s.task.form().rowOf(label)->caption);
    // The order of these two tests carries the precedence: with both ticked the passport caption
    // replaces this one, in line with the boxes set above.
    if (soldier)
        caption = QStringLiteral("证件编号");
    if (foreigner)
        caption = QStringLiteral("护照号");
    // The caption is set on the label itself, which has to exist on the task page under this name
    // as a QLabel.
    s.task.findChild<QLabel*>(label)->setText(caption);
}

// The contract has room for one stay abroad: the application's last one, the last of its
// three rows with a country.
void lastStayAbroad(const Sources& s) {
    const fields::StringGrid& stays = *s.applyPage.grid(QStringLiteral("GridAbroad"));
    // Listed in the order of the grid's columns 0 to 2, because the column number is the index
    // into this array.
    const char* const targets[] = {"EDabroadcountry", "MEgodate", "MEbackdate"};
    // Searches upwards from row 3 and does not read row 0. With countries in rows 1 and 2 only,
    // row 3 is skipped and row 2 is copied; with none in the three rows nothing is written.
    for (int row = 3; row >= 1; --row) {
        if (stays.cell(row, 0).isEmpty())
            continue;
        // The dates of the row go along with its country, even when they are empty.
        for (int column = 0; column < 3; ++column)
            s.task.setFieldText(str(targets[column]), stays.cell(row, column));
        // Without this return an earlier row would overwrite the later one just copied.
        return;
    }
}

// The first two co-operating units become the contract's second and third party: their
// full names (column 0) and main tasks (column 8), empty or not.
void partners(const Sources& s) {
    // Row 0 is not read; the first unit stands in row 1 and the second in row 2.
    const fields::StringGrid& units = *s.applyPage.grid(QStringLiteral("GridCounitCondition"));
    const struct {
        int row;
        int column;
        const char* control;
    } cells[] = {{1, 0, "EDsecondunit"}, {1, 8, "EDsecondwork"}, {2, 0, "EDthirdunit"}, {2, 8, "EDthirdwork"}};
    // There is no test for an empty cell, so a missing unit also empties its two controls.
    for (const auto& c : cells)
        s.task.setFieldText(str(c.control), units.cell(c.row, c.column));
}

// Only the keywords the application has; the other edits keep the cleared page's text.
void keywords(const Sources& s) {
    const char* const edits[] = {"EDkeywords10", "EDkeywords20", "EDkeywords30", "EDkeywords40", "EDkeywords50"};
    const model::TextList list = s.application.keywords();
    const int count = list.count();
    // Two limits apply: with 2 keywords only EDkeywords10 and EDkeywords20 are written, and with 7
    // the last two are left out because there are five edits.
    for (int i = 0; i < count && i < int(std::size(edits)); ++i)
        s.task.setFieldText(str(edits[i]), list.item(i));
}

// Joins three texts of the application page into one. With A, B and C in them the result is
// "目标：A", a line break, then "考核的技术指标：B C". The two headings are written even when the texts are
// empty.
void studyAim(const Sources& s) {
    const auto text = [&s](const char* control) { return s.applyPage.fieldText(str(control)); };
    s.task.setFieldText(QStringLiteral("MmstudyAim0"), QStringLiteral("目标：") + text("MMTotalAim") +
                                                           QStringLiteral("\r\n考核的技术指标：") + text("MMGainFruit") +
                                                           QLatin1Char(' ') + text("MMTechnicTarget"));
}

// A record list into a grid: item i into row firstRow + i, its fields from firstColumn on.
// The grid grows to hold every item; rows below the last item keep the cleared page's cells.
struct ListIntoGrid {
    // The name under which ListView finds the records in the application's XML.
    const char* list;
    const char* grid;
    // Rows above this one, and columns before firstColumn, are not written.
    int firstRow;
    int firstColumn;
    // Only a view: the field arrays below are constants of the namespace and so outlive it.
    std::span<const char* const> fields;
};

// The position in the array is the column: tname goes to column 0 and ttime to column 13.
// Inserting a name shifts all those after it.
constexpr const char* kMemberFields[] = {"tname",       "tidcard",   "tsex",   "tage",   "tards",
                                         "tdegree",     "tfield",    "tunit",  "tabroadcoun",
                                         "tcomedate",   "tphone",    "temail", "twork",  "ttime"};
constexpr const char* kFundingFields[] = {"budgetsum", "aunit", "bunit", "cunit", "dunit"};
constexpr const char* kSpendingFields[] = {"budgetmoney", "finance", "computeby"};

// The funding grid's row 0 takes item 0, the totals; the spending grid keeps its labels.
constexpr ListIntoGrid kMembers{"mainTeamer", "GridPerson0", 1, 0, kMemberFields};
constexpr ListIntoGrid kFunding{"feebudget", "Gridbudget0", 0, 0, kFundingFields};
// Starting at column 1 puts budgetmoney, finance and computeby into columns 1, 2 and 3, beside the
// labels in column 0.
constexpr ListIntoGrid kSpending{"budgetdetail", "Gridbudgetdetail0", 1, 1, kSpendingFields};

// Taking the description as a template argument gives each grid a function of its own with the
// plain signature of Rule, so it fits into the step table. A description passed at run time would
// not.
template <const ListIntoGrid& spec>
void intoGrid(const Sources& s) {
    const QList<model::Element> items = model::ListView(s.application.xml(), spec.list).elements();
    fields::StringGrid& grid = *s.task.grid(str(spec.grid));
    const int count = int(items.size());
    // Must come before the cells are set. Five members with firstRow 1 ask for 6 rows, the last
    // item landing in row 5.
    grid.growTo(spec.firstRow + count);
    for (int i = 0; i < count; ++i) {
        const model::Element& item = items[i];
        // Starts again for each item, so every record begins in the same column.
        int column = spec.firstColumn;
        for (const char* field : spec.fields)
            grid.setCell(spec.firstRow + i, column++, item.textOf(field));
    }
}

// The six stages of the plan, joined by "$$$", one a row.
void plan(const Sources& s) { fields::showPlanStages(*s.task.grid(QStringLiteral("GridPlan0")), s.application.plan()); }

// In the order of copying.
constexpr Step kSteps[] = {
    copy(&A::acceptID, "EDacceptID0"),          copy(&A::title, "EDtitle0"),
    copy(&A::englishtitle, "EDEnglishtitle0"),  copy(&A::begindate, "MEbegindate0"),
    copy(&A::enddate, "MEenddate0"),            copy(&A::unit, "EDunit0"),
    copy(&A::applyer, "EDapplyer0"),            copy(&A::unitphone, "EDunitphone0"),
    copy(&A::address, "EDaddress0"),            copy(&A::postcode, "EDpostcode0"),
    copy(&A::chargedept, "EDchargedept0"),      copy(&A::version, "LVersion2"),
    copy(&A::title, "EDtitle00"),               copy(&A::kind, "EDkind0"),
    copy(&A::property, "CBoxproperty0"),        copy(&A::begindate, "MEbegindate00"),
    copy(&A::enddate, "MEenddate00"),           copy(&A::corperate, "CHBCorperate0"),
    copy(&A::techdomain, "CBoxtechniquefield"), copy(&A::domain, "CBoxDomain0"),
    copy(&A::phase, "CBoxphase0"),              copy(&A::mainadvantage, "CBoxadvantage"),
    copy(&A::techorigin, "CBoxTechnicOrigin0"), copy(&A::preimburse, "EDprophaseimburse"),
    copy(&A::if_export, "CHBexport"),           copy(&A::applyer, "EDapplyer00"),
    copy(&A::sex, "CBoxsex0"),                  copy(&A::folk, "CBoxfolk0"),
    by(identityKind),                           copy(&A::IDcard, "EDIDcard0"),
    copy(&A::degree, "CBoxdegree0"),            copy(&A::ards, "CBoxards0"),
    copy(&A::birthday, "MEbirthday0"),          copy(&A::duty, "EDduty0"),
    copy(&A::degreeyear, "EDdegreeyear0"),      copy(&A::degreecollege, "EDdegreecollege0"),
    copy(&A::majorfield, "EDmajorfield0"),      copy(&A::otheritem, "EDotheritem0"),
    by(lastStayAbroad),                         copy(&A::homephone, "EDhomephone0"),
    copy(&A::unitphone, "EDunitphone0"),        copy(&A::labphone, "EDlabphone0"),
    copy(&A::mobile, "EDmobile0"),              copy(&A::emails, "EDemail0"),
    copy(&A::unitName, "EDunitname0"),          copy(&A::yuanxi, "EDyuanxi0"),
    copy(&A::corporation, "EDfaren"),           copy(&A::linkman, "EDlinkman0"),
    copy(&A::linkphone, "EDlinkphone0"),        copy(&A::linkemail, "EDlinkemail0"),
    copy(&A::unitproperty, "CBoxunitproperty0"), copy(&A::chargeunit, "EDchargeunit0"),
    copy(&A::unitID, "EDunitID0"),              copy(&A::if_institu, "CHBinstitution"),
    copy(&A::style, "EDcorporationtypes"),      copy(&A::system, "CBoxsystem"),
    by(partners),                               by(keywords),
    copy(&A::confirmaim, "MMdeclare"),          copy(&A::content, "MMcontent0"),
    copy(&A::production, "MMproduction0"),      by(studyAim),
    copy(&A::prebenefit, "MMbenefit"),          by(intoGrid<kMembers>),
    copy(&A::totalnum, "EDtotalnum0"),          copy(&A::abroadnumber, "EDabroadnum"),
    copy(&A::fullhigh, "EDfullhigh0"),          copy(&A::halfhigh, "EDhalfhigh0"),
    copy(&A::mid, "EDmid0"),                    copy(&A::low, "EDlow0"),
    copy(&A::other, "EDother0"),                copy(&A::doctor, "EDdoctor0"),
    copy(&A::master, "EDmaster0"),              copy(&A::ondoctor, "EDondoctor0"),
    copy(&A::onmaster, "EDonmaster0"),          copy(&A::aunit, "EDyear10"),
    copy(&A::bunit, "EDyear20"),                copy(&A::cunit, "EDyear30"),
    copy(&A::dunit, "EDyear40"),                by(intoGrid<kFunding>),
    by(intoGrid<kSpending>),                    copy(&A::especiallyshow, "MmEspecialInfo0"),
    copy(&A::unitName, "EDunitName00"),         copy(&A::bank, "EDbank0"),
    copy(&A::bankID, "EDbankID0"),              copy(&A::sampleKind, "EDsampleKind0"),
    copy(&A::swatchKind, "EDswatchKind0"),      copy(&A::commKind, "EDcommKind0"),
    copy(&A::samplenum, "EDsamplenum0"),        copy(&A::smplecontent, "EDsamplecontent0"),
    copy(&A::swatchnum, "EDswatchnum0"),        copy(&A::swatchcontent, "EDswatchcontent0"),
    copy(&A::commnum, "EDcommnum0"),            copy(&A::commcontent, "EDcommcontent0"),
    copy(&A::waynum, "EDwaynum0"),              copy(&A::waycontent, "EDwaycontent0"),
    copy(&A::patentA1, "EDpatentA10"),          copy(&A::patentA2, "EDpatentA20"),
    copy(&A::patentA3, "EDpatentA30"),          copy(&A::patentG1, "EDpatentG10"),
    copy(&A::patentG2, "EDpatentG20"),          copy(&A::patentG3, "EDpatentG30"),
    copy(&A::normalmag, "EDnormalmag0"),        copy(&A::coremag, "EDcoremag0"),
    copy(&A::normalsubject, "EDnormalsubject0"), copy(&A::coresubject, "EDcoresubject0"),
    copy(&A::SCInum, "EDSCInum0"),              copy(&A::EInum, "EDEInum0"),
    copy(&A::ISTPnum, "EDISTPnum0"),            copy(&A::postdoctor1, "EDplantpostdoctor"),
    copy(&A::doctor1, "EDplantdoctor"),         copy(&A::master1, "EDplantmaster"),
    copy(&A::prenumber1, "Lnumber1"),           copy(&A::prenumber3, "Lnumber3"),
    copy(&A::prenumber4, "EDnumber4"),          copy(&A::prenumber5, "EDnumber5"),
    copy(&A::prenumber6, "Lnumber6"),           copy(&A::prenumber7, "EDnumber7"),
    copy(&A::prenumber8, "Lnumber8"),           copy(&A::prenumber9, "EDnumber9"),
    copy(&A::prenumber10, "EDnumber10"),        copy(&A::prenumber11, "EDnumber11"),
    by(plan),
};

}  // namespace

// Runs the steps in table order. Rules mix values of the sheet with values of the page, so both
// have to stand for the same application.
void fillFromApplication(TaskPage& task, const ApplyPage& applyPage, const apply::ApplySheet& application) {
    const Sources sources{application, applyPage, task};
    for (const Step& step : kSteps) {
        // The rule is tested first because element is null in such a step and must not be called.
        if (step.rule)
            step.rule(sources);
        else
            task.setFieldText(str(step.control), (application.*step.element)());
    }
}
