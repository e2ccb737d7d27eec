#pragma once
#include <QString>

// The mark of an edit: a custom document property ("SorvaneEdit", a GUID of the edit) put into the
// private copy before the word processor opens it. A word processor keeps a document's custom
// properties in every format it saves (Word's, Rich Text, OpenDocument's), so a file saved from the
// copy, wherever it went and under whatever name, carries the mark, and a file another program
// saved does not. Written back, the copy gives its mark up again.
namespace word::EditMark {

// A new mark (a GUID).
QString make();
// Puts mark into the .docx at path, in place of any mark it held. Throws AppError when the file
// is no package.
void put(const QString& docx, const QString& mark);
// Takes any mark out of the .docx at path; a file without one stays as it is. Throws AppError
// when the file is no package.
void remove(const QString& docx);
// True when the file at path carries mark: a package (Word's or OpenDocument's) in its document
// properties, any other file (a Word 97 file, Rich Text, a flat ODF file) in its bytes.
bool carries(const QString& path, const QString& mark);

// The mark make() returns next, "" for new ones again: tests save files of an edit beforehand.
void setNextForTests(const QString& mark);

}  // namespace word::EditMark
