#include "pages/fields/EscapeGivesBack.h"

#include "pages/fields/FocusLeave.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/PastingLineEdit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTextDocument>

namespace fields {

namespace {

class EscapeWatch : public QObject {
public:
    explicit EscapeWatch(QWidget* field)
        : QObject(field), line_(qobject_cast<PastingLineEdit*>(field)), masked_(qobject_cast<MaskedEdit*>(field)),
          memo_(qobject_cast<GbkMemo*>(field)) {
        field->installEventFilter(this);
        whenVisitBegins(field, [this] { hold(); });
        // A text the program sets is no change of the clerk's: it is what the field holds now.
        if (line_) {
            connect(line_, &QLineEdit::textChanged, this, [this] {
                if (!line_->isModified())
                    hold();
            });
        }
        if (memo_) {
            // The program's text replaces the memo's undo history, the clerk's adds to it.
            connect(memo_, &GbkMemo::textChanged, this, [this] {
                if (!memo_->document()->isUndoAvailable())
                    hold();
            });
        }
        hold();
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

    // What the field shows now is what Escape gives back.
    void hold() { held_ = shown(); }

    void giveBack() {
        replaceAsEdit(static_cast<QWidget*>(parent()), held_);
        if (line_ && !masked_)
            line_->selectAll();
    }

    PastingLineEdit* line_;
    MaskedEdit* masked_;
    GbkMemo* memo_;
    QString held_;
};

}  // namespace

void giveBackOnEscape(QWidget* field) { new EscapeWatch(field); }

bool replaceAsEdit(QWidget* field, const QString& text) {
    if (auto* masked = qobject_cast<MaskedEdit*>(field))
        masked->giveBack(text);
    else if (auto* line = qobject_cast<PastingLineEdit*>(field))
        line->replaceUndoably(text);
    else if (auto* memo = qobject_cast<GbkMemo*>(field))
        memo->giveBack(text);
    else
        return false;
    return true;
}

}  // namespace fields
