#include "app/StartPlace.h"

#include "platform/FileFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace {

const QString kLockName = QStringLiteral("Mervalt");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool sameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()).compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()),
                                                                     fileNameCase()) == 0;
}

// Makes folder: "" once it is there, else why it could not be made (a full disk, a file in the
// way), which its lock would tell only as a missing folder.
QString makeFolder(const QString& folder) {
    if (QDir().mkpath(folder))
        return {};
#ifdef Q_OS_UNIX
    // The first folder of the path that is missing, made again for the system's error number.
    QString missing = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (QString parent = QFileInfo(missing).absolutePath(); parent != missing && !QFileInfo::exists(parent);
         parent = QFileInfo(missing).absolutePath())
        missing = parent;
    const QByteArray name = QFile::encodeName(missing);
    if (::mkdir(name.constData(), 0700) == 0) {
        ::rmdir(name.constData());
        return {};
    }
    const int error = errno == EEXIST ? ENOTDIR : errno;  // a file where the folder should be
    return FileFailure::writeReason(error, QDir(missing).filePath(kLockName + QStringLiteral(".lock")));
#else
    return FileFailure::writeReasonAt(QDir(folder).filePath(kLockName + QStringLiteral(".lock")));
#endif
}

// A folder that takes no lock, and why.
struct Refused {
    QString folder;
    QString reason;
};

// The box of a start that no folder takes: each folder tried, with its own cause.
QString nowhereNotice(const QList<Refused>& refused) {
    QString text = QStringLiteral("无法在文件夹“%1”中写入文件“%2”：%3。")
                       .arg(shown(refused[0].folder), kLockName + QStringLiteral(".lock"), refused[0].reason);
    for (qsizetype i = 1; i < refused.size(); ++i)
        text += QStringLiteral("\n也无法在文件夹“%1”中写入：%2。").arg(shown(refused[i].folder), refused[i].reason);
    return text + (refused.size() == 1 ? QStringLiteral("\n本程序需要在这个文件夹中存放工作文件，无法启动。")
                                       : QStringLiteral("\n本程序需要在其中一个文件夹中存放工作文件，无法启动。"));
}

}  // namespace

StartPlace takeStartPlace(const Paths& paths) {
    using Held = SingleInstance::Held;
    const QString perUser = Paths::perUserFolder();
    const bool inPerUser = !perUser.isEmpty() && sameFolder(perUser, paths.workBase);
    QList<Refused> refused;
    // A program folder that took no file sent the work base to the per-user folder: it is
    // named, with its cause, where that folder takes no lock either.
    if (inPerUser && !sameFolder(paths.programDir, paths.workBase))
        refused.append({paths.programDir, SingleInstance(kLockName, paths.programDir).whyNotWritable()});
    // One program per user: every start takes the lock of the per-user folder first, whichever
    // folder it works in, so that of two starts at the same instant, one working there and one
    // in its program folder, one alone runs. A per-user folder that takes no lock stops only a
    // start that would work there.
    auto userLock = perUser.isEmpty() ? nullptr : std::make_unique<SingleInstance>(kLockName, perUser);
    QString perUserCause;
    if (userLock) {
        const QString notMade = makeFolder(perUser);
        const SingleInstance::Taken user = userLock->acquire();
        if (user.held == Held::ByAnother)
            return {StartPlace::Verdict::AnotherRuns, {}, {}, nullptr, nullptr};
        if (user.held == Held::NotWritable) {
            perUserCause = notMade.isEmpty() ? user.reason : notMade;
            userLock.reset();
        }
    }
    if (inPerUser) {
        if (userLock)
            return {StartPlace::Verdict::Go, paths, {}, std::move(userLock), nullptr};
        refused.append({paths.workBase, perUserCause});
        return {StartPlace::Verdict::Nowhere, {}, nowhereNotice(refused), nullptr, nullptr};
    }
    auto lock = std::make_unique<SingleInstance>(kLockName, paths.workBase);
    const SingleInstance::Taken here = lock->acquire();
    if (here.held == Held::ByThis)
        return {StartPlace::Verdict::Go, paths, {}, std::move(lock), std::move(userLock)};
    if (here.held == Held::ByAnother)
        return {StartPlace::Verdict::AnotherRuns, {}, {}, nullptr, nullptr};
    refused.append({paths.workBase, here.reason});
    if (userLock)
        return {StartPlace::Verdict::Go, Paths{paths.programDir, perUser},
                QStringLiteral("无法在文件夹“%1”中写入文件“%2”：%3。\n本程序这次在文件夹“%4”中存放工作文件。")
                    .arg(shown(paths.workBase), QFileInfo(lock->lockFile()).fileName(), here.reason, shown(perUser)),
                std::move(userLock), nullptr};
    if (!perUser.isEmpty())
        refused.append({perUser, perUserCause});
    return {StartPlace::Verdict::Nowhere, {}, nowhereNotice(refused), nullptr, nullptr};
}
