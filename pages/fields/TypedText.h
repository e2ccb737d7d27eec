#pragma once
#include <QString>

class QKeyEvent;
class QObject;

// What a field takes of a text the user types, pastes or drops: only what its save can write,
// so that the field shows what the document will hold.
namespace fields {

// A one-line field: a line break (CR LF, CR or LF) or a tab becomes one blank; any other
// control character is dropped.
QString oneLineInput(const QString& text);

// A memo: its line breaks become LF (the memo's own), tabs stay, any other control character
// is dropped.
QString memoInput(const QString& text);

// The character a key types: none for Ctrl or Alt with a key, a shortcut whatever text the
// platform gives it (Ctrl+V pastes, Ctrl+A selects; both together are AltGr, which types), nor
// for a key that types nothing printable (Tab, Enter, arrows, Backspace).
QString typedCharacter(const QKeyEvent& key);

// Tells the user that what they pasted was cut at the field's limit (once the paste is over),
// naming the field and the limit.
void tellCutAtLimit(QObject* field);

}  // namespace fields
