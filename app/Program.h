#pragma once
#include <memory>

class MainWindow;
class QApplication;
class QString;
struct Paths;

// The program's start, in order: the application's names, look and language, the
// single-instance check, the start form, the main window, the message loop.
namespace Program {

// The fixed names that place the settings and the per-user data folder (set once, before
// anything reads a path), the Fusion style and Qt's own Chinese strings (standard buttons
// read 确定/取消).
void setupApplication(QApplication& app);

// The start form and then the main window; nothing when the user cancels the start form.
// The window is created but not yet shown; what the start's sweeps kept (leftovers of killed
// saves, edits nobody wrote back) it tells once it is shown and active.
std::unique_ptr<MainWindow> startMainWindow(const Paths& paths);

// The whole program: ends at once and silently when another instance of the same work base
// runs (its lock "Mervalt" lies in the work base, which it guards), or when the start form
// is cancelled; otherwise runs until the main window closes. A work base that takes no lock
// file is no other instance: the program works in the per-user data folder instead and says
// why over its window, or, where that takes none either, says so and ends with 1. The exit
// code.
int run(const Paths& paths);

}  // namespace Program
