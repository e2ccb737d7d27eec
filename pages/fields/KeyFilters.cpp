#include "pages/fields/KeyFilters.h"

#include "pages/fields/ChangeFilters.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/TypedText.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

namespace fields {

namespace {

bool isEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// A key the handlers see as a character: arrows, Tab, function and modifier keys are none,
// and neither is Escape, which types nothing: what it gives back marks the document itself.
bool isCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace)
        return true;
    if (key.key() == Qt::Key_Escape)
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0) != u'\t' && (text.at(0).isPrint() || key.modifiers() & Qt::ControlModifier);
}

bool isPrintable(const QKeyEvent& key) { return !typedCharacter(key).isEmpty(); }

// The characters a filtering rule lets reach its field (Backspace and control combinations always do).
bool typed(KeyRule rule, QChar c) {
    if (c >= u'0' && c <= u'9')
        return rule != KeyRule::NothingTyped;
    switch (rule) {
    case KeyRule::DigitsOnly:
    case KeyRule::NothingTyped: return false;
    case KeyRule::DigitsAndPoint: return c == u'.';
    case KeyRule::DigitsAndSmallX: return c == u'x';
    case KeyRule::DigitsAndHyphen: return c == u'-';
    default: return true;
    }
}

bool filters(KeyRule rule) {
    switch (rule) {
    case KeyRule::DigitsOnly:
    case KeyRule::DigitsAndPoint:
    case KeyRule::DigitsAndSmallX:
    case KeyRule::DigitsAndHyphen:
    case KeyRule::NothingTyped: return true;
    default: return false;
    }
}

bool marks(KeyRule rule) {
    return rule != KeyRule::NothingTyped && rule != KeyRule::EnterClicksOn && rule != KeyRule::EnterMovesOn;
}

}  // namespace

void focusNextControl(QWidget* w) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tab);
}

KeyFilters::KeyFilters(const FieldForm& form, const RuleOf& ruleOf, std::function<void()> markModified, QObject* parent)
    : QObject(parent), markModified_(std::move(markModified)) {
    for (const FieldRow& row : form.rows())
        if (QWidget* w = row.control ? form.control(QString::fromUtf8(row.control)) : nullptr) {
            const std::optional<KeyRule> rule = ruleOf(row);
            controls_.insert(w, rule);
            // A text pasted or dropped is taken as its characters typed one by one would be,
            // unless the field cuts every change at its first stray character.
            if (auto* edit = qobject_cast<GbkLineEdit*>(w); edit && rule && filters(*rule))
                edit->setInsertRule([edit, rule = *rule](const QString&, qsizetype, const QString& inserted) {
                    if (cutsChanges(edit))
                        return inserted;
                    QString kept;
                    for (const QChar c : inserted)
                        if (typed(rule, c))
                            kept += c;
                    return kept;
                });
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
    if (event->type() == QEvent::KeyPress)
        return filterKey(receiver, control, *rule, static_cast<const QKeyEvent&>(*event));
    return filterCommit(receiver, *rule, static_cast<const QInputMethodEvent&>(*event));
}

bool KeyFilters::filterKey(QWidget* receiver, QWidget* control, KeyRule rule, const QKeyEvent& key) {
    if (isEnter(key) && rule != KeyRule::EveryKeyMarks) {
        // Tab from the control's container: a date picker would take it for its next section.
        focusNextControl(control->parentWidget() ? control->parentWidget() : receiver);
        if (const auto react = enterReactions_.constFind(control); react != enterReactions_.constEnd())
            (*react)();
        return true;
    }
    if (!isCharacter(key) && !isEnter(key))
        return false;
    if (marks(rule))
        markModified_();
    return isPrintable(key) && !typed(rule, key.text().at(0));
}

bool KeyFilters::filterCommit(QWidget* receiver, KeyRule rule, const QInputMethodEvent& input) {
    const QString commit = input.commitString();
    if (commit.isEmpty())
        return false;
    if (marks(rule))
        markModified_();
    QString kept;
    for (QChar c : commit)
        if (typed(rule, c))
            kept += c;
    if (kept == commit)
        return false;
    // Only the characters the rule lets through are committed.
    QInputMethodEvent cut(input.preeditString(), input.attributes());
    cut.setCommitString(kept);
    QCoreApplication::sendEvent(receiver, &cut);
    return true;
}

}  // namespace fields
