#include "app/WordEditor.h"

#include "app/DesktopLauncher.h"
#include "platform/AppError.h"
#include "platform/FileSizeLimit.h"
#include "platform/Settings.h"
#include "platform/WatchedStart.h"
#include "platform/word/LibreOffice.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace WordEditor {

namespace {

// Usual command names of word processors that open Word files, the most common first.
const struct {
    const char* program;
    const char* option;  // before the file; nullptr for none
} kKnownEditors[] = {
    {"lowriter", nullptr}, {"libreoffice", "--writer"}, {"soffice", "--writer"},
    {"wps", nullptr},      {"winword", nullptr},        {"abiword", nullptr},
};

// How long a word processor is watched after its start: one that cannot show the file (no
// display, a library missing, a wrong option) ends within it.
constexpr int kWatchMs = 2000;

// LibreOffice's option that restores nothing of an earlier session: a word processor killed
// mid-edit left a copy in a private folder that is gone, and LibreOffice's recovery window
// would offer it at the next edit.
const QString kNoRestore = QStringLiteral("--norestore");

QStringList& searchFolders() {
    static QStringList folders;
    return folders;
}

const QString kUntouched = QStringLiteral("文档没有打开，也没有改动。");

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString whatToInstall() {
#ifdef Q_OS_LINUX
    return QStringLiteral("请安装能显示窗口的文字处理程序，例如 LibreOffice Writer（Debian 上是软件包 libreoffice-writer）。");
#else
    return QStringLiteral("请安装文字处理程序，例如 LibreOffice Writer。");
#endif
}

// How to name a word processor in the setting, after lead ("已经安装而没有找到的，").
QString howToName(const QString& lead) {
    return QStringLiteral("%1请%2\n其中“命令”是启动文字处理程序的命令（含路径）。")
        .arg(lead, Settings::howToSet(QString::fromLatin1(kSetting), QStringLiteral("命令")));
}

// Where the command of a start came from, as the messages name it.
struct Source {
    QString whose;  // "设置“WordEditor”指定", "本机安装", "桌面为 Word 文档指定"
    QString check;  // what to check when it failed ("" for nothing)
    bool setting = false;
};

Source fromSetting() {
    return {QStringLiteral("设置“WordEditor”指定"), QStringLiteral("\n它是设置“WordEditor”中的命令：请检查这个设置。"), true};
}
Source installedHere() { return {QStringLiteral("本机安装"), QString()}; }
Source fromDesktop(const QString& entry) {
    return {QStringLiteral("桌面为 Word 文档指定"),
            QStringLiteral("\n它是桌面为 Word 文档指定的程序（见“%1”）。").arg(shown(entry))};
}

// The installed word processor, and the program folder of a LibreOffice passed over because it
// shows no window.
struct Installed {
    QStringList command;
    QString windowless;
};

Installed findInstalled() {
    Installed found;
    for (const auto& editor : kKnownEditors) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(editor.program), searchFolders());
        if (path.isEmpty())
            continue;
        if (const QString office = word::LibreOffice::programFolderOf(path);
            !office.isEmpty() && !word::LibreOffice::showsWindows(office)) {
            if (found.windowless.isEmpty())
                found.windowless = office;
            continue;
        }
        found.command = {path};
        if (editor.option)
            found.command << QString::fromLatin1(editor.option);
        return found;
    }
    return found;
}

AppError windowlessOffice(const QString& programFolder, const Source& source) {
    return AppError(
        QStringLiteral("%1的 LibreOffice（%2）是不能显示窗口的版本（例如 Debian 的 libreoffice-writer-nogui），"
                       "用它打开的文档看不到。%3\n"
                       "请安装能显示窗口的版本：Debian 上是软件包 libreoffice-writer，它会替换不显示窗口的版本。%4")
            .arg(source.whose, shown(programFolder), kUntouched,
                 source.setting ? QStringLiteral("也可以在设置“WordEditor”中改用另一个文字处理程序。")
                                : howToName(QStringLiteral("要用另一个文字处理程序，"))));
}

// Starts command (the program, then its arguments, the file among them); throws AppError
// unless it runs or handed the file on.
Started start(QStringList command, const Source& source) {
    if (command.isEmpty())  // a setting of quotes only
        throw AppError(QStringLiteral("设置“WordEditor”中没有命令。%1").arg(kUntouched));
    const QString program = command.takeFirst();
    if (const QString office = word::LibreOffice::programFolderOf(program); !office.isEmpty()) {
        if (!word::LibreOffice::showsWindows(office))
            throw windowlessOffice(office, source);
        if (!command.contains(kNoRestore) && !command.contains(kNoRestore.mid(1)))
            command.prepend(kNoRestore);
    }
    // The file is one argument of its own, never part of a command line a shell reads.
    const WatchedStart::Outcome outcome = WatchedStart::start(program, command, kWatchMs);
    using State = WatchedStart::Outcome::State;
    switch (outcome.state) {
    case State::Running:
        return Started::Running;
    case State::EndedWithStatusZero:  // as a second start hands its file to the first and ends
        return Started::HandedOn;
    case State::NotStarted:
        throw AppError(
            QStringLiteral("无法启动文字处理程序“%1”：%2。%3%4").arg(shown(program), outcome.reason, kUntouched, source.check));
    case State::EndedWithError: {
        const QString ending = outcome.crashed ? QStringLiteral("因信号 %1 异常终止").arg(outcome.exitCode)
                                               : QStringLiteral("退出码 %1").arg(outcome.exitCode);
        const QString said = outcome.printed.isEmpty() ? QStringLiteral("它没有输出任何内容。")
                                                       : QStringLiteral("它的输出：\n") + outcome.printed;
        // The cause first, what it printed last (a box shows a long output on request).
        QString cause;
        if (const std::optional<qint64> limit = FileSizeLimit::current())
            cause = QStringLiteral("原因可能是系统对文件大小的限制（ulimit -f，%1 KB）：文字处理程序写不下它自己的文件就会这样结束。"
                                   "请解除这个限制后再启动本程序。")
                        .arg(*limit / 1024);
        else if (outcome.crashed)
            cause = QStringLiteral("它异常终止了，原因见它的输出。");
        throw AppError(QStringLiteral("文字处理程序“%1”启动后立即结束了（%2）。%3%4%5\n%6")
                           .arg(shown(program), ending, cause, kUntouched, source.check, said));
    }
    }
    return Started::Running;  // not reached: each state above returns or throws
}

}  // namespace

QStringList installedCommand() { return findInstalled().command; }

Started open(const QString& file) {
    const QString setting = Settings::value(QString::fromLatin1(kSetting)).toString().trimmed();
    if (!setting.isEmpty())
        return start(QProcess::splitCommand(setting) << file, fromSetting());
    const Installed installed = findInstalled();
    if (!installed.command.isEmpty())
        return start(installed.command + QStringList{file}, installedHere());
    if (!installed.windowless.isEmpty())
        throw windowlessOffice(installed.windowless, installedHere());
    // The desktop's program is started as any other, so that its start is watched: a file
    // handed to the desktop would be said to be open whatever it did with it.
    if (const DesktopLauncher::Program desktops = DesktopLauncher::programFor(file, searchFolders());
        !desktops.command.isEmpty())
        return start(desktops.command, fromDesktop(desktops.entry));
#ifdef Q_OS_WIN
    // Windows tells when no program opens the type.
    if (DesktopLauncher::open(file))
        return Started::Running;
#endif
    throw AppError(QStringLiteral("没有找到可以编辑 Word 文档的文字处理程序，%1\n%2%3")
                       .arg(kUntouched, whatToInstall(), howToName(QStringLiteral("已经安装而没有找到的，"))));
}

void setSearchFoldersForTests(const QStringList& folders) { searchFolders() = folders; }

}  // namespace WordEditor
