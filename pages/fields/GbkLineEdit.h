#pragma once
#include "pages/fields/TypedText.h"

#include <QLineEdit>
#include <QList>

namespace fields {

// Qt cuts a line edit's text, a text set from code included, at 32767 characters by default;
// a loaded text is never cut (only typing is limited).
void liftLengthLimit(QLineEdit* edit);

// A single-line edit whose input limit counts GBK bytes (a Chinese character takes two).
// Only the user's typing, pasting and dropping are cut to the limit (a paste cut says so);
// a text set from code is shown whole, and the user may then shorten it but not lengthen it.
// What the user puts in is one line: a line break or tab becomes a blank, another control
// character is dropped, so the field shows what its save writes.
class GbkLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GbkLineEdit(QWidget* parent = nullptr);

    // 0: no limit.
    void setMaxBytes(int bytes) { maxBytes_ = bytes; }
    int maxBytes() const { return maxBytes_; }

    // The field takes only these characters: a key, a paste or a drop the characters refuse
    // (takenText) changes nothing. Given twice, the field takes what both take.
    void takeOnly(Characters characters) { characters_.append(characters); }

private:
    class Limit;
    friend class Limit;

    int maxBytes_ = 0;
    QList<Characters> characters_;
    QString acceptedText_;   // the text before the change under way
    int acceptedBytes_ = 0;  // and its bytes
};

}  // namespace fields
