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

qsizetype GbkLineEdit::insertionPoint() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

QString GbkLineEdit::keptAroundInsertion() const { return QString(text()).remove(insertionPoint(), selectedText().size()); }

std::optional<QString> GbkLineEdit::takenHere(const QString& inserted) const {
    return taken(keptAroundInsertion(), insertionPoint(), inserted);
}

int GbkLineEdit::roomHere() const {
    if (byteLimit() == std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return std::max(0, byteLimit() - TextCodec::gbkByteLength(keptAroundInsertion()));
}

QString GbkLineEdit::cutToRoom(const QString& taken) {
    const int room = roomHere();
    if (TextCodec::gbkByteLength(taken) <= room)
        return taken;
    if (taken.size() > 1)
        tellOverLimit(this);
    return TextCodec::truncateToGbkBytes(taken, room);
}

bool GbkLineEdit::insertPasted(const QString& text, AtLimit atLimit) {
    if (text.isEmpty() && !hasSelectedText())
        return false;
    const std::optional<QString> taken = takenHere(text);
    if (!taken) {
        emit inputRejected();
        return false;
    }
    if (atLimit == AtLimit::Refuse && TextCodec::gbkByteLength(*taken) > roomHere()) {
        if (taken->size() > 1)
            tellOverLimit(this);
        return false;
    }
    insertTaken(cutToRoom(*taken));
    return true;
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
    taking.setCommitString(taken ? cutToRoom(*taken) : QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&taking);
}

}  // namespace fields
