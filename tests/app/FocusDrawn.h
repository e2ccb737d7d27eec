#pragma once
// Whether a control shows where the focus is, judged as the clerk judges it: the control drawn
// while it holds the focus and drawn again without it, compared pixel by pixel. A frame the
// style was asked for and drew in a colour 2 of 255 away from the ground is no mark.
#include <QAbstractItemView>
#include <QImage>
#include <QItemSelectionModel>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace focusdrawn {

// The control as the clerk sees it now.
inline QImage drawing(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How far apart two colours are (in RGB, 0 to 441).
inline double distance(QRgb a, QRgb b) {
    const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return std::sqrt(r * r + g * g + bl * bl);
}

// Two drawings of one control compared pixel by pixel: the pixels whose colour moved by a
// distance a glance tells apart (a quarter of the way from black to white, or more; a fill
// 2 of 255 lighter is no mark).
inline int markedPixels(const QImage& one, const QImage& other) {
    constexpr double kGlance = 64;
    if (one.size() != other.size())
        return one.width() * one.height();
    int marked = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            if (distance(a[x], b[x]) >= kGlance)
                ++marked;
    }
    return marked;
}

// How a control's look changed with the focus: the pixels a glance tells apart, and how many
// make a mark on a control of its size (a quarter of its outline, and never fewer than 48:
// a text cursor is no mark, a frame around the control is).
struct Mark {
    int pixels = 0;
    int needed = 0;
    bool seen() const { return pixels >= needed; }
};

inline Mark markOf(const QImage& withFocus, const QImage& without) {
    return {markedPixels(withFocus, without), std::max(48, (withFocus.width() + withFocus.height()) / 2)};
}

inline std::ostream& operator<<(std::ostream& out, const Mark& mark) {
    return out << mark.pixels << " pixels changed, " << mark.needed << " make a mark";
}

// The cells of a grid drawn with a mark (the current one, a selected one): each cell as the
// grid draws it now against the same cell drawn with no cell current and none selected, the
// views laid over the grid that show its cells (a frozen column) included. The grid's current
// cell and selection are put back as they were, quietly, so nothing follows the look-up.
inline QList<QModelIndex> markedCells(QAbstractItemView& grid) {
    QItemSelectionModel& selection = *grid.selectionModel();
    const QSignalBlocker quiet(&selection);
    const QImage now = drawing(&grid);
    const QModelIndex current = selection.currentIndex();
    const QItemSelection selected = selection.selection();
    selection.clear();
    const QImage plain = drawing(&grid);
    selection.setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selection.select(selected, QItemSelectionModel::ClearAndSelect);

    QList<QAbstractItemView*> views{&grid};
    for (QAbstractItemView* laid : grid.findChildren<QAbstractItemView*>())
        if (laid->model() == grid.model() && laid->isVisible())
            views << laid;
    QList<QModelIndex> marked;
    const QAbstractItemModel& model = *grid.model();
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            for (const QAbstractItemView* view : views) {
                const QRect shown = view->visualRect(cell).intersected(view->viewport()->rect());
                if (shown.isEmpty())
                    continue;
                const QRect at(view->viewport()->mapTo(&grid, shown.topLeft()), shown.size());
                if (markOf(now.copy(at), plain.copy(at)).seen() && !marked.contains(cell))
                    marked << cell;
            }
        }
    return marked;
}

}  // namespace focusdrawn
