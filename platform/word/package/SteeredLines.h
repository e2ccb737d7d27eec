#pragma once
// A paragraph whose lines the column fitting broke with written line breaks, made to break in the
// same places without them: the breaks come out, and the paragraph is filled in a measure (its
// indent) and its short lines letter-spaced so that the word processor breaks there by itself
// (layout/LineSteering.h). The file's text is then the values' as typed.
#include "platform/word/package/CellText.h"

#include <QList>
#include <vector>

namespace word {

class Document;

namespace steeredlines {

// A paragraph's lines as typed (between the line breaks of the document's own), each with the
// places before which the column fitting wrote a line break, and those breaks in order.
struct TypedLines {
    QList<QList<celltext::Piece>> lines;
    QList<QList<int>> written;
    std::vector<pugi::xml_node> breaks;
};
TypedLines typedLinesOf(const Document& doc, pugi::xml_node paragraph);

// Takes the written breaks out of a paragraph whose text has a width (twips) and steers its lines
// to break where they did; leaves it as it is and returns false where no measure and spacing do.
bool steerWrittenBreaks(Document& doc, pugi::xml_node paragraph, int textWidth);

// Takes the written breaks out of a paragraph, its lines left to the word processor: where no
// measure and spacing steer them.
void takeOutWrittenBreaks(Document& doc, pugi::xml_node paragraph);

// Spaces out the lines of a paragraph without written breaks, whose text has a width (twips),
// that end early before a run kept on one line: the word processor fills such a line further
// after Chinese text and breaks inside the run, whatever joins it.
void holdKeptRuns(Document& doc, pugi::xml_node paragraph, int textWidth);

}  // namespace steeredlines
}  // namespace word
