/*
 * Folders pass through a queue to one worker thread, which removes them one at a time in the order
 * they came. One mutex guards the queue and both flags; one condition wakes the worker, the other
 * tells waiters that a folder is through.
 */
#include "platform/FolderDisposal.h"

#include <QDir>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

class Disposal {
public:
    ~Disposal() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable())
            worker_.join();
    }

    void dispose(const QString& folder) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(folder);
            // Started with the first folder, under the lock, so two callers cannot both start it.
            if (!worker_.joinable())
                worker_ = std::thread([this] { run(); });
        }
        wake_.notify_all();
    }

    void waitForAll() {
        std::unique_lock lock(mutex_);
        // The folder being removed has already left the queue, so an empty queue alone does not
        // mean the work is through.
        done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;  // stopping, with nothing left
            const QString folder = queue_.front();
            queue_.pop_front();
            busy_ = true;
            // Removal runs without the lock, so dispose can queue more folders meanwhile.
            lock.unlock();
            QDir(folder).removeRecursively();
            lock.lock();
            busy_ = false;
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<QString> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

Disposal& disposal() {
    static Disposal instance;
    return instance;
}

}  // namespace

namespace FolderDisposal {

void dispose(const QString& folder) { disposal().dispose(folder); }

void waitForAll() { disposal().waitForAll(); }

}  // namespace FolderDisposal
