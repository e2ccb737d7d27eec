#include "pages/fields/ChangeFilters.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <utility>

namespace fields {

namespace {

bool kept(ChangeFilter filter, QChar c) {
    if (c >= u'0' && c <= u'9')
        return true;
    switch (filter) {
    case ChangeFilter::Digits: return false;
    case ChangeFilter::Amount: return c == u'.';
    case ChangeFilter::Telephone: return c == u'-';
    case ChangeFilter::SignedAmount: return c == u'.' || c == u'-';
    }
    return false;
}

}  // namespace

QString filtered(ChangeFilter filter, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!kept(filter, text.at(i)))
            return text.left(i);
    return text;
}

namespace {
constexpr const char* kCutsChanges = "cutsChanges";
}  // namespace

bool cutsChanges(const QLineEdit* edit) { return edit->property(kCutsChanges).toBool(); }

void filterTyping(QLineEdit* edit, ChangeFilter filter) {
    edit->setProperty(kCutsChanges, true);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, filter](const QString& text) {
        const QString cut = filtered(filter, text);
        if (cut != text)
            edit->setText(cut);
    });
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

// Whether the user's last input into an edit typed characters (a key or an input method's
// text), which no deletion does, and the edit as that input found it; the text the box held
// when the focus came into it.
class TypingWatch : public QObject {
public:
    TypingWatch(QComboBox* combo) : QObject(combo->lineEdit()), combo_(combo), edit_(combo->lineEdit()) {
        setObjectName(kName);
    }
    static TypingWatch* of(const QComboBox* combo) {
        return combo->lineEdit() ? dynamic_cast<TypingWatch*>(combo->lineEdit()->findChild<QObject*>(
                                       kName, Qt::FindDirectChildrenOnly))
                                 : nullptr;
    }
    // The text shown is what the box holds from now on.
    void hold() { entered_ = edit_->text(); }
    bool typed = false;
    bool restoring = false;  // the box is being given back a text: no completion, no emptying
    QString textBefore;
    int selectionStart = -1;
    int selectionLength = 0;
    int cursorBefore = 0;

    // The edit as the last input found it, selection and cursor too.
    void restoreLastInput() {
        restoring = true;
        combo_->setEditText(textBefore);
        if (selectionStart >= 0)
            edit_->setSelection(selectionStart, selectionLength);
        else
            edit_->setCursorPosition(cursorBefore);
        restoring = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn: {
            // Not when a list's popup or a message closes: the focus only comes back then.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (watched == combo_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                entered_ = edit_->text();
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && watched == combo_ && edit_->text() != entered_) {
                giveBackEntered();
                return true;  // a second Escape goes on (a dialog closes)
            }
            if (watched == combo_ && steps(*key))
                showShownItem();
            const QString text = key->text();
            typed = !text.isEmpty() && text.front().isPrint();
            remember();
            break;
        }
        case QEvent::InputMethod:
            typed = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
            remember();
            break;
        default: break;
        }
        return false;
    }

private:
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

    void remember() {
        textBefore = edit_->text();
        selectionStart = edit_->hasSelectedText() ? int(edit_->selectionStart()) : -1;
        selectionLength = int(edit_->selectedText().size());
        cursorBefore = edit_->cursorPosition();
    }
    // Given back as the user's own change, so what follows the box's changes (counts, the
    // modified mark) follows this one too.
    void giveBackEntered() {
        restoring = true;
        edit_->selectAll();
        if (entered_.isEmpty())
            edit_->del();
        else
            edit_->insert(entered_);
        restoring = false;
        edit_->selectAll();
    }

    static constexpr QLatin1StringView kName{"typingWatch"};
    QComboBox* combo_;
    QLineEdit* edit_;
    QString entered_;
};

}  // namespace

void completeListedText(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    combo->setCompleter(nullptr);  // the completion is this one
    auto* watch = new TypingWatch(combo);
    // The combo box hands the keys it gets to its edit directly, past the edit's filters.
    edit->installEventFilter(watch);
    combo->installEventFilter(watch);
    auto before = std::make_shared<QString>(edit->text());
    // The text as it stands: a change made while the user's edit is reported passes stale texts on.
    QObject::connect(edit, &QLineEdit::textChanged, combo, [edit, before] { *before = edit->text(); });
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit, before, watch](const QString& text) {
        const bool typed = std::exchange(watch->typed, false);
        if (watch->restoring || isListed(combo, text))
            return;
        // Text taken off the end (the completed rest, a character) is a deletion; a character
        // typed over the completed rest ("0" over "003" of "2003") is not.
        const bool deleting = !typed && text.size() < before->size() && before->startsWith(text);
        for (int i = 0; !deleting && !text.isEmpty() && i < combo->count(); ++i) {
            const QString item = combo->itemText(i);
            if (item.startsWith(text, Qt::CaseInsensitive)) {
                combo->setEditText(item);
                edit->setSelection(int(text.size()), int(item.size() - text.size()));
                return;
            }
        }
        // A key that begins no item is refused: the choice stays as it was.
        if (typed)
            watch->restoreLastInput();
        else
            combo->setEditText(QString());
    });
}

void holdShownText(QComboBox* combo) {
    if (TypingWatch* watch = TypingWatch::of(combo))
        watch->hold();
}

}  // namespace fields
