/*
 * Tells whether a view has the keys, softens the selection colours in a palette, and moves a
 * view's current cell and selection together.
 */
#include "pages/fields/SelectionLook.h"

#include "pages/fields/FocusRouter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>

namespace fields {

bool holdsFocus(const QWidget* view) { return liesIn(QApplication::focusWidget(), view); }

void muteSelection(QPalette& palette) {
    // A quarter of the application's highlight over the view's ground, its text in the view's
    // own colour: a palette muted already stays as it is.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // Base is read but never written here, so muting twice gives the same colour.
    const QColor ground = palette.color(QPalette::Active, QPalette::Base);
    // One part highlight to three parts ground, rounded down: 0 over 255 gives 765 / 4 = 191.
    const auto mix = [](int a, int b) { return (a + 3 * b) / 4; };
    const QColor muted(mix(highlight.red(), ground.red()), mix(highlight.green(), ground.green()),
                       mix(highlight.blue(), ground.blue()));
    palette.setColor(QPalette::Highlight, muted);
    palette.setColor(QPalette::HighlightedText, palette.color(QPalette::Active, QPalette::Text));
}

void makeCurrentAlone(QAbstractItemView& view, const QModelIndex& cell) {
    // This comes first because it may change the selection by itself; the select below then
    // replaces whatever it left.
    view.setCurrentIndex(cell);
    // The selection model does not know the view's mode and would select the cell even here.
    if (view.selectionMode() == QAbstractItemView::NoSelection)
        return;
    const auto behaviour = view.selectionBehavior();
    // NoUpdate is zero and adds nothing, so just the cell is selected.
    view.selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect |
                                            (behaviour == QAbstractItemView::SelectRows      ? QItemSelectionModel::Rows
                                             : behaviour == QAbstractItemView::SelectColumns ? QItemSelectionModel::Columns
                                                                                             : QItemSelectionModel::NoUpdate));
}

}  // namespace fields
