#include "pages/checkapply/SubjectPicker.h"

#include "pages/FormPage.h"
#include "pages/fields/CodePicker.h"

#include <QScrollArea>

namespace checkapplypage {

using fields::CodeList;
using fields::CodeOpener;

namespace {

constexpr CodeList kSubject{"nationalcode1", "nationalcode1.ini", "EDfinasubject1", "EDfinasubject1_code1"};
constexpr CodeList kRelatedSubject{"nationalcode2", "nationalcode2.ini", "EDfinasubject2", "EDfinasubject2_code2"};

}  // namespace

fields::CodePicker* addSubjectPicker(FormPage& page, const DocumentState& state) {
    auto* picker = new fields::CodePicker(page.form(), page.scrollBox()->widget(),
                                          {"PanelfinaCode", "TVfinacode", "suiButton2", "suiButton3"},
                                          [&state] { return state.templateDir; });
    const auto subject = [] { return &kSubject; };
    const auto relatedSubject = [] { return &kRelatedSubject; };
    // Each subject's panel stands under its own code edit, clear of the other subject.
    const CodeOpener openers[] = {
        // field, list, anchor, right-aligned, opens on click
        {"EDfinasubject1", subject, "EDfinasubject1_code1", false, true},
        {"EDfinasubject1_code1", subject, "EDfinasubject1_code1", false, true},
        {"EDfinasubject2", relatedSubject, "EDfinasubject2_code2", false, true},
        {"EDfinasubject2_code2", relatedSubject, "EDfinasubject2_code2", false, true},
    };
    picker->addOpeners(openers);
    // Each subject's list is a Tab stop after its code, the field it opens under.
    picker->setTreeInTabOrder(true);
    QObject::connect(picker, &fields::CodePicker::chosen, &page, &DocumentPage::modified);
    // Clearing or loading the page (which asks for its first panel) ends a pick under way.
    QObject::connect(&page, &DocumentPage::firstPanelRequested, picker, &fields::CodePicker::dismiss);
    return picker;
}

}  // namespace checkapplypage
