#pragma once
#include <QObject>

class ApplyPage;

// The applicant's identity number and what follows from it: the birth month and the age at
// the project's start for a resident's number; for a serving soldier or a foreigner, whose
// certificate or passport holds no birth month, the typed birth month gives the age.
class ApplyIdentity : public QObject {
    Q_OBJECT
public:
    explicit ApplyIdentity(ApplyPage& page);

    // Leaving the number: a resident's number of 15 or 18 characters gives the birth month
    // and age; another length, or one that is not all digits, empties them.
    void numberLeft();
    // Leaving the birth month: an incomplete one empties the age; a soldier's or foreigner's
    // gives it.
    void birthMonthLeft();
    // The number's caption and the birth month's field as the ticked box wants them, without
    // emptying anything (after a load or a clear).
    void followKind();

private:
    void kindClicked(bool soldierBox);
    void setBirthMonthTyped(bool typed);
    void writeAge();
    bool residentNumber() const;

    ApplyPage& page_;
};
