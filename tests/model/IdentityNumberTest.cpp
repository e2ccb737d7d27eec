// Birth month and age from an applicant's identity number.
#include "model/IdentityNumber.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace model;

// Runs tables of inputs through stateless functions: a number gives a status and a birth month, a
// start month and a birth month give an age, and two flags give a kind with its caption. The month
// comes out as year, hyphen, month, the same form the age calculation takes for its birth
// argument. Lengths count bytes, with a Chinese character counting as two.
TEST(IdentityNumber, BirthMonthFromFifteenOrEighteenCharacters) {
    struct Case {
        const char* number;
        BirthFromNumber::Status status;
        const char* month;
    };
    // Length is judged before content: the 19-byte number with a trailing blank is OtherLength,
    // not NotDigits. The month is empty for every status but Read.
    const Case cases[] = {
        {"110101800715123", BirthFromNumber::Read, "1980-07"},       // 15: "19" + 80, month 07
        {"110101198007151234", BirthFromNumber::Read, "1980-07"},    // 18: 1980, month 07
        {"11010119800715123X", BirthFromNumber::Read, "1980-07"},    // check character X
        {"11010119800715123x", BirthFromNumber::Read, "1980-07"},
        {"1101011980071512", BirthFromNumber::OtherLength, ""},      // 16
        {"", BirthFromNumber::OtherLength, ""},
        {"110101198007151234 ", BirthFromNumber::OtherLength, ""},   // 19 bytes: untrimmed
        {"1101011980a7151234", BirthFromNumber::NotDigits, ""},
        {"11010180071512X", BirthFromNumber::NotDigits, ""},         // X ends only an 18-character number
        {"1101011980071512X4", BirthFromNumber::NotDigits, ""},
        {"一二三四五六七A", BirthFromNumber::NotDigits, ""},          // 15 bytes of other characters
    };
    for (const Case& c : cases) {
        const BirthFromNumber read = birthFromNumber(QString::fromUtf8(c.number));
        EXPECT_EQ(read.status, c.status) << c.number;
        EXPECT_EQ(read.birthMonth, QString::fromUtf8(c.month)) << c.number;
    }
}

TEST(IdentityNumber, AgeCountsYearsBeforeTheStartYear) {
    struct Case {
        const char* start;
        const char* birth;
        std::optional<int> age;
    };
    // The age is the start year minus the birth year minus one: 2015 - 1980 - 1 = 34 and 2015 -
    // 1985 - 1 = 29. An unreadable year on either side gives no age rather than 0.
    const Case cases[] = {
        {"2015-04", "1980-07", 34},  // the month plays no part
        {"2015-04", "1980-01", 34},
        {"2015-04", "1985-03", 29},
        {"2   -  ", "1980-07", std::nullopt},  // no start year
        {"2015-04", "    -  ", std::nullopt},
        {"2015-04", "19a0-07", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ageAtStart(QString::fromUtf8(c.start), QString::fromUtf8(c.birth)), c.age) << c.start << " " << c.birth;
}

TEST(IdentityNumber, KindsAndTheirCaptions) {
    EXPECT_EQ(identityKind(false, false), IdentityKind::Resident);
    EXPECT_EQ(identityKind(true, false), IdentityKind::Soldier);
    EXPECT_EQ(identityKind(false, true), IdentityKind::Foreigner);
    EXPECT_EQ(identityCaption(IdentityKind::Resident), QStringLiteral("身份证号:"));
    EXPECT_EQ(identityCaption(IdentityKind::Soldier), QStringLiteral("证件编号:"));
    EXPECT_EQ(identityCaption(IdentityKind::Foreigner), QStringLiteral("护照号:"));
    // Only the length is tested, not the content: 15 digits fit, nine Chinese characters make 18
    // bytes and fit too, while 17 digits do not.
    EXPECT_TRUE(hasResidentLength(QString(15, u'1')));
    EXPECT_TRUE(hasResidentLength(QString(9, u'一')));  // bytes, not characters
    EXPECT_FALSE(hasResidentLength(QString(17, u'1')));
}

}  // namespace
