#include "pages/fields/ChangeFilters.h"

#include "pages/fields/FieldForm.h"
#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/TypedText.h"

#include <QComboBox>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>
#include <memory>
#include <utility>

namespace fields {

void filterTyping(QLineEdit* edit, Characters characters) {
    auto* limited = qobject_cast<GbkLineEdit*>(edit);
    Q_ASSERT(limited);
    if (limited)
        limited->takeOnly(characters);
}

void filterTyping(const FieldForm& form, std::span<const NumberFields> groups) {
    for (const NumberFields& group : groups)
        for (const char* name : group.controls)
            filterTyping(form.get<QLineEdit>(QString::fromUtf8(name)), group.characters);
}

bool isListed(const QComboBox* combo, const QString& text) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace fields

namespace fields {

namespace {

// True when the text begins one of the box's items (letter case ignored).
bool beginsItem(const QComboBox* combo, const QString& text) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive))
            return true;
    return false;
}

// The user's input into a listed box. A key, an input method's text or a paste that begins
// no item is refused before it changes anything; one that does is marked typed, so that its
// change is completed to that item. What the box held when the user's visit began (or what the
// program showed in it since) is what Escape gives back.
class TypingWatch : public QObject {
public:
    TypingWatch(QComboBox* combo, std::function<void()> refused)
        : QObject(combo->lineEdit()), combo_(combo), edit_(combo->lineEdit()), refused_(std::move(refused)) {
        setObjectName(kName);
        edit_->setValidator(new Pastes(this));
        connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { accepted_ = text; });
    }
    static TypingWatch* of(const QComboBox* combo) {
        return combo->lineEdit() ? dynamic_cast<TypingWatch*>(combo->lineEdit()->findChild<QObject*>(
                                       kName, Qt::FindDirectChildrenOnly))
                                 : nullptr;
    }
    // The text shown is what the box holds from now on.
    void hold() { held_ = edit_->text(); }
    // True once for the change a typed text makes.
    bool takeTyped() { return std::exchange(typed_, false); }
    bool restoring = false;  // the box is being given back a text: no completion, no emptying

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            return !commit.isEmpty() && refuses(commit);
        }
        if (event->type() == QEvent::Drop && watched == edit_)
            return refusesDrop(*static_cast<QDropEvent*>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && watched == combo_ && edit_->text() != held_) {
            giveBackHeld();
            return true;  // a second Escape goes on (a dialog closes)
        }
        if (watched == combo_ && steps(*key))
            showShownItem();
        if (key->matches(QKeySequence::Paste)) {
            edit_->paste();  // as the context menu's 粘贴 does (Pastes)
            return true;
        }
        const QString typed = typedCharacter(*key);
        return !typed.isEmpty() && refuses(typed);
    }

private:
    // A paste or a drop, however made (Ctrl+V, the context menu, the mouse), reaches the edit's
    // validator as the change it makes: the value pasted, without the blanks and the line break it
    // was copied with, is taken when it begins an item, and otherwise refused whole, the box
    // keeping what it showed.
    class Pastes : public QValidator {
    public:
        explicit Pastes(TypingWatch* watch) : QValidator(watch), watch_(watch) {}
        State validate(QString& input, int& pos) const override {
            if (!watch_->edit_->isModified() || watch_->restoring)
                return Acceptable;  // the program's text, a completion, a text given back
            const Insertion change = insertionBetween(watch_->accepted_, input);
            const qsizetype head = change.at;
            const QString inserted = input.mid(head, change.size);
            if (inserted.isEmpty())
                return Acceptable;  // a deletion: what it leaves is emptied unless it is an item
            const QString taken = listInput(inserted);
            const QString after = QString(input).replace(head, inserted.size(), taken);
            if (taken.isEmpty() || !beginsItem(watch_->combo_, after))
                return Invalid;
            watch_->typed_ = true;
            if (after != input) {
                input = after;
                pos = int(head + taken.size());
            }
            return Acceptable;
        }

    private:
        TypingWatch* watch_;
    };

    // A drop the box refuses is refused before the edit sees it: the edit would accept the drop
    // first and refuse its text only then, and the drag's source would give the text up. The
    // text goes in at the drop's point, in the form a paste takes.
    bool refusesDrop(QDropEvent& drop) const {
        if (edit_->isReadOnly() || !drop.mimeData()->hasText())
            return false;
        const QString taken = listInput(drop.mimeData()->text());
        const QString after = QString(edit_->text()).insert(edit_->cursorPositionAt(drop.position().toPoint()), taken);
        if (!taken.isEmpty() && beginsItem(combo_, after))
            return false;
        drop.ignore();
        return true;
    }
    // True when the typed text begins no item, told then.
    bool refuses(const QString& typed) {
        if (accepts(typed))
            return false;
        if (refused_)
            refused_();
        return true;
    }
    // True when the text, put in at the cursor over the selection, begins an item.
    bool accepts(const QString& typed) {
        QString after = edit_->text();
        const qsizetype at = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
        if (edit_->hasSelectedText())
            after.remove(at, edit_->selectedText().size());
        after.insert(at, typed);
        return typed_ = beginsItem(combo_, after);
    }
    // The keys with which the box steps through its list from its current item.
    static bool steps(const QKeyEvent& key) {
        if (key.modifiers() & Qt::AltModifier)
            return false;
        switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: return true;
        default: return false;
        }
    }
    // A completed item is shown as text only: make it the current item, so a step goes on
    // from what the box shows rather than from the item chosen before.
    void showShownItem() {
        const int shown = combo_->findText(edit_->text(), Qt::MatchFixedString);
        if (shown < 0 || shown == combo_->currentIndex())
            return;
        restoring = true;
        combo_->setCurrentIndex(shown);
        restoring = false;
    }
    // Given back as the user's own change, so what follows the box's changes (counts, the
    // modified mark) follows this one too.
    void giveBackHeld() {
        restoring = true;
        edit_->selectAll();
        if (held_.isEmpty())
            edit_->del();
        else
            edit_->insert(held_);
        restoring = false;
        edit_->selectAll();
    }

    static constexpr QLatin1StringView kName{"typingWatch"};
    QComboBox* combo_;
    QLineEdit* edit_;
    QString held_;
    QString accepted_;  // the text before the change under way
    bool typed_ = false;
    std::function<void()> refused_;
};

}  // namespace

void completeListedText(QComboBox* combo, ListedDeletion deletion, std::function<void()> refused) {
    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    combo->setCompleter(nullptr);  // the completion is this one
    auto* watch = new TypingWatch(combo, std::move(refused));
    // The combo box hands the keys it gets to its edit directly, past the edit's filters.
    edit->installEventFilter(watch);
    combo->installEventFilter(watch);
    whenVisitBegins(combo, [watch] { watch->hold(); });
    auto before = std::make_shared<QString>(edit->text());
    // The text as it stands: a change made while the user's edit is reported passes stale texts on.
    QObject::connect(edit, &QLineEdit::textChanged, combo, [edit, before] { *before = edit->text(); });
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit, before, watch, deletion](const QString& text) {
        const bool typed = watch->takeTyped();
        if (watch->restoring || isListed(combo, text))
            return;
        // Text taken off the end (the completed rest, a character) is a deletion; a character
        // typed over the completed rest ("0" over "003" of "2003") is not.
        const bool deleting = !typed && text.size() < before->size() && before->startsWith(text);
        // Edited on from here; what is left of a text no item (a document's) is kept too: left
        // so, it is no choice, and the text comes back whole.
        if (deleting && deletion == ListedDeletion::KeepsBeginning)
            return;
        for (int i = 0; !deleting && !text.isEmpty() && i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            if (item.startsWith(text, Qt::CaseInsensitive)) {
                combo->setEditText(item);
                edit->setSelection(int(text.size()), int(item.size() - text.size()));
                return;
            }
        }
        // What a deletion leaves that is no item.
        combo->setEditText(QString());
    });
}

void holdShownText(QComboBox* combo) {
    if (TypingWatch* watch = TypingWatch::of(combo))
        watch->hold();
}

}  // namespace fields
