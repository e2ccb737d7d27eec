#pragma once

class QWidget;

namespace fields {

// Escape gives a plain field (a line, a memo, a masked field) back what it held when the clerk's
// visit of it began, or what the program showed in it since (a document loaded, a page emptied),
// as the clerk's own change: what follows the field's changes follows this one too. With nothing
// to give back, or in a dialog (where Escape cancels all that was typed), Escape goes on.
void giveBackOnEscape(QWidget* field);

}  // namespace fields
