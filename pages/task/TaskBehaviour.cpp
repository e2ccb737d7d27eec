#include "pages/task/TaskBehaviour.h"

#include "model/IdentityNumber.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/Twins.h"
#include "pages/task/TaskPage.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <cstring>

using namespace fields;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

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
    {"MMsupply", KeyRule::EveryKeyMarks},    {"MMterm", KeyRule::EveryKeyMarks},     {"MMaccessory", KeyRule::EveryKeyMarks},
    {"Gridbudget0", KeyRule::EveryKeyMarks}, {"Gridbudgetdetail0", KeyRule::EveryKeyMarks}, {"GridPerson0", KeyRule::EveryKeyMarks},
};
constexpr const char* kWithoutKeyRule[] = {"EDacceptID0", "MEgodate", "MEbackdate"};

struct FilteredEdit {
    const char* control;
    ChangeFilter filter;
};
constexpr FilteredEdit kChangeFilters[] = {
    {"EDsamplenum0", ChangeFilter::Digits},      {"EDswatchnum0", ChangeFilter::Digits},  {"EDcommnum0", ChangeFilter::Digits},
    {"EDwaynum0", ChangeFilter::Digits},         {"EDpatentA10", ChangeFilter::Digits},   {"EDpatentG10", ChangeFilter::Digits},
    {"EDpatentA20", ChangeFilter::Digits},       {"EDpatentG20", ChangeFilter::Digits},   {"EDpatentA30", ChangeFilter::Digits},
    {"EDpatentG30", ChangeFilter::Digits},       {"EDnormalmag0", ChangeFilter::Digits},  {"EDcoremag0", ChangeFilter::Digits},
    {"EDSCInum0", ChangeFilter::Digits},         {"EDEInum0", ChangeFilter::Digits},      {"EDISTPnum0", ChangeFilter::Digits},
    {"EDsampleKind0", ChangeFilter::Digits},     {"EDswatchKind0", ChangeFilter::Digits}, {"EDcommKind0", ChangeFilter::Digits},
    {"EDplantpostdoctor", ChangeFilter::Digits}, {"EDplantdoctor", ChangeFilter::Digits}, {"EDplantmaster", ChangeFilter::Digits},
    {"EDnumber4", ChangeFilter::Telephone},      {"EDnumber5", ChangeFilter::Telephone},  {"EDnumber7", ChangeFilter::Telephone},
    {"EDfullhigh0", ChangeFilter::Telephone},    {"EDhalfhigh0", ChangeFilter::Telephone}, {"EDmid0", ChangeFilter::Telephone},
    {"EDlow0", ChangeFilter::Telephone},         {"EDother0", ChangeFilter::Telephone},   {"EDondoctor0", ChangeFilter::Telephone},
    {"EDonmaster0", ChangeFilter::Telephone},    {"EDdoctor0", ChangeFilter::Telephone},  {"EDmaster0", ChangeFilter::Telephone},
    {"EDabroadnum", ChangeFilter::Telephone},
};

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

TaskBehaviour::TaskBehaviour(TaskPage& page) : QObject(&page), page_(page) {
    const FieldForm& form = page.form();
    linkTwins(form, kTwins);
    for (const FilteredEdit& f : kChangeFilters)
        filterTyping(form.get<QLineEdit>(u(f.control)), f.filter);
    for (const FieldRow& row : form.rows())
        if (row.kind == FieldKind::Combo)
            completeListedText(form.get<QComboBox>(u(row.control)));
    new KeyFilters(form, keyRuleOf, [this] { page_.markModified(); }, this);
    whenLeft(page.control(QStringLiteral("EDIDcard0")), [this] { numberLeft(); });
}

void TaskBehaviour::numberLeft() {
    const FieldForm& form = page_.form();
    if (form.get<QCheckBox>(QStringLiteral("CHBsoldier0"))->isChecked() ||
        form.get<QCheckBox>(QStringLiteral("CHBforeigner0"))->isChecked())
        return;
    const model::BirthFromNumber birth = model::birthFromNumber(page_.fieldText(QStringLiteral("EDIDcard0")));
    if (birth.status == model::BirthFromNumber::Read)
        page_.setFieldText(QStringLiteral("MEbirthday0"), birth.birthMonth);
    else
        Dialogs::inform(QStringLiteral("身份证号码不正确！"), QStringLiteral("身份证号码"));
}
