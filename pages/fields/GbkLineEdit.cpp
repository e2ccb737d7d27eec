#include "pages/fields/GbkLineEdit.h"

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
        if (edit_->maxBytes_ <= 0 || !edit_->isModified())
            return Acceptable;
        // A text loaded longer than the limit may shrink, never grow.
        const int limit = std::max(edit_->maxBytes_, edit_->acceptedBytes_);
        // What the user just typed or pasted ends at the cursor: cut it from there.
        while (pos > 0 && TextCodec::gbkByteLength(input) > limit) {
            const int width = pos > 1 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate() ? 2 : 1;
            input.remove(pos - width, width);
            pos -= width;
        }
        return Acceptable;
    }

private:
    GbkLineEdit* edit_;
};

GbkLineEdit::GbkLineEdit(QWidget* parent) : QLineEdit(parent) {
    liftLengthLimit(this);
    setValidator(new Limit(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { acceptedBytes_ = TextCodec::gbkByteLength(text); });
}

}  // namespace fields
