#pragma once

class QAbstractItemView;
class QModelIndex;
class QPalette;
class QWidget;

namespace fields {

// True when the keys go to the view: to itself, or to an editor or list laid over its items.
bool holdsFocus(const QWidget* view);

// A view the keys do not go to shows its selection muted: still there (the record or project
// a button acts on), no longer in the highlight that says where the keys go.
void muteSelection(QPalette& palette);

// Makes the cell the view's current one and the only one selected (with its row or column where
// the view selects those), whatever keys are held: the view alone would take a Ctrl still held
// for a pick added to its selection, or taken out of it, and leave the mark off the cell the next
// key goes to.
void makeCurrentAlone(QAbstractItemView& view, const QModelIndex& cell);

}  // namespace fields
