#pragma once
#include <QString>
#include <pugixml.hpp>

namespace word {

class Document;

// The insertion point of a document, moved and typed at as the exports do. Each member
// supports the uses the exports make of it; any other use throws AppError ("不支持"), so a
// wrong sequence shows up in tests instead of producing a damaged document.
class Selection {
public:
    // Moves to just after a collapsed bookmark; a missing name fails naming it.
    void goTo(const QString& bookmark);
    // Types text with the formatting of the run before the insertion point (or of the
    // paragraph mark); CR, LF and CRLF start new paragraphs. The insertion point moves to the
    // end of the text, so text typed again after goTo to the same bookmark lands before it.
    void typeText(const QString& text);
    // Starts a new paragraph with the same paragraph properties.
    void typeParagraph();
    // Inserts another document's body (.docx, or a legacy .doc or Strict file converted with
    // LibreOffice) before the insertion point's paragraph, which must hold no text. Styles,
    // numbering, images and other related parts are merged; the inserted file's bookmarks are
    // renamed, its section properties, headers and footers left out. A failed insertion leaves
    // the document as it was (see insertDocument).
    void insertFile(const QString& path);

    // Adds a bordered table of the full text width (fixed column widths) in place of an empty
    // paragraph outside tables; the paragraph stays after the table and the insertion point
    // goes to cell (1,1).
    void addTable(int rows, int columns);
    // Splits the cell at the insertion point into two side by side; the selection becomes the
    // two new cells. The table grid stays consistent (other rows span the new grid column).
    void splitCell();
    // Collapses a two-cell selection made by splitCell to the start of its left cell.
    void moveLeft(int characters = 1);
    // From the end of a cell's text: one step passes the cell end (to the next cell, or to the
    // row end after the last cell); from a row end, to the next row or after the table.
    void moveRight(int characters = 1);
    // To the same column of the next row, or after the table from its last row.
    void moveDown(int lines = 1);
    // Toggles bold for the text typed next; any move or goTo clears the pending toggle.
    void toggleBold();

private:
    friend class Document;
    explicit Selection(Document& document) : document_(document) {}

    enum class Mode { None, Caret, Cells, RowEnd };

    // Drops the position (the document was closed; its nodes are gone).
    void forget() {
        mode_ = Mode::None;
        pendingBold_ = false;
    }

    void setCaret(pugi::xml_node paragraph, pugi::xml_node before);
    void caretAtStartOf(pugi::xml_node paragraph);
    void caretAtCellStart(pugi::xml_node cell);
    void caretAfterTable(pugi::xml_node table);
    void requireCaret(const char* operation) const;
    void clearPending() { pendingBold_ = false; }
    pugi::xml_node cellOfCaret() const;
    bool caretAtCellEnd() const;
    void stepRight();
    void breakParagraph();

    Document& document_;
    Mode mode_ = Mode::None;
    pugi::xml_node paragraph_;  // Caret: the paragraph
    pugi::xml_node before_;     // Caret: insert before this child (null: at the paragraph's end)
    pugi::xml_node leftCell_;   // Cells: the two cells of a split
    pugi::xml_node rightCell_;
    pugi::xml_node row_;        // RowEnd: the row whose end marker holds the insertion point
    bool pendingBold_ = false;
};

}  // namespace word
