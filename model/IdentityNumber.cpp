/*
 * Picks the kind and caption of an identity number, and takes the birth month out of a resident's
 * number as text like "1990-03". ageAtStart reads only the leading year of such texts.
 */
#include "model/IdentityNumber.h"

#include "platform/TextCodec.h"

namespace model {

namespace {

// True for empty text, so callers test the length first. Full-width digits are refused.
bool allDigits(QStringView text) {
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

std::optional<int> yearOf(const QString& month) {
    const QString year = month.left(4);
    if (year.size() != 4 || !allDigits(year))
        return std::nullopt;
    return year.toInt();
}

}  // namespace

IdentityKind identityKind(bool soldier, bool foreigner) {
    // Soldier wins when both flags are set.
    if (soldier)
        return IdentityKind::Soldier;
    return foreigner ? IdentityKind::Foreigner : IdentityKind::Resident;
}

QString identityCaption(IdentityKind kind) {
    switch (kind) {
    case IdentityKind::Soldier: return QStringLiteral("证件编号:");
    case IdentityKind::Foreigner: return QStringLiteral("护照号:");
    case IdentityKind::Resident: break;
    }
    return QStringLiteral("身份证号:");
}

bool hasResidentLength(const QString& number) {
    const int bytes = TextCodec::gbkByteLength(number);
    return bytes == 15 || bytes == 18;
}

BirthFromNumber birthFromNumber(const QString& number) {
    if (!hasResidentLength(number))
        return {};
    // Only digits keep the byte length equal to the character count, so a number of other
    // characters is refused before any position is read.
    const bool eighteen = number.size() == 18;
    // A closing x is accepted only in the 18-character form; the other 17 must still be digits.
    const QStringView body = eighteen && (number.endsWith(u'x') || number.endsWith(u'X'))
                                 ? QStringView(number).left(17)
                                 : QStringView(number);
    // Nine Chinese characters take 18 GBK bytes and pass the length test, but are refused here.
    if ((number.size() != 15 && !eighteen) || !allDigits(body))
        return {BirthFromNumber::NotDigits, {}};
    // With 18 characters, "199003" at positions 6 to 11 gives "1990-03"; with 15, "9003" at 6 to 9
    // gives the same, the century being fixed at 19.
    const QString month = eighteen ? number.mid(6, 4) + u'-' + number.mid(10, 2)
                                   : QStringLiteral("19") + number.mid(6, 2) + u'-' + number.mid(8, 2);
    return {BirthFromNumber::Read, month};
}

std::optional<int> ageAtStart(const QString& startMonth, const QString& birthMonth) {
    const std::optional<int> start = yearOf(startMonth);
    const std::optional<int> born = yearOf(birthMonth);
    if (!start || !born)
        return std::nullopt;
    // Months do not count: a start in 2012 and a birth in 1990 give 21.
    return *start - 1 - *born;
}

}  // namespace model
