#include "pages/fields/EscapeGivesBack.h"

#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace fields {

namespace {

class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(QWidget* field)
        : QObject(field), line_(qobject_cast<QLineEdit*>(field)), masked_(qobject_cast<MaskedEdit*>(field)),
          memo_(qobject_cast<GbkMemo*>(field)) {
        field->installEventFilter(this);
        whenVisitBegins(field, [this] { held_ = shown(); });
        // A text the program sets is no change of the clerk's: it is what the field holds now.
        if (line_)
            connect(line_, &QLineEdit::textChanged, this, [this] {
                if (!line_->isModified())
                    held_ = shown();
            });
        if (memo_)  // the program's text replaces the memo's undo history, the clerk's adds to it
            connect(memo_, &GbkMemo::textChanged, this, [this] {
                if (!memo_->document()->isUndoAvailable())
                    held_ = shown();
            });
        held_ = shown();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || shown() == held_)
            return false;
        // In a dialog Escape cancels the whole dialog, and with it whatever was typed.
        if (qobject_cast<QDialog*>(static_cast<QWidget*>(parent())->window()))
            return false;
        giveBack();
        return true;
    }

private:
    QString shown() const {
        if (masked_)
            return masked_->maskedText();
        if (line_)
            return line_->text();
        return memo_ ? memo_->text() : QString();
    }

    void giveBack() {
        const QString held = held_;
        if (masked_) {
            masked_->setMaskedText(held);
            masked_->setCursorPosition(0);
            emit masked_->textEdited(masked_->text());
        } else if (line_) {
            line_->setText(held);
            line_->selectAll();
            emit line_->textEdited(line_->text());
        } else if (memo_) {
            memo_->setText(held);
            memo_->moveCursor(QTextCursor::Start);
            emit memo_->userEdited();
        }
    }

    QLineEdit* line_;
    MaskedEdit* masked_;
    GbkMemo* memo_;
    QString held_;
};

}  // namespace

void giveBackOnEscape(QWidget* field) { new EscapeWatch(field); }

}  // namespace fields
