#pragma once
#include "pages/fields/TypedText.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

class QComboBox;
class QLineEdit;

// What the user may put into number, amount and telephone fields, and the check of combo
// boxes that take only their listed items. They act on the user's own changes: a text loaded
// from a document or set by the program is shown as it is, so the next save writes it back
// whole.
namespace fields {

// The edit (a GbkLineEdit) takes only these characters from the user's keys, pastes and drops:
// one that brings any other is refused whole, and the edit keeps its text.
void filterTyping(QLineEdit* edit, Characters characters);

class FieldForm;
// A page's number fields, grouped by the characters they take.
struct NumberFields {
    Characters characters;
    std::initializer_list<const char*> controls;
};
// filterTyping for every field of the groups.
void filterTyping(const FieldForm& form, std::span<const NumberFields> groups);

// What a deletion from the end of a listed box's text leaves that is no item: emptied, or kept
// (a list laid over a grid's cell, whose text F2 opens to be edited at its end as every cell's:
// Backspace takes the last character, and typing on completes again; left so, it is no choice).
enum class ListedDeletion { EmptiesNonItem, KeepsBeginning };

// The combo box holds only its items (the whole text, blanks included, letter case ignored).
// With the completion users of such lists expect, a year or a word can be typed whole: a typed
// beginning of an item shows that item, the completed rest selected so that typing on
// replaces it; a key or a paste that begins no item is refused, the box showing what it did, and
// a refused key (or input method's text) runs refused. A deletion completes nothing, so what it
// leaves that is no item is emptied, or kept as deletion says. Escape gives back the text the box
// held when the user's visit began, as a change of the user's.
void completeListedText(QComboBox* combo, ListedDeletion deletion = ListedDeletion::EmptiesNonItem,
                        std::function<void()> refused = {});

// The text the box shows, set by the program (a document's value loaded, a page cleared),
// is what it held when the user's visit began: an Escape gives back this one.
void holdShownText(QComboBox* combo);

// True when the text is one of the combo box's items, as completeListedText compares.
bool isListed(const QComboBox* combo, const QString& text);

}  // namespace fields
