#include "app/Program.h"
#include "platform/Paths.h"
#include "platform/ui/QtDialogs.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The names that place the settings and data folders come first: the paths depend on them.
    Program::setupApplication(app);
    Dialogs::install(std::make_unique<QtDialogs>());
    return Program::run(Paths::detect());
}
