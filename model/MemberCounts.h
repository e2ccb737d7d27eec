#pragma once
#include "model/TitleLists.h"

#include <QList>
#include <QString>

// The application's team counters: people by title level and by degree, and those back from
// study abroad, counted from the applicant's own fields and the member rows.
namespace model {

struct TeamMember {
    QString name;
    QString title;
    QString degree;
    QString abroadCountry;
};

struct TitleCounts {
    int fullHigh = 0;  // level "1"
    int halfHigh = 0;  // "2"
    int mid = 0;       // "3"
    int low = 0;       // "4"
    int other = 0;     // "5", "6", "7"
};

// The applicant counts by the level of a title that is not empty; each member with a name
// (the untrimmed name, so blanks count) by the level of its trimmed title. A title that is
// not listed, or a level line of any other text, counts nowhere.
TitleCounts countTitles(const TitleLists& lists, const QString& applicantTitle, const QList<TeamMember>& members);

struct DegreeCounts {
    int people = 1;  // the members and the applicant
    int doctor = 0;    // "博士学位"
    int master = 0;    // "硕士学位"
    int onDoctor = 0;  // "博士生"
    int onMaster = 0;  // "硕士生"
    int returnees = 0;
};

// Only members whose trimmed name is not empty count. A member's degree is compared trimmed,
// the applicant's as it stands; a country that is neither empty nor "无" (trimmed) makes a
// returnee, for the applicant the first stay abroad.
DegreeCounts countDegrees(const QString& applicantDegree, const QString& applicantFirstStay,
                          const QList<TeamMember>& members);

}  // namespace model
