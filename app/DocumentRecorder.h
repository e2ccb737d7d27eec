#pragma once
#include "app/files/RecordWriter.h"
#include "app/files/RecoveryRecords.h"
#include "platform/SingleInstance.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class Workspace;

// Keeps a record of what is open while it holds changes not saved (typed values, records,
// Word files written back, an institution's list changed), so that the next start after a
// kill, a crash or a power cut gives it back. The record is taken soon after the typing pauses
// and at most a few seconds after any change: the page is read into a document here, on the
// window's thread (the one thing that must be), and a thread of its own serialises, packs and
// writes it whole. A save, a close or a new or opened document that gives the changes up, the
// changes given up on purpose, and the end of the program end the record. A record that cannot
// be written is told once, over the window, with its folder and why; the work goes on.
class DocumentRecorder : public QObject {
    Q_OBJECT
public:
    explicit DocumentRecorder(Workspace& workspace, QObject* parent = nullptr);
    ~DocumentRecorder() override;  // the program's clean end: the record goes

    // How long the typing must pause, and the longest a change waits, before a record is taken.
    static constexpr int kPauseMs = 1000;
    static constexpr int kLongestWaitMs = 4000;

    // A record the start gave back and the clerk took (是): it goes once a record of this
    // program holds what it held, or with the end of the changes. Its lock is held until then.
    void adopt(const RecoveryRecords::Found& record, std::unique_ptr<SingleInstance> lock);

    // The record file of this program (it may not exist).
    QString recordFile() const { return file_; }
    // True when nothing changed since the last record written whole (or there are no changes).
    bool upToDate() const;

signals:
    // A record was written whole.
    void recorded();

private:
    void changed();
    void edited();
    // Takes the record now, or as soon as no box holds the window.
    void take();
    void written(quint64 ticket, const QString& failure, const QString& reason);
    // The changes are saved or given up: the record and what it adopted go.
    void end();
    void removeRecords();
    void tellFailure(const QString& text);

    Workspace& workspace_;
    RecordWriter writer_;
    QTimer pause_;
    QTimer longest_;
    QString folder_;
    QString file_;
    std::unique_ptr<SingleInstance> lock_;  // held from the first record to the end
    struct Adopted {
        RecoveryRecords::Found record;
        std::unique_ptr<SingleInstance> lock;
    };
    std::vector<Adopted> adopted_;
    RecoveryRecords::Origin origin_;  // the document's file as last read or written
    quint64 stampedAt_ = 0;           // the change count origin_ was stamped at
    quint64 taken_ = 0;    // the change count of the last record taken
    quint64 written_ = 0;  // and of the last written whole
    quint64 endedAt_ = 0;  // the change count the record last ended at
    bool failureTold_ = false;
};
