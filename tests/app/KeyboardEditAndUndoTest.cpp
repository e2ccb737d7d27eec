// Editing a text already typed, as in a spreadsheet: F2 opens a cell's text with the cursor at
// its end (a key typed without F2 still replaces it).
#include "KeyboardWindow.h"

namespace {

QString str(const char* text) { return QString::fromUtf8(text); }

class KeyboardEditAndUndo : public KeyboardWindow {};

// F2 then Backspace takes the last character of a filled cell, and the key typed next goes in
// after the rest, in every kind of grid: a date, a number, a text, a grid that opens its editor as
// soon as a cell is entered. A key typed on the cell without F2 replaces the whole text.
TEST_F(KeyboardEditAndUndo, F2OpensACellsTextWithTheCursorAtItsEnd) {
    const struct {
        const char* document;
        const char* grid;
        int row, column;
        const char* typedFirst;  // the cell's text, typed before (nullptr: a complete application has it)
        const char* held;
        const char* last;     // typed after F2 and Backspace
        const char* edited;
        const char* replacing;  // typed on the cell without F2
        const char* replaced;   // the cell's text then
    } cases[] = {
        {"A2", "GridAbroad", 1, 1, nullptr, "2010-09-01", "2", "2010-09-02", "20100903", "2010-09-03"},  // stays abroad
        {"A2", "GridCounitCondition", 1, 2, nullptr, "300010", "5", "300015", "7", "7"},  // co-operating units
        {"A2", "GridPerson", 1, 3, nullptr, "27", "8", "28", "9", "9"},                   // members
        {"A2", "Gridbudgetdetail", 2, 1, nullptr, "1.5", "6", "1.6", "4", "4"},
        {"N28", "Gridfinmember", 1, 0, "Li Ming", "Li Ming", "a", "Li Mina", "Wu", "Wu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        newDocument(c.document);
        fields::StringGrid& g = grid(c.grid);
        if (c.typedFirst) {
            clickCell(g, c.row, c.column);
            keyboard::type(str(c.typedFirst) + u'\t');
        }
        ASSERT_EQ(g.cell(c.row, c.column), str(c.held));
        dialogs->shown.clear();

        clickCell(g, c.row, c.column);
        keyboard::press(Qt::Key_F2);
        keyboard::press(Qt::Key_Backspace);
        keyboard::type(str(c.last) + u'\t');
        EXPECT_EQ(g.cell(c.row, c.column), str(c.edited));

        clickCell(g, c.row, c.column);
        keyboard::type(str(c.replacing) + u'\t');
        EXPECT_EQ(g.cell(c.row, c.column), str(c.replaced));
        EXPECT_TRUE(dialogs->messageTexts().isEmpty()) << dialogs->messageTexts().join(u'|').toStdString();
    }
}

}  // namespace
