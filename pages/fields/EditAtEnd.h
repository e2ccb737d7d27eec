#pragma once

class QKeyEvent;
class QWidget;

namespace fields {

// F2 opens a cell's text for editing as a spreadsheet does: the cursor at its end, nothing
// selected, so that Backspace takes the last character, never the whole text. A key typed on a
// cell without F2 still replaces what it held: that editor opens with its text selected.

// F2 alone, whether it opens a cell's editor or is pressed in one already open.
bool isEditKey(const QKeyEvent& key);
// A line editor laid over a cell, or the line of a list laid over it: nothing selected, the
// cursor at the end of its text.
void editAtEnd(QWidget* editor);

}  // namespace fields
