#pragma once
#include <QString>
#include <vector>

// A tree written as an indented text, one node per line in tree order: the number of
// blanks and tabs before a line's text is the node's depth (each counts one level). A
// line becomes a child of the nearest line above it that is one level less deep; it may
// go back to any smaller depth but be at most one level deeper than the line before
// (the first line at depth 0). Lines of blanks only are skipped.
namespace IndentedTree {

struct Node {
    QString text;  // the line without its indentation
    std::vector<Node> children;
};

// The top-level nodes of the text. A line indented too deeply fails with an AppError
// naming fileName and the line.
std::vector<Node> parse(const QStringList& lines, const QString& fileName);

// Reads a GBK text file and parses it.
std::vector<Node> readFile(const QString& path);

}  // namespace IndentedTree
