#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

// Only one running program per folder: a lock file named after the program's mutex
// ("Mervalt.lock") in folder. The lock of a process that died is taken over.
class SingleInstance {
public:
    SingleInstance(const QString& name, const QString& folder);
    // True when this process now holds the lock (or already held it).
    bool acquire();
    void release();

private:
    std::unique_ptr<QLockFile> lock_;
};
