#include "pages/fields/TypedText.h"

#include "pages/fields/FieldNames.h"
#include "pages/fields/GbkLineEdit.h"
#include "pages/fields/GbkMemo.h"
#include "platform/Dialogs.h"

#include <QKeyEvent>
#include <QObject>
#include <QRegularExpression>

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

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// The ASCII form of a full-width digit or point; any other character as it is.
QChar halfWidth(QChar c) {
    if (c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19)
        return QChar(u'0' + (c.unicode() - 0xFF10));
    return c.unicode() == 0xFF0E ? QChar(u'.') : c;
}

// The character as the field holds it, typed at position at of the text kept; nothing when the
// field does not take it there.
std::optional<QChar> takenCharacter(Characters characters, const QString& kept, qsizetype at, QChar c) {
    if (c >= u'0' && c <= u'9')
        return characters == Characters::None ? std::nullopt : std::optional(c);
    const bool leadingMinus = c == u'-' && at == 0 && !kept.contains(u'-');
    switch (characters) {
    case Characters::Digits:
    case Characters::None: return std::nullopt;
    case Characters::DigitsAndPoint: return c == u'.' ? std::optional(c) : std::nullopt;
    case Characters::DigitsAndHyphen: return c == u'-' ? std::optional(c) : std::nullopt;
    case Characters::DigitsAndSmallX: return c == u'x' ? std::optional(c) : std::nullopt;
    case Characters::DigitsPointAndHyphen: return c == u'.' || c == u'-' ? std::optional(c) : std::nullopt;
    case Characters::WholeNumber: return leadingMinus ? std::optional(c) : std::nullopt;
    case Characters::Amount:
        if (leadingMinus)
            return c;
        if ((c == u'.' || c == u',') && !kept.contains(u'.'))
            return QChar(u'.');
        return std::nullopt;
    }
    return std::nullopt;
}

// The characters of a number's value, whose pastes may group the digits by thousands.
bool takesNumbers(Characters characters) {
    switch (characters) {
    case Characters::Digits:
    case Characters::DigitsAndPoint:
    case Characters::DigitsPointAndHyphen:
    case Characters::WholeNumber:
    case Characters::Amount: return true;
    default: return false;
    }
}

// A number written with thousands separators ("1,200", "-12,000.50") without them; nothing when
// its commas separate no thousands ("2,5", "1,20"), so that a comma is never read as a point.
std::optional<QString> withoutThousandsSeparators(const QString& text) {
    static const QRegularExpression grouped(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})+(\\.[0-9]*)?$"));
    if (!grouped.match(text).hasMatch())
        return std::nullopt;
    return QString(text).remove(u',');
}

}  // namespace

QString oneLineInput(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && isLineBreak(text.at(from)))
        ++from;
    while (to > from && isLineBreak(text.at(to - 1)))
        --to;
    return cleaned(text.mid(from, to - from), u' ', false);
}

QString listInput(const QString& text) { return oneLineInput(text.trimmed()); }

QString numberInput(const QString& text) {
    QString out;
    for (const QChar c : text.trimmed())
        out += halfWidth(c);
    return out;
}

std::optional<QString> takenText(Characters characters, const QString& kept, qsizetype at, const QString& inserted) {
    QString text = numberInput(inserted);
    if (text.isEmpty() && !inserted.isEmpty())
        return std::nullopt;  // blanks only
    // A comma typed alone is the decimal separator an amount takes; in a longer text it separates
    // thousands, or the text is refused.
    if (text.size() > 1 && text.contains(u',')) {
        const std::optional<QString> plain = takesNumbers(characters) ? withoutThousandsSeparators(text) : std::nullopt;
        if (!plain)
            return std::nullopt;
        text = *plain;
    }
    QString after = kept;
    QString taken;
    for (const QChar c : text) {
        const std::optional<QChar> held = takenCharacter(characters, after, at, c);
        if (!held)
            return std::nullopt;
        after.insert(at++, *held);
        taken += *held;
    }
    return taken;
}

Insertion insertionBetween(const QString& before, const QString& after) {
    qsizetype head = 0;
    while (head < after.size() && head < before.size() && after.at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < after.size() - head && tail < before.size() - head &&
           after.at(after.size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;
    return {head, after.size() - head - tail};
}

QString memoInput(const QString& text) { return cleaned(text, u'\n', true); }

QString typedCharacter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers shortcut = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (shortcut == Qt::ControlModifier || shortcut == Qt::AltModifier)
        return {};
    return !key.text().isEmpty() && key.text().front().isPrint() ? key.text() : QString();
}

void tellOverLimit(QObject* field) {
    auto* widget = qobject_cast<QWidget*>(field);
    const auto* edit = qobject_cast<GbkLineEdit*>(field);
    const auto* memo = qobject_cast<GbkMemo*>(field);
    const QString text = tooLongMessage(fieldName(widget), edit ? edit->maxBytes() : memo ? memo->maxBytes() : 0);
    QMetaObject::invokeMethod(field, [text] { Dialogs::inform(text); }, Qt::QueuedConnection);
}

}  // namespace fields
