#pragma once
// Measurements made in a child process: the bench runs its own executable again with a
// probe argument, so neither the bench's own allocations nor its warm caches count. The
// child prints "shown" once its window is shown, then "VmHWM <kB>", its peak resident
// memory once its work is done.
#include <QString>
#include <QStringList>
#include <optional>

namespace probe {

// The probes: a bare Qt main window started and shown, the program's main window started
// and shown, the program's window with an institution's list opened through its open command.
inline const QString kBareStart = QStringLiteral("--probe=bare-start");
inline const QString kStart = QStringLiteral("--probe=start");
inline const QString kOpen = QStringLiteral("--probe=open");  // followed by the list's file

// In the child: runs the probe argv asks for and returns its exit code; nothing when argv
// asks for none.
std::optional<int> runIfAsked(int argc, char** argv);

// In the bench: seconds from starting the child to its window shown.
double secondsToShown(const QStringList& arguments);
// In the bench: the child's peak resident memory in megabytes (10^6 bytes) once it is done.
double peakMegabytes(const QStringList& arguments);

}  // namespace probe
