#pragma once
#include <QString>

#include <optional>

class QKeyEvent;
class QObject;

// What a field takes of a text the user types, pastes or drops: only what its save can write,
// so that the field shows what the document will hold.
namespace fields {

// A one-line field: a line break at either end is dropped (a cell copied from a sheet ends in
// one), any other line break (CR LF, CR or LF) or a tab becomes one blank; any other control
// character is dropped.
QString oneLineInput(const QString& text);

// What a list takes of a pasted text: one line, without the blanks and line breaks at either
// end that a value copied from elsewhere brings along.
QString listInput(const QString& text);

// A number or date as the user pasted it: full-width digits and a full-width point read as their
// ASCII forms, blanks and line breaks at either end dropped.
QString numberInput(const QString& text);

// The characters a number field takes, whether typed, pasted or dropped.
enum class Characters {
    Digits,                // "0" to "9"
    DigitsAndPoint,        // and "."
    DigitsAndHyphen,       // and "-" (telephone numbers)
    DigitsAndSmallX,       // and "x" (identity numbers)
    DigitsPointAndHyphen,  // and "." and "-"
    WholeNumber,           // digits after at most one leading "-"
    Amount,                // a whole number with at most one decimal point, typed "." or "," (the key alone)
    None,                  // nothing: the field is filled by other means
};

// What a field of these characters takes of a text put in at position at of the text kept
// around it: the whole text in the form the field holds it, or nothing when any character of it
// is not taken, so that a paste is taken whole or refused whole, as a key is. It is read as
// numberInput reads it first; an empty text is taken as it is. In a text of more than one
// character a comma is a thousands separator: a number's field takes "1,200.50" as 1200.50 and
// refuses "2,5" (no field reads such a comma as a point).
std::optional<QString> takenText(Characters characters, const QString& kept, qsizetype at, const QString& inserted);

// Where a change of a field's text put something in, told from the texts before and after it:
// the longest run of the text after that lies between a beginning and an end both share.
struct Insertion {
    qsizetype at = 0;
    qsizetype size = 0;
};
Insertion insertionBetween(const QString& before, const QString& after);

// A memo: its line breaks become LF (the memo's own), tabs stay, any other control character
// is dropped.
QString memoInput(const QString& text);

// The character a key types: none for Ctrl or Alt with a key, a shortcut whatever text the
// platform gives it (Ctrl+V pastes, Ctrl+A selects; both together are AltGr, which types), nor
// for a key that types nothing printable (Tab, Enter, arrows, Backspace).
QString typedCharacter(const QKeyEvent& key);

// Tells the user that what they pasted or dropped was more than the field's limit holds (a paste
// is cut there, a drop refused), once that is over, naming the field and the limit.
void tellOverLimit(QObject* field);

}  // namespace fields
