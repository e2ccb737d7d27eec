#pragma once

class FormPage;

namespace taskpage {

// The task page's code panel (PanelCode0, its tree disabled), hidden for good: the page's
// code, unit and bank fields show what loading or the conversion of an application gave,
// and no field of the page opens a picker.
void addCodePanel(FormPage& page);

}  // namespace taskpage
