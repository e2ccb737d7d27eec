#include "pages/fields/KeyFilters.h"

#include "pages/fields/ChangeFilters.h"
#include "pages/fields/TypedText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace fields {

namespace {

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// The characters a field with the rule takes; none for a rule that lets every character through.
std::optional<Characters> charactersOf(KeyRule rule) {
    switch (rule) {
    case KeyRule::DigitsOnly: return Characters::Digits;
    case KeyRule::DigitsAndPoint: return Characters::DigitsAndPoint;
    case KeyRule::DigitsAndSmallX: return Characters::DigitsAndSmallX;
    case KeyRule::DigitsAndHyphen: return Characters::DigitsAndHyphen;
    case KeyRule::NothingTyped: return Characters::None;
    default: return std::nullopt;
    }
}

}  // namespace

void focusNextControl(QWidget* w) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
}

KeyFilters::KeyFilters(const FieldForm& form, const RuleOf& ruleOf, QObject* parent) : QObject(parent) {
    for (const FieldRow& row : form.rows())
        if (QWidget* w = row.control ? form.control(QString::fromUtf8(row.control)) : nullptr) {
            const std::optional<KeyRule> rule = ruleOf(row);
            controls_.insert(w, rule);
            // A key, a paste or a drop goes by the same rule of characters.
            if (const std::optional<Characters> characters = rule ? charactersOf(*rule) : std::nullopt;
                characters && qobject_cast<QLineEdit*>(w))
                filterTyping(static_cast<QLineEdit*>(w), *characters);
        }
    qApp->installEventFilter(this);
}

QWidget* KeyFilters::controlOf(QWidget* w) const {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (controls_.contains(w))
            return w;
    return nullptr;
}

bool KeyFilters::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::InputMethod)
        return false;
    auto* receiver = qobject_cast<QWidget*>(watched);
    QWidget* control = receiver ? controlOf(receiver) : nullptr;
    if (!control)
        return false;
    const std::optional<KeyRule> rule = controls_.value(control);
    if (!rule)
        return false;
    if (event->type() == QEvent::InputMethod)
        // A box nothing is typed into (a list chosen from) takes no word either.
        return *rule == KeyRule::NothingTyped && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
    return filterKey(receiver, control, *rule, static_cast<const QKeyEvent&>(*event));
}

bool KeyFilters::filterKey(QWidget* receiver, QWidget* control, KeyRule rule, const QKeyEvent& key) {
    if (isEnter(key) && rule != KeyRule::EveryKeyTyped) {
        // Tab from the control's container: a date picker would take it for its next section.
        focusNextControl(control->parentWidget() ? control->parentWidget() : receiver);
        if (const auto react = enterReactions_.constFind(control); react != enterReactions_.constEnd())
            (*react)();
        return true;
    }
    return rule == KeyRule::NothingTyped && !typedCharacter(key).isEmpty();
}

}  // namespace fields
