#include "app/StartPlace.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kLockName = QStringLiteral("Mervalt");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

bool sameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()).compare(QDir::cleanPath(QFileInfo(b).absoluteFilePath()),
                                                                     fileNameCase()) == 0;
}

}  // namespace

StartPlace takeStartPlace(const Paths& paths) {
    using Held = SingleInstance::Held;
    auto lock = std::make_unique<SingleInstance>(kLockName, paths.workBase);
    const SingleInstance::Taken here = lock->acquire();
    if (here.held == Held::ByThis)
        return {StartPlace::Verdict::Go, paths, {}, std::move(lock)};
    if (here.held == Held::ByAnother)
        return {StartPlace::Verdict::AnotherRuns, {}, {}, nullptr};
    const QString cannot = QStringLiteral("无法在文件夹“%1”中写入文件“%2”：%3。")
                               .arg(shown(paths.workBase), QFileInfo(lock->lockFile()).fileName(), here.reason);
    const QString perUser = Paths::perUserFolder();
    if (perUser.isEmpty() || sameFolder(perUser, paths.workBase))
        return {StartPlace::Verdict::Nowhere, {}, cannot + QStringLiteral("\n本程序需要在这个文件夹中存放工作文件，无法启动。"), nullptr};
    QDir().mkpath(perUser);
    auto elsewhere = std::make_unique<SingleInstance>(kLockName, perUser);
    const SingleInstance::Taken there = elsewhere->acquire();
    switch (there.held) {
    case Held::ByThis:
        return {StartPlace::Verdict::Go, Paths{paths.programDir, perUser},
                cannot + QStringLiteral("\n本程序这次在文件夹“%1”中存放工作文件。").arg(shown(perUser)), std::move(elsewhere)};
    case Held::ByAnother:  // one program per user, as in the work base
        return {StartPlace::Verdict::AnotherRuns, {}, {}, nullptr};
    case Held::NotWritable:
        break;
    }
    return {StartPlace::Verdict::Nowhere, {},
            cannot + QStringLiteral("\n也无法在文件夹“%1”中写入：%2。\n本程序需要在其中一个文件夹中存放工作文件，无法启动。")
                         .arg(shown(perUser), there.reason),
            nullptr};
}
