#pragma once
#include <QString>
#include <optional>

// Reading an applicant's identity number: a resident identity number of 15 or 18 characters
// holds the birth month; serving soldiers and foreigners give another certificate or a
// passport instead, and type their birth month themselves.
namespace model {

enum class IdentityKind { Resident, Soldier, Foreigner };

// The soldier's box wins when both are ticked (the page keeps at most one ticked).
IdentityKind identityKind(bool soldier, bool foreigner);
// The caption of the number's field for a kind the user has just chosen ("身份证号:",
// "证件编号:", "护照号:"; the page's own caption before any choice is "身份证号：").
QString identityCaption(IdentityKind kind);

// True when the number, untrimmed, is 15 or 18 bytes long in GBK: a resident number's length.
bool hasResidentLength(const QString& number);

struct BirthFromNumber {
    enum Status {
        Read,         // birthMonth holds "yyyy-MM"
        OtherLength,  // not 15 or 18 bytes: no birth month
        NotDigits,    // the right length, but not all digits (an 18-character number may end in "x" or "X")
    };
    Status status = OtherLength;
    QString birthMonth;
};

// The birth month a resident identity number holds: "19" + characters 7 and 8, "-",
// characters 9 and 10 of a 15-character number; characters 7 to 10, "-", 11 and 12 of an
// 18-character one. The month is taken as it stands (not tested for 01 to 12).
BirthFromNumber birthFromNumber(const QString& number);

// The applicant's age as the scheme counts it: (start year - 1) - birth year, each year the
// first four characters of its month text ("2015-04", "1980-07" give 34); nothing when
// either year is not a number.
std::optional<int> ageAtStart(const QString& startMonth, const QString& birthMonth);

}  // namespace model
