#pragma once
#include "pages/fields/FieldForm.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace fields {

// What a control's key handler does with Enter and the characters typed (arrow and function
// keys and Escape are no characters and pass untouched). A key or a paste marks the document
// modified only through the change it makes: the control reports it, so one that is refused, or
// changes nothing, marks nothing.
enum class KeyRule {
    NextOnEnter,       // Enter moves to the next control; every other character is typed
    DigitsOnly,        // Enter moves on; the field takes only digits (Characters::Digits)
    DigitsAndPoint,    // the same with "." as well
    DigitsAndSmallX,   // the same with "x"
    DigitsAndHyphen,   // the same with "-"
    NothingTyped,      // Enter moves on; every other character is dropped
    EnterClicksOn,     // Enter moves on, then the box reacts as to a click of its own
    EnterMovesOn,      // Enter moves on; the rest passes
    EveryKeyTyped,     // every character reaches the control, Enter included (a memo's line break, a grid's next cell)
};

// The key rules of one page: installed on the application, they judge every key pressed in a
// control of the page, or inside one (a grid's in-place editor, a combo box's edit, an editor
// laid over a grid); a control the page gives no rule is left alone.
class KeyFilters : public QObject {
public:
    using RuleOf = std::function<std::optional<KeyRule>(const FieldRow& row)>;

    KeyFilters(const FieldForm& form, const RuleOf& ruleOf, QObject* parent);

    // What an EnterClicksOn control does after the focus has moved on.
    void onEnter(QWidget* control, std::function<void()> react) { enterReactions_.insert(control, std::move(react)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's control that holds w (w itself or an ancestor within its window).
    QWidget* controlOf(QWidget* w) const;
    bool filterKey(QWidget* receiver, QWidget* control, KeyRule rule, const class QKeyEvent& key);

    QHash<const QWidget*, std::optional<KeyRule>> controls_;
    QHash<const QWidget*, std::function<void()>> enterReactions_;
};

// Moves the focus from w to the next control in the tab order, as the Tab key does.
void focusNextControl(QWidget* w);

}  // namespace fields
