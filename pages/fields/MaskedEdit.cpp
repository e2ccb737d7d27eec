#include "pages/fields/MaskedEdit.h"

namespace fields {

namespace {

const QChar kShownBlank(u'_');  // what an empty position looks like on screen

// The same mask in Qt's notation, where "0" is the optional digit and "9" the required one.
QString qtMask(const QString& mask) {
    static const QString qtMeta = QStringLiteral("AaNnXx90Dd#HhBb><!\\;[]{}");
    QString out;
    for (QChar c : mask) {
        if (c == u'9')
            out += u'0';
        else if (c == u'0')
            out += u'9';
        else {
            if (qtMeta.contains(c))
                out += u'\\';
            out += c;
        }
    }
    return out + u';' + kShownBlank;
}

bool isInputPosition(QChar maskChar) { return maskChar == u'9' || maskChar == u'0'; }

}  // namespace

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : QLineEdit(parent), mask_(mask) {
    setInputMask(qtMask(mask));
    connect(this, &QLineEdit::textChanged, this, [this] { emit maskedTextChanged(maskedText()); });
}

QString MaskedEdit::maskedText() const { return displayText().replace(kShownBlank, u' '); }

void MaskedEdit::setMaskedText(const QString& text) {
    // A blank keeps its position only when Qt sees it as the mask's blank character.
    setText(QString(text).replace(u' ', kShownBlank));
}

QString MaskedEdit::emptyText() const {
    QString out;
    for (QChar c : mask_)
        out += isInputPosition(c) ? QChar(u' ') : c;
    return out;
}

bool MaskedEdit::isComplete() const {
    const QString shown = maskedText();
    for (qsizetype i = 0; i < mask_.size() && i < shown.size(); ++i)
        if (isInputPosition(mask_.at(i)) && shown.at(i) == u' ')
            return false;
    return true;
}

}  // namespace fields
