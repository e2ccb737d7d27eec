#pragma once
#include "app/files/DocumentFiles.h"
#include "app/files/RecoveryRecords.h"

#include <QDateTime>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// Writes records of unsaved changes on a thread of its own, so that the window never waits for
// the serialising, packing and flushing of a large document. Only the latest record matters: a
// record asked for while one is being written waits, and a newer one takes its place.
class RecordWriter {
public:
    struct Job {
        QString target;
        DocumentFiles::Contents contents;
        RecoveryRecords::Origin origin;
        QDateTime written;
        quint64 ticket = 0;  // the caller's count of what the record holds
    };
    // Called on the writer's thread once a record is written whole ("" for failure) or failed:
    // failure in the user's words, reason alone ("磁盘已满"). Not called for a write stopped.
    using Done = std::function<void(quint64 ticket, const QString& failure, const QString& reason)>;

    explicit RecordWriter(Done done);
    ~RecordWriter();  // stops what is being written, and ends the thread
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    void submit(Job job);
    // Drops the record waiting and stops the one being written (its target stays as it was);
    // returns once nothing is being written.
    void stop();

private:
    void run();

    Done done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool quit_ = false;
    quint64 generation_ = 0;  // a stop counts one: the write of an earlier one gives up
    std::thread thread_;      // started with the first record
};
