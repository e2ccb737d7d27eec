#pragma once
#include "platform/AppError.h"

#include <QString>
#include <QStringList>
#include <atomic>

// LibreOffice run headless as a converter: legacy .doc files into .docx for insertion, and
// written documents into text for checks. Each conversion uses a fresh profile seeded with the
// installed version, so LibreOffice skips most of its first-start work and never touches the
// user's own.
namespace word::LibreOffice {

// The soffice program, "" when LibreOffice is not installed.
QString executable();
bool isInstalled();

// A setting of LibreOffice's configuration given to the fresh profile of a conversion.
struct Setting {
    QString path;  // "/org.openoffice.Office.Common/Filter/Microsoft/Import"
    QString property;
    QString value;
};

// A conversion stopped on request: soffice has ended, and no output is left.
class Stopped : public AppError {
public:
    using AppError::AppError;
};

// Converts files ("docx", "txt:Text", ...) into outDir in one run of soffice. Returns the
// output paths in the order of files. soffice exits 0 even when a conversion failed, so each
// output is checked; the files whose output is missing get one more run (a first start on a
// fresh profile may end before converting). An output still missing throws AppError with what
// soffice printed and its exit status; so do a missing soffice and a run over the time limit.
// settings go into the profile besides the installed version; environment ("NAME=value") is set
// for soffice besides the program's own (a fontconfig file of its own: conversions may then run
// side by side, each with its own faces). Once stop turns true (another thread sets it), soffice
// and what it started are ended at once and Stopped is thrown; at the time limit they are ended
// as well.
QStringList convert(const QStringList& files, const QString& filter, const QString& outDir, int timeoutMs = 180000,
                    const QList<Setting>& settings = {}, const QStringList& environment = {},
                    const std::atomic<bool>* stop = nullptr);

// LibreOffice reads a SmartArt diagram of a .docx as the shapes of its drawing part, words and
// all, instead of showing a picture of it.
Setting smartArtAsShapes();

// Converts a workbook into one CSV file per sheet (UTF-8, comma-separated, cells as shown),
// "<stem>-<sheet name>.csv" in outDir; returns them in the order of sheetNames, each checked
// as convert() checks its outputs.
QStringList convertSheetsToCsv(const QString& workbook, const QStringList& sheetNames, const QString& outDir,
                               int timeoutMs = 180000);

// Puts program in the place of soffice ("" for the real one again): tests use a stand-in.
void setExecutableForTests(const QString& program);

// The program folder (the one holding soffice.bin) of the LibreOffice that program starts, found
// through links and through a short launcher script that names it (Debian's lowriter runs
// ".../program/soffice --writer"); "" when program is no LibreOffice. program is a path, or a
// name looked up on the search path.
QString programFolderOf(const QString& program);
// True when the LibreOffice of programFolder can show a window: it has a display backend
// besides the headless ones (a vclplug library other than svp and headless). A build without
// one (Debian's -nogui) opens a file invisibly and holds it until it is ended.
bool showsWindows(const QString& programFolder);

// True when path starts with the signature of a binary (OLE2) Word file.
bool isLegacyWordFile(const QString& path);

}  // namespace word::LibreOffice
