#pragma once
#include <QLineEdit>

namespace fields {

// A line edit whose every paste goes through one function of its own, however the clerk pastes:
// Ctrl+V or Shift+Insert, the context menu's 粘贴, a text dropped from elsewhere or the middle
// button's selection. The edit takes the text whole or refuses it whole (insertPasted), so that
// each route puts in the same text; what it takes goes in as one edit the clerk can undo.
// Ctrl+Tab and Ctrl+Shift+Tab leave it as Tab and Shift+Tab do, as they leave a memo or a grid.
class PastingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Replaces the whole text by text, taken as it stands, as one edit the clerk can undo.
    void replaceUndoably(const QString& text);
    // Pastes the clipboard's text, as Ctrl+V and the context menu's 粘贴 do.
    void pasteClipboard();

protected:
    // What a field does with a text longer than its limit leaves room for: a paste takes what
    // fits and says so; a drop is taken whole or not at all, so that a text moved from another
    // field is never cut on the way.
    enum class AtLimit { Cut, Refuse };
    // A text pasted over the selection, or at the cursor with none; false when nothing of it
    // went in.
    virtual bool insertPasted(const QString& text, AtLimit atLimit) = 0;
    // Puts the text in over the selection as one edit, marking it taken as it stands.
    void insertTaken(const QString& text);
    // True while insertTaken puts a text in: a validator lets it pass as it is.
    bool insertingTaken() const { return insertingTaken_; }

    void keyPressEvent(QKeyEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool insertingTaken_ = false;
};

}  // namespace fields
