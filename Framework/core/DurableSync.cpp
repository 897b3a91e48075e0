// DurableFile's flushes on the desktop: fsync of the file or the folder.
#include "Framework/core/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace Framework {

namespace {

bool SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool DurableFile::SyncDescriptor(int fd) { return ::fsync(fd) == 0; }

bool DurableFile::SyncFile(const std::string& path) { return SyncPath(path, O_RDONLY); }

bool DurableFile::SyncDir(const std::string& dir) { return SyncPath(dir, O_RDONLY | O_DIRECTORY); }

} // namespace Framework
