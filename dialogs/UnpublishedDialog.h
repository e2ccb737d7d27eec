#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "项目完成撰写论文及学术会议文章（尚未发表）": a paper written in the project and not yet published (completion report).
class UnpublishedDialog : public RecordDialog {
    Q_OBJECT
public:
    UnpublishedDialog(DocumentState& state, QWidget* parent);
};

}  // namespace dialogs
