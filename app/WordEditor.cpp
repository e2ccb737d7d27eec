#include "app/WordEditor.h"

#include "app/DesktopLauncher.h"
#include "platform/Settings.h"

#include <QProcess>

namespace WordEditor {

bool open(const QString& file) {
    const QString command = Settings::value(QString::fromLatin1(kSetting)).toString().trimmed();
    if (command.isEmpty())
        return DesktopLauncher::open(file);
    QStringList arguments = QProcess::splitCommand(command);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    // The file is one argument of its own, never part of a command line a shell reads.
    return QProcess::startDetached(program, arguments << file);
}

}  // namespace WordEditor
