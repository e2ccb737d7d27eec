#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// Other funding the project obtained: during the project on the annual report
// ("项目获得其他资助情况"), after it on the completion report ("项目获得后期资助情况").
// Its period is one cell, the two year-months joined by "至". It checks nothing.
class FundingDialog : public RecordDialog {
    Q_OBJECT
public:
    FundingDialog(DocumentState& state, QWidget* parent);

protected:
    void starting() override;
    void showCells(const QStringList& cells) override;
    void makeCells(QStringList& cells) const override;
};

}  // namespace dialogs
