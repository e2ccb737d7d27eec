#include "pages/fields/EscapeGivesBack.h"

#include "pages/fields/FocusLeave.h"
#include "pages/fields/FocusRouter.h"
#include "pages/fields/GbkMemo.h"
#include "pages/fields/MaskedEdit.h"
#include "pages/fields/ModifiedMark.h"
#include "pages/fields/PastingLineEdit.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTextDocument>

namespace fields {

namespace {

class EscapeWatch : public QObject {
public:
    EscapeWatch(QWidget* field, ModifiedMark* mark)
        : QObject(field), line_(qobject_cast<PastingLineEdit*>(field)), masked_(qobject_cast<MaskedEdit*>(field)),
          memo_(qobject_cast<GbkMemo*>(field)), mark_(mark) {
        field->installEventFilter(this);
        whenVisitBegins(field, [this] { hold(); });
        // A text the program sets is no change of the clerk's: it is what the field holds now.
        if (line_) {
            connect(line_, &QLineEdit::textChanged, this, [this] {
                if (!line_->isModified())
                    hold();
            });
            connect(line_, &QLineEdit::textEdited, this, [this] { ++ownEdits_; });
        }
        if (memo_) {
            // The program's text replaces the memo's undo history, the clerk's adds to it.
            connect(memo_, &GbkMemo::textChanged, this, [this] {
                if (!memo_->document()->isUndoAvailable())
                    hold();
            });
            connect(memo_, &GbkMemo::userEdited, this, [this] { ++ownEdits_; });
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
        const bool onlyOwnEdits = mark_ && mark_->note().changes == note_.changes + ownEdits_;
        giveBack();
        if (onlyOwnEdits && !note_.modified) {
            mark_->markUnmodified();
            hold();
        }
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

    // What the field shows now is what Escape gives back, with the document's mark as it is.
    void hold() {
        held_ = shown();
        if (mark_)
            note_ = mark_->note();
        ownEdits_ = 0;
    }

    void giveBack() {
        auto* field = static_cast<QWidget*>(parent());
        replaceAsEdit(field, held_);
        // What was typed is undone: a check that spoke of what the field holds again keeps quiet.
        FocusRouter::instance().givenBack(field);
        if (line_ && !masked_)
            line_->selectAll();
    }

    PastingLineEdit* line_;
    MaskedEdit* masked_;
    GbkMemo* memo_;
    ModifiedMark* mark_;
    QString held_;
    ModifiedMark::Note note_;  // the document's mark when held_ was taken
    quint64 ownEdits_ = 0;     // the clerk's edits of the field since
};

}  // namespace

void giveBackOnEscape(QWidget* field, ModifiedMark* mark) { new EscapeWatch(field, mark); }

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
