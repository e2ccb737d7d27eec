#pragma once
#include <memory>

class MainWindow;
class QApplication;
class SingleInstance;
struct Paths;

// The program's start, in order: the single-instance check, the application's look and
// language, the start form, the main window, the message loop.
namespace Program {

// Fusion style and Qt's own Chinese strings (standard buttons read 确定/取消).
void setupApplication(QApplication& app);

// The start form and then the main window; nothing when the user cancels the start form.
// The window is created but not yet shown.
std::unique_ptr<MainWindow> startMainWindow(const Paths& paths);

// The whole program: ends at once and silently when another instance runs, or when the
// start form is cancelled; otherwise runs until the main window closes. The exit code.
int run(SingleInstance& instance, const Paths& paths);
int run(const Paths& paths);

}  // namespace Program
