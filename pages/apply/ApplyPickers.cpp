#include "pages/apply/ApplyPickers.h"

#include "pages/FormPage.h"
#include "pages/fields/CodePicker.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QScrollArea>

namespace applypage {

using fields::CodeList;
using fields::CodeOpener;

namespace {

constexpr CodeList kYouthGuide{"guidecode", "guidecode.ini", "EDguidename", "EDguideID"};
constexpr CodeList kKeyGuide{"guidecode2", "guidecode2.ini", "EDguidename", "EDguideID"};
constexpr CodeList kSubject{"nationalcode1", "nationalcode.ini", "EDsubject1", "EDsubject1_code1"};
constexpr CodeList kRelatedSubject{"nationalcode2", "nationalcode.ini", "EDsubject2", "EDsubject1_code2"};
constexpr CodeList kUnit{"unitcode", "unitcode.ini", "EDchargeunit", "EDunitID"};

constexpr fields::TwinFields kTwins[] = {{"EDguideID", "EDguideID2"}, {"EDbank", "EDbank3"}, {"EDbankID", "EDbankID3"}};

const char* const kBankFile = "unitbankid.ini";

// Fills the unit's bank fields from the bank file; without the file they stay as they are.
void writeBankData(fields::CodePicker& picker, const FormPage& page) {
    const QString path = QDir(picker.listFolder()).filePath(QString::fromLatin1(kBankFile));
    if (!QFileInfo(path).isFile())
        return;
    const IniFile banks = IniFile::readFile(path);
    const BankData bank = splitBankValue(banks.value(QStringLiteral("section"), page.fieldText(QStringLiteral("EDunitID"))));
    picker.write("EDbankID", bank.account);
    picker.write("EDbank", bank.bank);
    picker.write("EDunit3", bank.holder);
}

}  // namespace

BankData splitBankValue(const QString& value) {
    const qsizetype blank = value.indexOf(u' ');
    const qsizetype colon = value.indexOf(u':');
    BankData bank;
    bank.account = value.left(blank + 1);
    if (colon > blank + 1)
        bank.bank = value.mid(blank + 1, colon - blank - 1);
    // Without a ":" there is no holder (not the whole value).
    if (colon >= 0)
        bank.holder = value.mid(colon + 1);
    return bank;
}

fields::CodePicker* addCodePickers(FormPage& page, const DocumentState& state) {
    auto* picker = new fields::CodePicker(page.form(), page.scrollBox()->widget(),
                                          {"PanelCode", "TVcode", "ButtonOK", "ButtonCancel"},
                                          [&state] { return state.templateDir; });
    // The guide list is the project kind's; other kinds have none.
    const auto guide = [&page]() -> const CodeList* {
        const QString kind = page.fieldText(QStringLiteral("EDkind"));
        if (kind == QStringLiteral("青年项目"))
            return &kYouthGuide;
        if (kind == QStringLiteral("重点项目"))
            return &kKeyGuide;
        return nullptr;
    };
    const auto subject = [] { return &kSubject; };
    const auto relatedSubject = [] { return &kRelatedSubject; };
    const auto unit = [] { return &kUnit; };
    const CodeOpener openers[] = {
        // field, list, anchor, right-aligned, opens on click
        {"EDguideID", guide, "EDguideID", true, true},
        {"EDguideID2", guide, "EDguideID2", false, false},
        {"EDguidename", guide, "EDguideID2", false, false},
        {"EDsubject1", subject, "EDsubject1_code1", false, true},
        {"EDsubject1_code1", subject, "EDsubject1_code1", false, true},
        // Under its own code: under the first subject's it would hide the field the keys go to.
        {"EDsubject1_code2", relatedSubject, "EDsubject1_code2", false, true},
        {"EDsubject2", relatedSubject, "EDsubject1_code2", false, true},
        {"EDchargeunit", unit, "EDchargeunit", false, true},
        {"EDunitID", unit, "EDchargeunit", false, false},
    };
    picker->addOpeners(openers);
    picker->setTwins(kTwins);
    picker->setAfterChoice([picker, &page](const CodeList& list) {
        if (&list == &kUnit)
            writeBankData(*picker, page);
    });
    QObject::connect(picker, &fields::CodePicker::chosen, &page, &DocumentPage::modified);
    // Clearing or loading the page (which asks for its first panel) ends a pick under way.
    QObject::connect(&page, &DocumentPage::firstPanelRequested, picker, &fields::CodePicker::dismiss);
    return picker;
}

}  // namespace applypage
