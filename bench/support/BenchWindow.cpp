/*
 * Builds the main window for a bench and hands it over once it is exposed on the screen, or throws
 * AppError if that does not happen.
 */
#include "support/BenchWindow.h"

#include "app/Workspace.h"
#include "platform/AppError.h"
#include "platform/Paths.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QTest>

namespace bench {

std::unique_ptr<MainWindow> shownWindow(const QString& userType, const QString& workBase) {
    Settings::setUserType(userType);
    auto* workspace = new Workspace(Paths{QCoreApplication::applicationDirPath(), workBase});
    auto window = std::make_unique<MainWindow>(*workspace);
    // Done before the wait, so that the throw below frees the workspace with the window.
    workspace->setParent(window.get());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        throw AppError(QStringLiteral("the window was not shown"));
    return window;
}

}  // namespace bench
