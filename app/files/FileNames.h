#pragma once
#include <QString>

// Names of document files and companion files made from typed text.
namespace FileNames {

// The text with path separators, characters no file name can hold (on Windows or Linux)
// and characters GBK cannot hold replaced by "_", so a typed applicant's name never changes
// the folder of a file nor fails the GBK names of a document file's entries.
QString sanitized(const QString& typedText);

// True for a bare file name read from a document: not empty, no separator, no drive,
// not "." or "..": only such names are used to find companion files.
bool isBareFileName(const QString& name);

// "<base>-<GUID>.docx": a new companion file name (every call a new GUID). A document whose
// companion is an older ".doc" keeps that extension (pass the current name as like).
QString companionName(const QString& base, const QString& like = {});

// The file dialogs' filter of document files: "*.zip" in any mix of upper and lower case.
QString zipFilter();

// True when name contains ".zip" in any mix of upper and lower case.
bool isZipDocumentName(const QString& name);

}  // namespace FileNames
