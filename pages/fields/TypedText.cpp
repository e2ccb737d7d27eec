#include "pages/fields/TypedText.h"

#include "pages/fields/FieldNames.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QObject>

namespace fields {

namespace {

// Control characters, and the two a document can never hold.
bool unwritable(QChar c) { return c.category() == QChar::Other_Control || c == QChar(0xFFFE) || c == QChar(0xFFFF); }

QString cleaned(const QString& text, QChar lineBreak, bool keepTabs) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += lineBreak;
        } else if (c == u'\t') {
            out += keepTabs ? c : QChar(u' ');
        } else if (!unwritable(c)) {
            out += c;
        }
    }
    return out;
}

}  // namespace

QString oneLineInput(const QString& text) { return cleaned(text, u' ', false); }

QString memoInput(const QString& text) { return cleaned(text, u'\n', true); }

QString typedCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers shortcut = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (shortcut == Qt::ControlModifier || shortcut == Qt::AltModifier)
        return {};
    return !key.text().isEmpty() && key.text().front().isPrint() ? key.text() : QString();
}

void tellCutAtLimit(QObject* field) {
    auto* widget = qobject_cast<QWidget*>(field);
    const auto* edit = qobject_cast<GbkLineEdit*>(field);
    const auto* memo = qobject_cast<GbkMemo*>(field);
    const QString text = tooLongMessage(fieldName(widget), edit ? edit->maxBytes() : memo ? memo->maxBytes() : 0);
    QMetaObject::invokeMethod(field, [text] { Dialogs::inform(text); }, Qt::QueuedConnection);
}

}  // namespace fields
