#pragma once
#include "pages/fields/PastingLineEdit.h"

#include <optional>

namespace fields {

// A masked edit whose text keeps the mask's fixed characters and one blank for each position
// not filled, so an untouched year-month edit with the mask "2999-99" holds "2   -  ", as the
// checks read it; documents store only what was typed (typedText()).
//
// Masks use the documents' notation: "9" an optional digit, "0" a required digit, any
// other character fixed. Use maskedText()/setMaskedText(), not QLineEdit's text(), which
// drops the blanks.
class MaskedEdit : public PastingLineEdit {
    Q_OBJECT
public:
    explicit MaskedEdit(const QString& mask, QWidget* parent = nullptr);

    const QString& mask() const { return mask_; }
    QString maskedText() const;
    // What the user typed, as documents store it: the text up to its last position typed, no
    // blanks nor fixed characters after it ("2025-03", "2025" of "2025-  "), "" when nothing
    // was typed; a kept text as it is.
    QString typedText() const;
    // A text in the mask's form is shown as it is, and so is one typed in part (typedText());
    // a date in another form ("2014/9/30") is shown in the mask's form. Any other text, or a
    // date the mask cannot show, leaves the mask blank and is kept as it is (and shown as the
    // tooltip) until the user types.
    void setMaskedText(const QString& text);
    // The same as an edit of the clerk's own that Ctrl+Z undoes (what Escape gives back), the
    // cursor at the first position.
    void giveBack(const QString& text);
    // The text of an untouched edit: the fixed characters and blanks.
    QString emptyText() const;
    // True when no position shown is left blank.
    bool isComplete() const;

signals:
    // Every change of the text, by the user or from code, in the documents' form.
    void maskedTextChanged(const QString& text);

protected:
    // Entered by Tab, Shift+Tab, Enter or a page move the text is selected, so that the digits
    // typed replace it from the start, as in a line field; entered by a click or a check's
    // message the cursor starts at its first position, and a click that brought the focus
    // places it there once released.
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A fixed character typed where it stands (the "2" of a year, a "-") steps over it.
    void keyPressEvent(QKeyEvent* event) override;
    // A paste or a drop, however made, is taken whole or refused whole (pastedInMask).
    bool insertPasted(const QString& text, AtLimit atLimit) override;

private:
    // The pasted text (read as numberInput reads it) when it fills the positions from the
    // cursor as its characters typed one by one would, each taken where it lands: a digit at a
    // position to type, the fixed character where it stands (a digit steps over a fixed
    // character, as typed); nothing when any character would be dropped or run past the end.
    std::optional<QString> pastedInMask(const QString& pasted) const;
    QString shownText() const;
    // What setMaskedText shows of a text; nothing for a text it keeps.
    std::optional<QString> shownForm(const QString& text) const;
    void keep(const QString& text);
    void stopKeeping();

    QString mask_;
    bool keeping_ = false;
    QString kept_;     // the text set from code that the mask cannot show
    QString ownTip_;   // the tooltip while none shows a kept text
    bool focusedByClick_ = false;
    bool focusedByKey_ = false;  // Tab or Shift+Tab brought the focus
};

}  // namespace fields
