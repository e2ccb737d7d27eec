#pragma once

class QDialog;
class QWidget;

// Where the program puts the focus: into the field a check names, into a page's first field
// at a page move, back where it was when a dialog closes, and the cell a Tab or a page move
// enters a grid at. The moves themselves are the focus router's programMoveTo; every other move
// of the focus is the user's own (Tab, Enter, a click), and what follows a move is the focus
// router's.
namespace fields {

// Puts the focus into a control a check named, ready for the correction typed next, whether
// the focus comes into it or was there already (given back by the message box): a grid's cell
// named by the check (row, column; -1 for none) current before the focus comes, so the page's
// view goes to that cell; a text selected, so that what is typed replaces it; a masked field's
// cursor at its first position; a date picker's year chosen. The move is the program's: it
// leaves nothing to check (FocusRouter).
void focusForCorrection(QWidget* control, int row = -1, int column = -1);

// Puts the focus into a control as Tab into it would (a page move shows its panel's first
// field): a grid at the first cell Tab stops at, a date picker at its year, a field's text
// selected, a memo's text kept.
void focusAtEntry(QWidget* control);

// Selects in a control what Tab into it selects, so that the key typed next replaces it: a
// line field's text (a masked one's too), a date picker's year. A memo shows its text and
// keeps it, nothing selected, the cursor where it was.
void selectAtEntry(QWidget* control);

// The cell a grid is entered at, by Tab (forward), Shift+Tab or a page move, becomes current:
// the first cell Tab stops at in it (Shift+Tab its last), never a heading, so the keys typed
// next go into a cell the user may edit. Anything else is entered as it is.
void chooseEntryCell(QWidget* control, bool forward);

// Once the dialog closes, the keyboard goes on where it was when the dialog opened: the window
// under it is activated again (not every window system hands the activation back to the
// window under a closed dialog) and the widget that had the focus, if still shown, gets it
// back, its visit going on. Called just before the dialog is shown.
void giveFocusBackOnClose(QDialog* dialog);

}  // namespace fields
