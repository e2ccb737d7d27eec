#include "pages/fields/GbkLineEdit.h"

#include "pages/fields/TypedText.h"
#include "platform/TextCodec.h"

#include <QValidator>
#include <limits>

namespace fields {

void liftLengthLimit(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

// Runs on every change of the text. QLineEdit reports a change as modified only when the
// user made it (setText clears the flag first), so texts set from code pass untouched.
class GbkLineEdit::Limit : public QValidator {
public:
    explicit Limit(GbkLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override {
        if (!edit_->isModified())
            return Acceptable;
        // What the user just typed or pasted stands between what is left of the text before it.
        const QString& before = edit_->acceptedText_;
        qsizetype head = 0;
        while (head < input.size() && head < before.size() && input.at(head) == before.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < input.size() - head && tail < before.size() - head &&
               input.at(input.size() - 1 - tail) == before.at(before.size() - 1 - tail))
            ++tail;
        const QString inserted = input.mid(head, input.size() - head - tail);
        QString taken = oneLineInput(inserted);
        const QString kept = QString(input).remove(head, inserted.size());
        for (const Characters characters : edit_->characters_) {
            // Refused whole: the field stays as it was, a selection it would replace too.
            const std::optional<QString> held = takenText(characters, kept, head, taken);
            if (!held)
                return Invalid;
            taken = *held;
        }
        if (taken != inserted) {
            input.replace(head, inserted.size(), taken);
            if (pos >= head)
                pos = int(std::max<qsizetype>(head, pos - (inserted.size() - taken.size())));
        }
        if (edit_->maxBytes_ <= 0)
            return Acceptable;
        // A text loaded longer than the limit may shrink, never grow.
        const int limit = std::max(edit_->maxBytes_, edit_->acceptedBytes_);
        // What the user just typed or pasted ends at the cursor: cut it from there.
        bool cut = false;
        while (pos > 0 && TextCodec::gbkByteLength(input) > limit) {
            const int width = pos > 1 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate() ? 2 : 1;
            input.remove(pos - width, width);
            pos -= width;
            cut = true;
        }
        // A key typed at the limit types nothing, as in any field; a longer paste cut is told.
        if (cut && taken.size() > 1)
            tellCutAtLimit(edit_);
        return Acceptable;
    }

private:
    GbkLineEdit* edit_;
};

GbkLineEdit::GbkLineEdit(QWidget* parent) : QLineEdit(parent) {
    liftLengthLimit(this);
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        acceptedText_ = text;
        acceptedBytes_ = TextCodec::gbkByteLength(text);
    });
}

}  // namespace fields
