/*
 * Wires up the task contract page once, in the constructor, and after that acts only from the
 * hooks set there. Twin fields are linked, change and key filters go onto the controls, and two
 * reactions hang on leaving the identity number: one fills in the birth month, the other reports a
 * bad number. Both read the number and the two check boxes afresh, so neither depends on the other
 * having run first. Controls are found by name, so the names in the tables here must match those
 * in TaskFields.cpp to the letter.
 */
#include "pages/task/TaskBehaviour.h"

#include "model/IdentityNumber.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/Twins.h"
#include "pages/task/TaskPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cstring>

using namespace fields;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

const QString kNumber = QStringLiteral("EDIDcard0");

// EDaddress00 and EDunitphone00 have no element in the field table and rely on this link for their
// text. In the other pairs both controls are bound to the same element, as title is to EDtitle0
// and EDtitle00.
constexpr TwinPair kTwins[] = {
    {"EDtitle0", "EDtitle00"},         {"EDapplyer0", "EDapplyer00"},       {"EDaddress0", "EDaddress00"},
    {"EDunitphone0", "EDunitphone00"}, {"MEbegindate0", "MEbegindate00"},   {"MEenddate0", "MEenddate00"},
    {"EDunitName00", "EDunitname0", TwinWay::OneWay},
};

struct KeyRuleRow {
    const char* control;
    KeyRule rule;
};
// Beside the page's own rules: edits and masked edits move on with Enter; the other memos,
// the combo boxes and the plan have no key rule.
constexpr KeyRuleRow kKeyRules[] = {
    {"EDsamplenum0", KeyRule::DigitsOnly},   {"EDswatchnum0", KeyRule::DigitsOnly},  {"EDcommnum0", KeyRule::DigitsOnly},
    {"EDwaynum0", KeyRule::DigitsOnly},      {"EDpatentA10", KeyRule::DigitsOnly},   {"EDpatentG10", KeyRule::DigitsOnly},
    {"EDpatentA20", KeyRule::DigitsOnly},    {"EDpatentG20", KeyRule::DigitsOnly},   {"EDpatentA30", KeyRule::DigitsOnly},
    {"EDpatentG30", KeyRule::DigitsOnly},    {"EDnormalmag0", KeyRule::DigitsOnly},  {"EDcoremag0", KeyRule::DigitsOnly},
    {"EDSCInum0", KeyRule::DigitsOnly},      {"EDEInum0", KeyRule::DigitsOnly},      {"EDISTPnum0", KeyRule::DigitsOnly},
    {"EDsampleKind0", KeyRule::DigitsOnly},  {"EDswatchKind0", KeyRule::DigitsOnly}, {"EDcommKind0", KeyRule::DigitsOnly},
    {"EDplantpostdoctor", KeyRule::DigitsOnly}, {"EDplantdoctor", KeyRule::DigitsOnly}, {"EDplantmaster", KeyRule::DigitsOnly},
    {"EDnumber4", KeyRule::DigitsOnly},      {"EDnumber5", KeyRule::DigitsOnly},     {"EDnumber7", KeyRule::DigitsOnly},
    {"EDmobile0", KeyRule::DigitsOnly},      {"EDfullhigh0", KeyRule::DigitsOnly},   {"EDhalfhigh0", KeyRule::DigitsOnly},
    {"EDmid0", KeyRule::DigitsOnly},         {"EDlow0", KeyRule::DigitsOnly},        {"EDother0", KeyRule::DigitsOnly},
    {"EDondoctor0", KeyRule::DigitsOnly},    {"EDonmaster0", KeyRule::DigitsOnly},   {"EDdoctor0", KeyRule::DigitsOnly},
    {"EDmaster0", KeyRule::DigitsOnly},      {"EDabroadnum", KeyRule::DigitsOnly},   {"EDnumber9", KeyRule::DigitsAndPoint},
    {"EDnumber10", KeyRule::DigitsAndPoint}, {"EDnumber11", KeyRule::DigitsAndPoint}, {"EDIDcard0", KeyRule::DigitsAndSmallX},
    {"CHBCorperate0", KeyRule::EnterClicksOn}, {"CHBexport", KeyRule::EnterClicksOn}, {"CHBinstitution", KeyRule::EnterClicksOn},
    {"MMsupply", KeyRule::EveryKeyTyped},    {"MMterm", KeyRule::EveryKeyTyped},     {"MMaccessory", KeyRule::EveryKeyTyped},
    {"Gridbudget0", KeyRule::EveryKeyTyped}, {"Gridbudgetdetail0", KeyRule::EveryKeyTyped}, {"GridPerson0", KeyRule::EveryKeyTyped},
};
// These three are plain edits in the field table, MEgodate and MEbackdate included despite their
// prefix. Without this list keyRuleOf would give them NextOnEnter by their kind.
constexpr const char* kWithoutKeyRule[] = {"EDacceptID0", "MEgodate", "MEbackdate"};

// These groups are separate from the key rules and the two need not agree: EDmid0 takes the key
// rule DigitsOnly, but DigitsAndHyphen here. EDmobile0 has a key rule and no entry here. A new
// count field needs a line in both tables.
const NumberFields kNumberFields[] = {
    {Characters::Digits,
     {"EDsamplenum0", "EDswatchnum0", "EDcommnum0", "EDwaynum0", "EDpatentA10", "EDpatentG10", "EDpatentA20",
      "EDpatentG20", "EDpatentA30", "EDpatentG30", "EDnormalmag0", "EDcoremag0", "EDSCInum0", "EDEInum0",
      "EDISTPnum0", "EDsampleKind0", "EDswatchKind0", "EDcommKind0", "EDplantpostdoctor", "EDplantdoctor",
      "EDplantmaster"}},
    {Characters::DigitsAndHyphen,
     {"EDnumber4", "EDnumber5", "EDnumber7", "EDfullhigh0", "EDhalfhigh0", "EDmid0", "EDlow0", "EDother0",
      "EDondoctor0", "EDonmaster0", "EDdoctor0", "EDmaster0", "EDabroadnum"}},
};

// Looks from the particular to the general: a rule by name, then the exceptions by name, then the
// kind. So EDmobile0, an edit, gets DigitsOnly, EDacceptID0 gets nothing, EDtitle0 falls through
// to NextOnEnter, and the memo MMdeclare ends with no rule.
std::optional<KeyRule> keyRuleOf(const FieldRow& row) {
    for (const KeyRuleRow& r : kKeyRules)
        if (std::strcmp(r.control, row.control) == 0)
            return r.rule;
    for (const char* name : kWithoutKeyRule)
        if (std::strcmp(name, row.control) == 0)
            return std::nullopt;
    if (row.kind == FieldKind::Edit || row.kind == FieldKind::Masked)
        return KeyRule::NextOnEnter;
    return std::nullopt;
}

}  // namespace

// The page is the QObject parent, so it deletes this object and page_ stays valid for the hooks
// that capture this. The form must already hold its controls, since they are looked up here by
// name.
TaskBehaviour::TaskBehaviour(TaskPage& page) : QObject(&page), page_(page) {
    const FieldForm& form = page.form();
    linkTwins(form, kTwins);
    filterTyping(form, kNumberFields);
    for (const FieldRow& row : form.rows())
        if (row.kind == FieldKind::Combo)
            completeListedText(form.get<QComboBox>(u(row.control)));
    new KeyFilters(form, keyRuleOf, this);
    QWidget* number = page.control(kNumber);
    whenLeft(number, [this] { numberLeft(); });
    page.addLeaveCheck(number, [this] { return checkNumber(); });
}

// With either box checked the number is not read as a resident's, so it neither fills in the birth
// month nor counts as a fault.
bool TaskBehaviour::residentNumber() const {
    const FieldForm& form = page_.form();
    return !form.get<QCheckBox>(QStringLiteral("CHBsoldier0"))->isChecked() &&
           !form.get<QCheckBox>(QStringLiteral("CHBforeigner0"))->isChecked();
}

// If the number cannot be read, or either box is checked, the birth month keeps the text it had
// and is not emptied.
void TaskBehaviour::numberLeft() {
    const model::BirthFromNumber birth = model::birthFromNumber(page_.fieldText(kNumber));
    if (residentNumber() && birth.status == model::BirthFromNumber::Read)
        page_.setFieldText(QStringLiteral("MEbirthday0"), birth.birthMonth);
}

// True means nothing to report. Otherwise the result is whatever reportFault returns for the
// failure, which carries the message, the field's title and the control's name.
bool TaskBehaviour::checkNumber() {
    if (!residentNumber() || model::birthFromNumber(page_.fieldText(kNumber)).status == model::BirthFromNumber::Read)
        return true;
    return page_.reportFault(validity::Failure{QStringLiteral("身份证号码不正确！"), QStringLiteral("身份证号码"), kNumber});
}
