#pragma once
#include <QString>
#include <QStringList>

// LibreOffice run headless as a converter: legacy .doc files into .docx for insertion, and
// written documents into text for checks. Each run uses a fresh profile seeded with the
// installed version, so LibreOffice skips its first-start work and never touches the user's own.
namespace word::LibreOffice {

// The soffice program, "" when LibreOffice is not installed.
QString executable();
bool isInstalled();

// Converts files ("docx", "txt:Text", ...) into outDir in one run of soffice. Returns the
// output paths in the order of files. soffice exits 0 even when a conversion failed, so each
// output is checked; a missing one, a missing soffice or a run over the time limit throw AppError.
QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, int timeoutMs = 180000);

// Converts a workbook into one CSV file per sheet (UTF-8, comma-separated, cells as shown),
// "<stem>-<sheet name>.csv" in outDir; returns them in the order of sheetNames, each checked
// as convert() checks its outputs.
QStringList convertSheetsToCsv(const QString& workbook, const QStringList& sheetNames, const QString& outDir,
                               int timeoutMs = 180000);

// True when path starts with the signature of a binary (OLE2) Word file.
bool isLegacyWordFile(const QString& path);

}  // namespace word::LibreOffice
