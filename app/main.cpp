#include "app/Program.h"
#include "platform/Paths.h"
#include "platform/SingleInstance.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Only one running program: a second start ends here, silently, before any window.
    SingleInstance instance;
    if (!instance.acquire())
        return 0;
    QApplication app(argc, argv);
    Program::setupApplication(app);
    Dialogs::install(std::make_unique<QtDialogs>());
    return Program::run(instance, Paths::detect());
}
