#pragma once
#include "pages/fields/ModifiedMark.h"

#include <QComboBox>
#include <functional>
#include <optional>
#include <span>

namespace fields {

class StringGrid;

// A list laid over one cell of a grid at a time, for the columns whose values are chosen from
// the list: opened over the cell with the cell's text, it writes its text into that cell on
// every change the user makes (so whatever reads the grid while it is open sees what it
// shows) and when the user leaves it, and then empties itself. Only listed items stay in it: a
// key that begins none of them is refused and told, as the desktop tells a key a field refuses,
// by its sound, and by the list's items shown, where the keys typed on go into the list again
// (Escape puts them away); as in a typed cell, F2 opens its text with the
// cursor at the end, and Backspace there takes the last character, what is left beginning an
// item, which typing completes again; left so, it is no choice and the cell keeps what it held.
// Tab and Enter end the choice and move on in the grid as from a typed cell, so the next
// key goes into the next cell; Escape ends it with the cell's text from before, and the
// document's modified mark as the visit found it when nothing else changed the document since.
class CellChoice : public QComboBox {
    Q_OBJECT
public:
    CellChoice(StringGrid* grid, int column, const QString& name, std::span<const char* const> items);

    int column() const { return column_; }
    // Shows the list over the cell of the row in its column, with the cell's text, focused.
    void openAt(int row);
    // Puts the list away without writing (the page is cleared or loaded: its cell is gone).
    void dismiss();
    // Ends the list open as its leave does and gives the keys back to the grid on its cell (a
    // command reads the grid: a beginning left in the list is no choice there either).
    void finish();

    // The user changed the list's text; a cell whose text changed, once written.
    std::function<void()> onUserChange;
    std::function<void(int row)> onCellChanged;
    // Runs after each leaving, written or not.
    std::function<void()> onLeft;

protected:
    // Tab and Enter leave the list for the grid, which moves on as from a typed cell.
    bool event(QEvent* event) override;
    // Escape gives the cell back its text from before the list opened and the grid the
    // keyboard, as Escape in a typed cell does (ahead of the box's own Escape); so does Ctrl+Z
    // (or Ctrl+Y) with nothing typed here to take back, and the grid takes its step. A character
    // typed while the items are shown goes on into the list's text.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Back from the list's items, the text selected as it was when they were shown.
    void focusInEvent(QFocusEvent* event) override;

private:
    void tellRefused();
    void giveBack();
    void writeCell();
    void leave();

    StringGrid* grid_;
    int column_;
    int row_ = -1;
    QString opened_;  // the cell's text when the list opened
    // The selection in the list's text as its items were shown for a refused key (start, length,
    // cursor): showing them takes it away, and the keys typed next replace it.
    struct Selection {
        int start = -1;
        int length = 0;
        int cursor = 0;
    };
    std::optional<Selection> beforeItems_;
    MarkedVisit visit_;  // of the list open
};

}  // namespace fields
