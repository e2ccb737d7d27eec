#pragma once
#include <QString>

// The text of a Word file as a reader sees it, for a read-only view of a document that an
// outside word processor edits: no layout, no pictures.
namespace word {

// The main story of a .docx, one line per paragraph (headings included) and one line per
// table row with its cells separated by tabs. A legacy .doc is converted by LibreOffice
// first. Throws AppError (the user's message) when the file cannot be read, or when it is a
// legacy .doc and LibreOffice is not installed.
QString documentText(const QString& path);

// True when path holds a complete .docx: a zip whose every entry reads back intact, with
// content types and a main document part that parses as XML. A word processor still writing
// the file fails this test.
bool isCompletePackage(const QString& path);

}  // namespace word
