#pragma once
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

// Only one running program per folder: a lock file named after the program's mutex
// ("Mervalt.lock") in folder. The lock of a process that died is taken over, and so is one whose
// owner cannot be read (a power cut left it empty) that no process holds. A lock that cannot
// be written (a full disk, a read-only one) is not another program: it is told apart, with why.
class SingleInstance {
public:
    SingleInstance(const QString& name, const QString& folder);

    enum class Held {
        ByThis,       // this process now holds the lock (or already held it)
        ByAnother,    // a live process holds it
        NotWritable,  // the folder takes no lock file
    };
    struct [[nodiscard]] Taken {
        Held held = Held::NotWritable;
        QString reason;  // NotWritable: why, in the user's words ("磁盘已满")
    };
    Taken acquire();
    void release();

    QString lockFile() const;
    // Why the folder takes no lock file, found by writing a file like it there ("" where it
    // takes one).
    QString whyNotWritable() const;

    // Runs hook in a takeover of a lock no process holds, after the lock file was opened and
    // before it is taken: tests run another start there. Empty: none.
    static void setBeforeTakeoverForTests(std::function<void()> hook);

private:
    std::unique_ptr<QLockFile> lock_;
    QString file_;
};
