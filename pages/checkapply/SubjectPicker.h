#pragma once

class FormPage;
struct DocumentState;
namespace fields {
class CodePicker;
}

namespace checkapplypage {

// The subject-code panel of the acceptance application: its subject and its related
// subject from the national subject-code lists "nationalcode1" and "nationalcode2" (read
// from the state's Template folder), each into its name and code edits.
fields::CodePicker* addSubjectPicker(FormPage& page, const DocumentState& state);

}  // namespace checkapplypage
