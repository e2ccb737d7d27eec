#include "pages/apply/CurriculaNames.h"

#include "pages/apply/ApplyPage.h"
#include "pages/fields/StringGrid.h"

#include <QEvent>
#include <QLineEdit>

using fields::StringGrid;

namespace {

constexpr int kNameColumn = 0;
constexpr int kLastTextColumn = 4;  // studies, career, works, results after the name

}  // namespace

CurriculaNames::CurriculaNames(ApplyPage& page)
    : QObject(&page), page_(page), members_(page.grid(QStringLiteral("GridPerson"))),
      curricula_(page.grid(QStringLiteral("GridTeamCondition"))) {
    // The applicant's name however it changes (typed here or in its twin field); a member's
    // once an edit of it ends, so the name is followed whole, never letter by letter.
    connect(page.form().get<QLineEdit>(QStringLiteral("EDapplyer")), &QLineEdit::textChanged, this,
            &CurriculaNames::applicantChanged);
    connect(members_, &StringGrid::cellEditFinished, this, &CurriculaNames::memberEdited);
    members_->viewport()->installEventFilter(this);
    follow();
}

bool CurriculaNames::eventFilter(QObject* watched, QEvent* event) {
    // An editor opening over a member's cell: the names as they stand before the edit.
    if (event->type() == QEvent::ChildAdded && watched == members_->viewport())
        names_ = memberNames();
    return QObject::eventFilter(watched, event);
}

void CurriculaNames::follow() {
    held_ = false;
    names_ = memberNames();
    const QString applicant = page_.fieldText(QStringLiteral("EDapplyer"));
    applicantRow_ = applicant.isEmpty() ? -1 : curriculumOf(applicant, false);
}

QStringList CurriculaNames::memberNames() const {
    QStringList names;
    for (int row = 0; row < members_->rowCount(); ++row)
        names << members_->cell(row, kNameColumn);
    return names;
}

int CurriculaNames::curriculumOf(const QString& name, bool besidesApplicant) const {
    for (int row = 1; row < curricula_->rowCount(); ++row)
        if (curricula_->cell(row, kNameColumn) == name && !(besidesApplicant && row == applicantRow_))
            return row;
    return -1;
}

bool CurriculaNames::holdsText(int row) const {
    for (int column = kNameColumn + 1; column <= kLastTextColumn; ++column)
        if (!curricula_->cell(row, column).trimmed().isEmpty())
            return true;
    return false;
}

int CurriculaNames::freeRow(int preferred) const {
    const auto free = [this](int row) {
        return row != applicantRow_ && curricula_->cell(row, kNameColumn).trimmed().isEmpty() && !holdsText(row);
    };
    if (preferred < curricula_->rowCount() && free(preferred))
        return preferred;
    for (int row = 1; row < curricula_->rowCount(); ++row)
        if (free(row))
            return row;
    curricula_->growTo(curricula_->rowCount() + 1);
    return curricula_->rowCount() - 1;
}

bool CurriculaNames::namedElsewhere(const QString& name, int memberRow) const {
    if (page_.fieldText(QStringLiteral("EDapplyer")) == name)
        return true;
    for (int row = 1; row < members_->rowCount(); ++row)
        if (row != memberRow && members_->cell(row, kNameColumn) == name)
            return true;
    return false;
}

void CurriculaNames::applicantChanged() {
    if (held_)
        return;
    // The applicant's curriculum heads the list; it is theirs whatever their name becomes.
    const QString name = page_.fieldText(QStringLiteral("EDapplyer"));
    if (applicantRow_ < 0 || applicantRow_ >= curricula_->rowCount()) {
        if (name.isEmpty())
            return;
        applicantRow_ = curriculumOf(name, false);
        if (applicantRow_ >= 0)
            return;
        applicantRow_ = freeRow(1);
    }
    curricula_->setCell(applicantRow_, kNameColumn, name);
}

void CurriculaNames::memberEdited(int row, int column) {
    if (held_ || column != kNameColumn)
        return;
    const QString was = names_.value(row);
    const QString now = members_->cell(row, kNameColumn);
    names_ = memberNames();
    if (was == now)
        return;
    // The curriculum the member had, unless another person of that name keeps it.
    const int had = was.isEmpty() || namedElsewhere(was, row) ? -1 : curriculumOf(was, true);
    if (!now.isEmpty() && curriculumOf(now, false) < 0) {
        if (had >= 0) {  // the same person under a corrected name
            curricula_->setCell(had, kNameColumn, now);
            return;
        }
        curricula_->setCell(freeRow(row + 1), kNameColumn, now);
    }
    // A curriculum begun only by the name goes with it; one with text stays with its person.
    if (had >= 0 && !holdsText(had))
        curricula_->setCell(had, kNameColumn, QString());
}
