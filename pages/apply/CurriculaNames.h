#pragma once
#include <QObject>
#include <QStringList>

class ApplyPage;

namespace fields {
class StringGrid;
}

// The curricula (十三、研究人员业务情况) belong to their people, not to the rows of the member
// grid. The names a document brings stay as they are. A name the user gives the applicant or
// a member goes to that person's curriculum: the same curriculum when the person is renamed,
// a new row (the member's own place when it is free) when the person has none. A member whose
// name is removed or replaced leaves their curriculum as it is, unless it holds nothing but
// the name, so no curriculum ever passes to another person.
class CurriculaNames : public QObject {
    Q_OBJECT
public:
    explicit CurriculaNames(ApplyPage& page);

    // While the page is cleared or loaded: names set there are the document's, followed by nothing.
    void hold() { held_ = true; }
    // The page shows its document: from now on the user's changes are followed.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applicantChanged();
    void memberEdited(int row, int column);
    // The first curriculum under exactly this name, other than the applicant's when told so; -1 when none.
    int curriculumOf(const QString& name, bool besidesApplicant) const;
    bool holdsText(int row) const;
    // A curriculum row with nothing in it, the preferred one when it is such; the grid grows when
    // none is left. The applicant's row is never taken, even while the applicant's name is empty.
    int freeRow(int preferred) const;
    bool namedElsewhere(const QString& name, int memberRow) const;
    QStringList memberNames() const;

    ApplyPage& page_;
    fields::StringGrid* members_;
    fields::StringGrid* curricula_;
    QStringList names_;      // the members' names when the last edit began, by row
    int applicantRow_ = -1;  // the applicant's curriculum, once known
    bool held_ = false;
};
