#include "app/DesktopLauncher.h"

#include "platform/Dialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace DesktopLauncher {

namespace {
std::function<bool(const QString&)>& opener() {
    static std::function<bool(const QString&)> replaced;
    return replaced;
}
}  // namespace

bool open(const QString& path) {
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void openHelp(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        Dialogs::inform(QStringLiteral("找不到帮助文件“%1”。").arg(shown), QStringLiteral("提示"),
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

}  // namespace DesktopLauncher
