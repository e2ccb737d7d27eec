#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "学术会议文章详细信息": a paper given at an academic meeting, of the annual or the
// completion report. Its proceedings column holds the proceedings' name, or "无" while the
// box "是否有会议录" is not ticked.
class MeetingDialog : public RecordDialog {
    Q_OBJECT
public:
    MeetingDialog(DocumentState& state, QWidget* parent);

protected:
    void showCells(const QStringList& cells) override;
    void makeCells(QStringList& cells) const override;
};

}  // namespace dialogs
