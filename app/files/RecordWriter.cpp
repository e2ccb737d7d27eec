/*
 * Writes recovery records on one background thread, so the submitting thread does not wait for the
 * disk. submit leaves a job in a single slot; run takes it, writes it without holding the lock and
 * reports through done_ on that same thread. mutex_ guards the slot, the flags and the generation,
 * and wake_ serves both the idle writer and a waiting stop.
 */
#include "app/files/RecordWriter.h"

#include "platform/FileFailure.h"

RecordWriter::RecordWriter(Done done) : done_(std::move(done)) {}

RecordWriter::~RecordWriter() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        waiting_.reset();
        ++generation_;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void RecordWriter::submit(Job job) {
    {
        const std::lock_guard lock(mutex_);
        // A job not yet begun is replaced by the newer one and gets no done_ call.
        waiting_ = std::move(job);
        // A program that never holds changes never starts the thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

void RecordWriter::stop() {
    std::unique_lock lock(mutex_);
    waiting_.reset();
    ++generation_;
    // Waiting releases the mutex, which run needs to clear writing_; with no write under way this
    // returns at once.
    wake_.wait(lock, [this] { return !writing_; });
}

void RecordWriter::run() {
    for (;;) {
        Job job;
        quint64 generation = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || waiting_; });
            if (quit_)
                return;
            job = std::move(*waiting_);
            waiting_.reset();
            writing_ = true;
            generation = generation_;
        }
        // A job taken at generation 3 counts as stopped once stop or the destructor makes it 4.
        const auto stopped = [&] {
            const std::lock_guard lock(mutex_);
            return generation_ != generation;
        };
        bool wasStopped = false;
        QString failure;
        QString reason;
        try {
            RecoveryRecords::write(job.target, job.contents, job.origin, job.written, stopped);
        } catch (const RecoveryRecords::Cancelled&) {
            wasStopped = true;
        } catch (const FileFailure::WriteFailure& e) {
            failure = e.message();
            reason = e.reason();
        } catch (const AppError& e) {
            failure = e.message();
            reason = e.message();
        }
        // The tree goes on this thread, not on the window's.
        job.contents = {};
        {
            const std::lock_guard lock(mutex_);
            writing_ = false;
            // A write that ended before it noticed the stop still goes unreported.
            wasStopped = wasStopped || generation_ != generation;
        }
        wake_.notify_all();
        if (!wasStopped && done_)
            done_(job.ticket, failure, reason);
    }
}
