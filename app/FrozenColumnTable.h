#pragma once
#include <QTableWidget>

class QTableView;

// A table whose first column can be frozen: it then stays at the left edge while the other
// columns scroll sideways beside it, a whole column at a time, so that the row names stay
// beside their cells and the column next to them always begins at their edge.
class FrozenColumnTable : public QTableWidget {
    Q_OBJECT
public:
    explicit FrozenColumnTable(QWidget* parent = nullptr);

    void setFirstColumnFrozen(bool frozen);
    bool isFirstColumnFrozen() const { return frozen_ != nullptr; }
    // The width the frozen column takes beside the scrolled ones (0 when none is frozen).
    int frozenWidth() const { return frozen_ ? frozenWidth_ : 0; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // At the end of its range a whole-column scroll bar lines the last column up with the right
    // edge, which leaves the column beside the frozen one partly under its place: it begins at
    // the edge there too, the room left over standing after the last column.
    void alignScrolledColumns();
    void freeze();
    void unfreeze();
    void placeFrozenColumn();
    void showOnlyFirstColumn();

    QTableView* frozen_ = nullptr;  // the first column, drawn in the place kept for it
    int frozenWidth_ = 0;
    bool rowHeaderWasHidden_ = false;
    ScrollMode scrollModeBefore_ = ScrollPerPixel;
};
