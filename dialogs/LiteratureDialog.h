#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "著作详细信息": a book of the annual or the completion report.
class LiteratureDialog : public RecordDialog {
    Q_OBJECT
public:
    LiteratureDialog(DocumentState& state, QWidget* parent);
};

}  // namespace dialogs
