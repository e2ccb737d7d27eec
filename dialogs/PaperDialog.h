#pragma once
#include "dialogs/RecordDialog.h"

namespace dialogs {

// "论文详细信息": a journal paper of the annual or the completion report. Its boxes become
// words in the row: the journal's country, the indexes that hold the paper with their
// accession numbers packed into two cells, and the citations.
class PaperDialog : public RecordDialog {
    Q_OBJECT
public:
    PaperDialog(DocumentState& state, QWidget* parent);

protected:
    void showCells(const QStringList& cells) override;
    void makeCells(QStringList& cells) const override;
};

}  // namespace dialogs
