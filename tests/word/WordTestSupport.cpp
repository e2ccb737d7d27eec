/*
 * Builds the small documents the word tests work on and reads their XML back in a form that is
 * easy to compare. Source text goes through the parser and writer into a temporary .docx, whose
 * parts can then be parsed from the archive; an open document is instead serialized and parsed
 * again. Nodes handed out belong to the document they came from, so that document must outlive
 * them.
 */
#include "WordTestSupport.h"

#include "platform/ZipArchive.h"
#include "platform/word/package/Ooxml.h"
#include "platform/word/templatewriter/TemplateSource.h"
#include "platform/word/package/TableGrid.h"
#include "platform/word/templatewriter/TemplateWriter.h"

#include <QDir>
#include <cstring>
#include <gtest/gtest.h>

namespace wordtest {

QString Workspace::buildTemplate(const QString& source, const QString& name) const {
    // The file lies in the workspace's temporary directory, which is removed with the workspace,
    // so the returned path must not be used after that. The name also serves as the file name in
    // parse errors.
    const QString file = path(name);
    word::writeTemplate(word::TemplateSource::parse(source, name), file);
    return file;
}

std::unique_ptr<pugi::xml_document> partXml(const QString& docx, const QString& part) {
    auto xml = std::make_unique<pugi::xml_document>();
    // A part that is not in the archive leaves the document empty instead of giving a null
    // pointer, so lookups in it simply find nothing.
    for (const auto& m : ZipArchive::readAll(docx))
        if (m.name == part)
            word::ooxml::parse(*xml, m.data, part);
    return xml;
}

std::unique_ptr<pugi::xml_document> mainXml(word::Document& doc) {
    auto xml = std::make_unique<pugi::xml_document>();
    word::ooxml::parse(*xml, doc.documentXml(), doc.mainPart());
    return xml;
}

QStringList paragraphTexts(pugi::xml_node body) {
    QStringList texts;
    for (pugi::xml_node p : body.children("w:p"))
        texts.append(word::ooxml::plainText(p));
    return texts;
}

QString paragraphOf(word::Document& doc, const QString& bookmark) {
    return word::ooxml::plainText(doc.findBookmarkStart(bookmark).parent());
}

pugi::xml_node cellOf(word::Document& doc, const QString& bookmark) {
    pugi::xml_node n = doc.findBookmarkStart(bookmark);
    // Climbs to the nearest enclosing cell, the inner one where tables are nested. Past the root
    // pugixml returns a null node, which ends the loop.
    while (n && std::strcmp(n.name(), "w:tc") != 0)
        n = n.parent();
    return n;
}

QStringList writtenLines(pugi::xml_node cell) {
    // Starts with one empty line, so a cell without text gives one empty string and not an empty
    // list. Only w:br opens a new line; text from a following paragraph is joined to the current
    // one.
    QStringList lines{QString()};
    for (pugi::xpath_node r : cell.select_nodes(".//w:r"))
        for (pugi::xml_node x : r.node().children()) {
            if (std::strcmp(x.name(), "w:br") == 0)
                lines << QString();
            else if (std::strcmp(x.name(), "w:t") == 0)
                lines.last() += QString::fromUtf8(x.text().get());
        }
    return lines;
}

void expectConsistentGrid(pugi::xml_node table) {
    QList<int> columns;
    for (pugi::xml_node c : table.child("w:tblGrid").children("w:gridCol"))
        columns.append(c.attribute("w:w").as_int());
    for (pugi::xml_node row : table.children("w:tr")) {
        int column = 0;
        for (pugi::xml_node cell : row.children("w:tc")) {
            const int span = word::tablegrid::gridSpan(cell);
            int width = 0;
            // Adds up the columns the cell covers: with columns of 100, 200 and 300, a cell at
            // column 1 with span 2 must be 500 wide. The size check stops a span that runs past
            // the grid from reading beyond the list; the column count after the row then reports
            // it.
            for (int i = column; i < column + span && i < columns.size(); ++i)
                width += columns[i];
            EXPECT_EQ(cell.child("w:tcPr").child("w:tcW").attribute("w:w").as_int(), width);
            column += span;
        }
        EXPECT_EQ(column, columns.size());
    }
}

void typeTeamTables(word::Selection& sel, const QList<QStringList>& members) {
    sel.goTo(QStringLiteral("teamCondition"));
    for (const QStringList& m : members) {
        // Eight rows: two that are split into label and value, then three pairs of a label row and
        // a text row. Each member needs five entries, as m is read at 0 to 4.
        sel.addTable(8, 1);
        for (int pair = 0; pair < 2; ++pair) {
            // Each step works from where the last one left the selection, so the order of moves
            // and typing must be kept.
            sel.splitCell();
            sel.moveLeft(1);
            sel.toggleBold();
            sel.typeText(pair == 0 ? QStringLiteral("姓名：") : QStringLiteral("主要学历："));
            sel.moveRight(1);
            sel.typeText(m[pair]);
            sel.moveRight(2);
        }
        const QStringList labels{QStringLiteral("研究工作简历："), QStringLiteral("主要论著及出处："),
                                 QStringLiteral("科研成果及获奖情况：")};
        for (int i = 0; i < 3; ++i) {
            sel.toggleBold();
            sel.typeText(labels[i]);
            sel.moveDown(1);
            sel.typeText(m[2 + i]);
            sel.moveDown(1);
        }
        sel.typeParagraph();
    }
}

// The old path is saved in the initializer, before the body replaces it. The change holds for the
// whole process until the destructor restores it.
WithoutLibreOffice::WithoutLibreOffice() : path_(qgetenv("PATH")) {
    qputenv("PATH", QDir::tempPath().toLocal8Bit() + "/no-programs-here");
}

WithoutLibreOffice::~WithoutLibreOffice() { qputenv("PATH", path_); }

QString templateDir() { return QStringLiteral(SORVANE_BIN_DIR "/Template"); }
QString templateSourceDir() { return QStringLiteral(SOURCE_DIR "/output/templates"); }

}  // namespace wordtest
