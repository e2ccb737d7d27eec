#pragma once
#include <QString>

#include <functional>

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

// Where moveUnderFreeName put a file: its new path, "" when none was taken; then why
// ("磁盘已满", or that every name tried is taken).
struct [[nodiscard]] Moved {
    QString path;
    QString reason;
};

// Moves file into folder under the first free name of stem + markOf(n) + suffix, n counting
// from 1 (the stem cut short where the whole would pass a file system's limit); a file there
// is never replaced. When nothing was taken (the folder takes no new file, or every name tried
// is taken) the file stays where it was. before, when given, is called with each name the
// move is about to try, before anything is written under it; when it throws, nothing more is
// tried and the exception propagates.
Moved moveUnderFreeName(const QString& file, const QString& folder, QString stem, const std::function<QString(int n)>& markOf,
                        const QString& suffix, const std::function<void(const QString& target)>& before = {});

}  // namespace FileNames
