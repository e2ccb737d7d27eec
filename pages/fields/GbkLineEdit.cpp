#include "pages/fields/GbkLineEdit.h"

#include "pages/fields/TypedText.h"
#include "platform/TextCodec.h"

#include <QInputMethodEvent>
#include <QValidator>
#include <limits>

namespace fields {

void liftLengthLimit(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

// Runs on every change of the text. QLineEdit reports a change as modified only when the
// user made it (setText clears the flag first), so texts set from code pass untouched, and so
// does a text the field has taken already (a paste, a text given back).
class GbkLineEdit::Limit : public QValidator {
public:
    explicit Limit(GbkLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (!edit_->isModified() || edit_->insertingTaken())
            return Acceptable;
        // What the user just typed stands between what is left of the text before it.
        const Insertion typed = insertionBetween(edit_->acceptedText_, input);
        const qsizetype head = typed.at;
        const QString inserted = input.mid(head, typed.size);
        const QString kept = QString(input).remove(head, inserted.size());
        // Refused whole: the field stays as it was, a selection it would replace too.
        const std::optional<QString> taken = edit_->taken(kept, head, inserted);
        if (!taken)
            return Invalid;
        if (*taken != inserted) {
            input.replace(head, inserted.size(), *taken);
            if (pos >= head)
                pos = int(std::max<qsizetype>(head, pos - (inserted.size() - taken->size())));
        }
        // A key typed at the limit types nothing, as in any field.
        if (TextCodec::gbkByteLength(input) > edit_->byteLimit())
            return Invalid;
        return Acceptable;
    }

private:
    GbkLineEdit* edit_;
};

GbkLineEdit::GbkLineEdit(QWidget* parent) : PastingLineEdit(parent) {
    liftLengthLimit(this);
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        acceptedText_ = text;
        acceptedBytes_ = TextCodec::gbkByteLength(text);
    });
}

int GbkLineEdit::byteLimit() const {
    // A text loaded longer than the limit may shrink, never grow.
    return maxBytes_ > 0 ? std::max(maxBytes_, acceptedBytes_) : std::numeric_limits<int>::max();
}

std::optional<QString> GbkLineEdit::taken(const QString& kept, qsizetype at, const QString& inserted) const {
    QString taken = oneLineInput(inserted);
    for (const Characters characters : characters_) {
        const std::optional<QString> held = takenText(characters, kept, at, taken);
        if (!held)
            return std::nullopt;
        taken = *held;
    }
    return taken;
}

std::optional<QString> GbkLineEdit::takenHere(const QString& inserted) {
    const qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    const QString kept = QString(text()).remove(at, selectedText().size());
    std::optional<QString> taken = this->taken(kept, at, inserted);
    if (!taken)
        return std::nullopt;
    // Cut to the room the limit leaves; a text of more than one character cut says so.
    const int room = byteLimit() == std::numeric_limits<int>::max()
                         ? std::numeric_limits<int>::max()
                         : std::max(0, byteLimit() - TextCodec::gbkByteLength(kept));
    if (TextCodec::gbkByteLength(*taken) > room) {
        const QString cut = TextCodec::truncateToGbkBytes(*taken, room);
        if (taken->size() > 1)
            tellCutAtLimit(this);
        taken = cut;
    }
    return taken;
}

void GbkLineEdit::insertPasted(const QString& text) {
    if (text.isEmpty() && !hasSelectedText())
        return;
    if (const std::optional<QString> taken = takenHere(text))
        insertTaken(*taken);
    else
        emit inputRejected();
}

void GbkLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    // A word the input method commits is taken as a paste is before the field changes, so the
    // validator finds nothing to change in it (a change there would clear the field's undo).
    const QString commit = event->commitString();
    if (commit.isEmpty() || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    const std::optional<QString> taken = takenHere(commit);
    QInputMethodEvent taking(event->preeditString(), event->attributes());
    taking.setCommitString(taken.value_or(QString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&taking);
}

}  // namespace fields
