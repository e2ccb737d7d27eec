#include "pages/fields/GbkMemo.h"

#include "pages/fields/FocusLeave.h"
#include "pages/fields/TypedText.h"
#include "platform/TextCodec.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <climits>

namespace fields {

namespace {
const QChar kParagraph(0x2029);  // how a selection reports its line breaks
}

GbkMemo::GbkMemo(QWidget* parent) : QPlainTextEdit(parent) {
    // Each visit is its own step for Ctrl+Z: the document joins keys typed one after the other
    // into one step only while it counts itself modified, so a visit begins it unmodified.
    whenVisitBegins(this, [this] { document()->setModified(false); });
}

QString GbkMemo::text() const { return toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")); }

void GbkMemo::setText(const QString& text) { setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"))); }

int GbkMemo::byteLength(const QString& text) {
    QString lf = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(kParagraph, QLatin1Char('\n'));
    return TextCodec::gbkByteLength(lf) + int(lf.count(QLatin1Char('\n')));
}

int GbkMemo::room() const { return roomReplacing(textCursor().selectedText()); }

int GbkMemo::roomReplacing(const QString& replaced) const {
    if (maxBytes_ <= 0)
        return INT_MAX;
    return maxBytes_ - (byteLength(toPlainText()) - byteLength(replaced));
}

template <typename Fn>
void GbkMemo::editing(Fn&& fn) {
    if (inEdit_) {  // a drop into the memo within its own drag: the drag reports it
        fn();
        return;
    }
    const int before = document()->revision();
    {
        const QScopedValueRollback editing(inEdit_, true);
        fn();
    }
    if (document()->revision() != before)
        emit userEdited();
}

void GbkMemo::giveBack(const QString& text) {
    const QString lines = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (toPlainText() == lines)
        return;
    editing([&] {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(lines);
        cursor.endEditBlock();
    });
    moveCursor(QTextCursor::Start);
}

void GbkMemo::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keepTextAtEntry();
}

void GbkMemo::keepTextAtEntry() {
    // A memo shows its text: the key typed next goes in at the cursor, never over the whole.
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return;
    cursor.clearSelection();
    setTextCursor(cursor);
}

void GbkMemo::keyPressEvent(QKeyEvent* event) {
    const bool ctrlOnly = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::ControlModifier;
    if (ctrlOnly && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Leaves from anywhere in the text, as from any cell of a grid.
        QAbstractScrollArea::focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier && !isReadOnly()) {
        editing([this] { redo(); });  // Ctrl+Y redoes on every platform
        event->accept();
        return;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && byteLength(typed) > room()) {
        event->accept();  // over the limit: the key types nothing
        return;
    }
    editing([&] { QPlainTextEdit::keyPressEvent(event); });
}

void GbkMemo::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const QString taken = TextCodec::truncateToGbkBytes(memoInput(commit), std::max(0, room()));
    if (taken != commit) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(taken);
        editing([&] { QPlainTextEdit::inputMethodEvent(&cut); });
        return;
    }
    editing([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void GbkMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        editing([&] { QPlainTextEdit::insertFromMimeData(source); });
        return;
    }
    // Only what the memo can hold, cut to the room left, each line break counting two bytes.
    const QString text = memoInput(source->text());
    int left = std::max(0, room());
    qsizetype n = 0;
    while (n < text.size()) {
        const bool pair = text.at(n).isHighSurrogate() && n + 1 < text.size();
        const int cost = byteLength(text.mid(n, pair ? 2 : 1));
        if (cost > left)
            break;
        left -= cost;
        n += pair ? 2 : 1;
    }
    if (n < text.size())
        tellOverLimit(this);
    editing([&] {
        // One step for Ctrl+Z: a paste never merges with the one before it.
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        cursor.insertText(text.left(n));
        cursor.endEditBlock();
        setTextCursor(cursor);
    });
}

void GbkMemo::dropEvent(QDropEvent* event) {
    // A text moved within the memo (its drags start from the viewport) keeps its length. Any
    // other goes in at the drop's point, replacing nothing, whole or not at all: what the limit
    // would cut stays where it came from.
    const bool ownDrag = event->source() == this || event->source() == viewport();
    const bool movedWithin = ownDrag && event->dropAction() == Qt::MoveAction;
    if (!isReadOnly() && !movedWithin && event->mimeData()->hasText()) {
        const QString text = memoInput(event->mimeData()->text());
        if (byteLength(text) > roomReplacing(QString())) {
            if (text.size() > 1)
                tellOverLimit(this);
            event->ignore();
            return;
        }
    }
    QPlainTextEdit::dropEvent(event);
}

void GbkMemo::mouseMoveEvent(QMouseEvent* event) {
    // A drag started here runs to its end inside this move: text another field took away is a
    // change of the clerk's.
    editing([&] { QPlainTextEdit::mouseMoveEvent(event); });
}

}  // namespace fields
