#pragma once
#include <QString>

// Flushes to the disk what the system holds in memory of a file or a folder, so that it outlives
// a power cut. Each returns the system's error number, 0 on success.
namespace DiskFlush {

// A written file's contents.
[[nodiscard]] int file(const QString& path);
// A folder's entries: a name given, or taken away, in it. A folder that cannot be opened for
// it, or a filesystem without such a flush, has none to be had: 0.
[[nodiscard]] int folder(const QString& path);

}  // namespace DiskFlush
