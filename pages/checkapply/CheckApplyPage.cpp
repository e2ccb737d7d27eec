#include "pages/checkapply/CheckApplyPage.h"

#include "model/checkapply/CheckApply.h"
#include "pages/checkapply/CheckApplyFields.h"
#include "pages/checkapply/InformationListGrid.h"
#include "pages/checkapply/SubjectPicker.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/DatePicker.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/KeyFilters.h"
#include "platform/Clock.h"

#include <QComboBox>
#include <QLineEdit>
#include <cstring>

using namespace checkapplypage;

namespace {

const char* const kDate = "finadate";
const QString kDateCaption = QStringLiteral("申请验收日期");

// What a key does in a control of the page: Enter moves on in the typed single-line fields, the
// period and the cross-discipline box; in the summary memo and the document list every key is
// typed. Enter moves on
// from the acceptance form's list too (what is typed next never lands in the list, which would
// empty it); the subject fields and the date are left alone.
std::optional<fields::KeyRule> keyRuleOf(const fields::FieldRow& row) {
    switch (row.kind) {
    case fields::FieldKind::Edit:
        return row.has(fields::Picker) ? std::nullopt : std::optional(fields::KeyRule::NextOnEnter);
    case fields::FieldKind::Masked:
    case fields::FieldKind::Check: return fields::KeyRule::NextOnEnter;
    case fields::FieldKind::Combo: return fields::KeyRule::EnterMovesOn;
    case fields::FieldKind::Memo:
    case fields::FieldKind::Grid: return fields::KeyRule::EveryKeyTyped;
    default: return std::nullopt;
    }
}

fields::DatePicker* datePicker(const fields::FieldForm& form) {
    return form.get<fields::DatePicker>(QStringLiteral("DTfinadate"));
}

}  // namespace

CheckApplyPage::CheckApplyPage(DocumentState& state, QWidget* parent)
    : FormPage(state, checkApplyFields(), checkApplyGrids(), QStringLiteral("SBCheckapply"), parent,
               [](const fields::FieldRow& row) -> QWidget* {
                   return new InformationListGrid(fields::gridNamed(checkApplyGrids(), row.control));
               }) {
    letLastPanelReachTop();
    connect(informationList(), &fields::StringGrid::cellEdited, this, &DocumentPage::modified);
    // Typing only: a loaded telephone text is shown whole.
    fields::filterTyping(form_.get<QLineEdit>(QStringLiteral("EDfinatelephone")), fields::Characters::DigitsAndHyphen);
    fields::completeListedText(form_.get<QComboBox>(QStringLiteral("CBfinacheckform")));
    addSubjectPicker(*this, state_);
    new fields::KeyFilters(form_, keyRuleOf, this);
    clearPage();
}

InformationListGrid* CheckApplyPage::informationList() const {
    return form_.get<InformationListGrid>(QStringLiteral("GridfinaInformationList"));
}

void CheckApplyPage::clearPage() {
    clearFields();
    datePicker(form_)->setPickedDate(Clock::today());
    emit firstPanelRequested();
    if (isVisible())
        fields::FocusRouter::instance().programMoveTo(form_.control(QStringLiteral("EDfinatitle")));
}

void CheckApplyPage::loadDocument(const model::Element& root) {
    // A date that cannot be shown refuses the document before anything changes.
    fields::storedDate(root, kDate, kDateCaption);
    clearPage();
    // In the order a save writes the elements: reading creates the texts a document lacks.
    for (const report::WrittenElement& element : checkapply::writtenOrder()) {
        if (std::strcmp(element.name, kDate) == 0)
            fields::loadStoredDate(*datePicker(form_), root, kDate, kDateCaption);
        else
            loadByTables(root, element.name);
    }
}

void CheckApplyPage::storeDocument(const model::Element& root) {
    for (const report::WrittenElement& element : checkapply::writtenOrder())
        storeByTables(root, element.name);
}
