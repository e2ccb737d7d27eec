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
//   = 标题                           title, centred
//   == 一、基本情况                   heading 1;   === heading 2
//   ^ 居中的段落      > 右对齐的段落    plain paragraphs aligned centre / right
//   ---                             page break
//   | 项目名称 | {title1} |           table row; consecutive rows form one table
//   any other text                  a plain paragraph
//
// In any text, {name} is a collapsed bookmark, **...** bold, and "\" escapes the next
// character. A line may start with options in brackets: [1..15] repeats it for the numbers
// 1 to 15, "#" standing for the number (in text and in bookmark names: {tname#}); h=600 gives
// a table row a minimum height in twips ([1..8 h=400]); w=1:3 shares the row's width among its
// cells in these proportions (cells are equal otherwise). A row without w= takes the widths
// of the row above when it has as many cells.
namespace word {

struct TemplateInline {
    enum class Kind { Text, Bookmark };
    Kind kind = Kind::Text;
    QString text;  // the text, or the bookmark's name
    bool bold = false;
};
using TemplateLine = QList<TemplateInline>;

struct TemplateParagraph {
    enum class Style { Body, Title, Heading1, Heading2, Centered, Right };
    Style style = Style::Body;
    TemplateLine content;
};

struct TemplateRow {
    QList<TemplateLine> cells;
    int minHeight = 0;  // twips, 0 for automatic
    QList<int> widths;  // relative cell widths; empty for equal cells
};

struct TemplateTable {
    QList<TemplateRow> rows;
};

struct TemplatePageBreak {};

using TemplateBlock = std::variant<TemplateParagraph, TemplateTable, TemplatePageBreak>;

class TemplateSource {
public:
    // Parses source text; errors throw AppError "<sourceName>:<line>: <reason>", among them
    // a bookmark named twice.
    static TemplateSource parse(const QString& text, const QString& sourceName);
    // Reads and parses a UTF-8 source file.
    static TemplateSource load(const QString& path);

    QString title;
    QList<TemplateBlock> blocks;

    // The bookmarks of the template, in document order.
    QStringList bookmarks() const;
};

}  // namespace word
