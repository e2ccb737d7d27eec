#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// The readable source of a Word template, from which the build writes the .docx. One block
// per line:
//
//   # comment                       (ignored; blank lines end a table)
//   @title 申请书                    document title (document properties)
//   @foot ^ 某某委员会 制             a paragraph at the foot of the first page (its footer)
//   = 标题                           title, centred
//   == 一、基本情况                   heading 1;   === heading 2
//   ^ 居中的段落      > 右对齐的段落    plain paragraphs aligned centre / right
//   ---                             page break
//   +++                             section break: a new page whose numbers start at 1 (the
//                                   pages before the first section break carry no number)
//   | 项目名称 | {title1} |           table row; consecutive rows form one table
//   any other text                  a plain paragraph
//
// In any text, {name} is a collapsed bookmark, **...** bold, and "\" escapes the next
// character; in a table cell "\n" starts a new paragraph, and a paragraph of a cell may
// start with "^ ", "> " or "< " to be centred, right- or left-aligned.
// A line may start with options in brackets: [1..15] repeats it for the numbers 1 to 15, "#"
// standing for the number (in text and in bookmark names: {tname#}); h=600 gives a table row
// a minimum height in twips ([1..8 h=400]); w=1:3 shares the row's width among its cells in
// these proportions (a row with h= holds its text at the top: room to write below it); head
// makes a row a heading row, repeated on each page the table runs onto; join draws no line
// between a row and the row above; lines draws the table as fill-in lines instead of a grid; pt=14 sets the font size
// of a paragraph or a table row (points); sp=600 puts space before a paragraph (twips); keep
// holds a paragraph, with the lines typed into it, whole on one page together with the caption
// or heading above it (a short list: "[keep] {accessory}"). Headings and captions (a paragraph
// of bold text alone) always stay with what follows them.
// A record may take several rows: group=2 with a range repeats the line and the next one
// together ([1..15 group=2]), and a cell "~" continues the cell above it (the record's number
// standing beside both its rows). exact makes h= the row's height: what is typed into it is
// set smaller to fit. A sample row ([sample]) is not written: it gives the values a table's
// columns usually hold ("31010419820303202X"), which, like every label, the columns are made
// wide enough to hold on one line; a column every sample leaves empty holds free text, and the
// free-text columns share what the others do not need, in their proportions.
// A range ends at 1000 at most (and makes 1000 rows at most, group= counted), twips go up to 31680 and points up to 1638 (Word's limits).
// A row without w= takes the widths of the row above when it has as many cells, and without
// h= or pt= its height and size; rows without widths get columns sized by their content.
namespace word {

struct TemplateInline {
    // Paragraph: in a table cell, a new paragraph starts (text: its alignment marker, "^",
    // ">", "<" or empty); it may open a cell's content too.
    enum class Kind { Text, Bookmark, Paragraph };
    Kind kind = Kind::Text;
    QString text;  // the text, or the bookmark's name
    bool bold = false;
};
using TemplateLine = QList<TemplateInline>;

struct TemplateParagraph {
    enum class Style { Body, Title, Heading1, Heading2, Centered, Right };
    Style style = Style::Body;
    TemplateLine content;
    int fontSize = 0;     // half-points, 0 for the style's
    int spaceBefore = 0;  // twips
    bool keepWhole = false;  // keep
};

struct TemplateRow {
    QList<TemplateLine> cells;
    int minHeight = 0;  // twips, 0 for automatic
    QList<int> widths;  // relative cell widths; empty for widths by content
    bool heading = false;   // a heading row (head), or the text-only rows above a repeated row
    bool joined = false;    // no line between this row and the row above (join)
    bool repeated = false;  // made by a range ([1..15])
    int fontSize = 0;       // half-points, 0 for the table's
    bool exactHeight = false;  // minHeight is the row's height (exact)
    bool grouped = false;      // a record's row after its first (group=)
    QList<int> mergedAbove;    // cells ("~") that continue the cell above
};

struct TemplateTable {
    QList<TemplateRow> rows;
    QList<TemplateRow> samples;  // usual values, not written ([sample])
    bool lines = false;  // fill-in lines instead of a grid
};

struct TemplatePageBreak {};
struct TemplateSectionBreak {};

using TemplateBlock = std::variant<TemplateParagraph, TemplateTable, TemplatePageBreak, TemplateSectionBreak>;

class TemplateSource {
public:
    // Parses source text; errors throw AppError "<sourceName>:<line>: <reason>", among them
    // a bookmark named twice.
    static TemplateSource parse(const QString& text, const QString& sourceName);
    // Reads and parses a UTF-8 source file.
    static TemplateSource load(const QString& path);

    QString title;
    QList<TemplateBlock> blocks;
    QList<TemplateParagraph> firstPageFoot;  // the first page's footer

    // The bookmarks of the template, in document order.
    QStringList bookmarks() const;
};

}  // namespace word
