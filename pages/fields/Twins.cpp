/*
 * Connects each pair's edits so that a change in one is read through the form and written to the
 * other.
 */
#include "pages/fields/Twins.h"

#include "pages/fields/MaskedEdit.h"

namespace fields {

void whenTextChanges(QWidget* edit, std::function<void()> react) {
    // An edit of neither type is left unconnected, without any message.
    if (auto* masked = qobject_cast<MaskedEdit*>(edit))
        QObject::connect(masked, &MaskedEdit::maskedTextChanged, masked, [react] { react(); });
    else if (auto* line = qobject_cast<QLineEdit*>(edit))
        QObject::connect(line, &QLineEdit::textChanged, line, [react] { react(); });
}

void linkTwins(const FieldForm& form, std::span<const TwinPair> pairs) {
    const auto copy = [&form](const QString& from, const QString& to) {
        // The form is held by reference and must outlive these connections; the names are copied,
        // since a and b end with each pass of the loop below.
        whenTextChanges(form.control(from), [&form, from, to] {
            const QString text = form.text(from);
            if (form.text(to) != text)  // setting an equal text would move the user's cursor
                form.setText(to, text);
        });
    };
    for (const TwinPair& pair : pairs) {
        const QString a = QString::fromUtf8(pair.control);
        const QString b = QString::fromUtf8(pair.twin);
        copy(a, b);
        if (pair.way == TwinWay::Both)
            copy(b, a);
    }
}

}  // namespace fields
