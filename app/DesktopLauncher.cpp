#include "app/DesktopLauncher.h"

#include "app/DesktopEntry.h"
#include "platform/Dialogs.h"
#include "platform/FileFailure.h"
#include "platform/Subprocess.h"
#include "platform/WatchedStart.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace DesktopLauncher {

namespace {
std::function<bool(const QString&)>& opener() {
    static std::function<bool(const QString&)> replaced;
    return replaced;
}

// How long the desktop may take to say which program it uses.
constexpr int kAskMs = 5000;
// How long the desktop's opener is watched: one that finds no program for the file ends within it.
constexpr int kOpenWatchMs = 1000;
}  // namespace

bool open(const QString& path) {
    if (opener())
        return opener()(path);
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's opener, which Qt would start itself, started as every program of this one is.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) {
        using State = WatchedStart::Outcome::State;
        const State state = WatchedStart::start(QStringLiteral("xdg-open"), {path}, kOpenWatchMs).state;
        return state == State::Running || state == State::EndedWithStatusZero;
    }
#endif
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void openHelp(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        Dialogs::inform(FileFailure::notFound(QStringLiteral("帮助文件"), path) + QStringLiteral("。"), QStringLiteral("提示"),
                        Dialogs::Ok | Dialogs::IconWarning);
        return;
    }
    if (!open(path))
        Dialogs::inform(QStringLiteral("无法打开帮助文件“%1”：没有找到可以显示网页的浏览器。\n"
                                       "请安装浏览器，或直接用浏览器打开这个文件。")
                            .arg(shown),
                        QStringLiteral("提示"), Dialogs::Ok | Dialogs::IconWarning);
}

void setOpenerForTests(std::function<bool(const QString&)> replacement) { opener() = std::move(replacement); }

Program programFor(const QString& file, const QStringList& searchFolders) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"), searchFolders);
    if (xdgMime.isEmpty())
        return {};
    Subprocess ask;
    ask.setStandardInputFile(QProcess::nullDevice());
    // Waited for with the event loop running: the windows repaint and answer meanwhile.
    QEventLoop answered;
    QTimer patience;
    patience.setSingleShot(true);
    QObject::connect(&ask, &QProcess::finished, &answered, &QEventLoop::quit);
    QObject::connect(&ask, &QProcess::errorOccurred, &answered, &QEventLoop::quit);
    QObject::connect(&patience, &QTimer::timeout, &answered, &QEventLoop::quit);
    ask.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(file).name()});
    if (ask.state() != QProcess::NotRunning) {
        patience.start(kAskMs);
        answered.exec();
    }
    if (ask.state() != QProcess::NotRunning || ask.exitStatus() != QProcess::NormalExit || ask.exitCode() != 0) {
        ask.kill();
        ask.waitForFinished();
        return {};
    }
    // One desktop entry's name; a desktop that lists several puts the one it uses first.
    const QString id = QString::fromLocal8Bit(ask.readAllStandardOutput()).section(u'\n', 0, 0).section(u';', 0, 0).trimmed();
    Program program;
    program.entry = DesktopEntry::locate(id, QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation));
    if (!program.entry.isEmpty())
        program.command = DesktopEntry::commandFor(program.entry, file);
    return program;
}

}  // namespace DesktopLauncher
