#pragma once
#include "pages/fields/PastingLineEdit.h"
#include "pages/fields/TypedText.h"

#include <QList>
#include <optional>

namespace fields {

// Qt cuts a line edit's text, a text set from code included, at 32767 characters by default;
// a loaded text is never cut (only typing is limited).
void liftLengthLimit(QLineEdit* edit);

// A single-line edit whose input limit counts GBK bytes (a Chinese character takes two).
// Only the user's typing and pasting are cut to the limit (a paste cut says so), and a drop the
// limit would cut is refused whole; a text set from code is shown whole, and the user may then
// shorten it but not lengthen it.
// What the user puts in is one line: a line break or tab becomes a blank, another control
// character is dropped, so the field shows what its save writes. A paste or an input method's
// word goes in already in that form, as one edit the clerk can undo.
class GbkLineEdit : public PastingLineEdit {
    Q_OBJECT
public:
    explicit GbkLineEdit(QWidget* parent = nullptr);

    // 0: no limit.
    void setMaxBytes(int bytes) { maxBytes_ = bytes; }
    int maxBytes() const { return maxBytes_; }

    // The field takes only these characters: a key, a paste or a drop the characters refuse
    // (takenText) changes nothing. Given twice, the field takes what both take.
    void takeOnly(Characters characters) { characters_.append(characters); }

protected:
    bool insertPasted(const QString& text, AtLimit atLimit) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    class Limit;
    friend class Limit;

    // What the field takes of a text put in at position at of the text kept around it: one line
    // of the characters it takes, in the form it holds them; nothing when they refuse it.
    std::optional<QString> taken(const QString& kept, qsizetype at, const QString& inserted) const;
    // Where a text put in goes: over the selection, or at the cursor; and the text kept around it.
    qsizetype insertionPoint() const;
    QString keptAroundInsertion() const;
    // What the field takes of a text put in there, before the byte limit.
    std::optional<QString> takenHere(const QString& inserted) const;
    // The bytes the limit leaves for a text put in there.
    int roomHere() const;
    // A taken text cut to that room; a text of more than one character cut says so.
    QString cutToRoom(const QString& taken);
    // The most bytes the text may hold now.
    int byteLimit() const;

    int maxBytes_ = 0;
    QList<Characters> characters_;
    QString acceptedText_;   // the text before the change under way
    int acceptedBytes_ = 0;  // and its bytes
};

}  // namespace fields
