#pragma once
// Where a grid's next key goes, as the clerk sees it and as it happens: the cells drawn with a
// mark, the cells selected and the current one, and the cell a digit typed then writes.
#include "FocusDrawn.h"
#include "support/Keyboard.h"

#include <QAbstractItemView>
#include <algorithm>

namespace nextkey {

// Cells as "(row,column)", in reading order.
inline QString named(QList<QModelIndex> cells) {
    std::sort(cells.begin(), cells.end());
    QStringList names;
    for (const QModelIndex& cell : cells)
        names << QStringLiteral("(%1,%2)").arg(cell.row()).arg(cell.column());
    return names.join(u' ');
}

inline QString named(int row, int column) { return QStringLiteral("(%1,%2)").arg(row).arg(column); }

// What the clerk sees of where the keys go: the cells drawn with a mark, the selected ones and
// the current one, each named.
struct Seen {
    QString drawn;
    QString selected;
    QString current;
};

inline Seen seen(QAbstractItemView& grid) {
    const QModelIndex current = grid.currentIndex();
    return {named(focusdrawn::markedCells(grid)), named(grid.selectionModel()->selectedIndexes()),
            current.isValid() ? named(current.row(), current.column()) : QString()};
}

// The cells a digit typed to the widget with the focus, and Enter, wrote: those that read it
// now and did not before (a total that follows them reads something else).
inline QString writtenByAKey(QAbstractItemView& grid, char digit = '7') {
    const QAbstractItemModel& model = *grid.model();
    const QString key(QChar::fromLatin1(digit));
    QList<QModelIndex> before;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.index(row, column).data().toString() == key)
                before << model.index(row, column);
    keyboard::type(key + u'\n');
    QList<QModelIndex> written;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            if (model.index(row, column).data().toString() == key && !before.contains(model.index(row, column)))
                written << model.index(row, column);
    return named(written);
}

}  // namespace nextkey
