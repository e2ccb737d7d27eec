#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "添加专利详细信息": a patent of the annual or the completion report.
class PatentDialog : public RecordDialog {
    Q_OBJECT
public:
    PatentDialog(DocumentState& state, QWidget* parent);
};

}  // namespace dialogs
