#include "app/WordEditor.h"

#include "app/DesktopLauncher.h"
#include "platform/Settings.h"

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

QStringList& searchFolders() {
    static QStringList folders;
    return folders;
}

bool startDetached(QStringList command, const QString& file) {
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    // The file is one argument of its own, never part of a command line a shell reads.
    return QProcess::startDetached(program, command << file);
}

}  // namespace

QStringList installedCommand() {
    for (const auto& editor : kKnownEditors) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(editor.program), searchFolders());
        if (found.isEmpty())
            continue;
        QStringList command{found};
        if (editor.option)
            command << QString::fromLatin1(editor.option);
        return command;
    }
    return {};
}

bool open(const QString& file) {
    const QString setting = Settings::value(QString::fromLatin1(kSetting)).toString().trimmed();
    if (!setting.isEmpty())
        return startDetached(QProcess::splitCommand(setting), file);
    const QStringList installed = installedCommand();
    if (!installed.isEmpty() && startDetached(installed, file))
        return true;
    return DesktopLauncher::open(file);
}

void setSearchFoldersForTests(const QStringList& folders) { searchFolders() = folders; }

}  // namespace WordEditor
