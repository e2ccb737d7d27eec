/*
 * Tallies the applicant and the member rows into fresh counters, by title level through
 * TitleLists::levelOf and by fixed degree texts. Both counting functions treat the applicant's own
 * fields apart from the member loop and pass each value to a helper that raises at most one
 * counter. A text the helper does not know raises none, so the counters can add up to less than
 * the number of people.
 */
#include "model/MemberCounts.h"

namespace model {

namespace {

void countLevel(TitleCounts& counts, const QString& level) {
    if (level == u"1")
        ++counts.fullHigh;
    else if (level == u"2")
        ++counts.halfHigh;
    else if (level == u"3")
        ++counts.mid;
    else if (level == u"4")
        ++counts.low;
    else if (level == u"5" || level == u"6" || level == u"7")
        ++counts.other;
}

void countDegree(DegreeCounts& counts, const QString& degree) {
    if (degree == u"博士学位")
        ++counts.doctor;
    else if (degree == u"硕士学位")
        ++counts.master;
    else if (degree == u"博士生")
        ++counts.onDoctor;
    else if (degree == u"硕士生")
        ++counts.onMaster;
}

bool cameBack(const QString& country) {
    const QString c = country.trimmed();
    return !c.isEmpty() && c != u"无";
}

}  // namespace

TitleCounts countTitles(const TitleLists& lists, const QString& applicantTitle, const QList<TeamMember>& members) {
    TitleCounts counts;
    // An empty title would match a blank line of the title list, so it is not looked up.
    if (!applicantTitle.isEmpty())
        countLevel(counts, lists.levelOf(applicantTitle));
    for (const TeamMember& m : members)
        if (!m.name.isEmpty())
            countLevel(counts, lists.levelOf(m.title));
    return counts;
}

DegreeCounts countDegrees(const QString& applicantDegree, const QString& applicantFirstStay,
                          const QList<TeamMember>& members) {
    DegreeCounts counts;
    if (cameBack(applicantFirstStay))
        ++counts.returnees;
    for (const TeamMember& m : members) {
        if (m.name.trimmed().isEmpty())
            continue;
        // people starts at 1 for the applicant: two named rows and one blank row give 3.
        ++counts.people;
        countDegree(counts, m.degree.trimmed());
        if (cameBack(m.abroadCountry))
            ++counts.returnees;
    }
    countDegree(counts, applicantDegree);
    return counts;
}

}  // namespace model
