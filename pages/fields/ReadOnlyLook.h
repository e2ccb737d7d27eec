#pragma once

class QWidget;

namespace fields {

// One look for every field the user cannot type into: the background of a disabled field.
// Read-only edits and memos (counters, code fields), value labels and every field of the
// institution's viewer wear it; disabled fields have it from the style already.
void showReadOnly(QWidget* field, bool readOnly);

// Makes an edit or memo read-only (or typeable again) and gives it the look that says so.
void setReadOnlyField(QWidget* field, bool readOnly);

// A disabled field (a grid, a combo box, a date) keeps its text as dark as an enabled one's:
// its background says that it cannot be changed, and what it holds stays readable.
void keepTextReadable(QWidget* field);

// A grid or list shows no selected cell and no current one (a new or another document).
void forgetSelection(QWidget* view);

}  // namespace fields
