/*
 * Turns the report's grids and fixed rows into the figures shown in its counter fields. A counter
 * reads its source through the form, tallies in locals or in a records helper, and writes the
 * result through setNumber, so nothing is carried from one call to the next and a counter can be
 * run alone or repeated. The old figure is replaced, not added to, so it stays out of date until
 * its counter runs again. countAll leaves out countNames, whose list and figure come from the
 * caller.
 */
#include "pages/finish/FinishCounters.h"

#include "model/TitleLists.h"
#include "pages/TitleLevelLists.h"
#include "pages/fields/FieldForm.h"
#include "pages/finish/FinishFields.h"
#include "pages/finish/FinishGrids.h"
#include "pages/records/RecordCounts.h"
#include "pages/records/RecordGrid.h"

#include <QMap>

namespace finishpage {

namespace {

// Needed for the Chinese award names, which are UTF-8 literals; control names pass through it
// unchanged because they are ASCII.
QString u(const char* text) { return QString::fromUtf8(text); }

// Paired by position with records::PatentCounts, so the order must follow that array, which may
// hold at most eight counts.
const char* const kPatentFigures[] = {"EDfinnumber1", "EDfinnumber2", "EDfinnumber3", "EDfinnumber4",
                                      "EDfinnumber5", "EDfinnumber6", "EDfinnumber7", "EDfinnumber8"};
// The position is the title level less one: level 1 goes to EDfinattendhigh, level 5 to
// EDfinattendpostdoctor. The length also sets the highest level counted.
const char* const kLevelFigures[] = {"EDfinattendhigh", "EDfinattendhalfhigh",   "EDfinattendmid",  "EDfinattendlow",
                                     "EDfinattendpostdoctor", "EDfinattenddoctor", "EDfinattendmaster"};

// Awards of the four kinds counted by level; "其它国际（学术）奖" whatever its grade.
struct AwardKind {
    const char* name;
    // Figure for the two state grades, first and second class.
    const char* national;
    // Figure for whatever other grade is found, an empty one included.
    const char* provincial;
};
const AwardKind kAwardKinds[] = {
    {"自然科学奖", "EDfinhomenature", "EDfinpartnature"},
    {"科技进步奖", "EDfinhomeprogress", "EDfinpartprogress"},
    {"技术发明奖", "EDfinhomeinvent", "EDfinpartinvent"},
    {"国际合作奖", "EDfinhomecooperate", "EDfinpartcooperate"},
};

}  // namespace

// Both arguments are kept by reference and must outlive the counters.
FinishCounters::FinishCounters(const fields::FieldForm& form, const DocumentState& state) : form_(form), state_(state) {}

QString FinishCounters::text(const char* control) const { return form_.text(u(control)); }

void FinishCounters::setNumber(const char* control, qint64 value) const { form_.setText(u(control), QString::number(value)); }

const records::RecordGrid& FinishCounters::recordGrid(const char* name) const {
    return *form_.get<records::RecordGrid>(QString::fromLatin1(name));
}

void FinishCounters::countAll() const {
    // The title levels first: when their lists cannot be read, nothing has been recounted.
    countMemberTitles();
    countPatents();
    countPapers();
    countLiterature();
    countMeetings();
    countWrittenPapers();
    countDegrees();
    countAwards();
}

// Goes by column 0 alone: a row with other columns filled but the first empty is not counted. An
// unknown list throws from rowGroup before the figure is touched.
void FinishCounters::countNames(const char* list, const char* figure) const {
    const RowGroup& group = rowGroup(list);
    int named = 0;
    for (int row = group.firstRow; row <= group.lastRow; ++row)
        named += !form_.text(group.control(0, row)).isEmpty();
    setNumber(figure, named);
}

void FinishCounters::countPatents() const {
    const records::PatentCounts counts = records::countPatents(recordGrid("Gridfinpatent"));
    for (size_t i = 0; i < counts.size(); ++i)
        setNumber(kPatentFigures[i], counts[i]);
}

void FinishCounters::countPapers() const {
    const records::PaperCounts n =
        records::countPapers(recordGrid("Gridfinpaper"), records::UnreadableCitations::Skip);
    setNumber("EDfinabroad", n.foreign);
    setNumber("EDfinnational", n.domestic);
    setNumber("EDfinsci", n.sci);
    setNumber("EDfinei", n.ei);
    setNumber("EDfinistp", n.istp);
    setNumber("EDfinnumber9", n.foreign + n.domestic);
    setNumber("EDfinnumber10", n.foreign);
    setNumber("EDfinnumber11", n.domestic);
    // A plain sum with nothing taken off for overlap: 2 SCI, 3 EI and 1 ISTP give 6.
    setNumber("EDfinnumber13", n.sci + n.ei + n.istp);
    setNumber("EDfinnumber14", n.citations);
}

void FinishCounters::countLiterature() const {
    // Counted once for two figures, so the summary table and the work indicators agree.
    const int books = records::countNamed(recordGrid("Gridfinliterature"));
    setNumber("EDfinalready", books);
    setNumber("EDfinfactliterature", books);
}

void FinishCounters::countMeetings() const {
    const records::TalkCounts n = records::countTalksByNature(recordGrid("Gridfinmeeting"));
    setNumber("EDfininterinvite", n.internationalInvited);
    setNumber("EDfinintergroup", n.internationalGroup);
    setNumber("EDfinhomeinvite", n.domesticInvited);
    setNumber("EDfinhomegroup", n.domesticGroup);
}

// Adds the named rows of the paper and meeting grids; the grid of unpublished writing does not
// enter the figure.
void FinishCounters::countWrittenPapers() const {
    setNumber("EDfinfactpaper", records::countNamed(recordGrid("Gridfinpaper")) +
                                    records::countNamed(recordGrid("Gridfinmeeting")));
}

// Gathers the titles first, repeats included, then sorts them by level; two members with the same
// title count twice.
void FinishCounters::countMemberTitles() const {
    // The leader counts by title alone; a member needs a name and a title.
    QStringList titles;
    if (!text("CBoxfinapplyerards").isEmpty())
        titles << text("CBoxfinapplyerards");
    const fields::StringGrid& members = *form_.get<fields::StringGrid>(QString::fromLatin1(kMemberGrid));
    for (int row = 1; row < members.rowCount(); ++row)
        if (!members.cell(row, 0).isEmpty() && !members.cell(row, kMemberTitleColumn).isEmpty())
            titles << members.cell(row, kMemberTitleColumn);
    const std::optional<model::TitleLists> lists = titlelevels::forCounts(state_.templateDir);
    if (!lists)
        return;  // the counts stay as they are: said once in the run
    int counts[std::size(kLevelFigures)] = {};
    for (const QString& title : titles) {
        bool number = false;
        // A level of " 2 " is trimmed to 2 and raises counts[1], EDfinattendhalfhigh. Text that is
        // no number, or a level outside 1 to 7, adds nothing.
        const int level = lists->levelOf(title).trimmed().toInt(&number);
        if (number && level >= 1 && level <= int(std::size(kLevelFigures)))
            ++counts[level - 1];
    }
    for (size_t level = 0; level < std::size(kLevelFigures); ++level)
        setNumber(kLevelFigures[level], counts[level]);
}

void FinishCounters::countDegrees() const {
    int postdoctors = 0, doctors = 0, masters = 0;
    // The five rows of the person group; the bound must move with that group's last row.
    for (int row = 1; row <= 5; ++row) {
        const QString degree = form_.text(QStringLiteral("CBoxfinpersondegree%1").arg(row));
        // A comparison adds 1 or 0. The text must match exactly, so another degree or an empty box
        // counts nowhere.
        postdoctors += degree == QStringLiteral("博士后");
        doctors += degree == QStringLiteral("博士学位");
        masters += degree == QStringLiteral("硕士学位");
    }
    setNumber("EDfinpostdoctor", postdoctors);
    setNumber("EDfindoctor", doctors);
    setNumber("EDfinmaster", masters);
}

void FinishCounters::countAwards() const {
    // Keyed by figure name. A figure without awards has no entry and value() gives 0, which clears
    // an earlier count.
    QMap<QString, int> counts;
    int others = 0;
    for (int row = 1; row <= 3; ++row) {
        const QString name = form_.text(QStringLiteral("CBoxfinawardname%1").arg(row));
        const QString grade = form_.text(QStringLiteral("CBoxfinawardgrade%1").arg(row));
        // 自然科学奖 with 国家二等奖 goes to EDfinhomenature; the same award with an empty grade goes to
        // EDfinpartnature.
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

}  // namespace finishpage
