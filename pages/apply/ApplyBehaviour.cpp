/*
 * Ties the application page's controls to one another: the constructor makes the links once, and
 * the rest runs from text changes, clicks and focus moves. Two fields hold the project kind and
 * write each other until they agree, and a change of either empties the guide. The other-titles
 * field and its tick list are kept in step in both directions, with a flag that tells ticks set by
 * the program from the user's. afterClear and afterLoad bring the lists into line after the page's
 * values are replaced as a whole.
 */
#include "pages/apply/ApplyBehaviour.h"

#include "pages/apply/ApplyPage.h"
#include "pages/fields/BudgetGrids.h"
#include "pages/fields/ChangeFilters.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/InView.h"
#include "pages/fields/KeyFilters.h"
#include "pages/fields/Twins.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <cstring>
#include <span>

using namespace fields;

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

constexpr TwinPair kTwins[] = {
    {"EDtitle", "EDtitle2"},   {"EDguideID", "EDguideID2"},       {"EDapplyer", "EDapplyer2"},
    {"EDunit", "EDunitName"},  {"EDaddress", "EDunitadd"},        {"EDunitpostcode", "EDpostcode"},
    {"EDtelephone", "EDunitphone"}, {"EDbank", "EDbank3"},        {"EDbankID", "EDbankID3"},
};

// Key rules beside the page's own (edits, masked edits and combo boxes move on with Enter;
// memos and grids keep every key).
struct KeyRuleRow {
    const char* control;
    KeyRule rule;
};
// These rows win over the rule a control would get from its kind, so an edit listed here does not
// get NextOnEnter from keyRuleOf.
constexpr KeyRuleRow kKeyRules[] = {
    {"EDApplyerAge", KeyRule::DigitsOnly},   {"EDsamplenum", KeyRule::DigitsOnly},   {"EDswatchnum", KeyRule::DigitsOnly},
    {"EDcommnum", KeyRule::DigitsOnly},      {"EDwaynum", KeyRule::DigitsOnly},      {"EDpatentA1", KeyRule::DigitsOnly},
    {"EDpatentG1", KeyRule::DigitsOnly},     {"EDpatentA2", KeyRule::DigitsOnly},    {"EDpatentG2", KeyRule::DigitsOnly},
    {"EDpatentA3", KeyRule::DigitsOnly},     {"EDpatentG3", KeyRule::DigitsOnly},    {"EDnormalmag", KeyRule::DigitsOnly},
    {"EDcoremag", KeyRule::DigitsOnly},      {"EDSCInum", KeyRule::DigitsOnly},      {"EDEInum", KeyRule::DigitsOnly},
    {"EDISTPnum", KeyRule::DigitsOnly},      {"EDsampleKind", KeyRule::DigitsOnly},  {"EDswatchKind", KeyRule::DigitsOnly},
    {"EDcommKind", KeyRule::DigitsOnly},     {"EDPostdoctor1", KeyRule::DigitsOnly}, {"EDDoctor1", KeyRule::DigitsOnly},
    {"EDMaster1", KeyRule::DigitsOnly},      {"EDPreNumber4", KeyRule::DigitsOnly},  {"EDPreNumber5", KeyRule::DigitsOnly},
    {"EDPreNumber7", KeyRule::DigitsOnly},   {"EDbankID", KeyRule::DigitsAndHyphen}, {"EDbankID3", KeyRule::DigitsAndHyphen},
    {"CHBCorperate", KeyRule::EnterClicksOn},
    {"CHBParryExpert", KeyRule::NextOnEnter}, {"CHBIf_Export", KeyRule::NextOnEnter},
};
// Code fields filled by their pickers: no key rule at all (they are read-only, and their
// pickers take Enter to open the list).
constexpr const char* kWithoutKeyRule[] = {"EDacceptID", "EDguideID",        "EDguideID2", "EDguidename",  "EDsubject1",
                                           "EDsubject1_code1", "EDsubject1_code2", "EDsubject2", "EDchargeunit", "EDunitID"};

// What the user may type or paste into these edits: a text that brings any other character is
// refused whole; a loaded text is shown whole, so a save never shortens a stored value.
const NumberFields kNumberFields[] = {
    {Characters::Digits,
     {"EDAbroadNumber", "EDsamplenum", "EDswatchnum", "EDcommnum", "EDwaynum", "EDpatentA1", "EDpatentG1",
      "EDpatentA2", "EDpatentG2", "EDpatentA3", "EDpatentG3", "EDnormalmag", "EDcoremag", "EDSCInum", "EDEInum",
      "EDISTPnum", "EDsampleKind", "EDswatchKind", "EDcommKind", "EDPostdoctor1", "EDDoctor1", "EDMaster1",
      "EDPreNumber4", "EDPreNumber5", "EDPreNumber7"}},
    {Characters::DigitsAndPoint,
     {"EDPreNumber9", "EDPreNumber10", "EDPreNumber11"}},
    {Characters::DigitsAndHyphen,
     {"EDhomephone", "EDlabphone", "EDmobile", "EDlinkphone"}},
};

// The enterprise part, which only an enterprise fills in.
constexpr const char* kEnterpriseChoices[] = {"CBoxStyle", "CBoxSize"};
// Kept apart from the choices and edits because followKind resets these with "n", not with an
// empty text.
constexpr const char* kEnterpriseBoxes[] = {"CHBIf_Institu", "CHBIf_stavrel"};
constexpr const char* kEnterpriseEdits[] = {"EDEnrollFund",   "EDTotalFund",           "EDFundPercent",    "EDLastyearEarning",
                                            "EDLastyearGain", "EDResearchInstitution", "EDResearchPercent"};
constexpr const char* kKeyProject = "重点项目";
constexpr const char* kEnterpriseUnit = "B.企业";

constexpr const char* kNoFunding = "CHBPreImburse7";
constexpr const char* kFundingSources[] = {"CHBPreImburse1", "CHBPreImburse2", "CHBPreImburse3",
                                           "CHBPreImburse4", "CHBPreImburse5", "CHBPreImburse6"};

// Splits the field's text and joins the ticked items alike, so what writeOtherItems writes is read
// back by showOtherItems as the same ticks. That holds while no item's own text contains this
// mark.
const QString kOtherSeparator = QStringLiteral("、");

// Looks a control up in three steps, the first match deciding: its own row in kKeyRules, then the
// names without a rule, then its kind. EDbankID thus gets DigitsAndHyphen, EDguideID gets none,
// and an edit in neither table gets NextOnEnter. Kinds outside the switch's cases get none either.
std::optional<KeyRule> keyRuleOf(const FieldRow& row) {
    for (const KeyRuleRow& r : kKeyRules)
        if (std::strcmp(r.control, row.control) == 0)
            return r.rule;
    for (const char* name : kWithoutKeyRule)
        if (std::strcmp(name, row.control) == 0)
            return std::nullopt;
    switch (row.kind) {
    case FieldKind::Edit:
    case FieldKind::Masked:
    case FieldKind::Combo: return KeyRule::NextOnEnter;
    case FieldKind::Memo:
    case FieldKind::Grid: return KeyRule::EveryKeyTyped;
    default: return std::nullopt;
    }
}

// A click into the other-titles field counts as a change of the document.
class ClickMarks : public QObject {
public:
    // The field is this object's parent and deletes it, so linkFields keeps no pointer to it. The
    // page must outlive the field's last event.
    ClickMarks(QWidget* field, ApplyPage& page) : QObject(field), page_(page) { field->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            page_.markModified();
        // The press is only noted, never consumed, so the field still handles it as usual.
        return false;
    }

private:
    ApplyPage& page_;
};

}  // namespace

// The page's form must hold its controls by now, since linkFields looks them up by name. The page
// is also the QObject parent, so this object does not outlive it.
ApplyBehaviour::ApplyBehaviour(ApplyPage& page) : QObject(&page), page_(page) {
    linkFields();
    keys_ = new KeyFilters(page.form(), keyRuleOf, this);
    keys_->onEnter(control("CHBCorperate"), [this] { page_.followCorperate(); });
}

QWidget* ApplyBehaviour::control(const char* name) const { return page_.control(u(name)); }

void ApplyBehaviour::linkFields() {
    const FieldForm& form = page_.form();
    linkTwins(form, kTwins);
    whenTextChanges(control("EDkind"), [this] { followKind(); });
    whenTextChanges(control("EDkind2"), [this] { followKindCopy(); });
    // The first co-operating unit's name follows the cover's field; the field follows the
    // cell only when the grid is clicked.
    whenTextChanges(control("EDcounit"), [this] {
        // Each change of the field overwrites this cell, so a name typed into the cell lasts only
        // until the field changes again.
        page_.grid(QStringLiteral("GridCounitCondition"))->setCell(1, 0, page_.fieldText(QStringLiteral("EDcounit")));
    });

    filterTyping(form, kNumberFields);
    for (const FieldRow& row : form.rows())
        if (row.kind == FieldKind::Combo)
            completeListedText(form.get<QComboBox>(u(row.control)));

    // clicked comes from the user's action and not from setChecked, so the boxes excludeNoFunding
    // unticks do not call it again, and loading ticks does not set off the exclusion.
    for (const char* box : kFundingSources)
        connect(form.get<QCheckBox>(u(box)), &QCheckBox::clicked, this, [this, box] { excludeNoFunding(page_.form().get<QCheckBox>(u(box))); });
    connect(form.get<QCheckBox>(u(kNoFunding)), &QCheckBox::clicked, this,
            [this] { excludeNoFunding(page_.form().get<QCheckBox>(u(kNoFunding))); });

    auto* otherItem = control("EDOtherItem");
    auto* otherList = form.get<QListWidget>(QStringLiteral("CLBotherInfo"));
    new ClickMarks(otherItem, page_);
    whenEntered(otherItem, [this] { showOtherItems(); });
    // When the focus goes from the field into the list, the list has to stay, or the user could
    // never tick anything in it. Leaving the list itself hides it through the link below.
    whenLeft(otherItem, [otherList] {
        if (!liesIn(QApplication::focusWidget(), otherList))
            otherList->hide();
    });
    whenLeft(otherList, [otherList] { otherList->hide(); });
    connect(otherList, &QListWidget::itemChanged, this, [this] {
        // itemChanged also comes when the program sets a tick. Without this test, merely opening
        // the list would mark the document modified and rewrite the field from ticks only partly
        // brought up to date.
        if (syncingOtherItems_)
            return;
        page_.markModified();
        writeOtherItems();
    });
}

// The kind decides the guide list and whether the enterprise part and the city's funding
// row apply; loading sets the kind before the guide, so a loaded guide stays.
void ApplyBehaviour::followKind() {
    const QString kind = page_.fieldText(QStringLiteral("EDkind"));
    // Writing only when the texts differ ends the exchange between the two fields. If EDkind
    // changes to a new kind, EDkind2 is written, followKindCopy finds both equal, and nothing is
    // written back.
    if (page_.fieldText(QStringLiteral("EDkind2")) != kind)
        page_.setFieldText(QStringLiteral("EDkind2"), kind);
    page_.setFieldText(QStringLiteral("EDguidename"), QString());
    page_.setFieldText(QStringLiteral("EDguideID"), QString());
    if (kind == u(kKeyProject)) {
        StringGrid* funding = page_.grid(QStringLiteral("Gridbudget"));
        // Empties the first four cells of the city's funding row, columns 0 to 3; the enterprise
        // fields keep their values in this branch.
        for (int c = 0; c < 4; ++c)
            funding->setCell(kCityFundingRow, c, QString());
    } else {
        // Every kind but the key project comes here, an empty one too, so clearing the kind also
        // empties the enterprise part.
        for (const char* name : kEnterpriseChoices)
            page_.setFieldText(u(name), QString());
        for (const char* name : kEnterpriseBoxes)
            page_.setFieldText(u(name), QStringLiteral("n"));
        for (const char* name : kEnterpriseEdits)
            page_.setFieldText(u(name), QString());
    }
    enableEnterprise();
}

// Does not deal with the enterprise part or the funding row itself: when the kinds differ, the
// write to EDkind sets off followKind, which does. The guide is emptied in either case.
void ApplyBehaviour::followKindCopy() {
    const QString kind = page_.fieldText(QStringLiteral("EDkind2"));
    if (page_.fieldText(QStringLiteral("EDkind")) != kind)
        page_.setFieldText(QStringLiteral("EDkind"), kind);
    page_.setFieldText(QStringLiteral("EDguidename"), QString());
    page_.setFieldText(QStringLiteral("EDguideID"), QString());
}

void ApplyBehaviour::enableEnterprise() {
    if (page_.isViewer())  // the institution's viewer keeps every choice switched off
        return;
    // The three tables are arrays of different lengths (2, 2 and 7), hence different types; as
    // spans they can share one loop.
    for (std::span<const char* const> names : {std::span<const char* const>(kEnterpriseChoices),
                                               std::span<const char* const>(kEnterpriseBoxes),
                                               std::span<const char* const>(kEnterpriseEdits)})
        for (const char* name : names)
            control(name)->setEnabled(true);
}

// "无" and the sources of funding exclude each other.
void ApplyBehaviour::excludeNoFunding(QCheckBox* clicked) {
    // Unticking a box changes no other, so the user can leave all of them unticked.
    if (!clicked->isChecked())
        return;
    const FieldForm& form = page_.form();
    // Ticking CHBPreImburse7 unticks all six sources, while ticking a source unticks only
    // CHBPreImburse7. Sources 1 and 3 can therefore stand ticked together.
    if (clicked->objectName() == u(kNoFunding)) {
        for (const char* box : kFundingSources)
            form.get<QCheckBox>(u(box))->setChecked(false);
    } else {
        form.get<QCheckBox>(u(kNoFunding))->setChecked(false);
    }
}

// The list shows the field's entries ticked, and only those: ticks made for another
// document never carry over.
void ApplyBehaviour::showOtherItems() {
    auto* list = page_.form().get<QListWidget>(QStringLiteral("CLBotherInfo"));
    // Only the outer blanks are trimmed and each piece must equal an item's text exactly, so a
    // blank beside an inner separator prevents the match. An empty field splits into one empty
    // piece, which ticks no item that has a text.
    const QStringList pieces = page_.fieldText(QStringLiteral("EDOtherItem")).trimmed().split(kOtherSeparator);
    syncingOtherItems_ = true;
    // Every item is given a state, not just the matching ones, so ticks left from an earlier
    // showing are removed.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(pieces.contains(list->item(i)->text()) ? Qt::Checked : Qt::Unchecked);
    syncingOtherItems_ = false;
    list->show();
    bringIntoView(list);
}

// Rebuilds the whole field from the ticks, in the list's order and not the order of clicking. With
// nothing ticked the field becomes empty.
void ApplyBehaviour::writeOtherItems() {
    auto* list = page_.form().get<QListWidget>(QStringLiteral("CLBotherInfo"));
    QStringList ticked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ticked << list->item(i)->text();
    page_.setFieldText(QStringLiteral("EDOtherItem"), ticked.join(kOtherSeparator));
}

void ApplyBehaviour::afterClear() {
    auto* list = page_.form().get<QListWidget>(QStringLiteral("CLBotherInfo"));
    list->hide();
    // The flag must be up while the ticks go, or each removed tick would mark the page modified
    // and write the field again just after the clear.
    syncingOtherItems_ = true;
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
    syncingOtherItems_ = false;
}

// Reads the unit's property from the page, so it must run after the loaded values are in their
// controls.
void ApplyBehaviour::afterLoad() {
    if (page_.fieldText(QStringLiteral("CBoxunitproperty")) == u(kEnterpriseUnit))
        refillEnterpriseLists();
}

// An opened enterprise's application offers the enterprise lists whole again; the texts shown stay.
void ApplyBehaviour::refillEnterpriseLists() {
    for (const char* name : kEnterpriseChoices) {
        auto* combo = page_.form().get<QComboBox>(u(name));
        // Taken before clear(), which empties the edit text along with the items. The text need
        // not be one of the items offered.
        const QString shown = combo->currentText();
        combo->clear();
        for (const char* item : page_.form().rowOf(u(name))->items)
            combo->addItem(u(item));
        // Adding the first item to an empty combo box makes that item current, so the selection is
        // dropped again. The shown text has to go back last, since dropping the selection also
        // empties the edit.
        combo->setCurrentIndex(-1);
        combo->setEditText(shown);
    }
}
