#pragma once

class QPalette;
class QWidget;

namespace fields {

// True when the keys go to the view: to itself, or to an editor or list laid over its items.
bool holdsFocus(const QWidget* view);

// A view the keys do not go to shows its selection muted: still there (the record or project
// a button acts on), no longer in the highlight that says where the keys go.
void muteSelection(QPalette& palette);

}  // namespace fields
