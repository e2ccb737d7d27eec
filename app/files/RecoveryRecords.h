#pragma once
#include "app/files/DocumentFiles.h"
#include "platform/AppError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Records of unsaved changes: while a document holds changes not saved, a record of it lies in
// the folder "recovery" of the work base, so that a program killed, crashed or cut off by a
// power cut loses at most the last seconds of typing. A record is a document file as a save
// would write it (the XML and the Word files beside it, so the program opens it as it opens any
// document file) with one entry more that says where the document came from and when the record
// was written. It is always written whole: beside its name, flushed, renamed over it.
namespace RecoveryRecords {

// The folder of the records of a work base.
QString folderIn(const QString& workBase);

// The entry that holds a record's origin; the open of a document file reads only its XML.
inline const QString kOriginEntry = QStringLiteral("recovery.json");

// Where a recorded document came from.
struct Origin {
    QString document;   // its file; "" for a document never saved
    QString name;       // what the clerk calls it ("申请书-李明")
    int kind = 0;       // DocKind
    bool isList = false;
    // The file as the program last read or wrote it, to tell a change made since by another
    // program or on another machine; size -1 when there was none.
    qint64 fileSize = -1;
    QDateTime fileModified;
};

// The stamp of a file as it stands now (size -1 when there is none).
void stampFile(Origin& origin);
// True when the document's file is no longer the one the origin stamped: changed or gone.
bool fileChangedSince(const Origin& origin);

// A record as found.
struct Found {
    QString path;
    Origin origin;
    QDateTime written;
};

// A write stopped on purpose (the record ended while it was written): nothing of it stays.
class Cancelled : public AppError {
public:
    Cancelled() : AppError(QStringLiteral("cancelled")) {}
};

// Writes the record at target whole; asks stop between the pieces of its files, and throws
// Cancelled (the record as it was) once it says so. A write that fails throws AppError
// (FileFailure::WriteFailure for the write's own failures), the record as it was.
void write(const QString& target, const DocumentFiles::Contents& contents, const Origin& origin, const QDateTime& written,
           const std::function<bool()>& stop);

// Reads a record's origin; throws AppError when the file is no record.
Found read(const QString& path);

// What the record holds that its document's file does not, in the clerk's words: the page's
// values, each Word file by its name; all of it for a document never saved or gone.
QStringList newerThanFile(const Found& record);

// The step a record's write has reached, for a test that ends the program there as a kill would.
void setWriteWatchForTests(std::function<void(const QString& target)> watch);

}  // namespace RecoveryRecords
