#include "app/DesktopLauncher.h"

#include <QDesktopServices>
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

void setOpenerForTests(std::function<bool(const QString&)> replacement) { opener() = std::move(replacement); }

}  // namespace DesktopLauncher
