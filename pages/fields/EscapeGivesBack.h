#pragma once

class QString;
class QWidget;

namespace fields {

class ModifiedMark;

// Escape gives a plain field (a line, a memo, a masked field) back what it held when the clerk's
// visit of it began, or what the program showed in it since (a document loaded, a page emptied),
// as the clerk's own change: what follows the field's changes follows this one too, and Ctrl+Z
// brings back what the visit typed. When nothing but the field's own edits changed the document
// since then, the document's modified mark (when given) is again what it was then. With nothing
// to give back, or in a dialog (where Escape cancels all that was typed), Escape goes on.
void giveBackOnEscape(QWidget* field, ModifiedMark* mark = nullptr);

// Puts a text into a plain field as one edit of the clerk's, which Ctrl+Z in the field undoes:
// what replaces typing is never beyond recall. False (nothing done) for any other control.
bool replaceAsEdit(QWidget* field, const QString& text);

}  // namespace fields
