#pragma once
#include "app/FrozenColumnTable.h"
#include "pages/fields/CellSteps.h"
#include "pages/fields/CellTabs.h"

#include <QString>
#include <functional>
#include <optional>

// The statistics window's grid (GridStat) as the keyboard uses it: Tab and Shift+Tab go from
// cell to cell over the cells the user may correct, from the last such cell (the first) on to
// the window's buttons; Ctrl+Tab and Ctrl+Shift+Tab leave from any cell, also from one being
// edited. F2 opens a cell's text to be edited with the cursor at its end. Space on a cell not
// being edited does nothing: a key meant for a button never replaces what a cell holds. A text
// the user typed reaches its cell through a check. Ctrl+Z takes back the last change committed
// to a cell, even after the cell was left, and Ctrl+Y makes it again, as in a document's grids.
class StatisticsGrid : public FrozenColumnTable {
    Q_OBJECT
public:
    explicit StatisticsGrid(QWidget* parent = nullptr);

    // What a cell keeps of the text typed into it; nothing when it is refused (the cell keeps
    // its text from before).
    using CellCheck = std::function<std::optional<QString>(const QModelIndex& cell, const QString& typed)>;
    void setCellCheck(CellCheck check) { check_ = std::move(check); }
    // The grid shows another table: no step of the last one's is kept.
    void forgetSteps() { steps_.clear(); }
    // True while Ctrl+Z or Ctrl+Y writes a cell's text from before or after a change.
    bool isTakingAStep() const { return steps_.stepping(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    using FrozenColumnTable::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    class Delegate;

    bool isTabStop(int row, int column) const;

    CellCheck check_;
    fields::CellTabs tabs_;
    fields::CellSteps steps_;
};
