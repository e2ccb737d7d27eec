#pragma once
#include <QString>
#include <pugixml.hpp>

// What a printed form shows a reader as the label of a bookmark's value: the text before it
// in its paragraph (or, with none, the unit after it: "{aunit}年"); else the paragraph above
// it (a caption in its cell, or a heading); and in a table the row's label cell to its left
// (with the row's first cell) and the column's heading above it. Values typed at other bookmarks are not there when the
// form is blank, so they never count as labels.
namespace printedlabels {

struct Label {
    QString inlineText;  // in the bookmark's own paragraph
    QString above;       // the paragraph above, in the cell or the body
    QString row;         // the nearest label cell to the left, and the row's first
    QString heading;     // the column's heading above the value rows
    // All of it in one line, for checks and messages.
    QString joined() const;
};

Label labelOf(pugi::xml_node bookmarkStart);

}  // namespace printedlabels
