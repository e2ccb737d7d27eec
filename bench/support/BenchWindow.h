#pragma once
#include "app/MainWindow.h"

#include <QString>
#include <memory>

namespace bench {

// A shown main window of the user type over the work base, as the program starts it; the
// workspace goes with the window.
std::unique_ptr<MainWindow> shownWindow(const QString& userType, const QString& workBase);

}  // namespace bench
