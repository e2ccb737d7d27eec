#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "大型仪器详细信息": a large instrument bought for the completion report's project.
class EquipmentDialog : public RecordDialog {
    Q_OBJECT
public:
    EquipmentDialog(DocumentState& state, QWidget* parent);
};

}  // namespace dialogs
