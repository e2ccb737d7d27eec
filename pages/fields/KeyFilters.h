#pragma once
#include "pages/fields/FieldForm.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <optional>

class QWidget;

namespace fields {

// What a control's key handler does with a typed character: Enter, a printable character,
// Backspace or a control combination (arrow and function keys and Escape are no characters
// and pass untouched).
enum class KeyRule {
    NextOnEnter,       // Enter moves to the next control; every other character is typed and marks the document modified
    DigitsOnly,        // Enter moves on; only digits and Backspace are typed; every other character marks too
    DigitsAndPoint,    // the same with "." as well
    DigitsAndSmallX,   // the same with "x"
    DigitsAndHyphen,   // the same with "-"
    NothingTyped,      // Enter moves on; every other character is dropped and marks nothing
    EnterClicksOn,     // Enter moves on, then the box reacts as to a click of its own; the rest passes unmarked
    EnterMovesOn,      // Enter moves on; the rest passes unmarked (a list marks its own changes)
    EveryKeyMarks,     // every character reaches the control, Enter included (a memo's line break, a grid's next cell), and marks
};

// The key rules of one page: installed on the application, they judge every key pressed in a
// control of the page, or inside one (a grid's in-place editor, a combo box's edit, an editor
// laid over a grid); a control the page gives no rule is left alone.
class KeyFilters : public QObject {
public:
    using RuleOf = std::function<std::optional<KeyRule>(const FieldRow& row)>;

    KeyFilters(const FieldForm& form, const RuleOf& ruleOf, std::function<void()> markModified, QObject* parent);

    // What an EnterClicksOn control does after the focus has moved on.
    void onEnter(QWidget* control, std::function<void()> react) { enterReactions_.insert(control, std::move(react)); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The page's control that holds w (w itself or an ancestor within its window).
    QWidget* controlOf(QWidget* w) const;
    bool filterKey(QWidget* receiver, QWidget* control, KeyRule rule, const class QKeyEvent& key);
    bool filterCommit(QWidget* receiver, KeyRule rule, const class QInputMethodEvent& input);

    QHash<const QWidget*, std::optional<KeyRule>> controls_;
    QHash<const QWidget*, std::function<void()>> enterReactions_;
    std::function<void()> markModified_;
};

// Moves the focus from w to the next control in the tab order, as the Tab key does.
void focusNextControl(QWidget* w);

}  // namespace fields
