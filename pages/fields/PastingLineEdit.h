#pragma once
#include <QLineEdit>

namespace fields {

// A line edit whose every paste goes through one function of its own, however the clerk pastes:
// Ctrl+V or Shift+Insert, the context menu's 粘贴, a text dropped from elsewhere or the middle
// button's selection. The edit takes the text whole or refuses it whole (insertPasted), so that
// each route puts in the same text; what it takes goes in as one edit the clerk can undo.
class PastingLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Replaces the whole text by text, taken as it stands, as one edit the clerk can undo.
    void replaceUndoably(const QString& text);
    // Pastes the clipboard's text, as Ctrl+V and the context menu's 粘贴 do.
    void pasteClipboard();

protected:
    // A text pasted over the selection, or at the cursor with none.
    virtual void insertPasted(const QString& text) = 0;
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
