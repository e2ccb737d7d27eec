/*
 * Computes the summary figures of the result grids by one pass over the cells, starting at row 1
 * because row 0 holds the headings. The functions take a const grid and return their figures by
 * value, so writing them into page fields is left to the caller. Rows without a name are skipped,
 * which also passes over the blank last row. Only countPapers can refuse a row, by throwing
 * UncountedCitations.
 */
#include "pages/records/RecordCounts.h"

#include "pages/records/RecordColumns.h"
#include "platform/AppError.h"

#include <QtNumeric>

namespace records {

namespace {

const QString kYes = QStringLiteral("是");

}  // namespace

PatentCounts countPatents(const fields::StringGrid& patents) {
    PatentCounts n{};
    const QString china = QStringLiteral("中国");
    const QString invention = QStringLiteral("发明专利");
    const QString utility = QStringLiteral("实用新型");
    const QString grantedState = QStringLiteral("授权");
    for (int row = 1; row < patents.rowCount(); ++row) {
        if (patents.cell(row, col::name).trimmed().isEmpty())
            continue;
        const QString kind = patents.cell(row, col::patentKind).trimmed();
        // An empty country differs from 中国 as well, so it counts as abroad.
        const bool abroad = patents.cell(row, col::patentNation).trimmed() != china;
        const bool granted = patents.cell(row, col::patentState).trimmed() == grantedState;
        // The figures overlap. A granted 发明专利 from 美国 adds 1 to n[0], n[1], n[3], n[4], n[5] and
        // n[7], and nothing to the two utility model figures.
        n[0] += 1;
        n[1] += kind == invention;
        n[2] += kind == utility;
        n[3] += abroad;
        n[4] += granted;
        n[5] += granted && kind == invention;
        n[6] += granted && kind == utility;
        n[7] += granted && abroad;
    }
    return n;
}

PaperCounts countPapers(const fields::StringGrid& papers, UnreadableCitations unreadable) {
    PaperCounts n;
    for (int row = 1; row < papers.rowCount(); ++row) {
        const QString name = papers.cell(row, col::name);
        if (name.isEmpty())
            continue;
        (papers.cell(row, col::paperNation) == QStringLiteral("中国") ? n.domestic : n.foreign) += 1;
        const QString indexed = papers.cell(row, col::paperIndexed);
        // A substring test adds 0 or 1 for each index, so a cell "SCI, EI" raises both sci and ei.
        n.sci += indexed.contains(QStringLiteral("SCI"));
        n.ei += indexed.contains(QStringLiteral("EI"));
        n.istp += indexed.contains(QStringLiteral("ISTP"));
        const QString cited = papers.cell(row, col::paperCitations);
        if (cited == QStringLiteral("无"))
            continue;
        bool whole = false;
        const qint64 times = cited.trimmed().toLongLong(&whole);
        qint64 total = 0;
        // The sum goes to total first, so an overflow leaves n.citations at its last good value.
        // Cells "12", "无" and "3" give 15, while "4.5" or an empty cell falls through to the
        // refusal.
        if (whole && !qAddOverflow(n.citations, times, &total)) {
            n.citations = total;
            continue;
        }
        // Under Skip the loop goes on, and the paper stays in the country and index figures
        // already raised above.
        if (unreadable == UnreadableCitations::Refuse)
            throw UncountedCitations(QStringLiteral("论文“%1”的他引数“%2”不是整数，请修改！").arg(name, cited), row);
    }
    return n;
}

int countTalks(const fields::StringGrid& meetings) {
    int n = 0;
    for (int row = 1; row < meetings.rowCount(); ++row)
        if (!meetings.cell(row, col::name).isEmpty() &&
            (meetings.cell(row, col::meetingInvited) == kYes || meetings.cell(row, col::meetingGroup) == kYes))
            ++n;
    return n;
}

// A 国际 paper with 是 in both columns adds 1 to internationalInvited and 1 to internationalGroup,
// where countTalks counts it once.
TalkCounts countTalksByNature(const fields::StringGrid& meetings) {
    TalkCounts n;
    for (int row = 1; row < meetings.rowCount(); ++row) {
        if (meetings.cell(row, col::name).isEmpty())
            continue;
        const QString nature = meetings.cell(row, col::meetingNature);
        const bool invited = meetings.cell(row, col::meetingInvited) == kYes;
        const bool group = meetings.cell(row, col::meetingGroup) == kYes;
        if (nature == QStringLiteral("国际")) {
            n.internationalInvited += invited;
            n.internationalGroup += group;
        } else if (nature == QStringLiteral("国内")) {
            n.domesticInvited += invited;
            n.domesticGroup += group;
        }
    }
    return n;
}

int countNamed(const fields::StringGrid& records) {
    int n = 0;
    for (int row = 1; row < records.rowCount(); ++row)
        n += !records.cell(row, col::name).trimmed().isEmpty();
    return n;
}

}  // namespace records
