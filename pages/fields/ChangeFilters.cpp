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

void filterTyping(QLineEdit* edit, ChangeFilter filter) {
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
// text), which no deletion does.
class TypingWatch : public QObject {
public:
    using QObject::QObject;
    bool typed = false;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            typed = !text.isEmpty() && text.front().isPrint();
        } else if (event->type() == QEvent::InputMethod) {
            typed = !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty();
        }
        return false;
    }
};

}  // namespace

void completeListedText(QComboBox* combo) {
    QLineEdit* edit = combo->lineEdit();
    if (!edit)
        return;
    combo->setCompleter(nullptr);  // the completion is this one
    auto before = std::make_shared<QString>(edit->text());
    auto* watch = new TypingWatch(edit);
    // The combo box hands the keys it gets to its edit directly, past the edit's filters.
    edit->installEventFilter(watch);
    combo->installEventFilter(watch);
    // The text as it stands: a change made while the user's edit is reported passes stale texts on.
    QObject::connect(edit, &QLineEdit::textChanged, combo, [edit, before] { *before = edit->text(); });
    QObject::connect(edit, &QLineEdit::textEdited, combo, [combo, edit, before, watch](const QString& text) {
        const bool typed = std::exchange(watch->typed, false);
        if (isListed(combo, text))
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
        combo->setEditText(QString());
    });
}

}  // namespace fields
