#include "platform/ui/QtDialogs.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora市Sorvane计划信息录入系统"));
    Dialogs::install(std::make_unique<QtDialogs>());
    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.resize(1024, 720);
    window.show();
    return app.exec();
}
