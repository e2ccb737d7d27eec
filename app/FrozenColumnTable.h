#pragma once
#include <QTableWidget>

class QTableView;

// A table whose first column can be frozen: it then stays at the left edge while the other
// columns scroll sideways beneath it, so that the row names stay beside their cells.
class FrozenColumnTable : public QTableWidget {
    Q_OBJECT
public:
    explicit FrozenColumnTable(QWidget* parent = nullptr);

    void setFirstColumnFrozen(bool frozen);
    bool isFirstColumnFrozen() const { return frozen_ != nullptr; }

    // A cell scrolled to is never left under the frozen column.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void placeFrozenColumn();
    void showOnlyFirstColumn();

    QTableView* frozen_ = nullptr;  // the first column, drawn over the table's left edge
};
