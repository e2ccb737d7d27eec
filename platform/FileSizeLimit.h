#pragma once
#include <QtGlobal>
#include <optional>

// The system's limit on the size of a file a process writes (ulimit -f). Past it, a write ends
// the process by a signal (SIGXFSZ): no window, no box, a half-written file left behind.
namespace FileSizeLimit {

// From now on a write past the limit fails as a short write with the system's error EFBIG,
// which every write of the program handles: its partial file goes and the clerk is told.
void failWritesInsteadOfEnding();

// The limit in bytes; none where there is none.
std::optional<qint64> current();

}  // namespace FileSizeLimit
