#pragma once
#include "platform/word/package/Document.h"
#include "platform/word/package/Selection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <pugixml.hpp>

// Helpers of the word layer's tests: small templates built from source text, and the saved
// or in-memory XML read back.
namespace wordtest {

class Workspace {
public:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // Writes source text as a template .docx (through the template writer) and returns its path.
    QString buildTemplate(const QString& source, const QString& name = QStringLiteral("t.docx")) const;

private:
    QTemporaryDir dir_;
};

// A part of a saved .docx, parsed.
std::unique_ptr<pugi::xml_document> partXml(const QString& docx, const QString& part);
// The document's main part as it stands, parsed from its serialized form.
std::unique_ptr<pugi::xml_document> mainXml(word::Document& doc);
inline pugi::xml_node bodyOf(const pugi::xml_document& xml) { return xml.document_element().child("w:body"); }

// Texts of the body's top-level paragraphs, in order.
QStringList paragraphTexts(pugi::xml_node body);
// Text of the paragraph that holds the bookmark.
QString paragraphOf(word::Document& doc, const QString& bookmark);

// A cell's width (twips) as its properties give it.
inline int cellWidth(pugi::xml_node cell) { return cell.child("w:tcPr").child("w:tcW").attribute("w:w").as_int(); }
// The table cell that holds the bookmark (null where none does).
pugi::xml_node cellOf(word::Document& doc, const QString& bookmark);
// The lines a cell prints as the export writes them: its text split at the line breaks written.
QStringList writtenLines(pugi::xml_node cell);

// Every row of the table covers the whole grid, and each cell is as wide as the grid
// columns it spans (gtest expectations).
void expectConsistentGrid(pugi::xml_node table);

// The research-team tables as the application export builds them at the selection: per
// member a table of 8 rows (name, education, then three labels each over their text),
// a paragraph mark after each table. Member columns: name, education, CV, works, results.
void typeTeamTables(word::Selection& sel, const QList<QStringList>& members);

// Hides LibreOffice from the program for the scope (no soffice on the search path).
class WithoutLibreOffice {
public:
    WithoutLibreOffice();
    ~WithoutLibreOffice();

private:
    QByteArray path_;
};

QString templateDir();        // the built templates beside the executable
QString templateSourceDir();  // the readable template sources

}  // namespace wordtest
