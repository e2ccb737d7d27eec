#include "platform/IndentedTree.h"

#include "platform/AppError.h"
#include "platform/TextLines.h"

namespace IndentedTree {

namespace {

int indentationOf(const QString& line) {
    int depth = 0;
    while (depth < line.size() && (line[depth] == u' ' || line[depth] == u'\t'))
        ++depth;
    return depth;
}

}  // namespace

std::vector<Node> parse(const QStringList& lines, const QString& fileName) {
    std::vector<Node> roots;
    // A node's parent is the last node one level up: reached afresh from the roots along
    // the last children, since growing a level may move its nodes.
    int lastDepth = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int depth = indentationOf(line);
        if (depth == line.size())
            continue;
        if (depth > lastDepth + 1)
            throw AppError(TextLines::lineFault(fileName, static_cast<int>(i + 1),
                                                lastDepth < 0 ? QStringLiteral("第一个节点不能缩进")
                                                              : QStringLiteral("缩进比上一行深了不止一级")));
        std::vector<Node>* level = &roots;
        for (int d = 0; d < depth; ++d)
            level = &level->back().children;
        level->push_back(Node{line.mid(depth), {}});
        lastDepth = depth;
    }
    return roots;
}

std::vector<Node> readFile(const QString& path) { return parse(TextLines::readGbkFile(path), path); }

}  // namespace IndentedTree
