#include "pages/fields/ChangeFilters.h"

#include <QComboBox>
#include <QLineEdit>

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

void keepListedText(QComboBox* combo) {
    if (!combo->lineEdit())
        return;
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo](const QString& text) {
        if (!isListed(combo, text))
            combo->setEditText(QString());
    });
}

}  // namespace fields
