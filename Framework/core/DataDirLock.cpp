#include "Framework/core/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Framework {

DataDirLock::~DataDirLock() { Release(); }

DataDirLock::Result DataDirLock::Acquire(const std::string& dir, std::string& error) {
    Release();
    const std::string path = dir + "/" + FileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Error;
    }
    // flock, not fcntl locks: those belong to the process, so a second lock taken in
    // the same process would succeed and closing any descriptor of the file drops them.
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return Result::HeldByOther;
        error = "cannot lock " + path + ": " + std::strerror(err);
        return Result::Error;
    }
    m_fd = fd;
    return Result::Locked;
}

void DataDirLock::Release() {
    if (m_fd < 0) return;
    ::close(m_fd); // drops the lock; the file stays, it holds nothing
    m_fd = -1;
}

} // namespace Framework
