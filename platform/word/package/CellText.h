#pragma once
// The text of a table cell as the layout steps of the export measure it: its paragraphs, each
// in lines (a line break starts a new one), each line in pieces of one size, and what the user
// typed told apart from the form's own text (labels, captions, and what the export types in
// bold).
#include <QList>
#include <QString>
#include <cstring>
#include <pugixml.hpp>

namespace word {

class Document;

namespace celltext {

inline constexpr int kDefaultSize = 21;  // half-points, the documents' body text

int intAttribute(pugi::xml_node n, const char* name, int fallback);
pugi::xml_node ancestor(pugi::xml_node n, const char* name);

// The size of a paragraph's own text, as its mark or its style gives it.
int markSize(pugi::xml_node paragraph);
int runSize(pugi::xml_node run, int fallback);
// The size a run's characters are drawn at: a raised or lowered run's (a superscript, a
// subscript) as LibreOffice draws it, 58 in a hundred of its size.
int drawnSize(pugi::xml_node run, int fallback);

// Calls f on every run of a paragraph in order, those inside hyperlinks and the like too.
template <typename F>
void forEachRun(pugi::xml_node parent, F&& f) {
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element || std::strcmp(c.name(), "w:pPr") == 0)
            continue;
        if (std::strcmp(c.name(), "w:r") == 0)
            f(c);
        else
            forEachRun(c, f);
    }
}

struct Spacing {
    int before = 0;
    int after = 0;
    int line = 0;             // twips when exact, else 0
    double autoFactor = 1.0;  // of a single line, when not exact
};
Spacing spacingOf(pugi::xml_node paragraph);
// The height of lines of a size not set exactly: about a fifth higher than the size.
int lineHeight(const Spacing& s, int halfPoints);

// A piece of text as it is measured: what the user typed (not in bold) may be set smaller.
struct Piece {
    QString text;
    int halfPoints = kDefaultSize;
    bool typed = false;
    bool bold = false;
    pugi::xml_node node;  // the w:t it is (a tab's w:tab)
};

struct Paragraph {
    pugi::xml_node node;
    QList<QList<Piece>> lines;  // a line break starts a new line
    int mark = kDefaultSize;
    bool typedOnly = true;  // holds no text of the document's own: set closer when set smaller
    Spacing spacing;
};

// A cell's paragraphs in the width its text has (twips).
struct Cell {
    pugi::xml_node node;
    int width = 0;
    QList<Paragraph> paragraphs;
    int largestTyped = 0;  // the largest size typed text has in it; 0: none
};

// Text the user typed, which may be set smaller: what the export types in bold is a label.
bool isValue(const Document& doc, pugi::xml_node run);

// Room left and right inside a cell: its own margins, else its table's, else the default's.
int horizontalMargins(pugi::xml_node cell, pugi::xml_node table);
// The width a cell's text has: its width less its margins.
int textWidthOf(pugi::xml_node cell);

// A paragraph's lines, the largest size of its typed text taken into largestTyped.
Paragraph paragraphOf(const Document& doc, pugi::xml_node p, int* largestTyped = nullptr);
Cell cellOf(const Document& doc, pugi::xml_node node, int width);

}  // namespace celltext
}  // namespace word
