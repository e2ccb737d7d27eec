#pragma once
#include <QString>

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

// Tells the user that what they pasted was cut at the field's limit (once the paste is over).
void tellCutAtLimit(QObject* field);

}  // namespace fields
