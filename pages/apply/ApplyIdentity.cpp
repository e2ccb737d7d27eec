/*
 * Keeps the number, birth month, age and caption in step with the two kind boxes. Leaving a field
 * or clicking a box starts the work, and ApplyPage also calls the leave handlers before a save and
 * followKind after a load, a clear or a change of viewer mode. The state lives in the page's
 * controls, so each step reads back what an earlier one wrote.
 */
#include "pages/apply/ApplyIdentity.h"

#include "model/IdentityNumber.h"
#include "pages/apply/ApplyPage.h"
#include "pages/fields/EscapeGivesBack.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/ReadOnlyLook.h"

#include <QCheckBox>
#include <QLabel>

namespace {

const QString kNumber = QStringLiteral("EDIDcard");
const QString kBirthMonth = QStringLiteral("MEbirthday");
const QString kAge = QStringLiteral("EDApplyerAge");
const QString kStart = QStringLiteral("MEbegindate");
const QString kSoldier = QStringLiteral("CHBsoldier");
const QString kForeigner = QStringLiteral("CHBforeigner");
const QString kCaption = QStringLiteral("LabIDCard");

}  // namespace

// The page is the QObject parent and deletes this object. Its form must already be built, since
// the controls are looked up here.
ApplyIdentity::ApplyIdentity(ApplyPage& page) : QObject(&page), page_(page) {
    fields::whenLeft(page.control(kNumber), [this] { numberLeft(); });
    fields::whenLeft(page.control(kBirthMonth), [this] { birthMonthLeft(); });
    // clicked, unlike toggled, is not emitted by setChecked, so loading a document does not empty
    // the number.
    connect(page.form().get<QCheckBox>(kSoldier), &QCheckBox::clicked, this, [this] { kindClicked(true); });
    connect(page.form().get<QCheckBox>(kForeigner), &QCheckBox::clicked, this, [this] { kindClicked(false); });
}

bool ApplyIdentity::residentNumber() const {
    return !page_.form().get<QCheckBox>(kSoldier)->isChecked() && !page_.form().get<QCheckBox>(kForeigner)->isChecked();
}

void ApplyIdentity::writeAge() {
    // Nothing here listens to the start date, but prepareForSave runs both leave handlers, which
    // work the age out again.
    const std::optional<int> age = model::ageAtStart(page_.fieldText(kStart), page_.fieldText(kBirthMonth));
    page_.setFieldText(kAge, age ? QString::number(*age) : QString());
}

void ApplyIdentity::numberLeft() {
    // Without this return a save would empty the birth month typed for a soldier or foreigner.
    if (!residentNumber())
        return;
    const model::BirthFromNumber birth = model::birthFromNumber(page_.fieldText(kNumber));
    if (birth.status == model::BirthFromNumber::Read) {
        page_.setFieldText(kBirthMonth, birth.birthMonth);
        // Must follow the line above, because writeAge reads the month back from its field.
        writeAge();
        return;
    }
    // A number that is not all digits is the page's leave check's and the save's to name.
    page_.setFieldText(kBirthMonth, QString());
    page_.setFieldText(kAge, QString());
}

void ApplyIdentity::birthMonthLeft() {
    // A blank is an unfilled place in the mask. This test comes first so that it holds for a
    // resident too, whose complete month leaves the age as numberLeft wrote it.
    if (page_.fieldText(kBirthMonth).contains(u' '))
        page_.setFieldText(kAge, QString());
    else if (!residentNumber())
        writeAge();
}

// Choosing a kind of number starts the number, birth month and age afresh; only one kind
// can be chosen. The number and month the clerk typed go as edits Ctrl+Z in their field undoes.
void ApplyIdentity::kindClicked(bool soldierBox) {
    auto* clicked = page_.form().get<QCheckBox>(soldierBox ? kSoldier : kForeigner);
    auto* other = page_.form().get<QCheckBox>(soldierBox ? kForeigner : kSoldier);
    for (const QString& typed : {kNumber, kBirthMonth})
        fields::replaceAsEdit(page_.control(typed), QString());
    page_.setFieldText(kAge, QString());
    // With the soldier box ticked, a click on the foreigner box unticks it here, and no second
    // kindClicked follows.
    if (clicked->isChecked())
        other->setChecked(false);
    const model::IdentityKind kind =
        clicked->isChecked() ? (soldierBox ? model::IdentityKind::Soldier : model::IdentityKind::Foreigner) : model::IdentityKind::Resident;
    page_.form().get<QLabel>(kCaption)->setText(model::identityCaption(kind));
    setBirthMonthTyped(clicked->isChecked());
}

void ApplyIdentity::followKind() {
    const bool resident = residentNumber();
    const model::IdentityKind kind = model::identityKind(page_.form().get<QCheckBox>(kSoldier)->isChecked(),
                                                        page_.form().get<QCheckBox>(kForeigner)->isChecked());
    // A resident's caption is the page's own, with its full-width colon.
    page_.form().get<QLabel>(kCaption)->setText(resident ? QStringLiteral("身份证号：") : model::identityCaption(kind));
    setBirthMonthTyped(!resident);
}

void ApplyIdentity::setBirthMonthTyped(bool typed) {
    // A viewer's fields stay as the form set them; ApplyPage calls followKind again when the mode
    // changes.
    if (page_.isViewer())
        return;
    QWidget* birthMonth = page_.control(kBirthMonth);
    birthMonth->setEnabled(typed);
    // A resident's month is derived from the number, and numberLeft would overwrite anything
    // typed.
    fields::setReadOnlyField(birthMonth, !typed);
}
