#include "pages/fields/MaskedEdit.h"

#include "pages/fields/FocusLeave.h"
#include "pages/fields/TypedText.h"
#include "platform/Clock.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <optional>
#include <utility>
#include <vector>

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

// True when the text is in the mask's own form: its fixed characters in place, a digit or a
// blank at every input position.
bool fitsMask(const QString& mask, const QString& text) {
    if (text.size() != mask.size())
        return false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const bool ok = isInputPosition(mask.at(i)) ? (text.at(i).isDigit() || text.at(i) == u' ') : text.at(i) == mask.at(i);
        if (!ok)
            return false;
    }
    return true;
}

QString untouched(const QString& mask) {
    QString out;
    for (QChar c : mask)
        out += isInputPosition(c) ? QChar(u' ') : c;
    return out;
}

// A text typed in part as documents store it ("2025" of "2025-  "), completed with the blanks
// and fixed characters after it; nothing when the text is not such a beginning.
std::optional<QString> typedInPart(const QString& mask, const QString& text) {
    if (text.size() >= mask.size())
        return std::nullopt;
    const QString whole = text + untouched(mask).mid(text.size());
    return fitsMask(mask, whole) ? std::optional(whole) : std::nullopt;
}

// A date text read with the program's date reader, and how many of its parts (year, month,
// day) the text gave.
struct ReadDate {
    QDate date;
    int parts = 0;
};

ReadDate readDate(const QString& text) {
    // The reader takes a whole date: a year and month, or a year alone, are completed first.
    const QString completions[] = {QString(), QStringLiteral("-1"), QStringLiteral("-1-1")};
    for (int i = 0; i < 3; ++i) {
        const QDate date = Clock::parseDate(text + completions[i]);
        if (date.isValid())
            return {date, 3 - i};
    }
    return {};
}

// The date in the mask's form: year, month and day as far as the mask's parts go, joined by
// the mask's separators; nothing when the text is no date or the mask cannot show it.
std::optional<QString> inMaskForm(const QString& mask, const QString& text) {
    QString separators;
    for (QChar c : mask)
        if (!isInputPosition(c) && !c.isDigit())
            separators += c;
    const ReadDate read = readDate(text);
    const int parts = int(separators.size()) + 1;
    if (parts > 3 || read.parts < parts)
        return std::nullopt;
    const QString pieces[] = {read.date.toString(QStringLiteral("yyyy")), read.date.toString(QStringLiteral("MM")),
                              read.date.toString(QStringLiteral("dd"))};
    QString out = pieces[0];
    for (int i = 1; i < parts; ++i)
        out += separators.at(i - 1) + pieces[i];
    if (!fitsMask(mask, out))
        return std::nullopt;
    return out;
}

}  // namespace

MaskedEdit::MaskedEdit(const QString& mask, QWidget* parent) : PastingLineEdit(parent), mask_(mask) {
    setInputMask(qtMask(mask));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (isModified())  // the user typed: a kept text gives way
            stopKeeping();
        emit maskedTextChanged(maskedText());
    });
    // A visit begins at the first position, or, entered by the keys, with the text selected, so
    // that the key typed next replaces it as in a line field (a window given back its focus
    // finds the cursor where the user left it).
    whenVisitBegins(this, [this] {
        if (std::exchange(focusedByKey_, false))
            selectAll();
        else
            setCursorPosition(0);
    });
}

QString MaskedEdit::shownText() const { return displayText().replace(kShownBlank, u' '); }

QString MaskedEdit::maskedText() const { return keeping_ ? kept_ : shownText(); }

std::optional<QString> MaskedEdit::shownForm(const QString& text) const {
    if (text.isEmpty())
        return emptyText();
    if (fitsMask(mask_, text))
        return text;
    if (std::optional<QString> inPart = typedInPart(mask_, text))
        return inPart;
    return inMaskForm(mask_, text);
}

void MaskedEdit::keep(const QString& text) {
    if (!keeping_)
        ownTip_ = toolTip();
    keeping_ = true;
    kept_ = text;
    setToolTip(text);
}

void MaskedEdit::setMaskedText(const QString& text) {
    const QString before = maskedText();
    const QString shownBefore = QLineEdit::text();
    const std::optional<QString> shown = shownForm(text);
    if (shown)
        stopKeeping();
    else
        keep(text);
    // A blank keeps its position only when Qt sees it as the mask's blank character.
    setText(QString(shown.value_or(emptyText())).replace(u' ', kShownBlank));
    if (QLineEdit::text() == shownBefore && maskedText() != before)
        emit maskedTextChanged(maskedText());
}

void MaskedEdit::giveBack(const QString& text) {
    const std::optional<QString> shown = shownForm(text);
    if (keeping_ ? !shown && kept_ == text : shown == shownText())
        return;
    if (!shown) {
        replaceUndoably(QString());  // the typing undone shows again and stops keeping
        keep(text);
        emit maskedTextChanged(maskedText());
        setCursorPosition(0);
        return;
    }
    // The text as insertions, each a run of what the mask shows from a position: blanks before a
    // fixed character are stepped over by typing it, as the clerk does; a digit after a blank
    // starts the next run. One run, the usual case, is one edit for Ctrl+Z.
    std::vector<std::pair<qsizetype, QString>> runs{{0, QString()}};
    bool afterBlank = false;
    for (qsizetype i = 0; i < shown->size(); ++i) {
        const QChar c = shown->at(i);
        if (c == u' ') {
            afterBlank = true;
            continue;
        }
        if (afterBlank && isInputPosition(mask_.at(i)))
            runs.emplace_back(i, QString());
        runs.back().second += c;
        afterBlank = false;
    }
    selectAll();
    for (const auto& [at, run] : runs) {
        if (at > 0)
            setCursorPosition(int(at));
        insertTaken(run);
    }
    setCursorPosition(0);
}

void MaskedEdit::stopKeeping() {
    if (!keeping_)
        return;
    keeping_ = false;
    kept_.clear();
    setToolTip(ownTip_);
}

void MaskedEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    focusedByClick_ = reason == Qt::MouseFocusReason;
    focusedByKey_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* event) {
    PastingLineEdit::mouseReleaseEvent(event);
    // The click that brought the focus placed the cursor where it fell, often past the digits,
    // where typing is dropped; a further click places it for a correction.
    if (std::exchange(focusedByClick_, false) && !hasSelectedText())
        setCursorPosition(0);
}

std::optional<QString> MaskedEdit::pastedInMask(const QString& pasted) const {
    const QString text = numberInput(pasted);
    qsizetype at = hasSelectedText() ? selectionStart() : cursorPosition();
    for (const QChar c : text) {
        while (at < mask_.size() && !isInputPosition(mask_.at(at)) && c != mask_.at(at))
            ++at;  // a fixed character stepped over
        if (at >= mask_.size() || (isInputPosition(mask_.at(at)) && !c.isDigit()) || c.unicode() >= 0x80)
            return std::nullopt;
        ++at;
    }
    return text;
}

bool MaskedEdit::insertPasted(const QString& text, AtLimit /*atLimit: a mask cuts nothing*/) {
    const std::optional<QString> taken = pastedInMask(text);
    if (!taken || taken->isEmpty())
        return false;
    insertTaken(*taken);
    return true;
}

void MaskedEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const int at = cursorPosition();
    if (typed.size() == 1 && !hasSelectedText() && at < mask_.size() && !isInputPosition(mask_.at(at)) &&
        typed.front() == mask_.at(at)) {
        setCursorPosition(at + 1);
        event->accept();
        return;
    }
    PastingLineEdit::keyPressEvent(event);
}

QString MaskedEdit::emptyText() const { return untouched(mask_); }

QString MaskedEdit::typedText() const {
    if (keeping_)
        return kept_;
    const QString shown = shownText();
    qsizetype end = 0;  // past the last position typed
    for (qsizetype i = 0; i < mask_.size() && i < shown.size(); ++i)
        if (isInputPosition(mask_.at(i)) && shown.at(i) != u' ')
            end = i + 1;
    return shown.left(end);
}

bool MaskedEdit::isComplete() const {
    const QString shown = shownText();
    for (qsizetype i = 0; i < mask_.size() && i < shown.size(); ++i)
        if (isInputPosition(mask_.at(i)) && shown.at(i) == u' ')
            return false;
    return true;
}

}  // namespace fields
