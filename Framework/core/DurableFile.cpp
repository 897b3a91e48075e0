/*
 * Replaces, deletes and reads whole files. WriteAtomic and Remove finish by syncing the parent
 * folder, because a rename or unlink changes the folder's entries, not the file's bytes.
 */
#include "Framework/core/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Framework {

namespace {

std::string Parent(const std::string& path) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare file name has no parent part, and an empty path cannot be opened for syncing.
    return dir.empty() ? std::string(".") : dir;
}

} // namespace

bool DurableFile::WriteAtomic(const std::string& path, const std::string& text, std::string& error,
                              const std::string& tmpSuffix, int mode) {
    // The suffix keeps the temporary file beside the target, as rename cannot cross filesystems.
    const std::string tmp = path + tmpSuffix;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    int err = 0;
    // A write may take only part: if 4 of 10 bytes go out, the next starts at offset 4 with 6
    // left.
    for (size_t done = 0; done < text.size() && !err;) {
        const ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) err = w < 0 ? errno : EIO;
        else done += size_t(w);
    }
    // The sync must precede the rename, or a power cut could leave the new name on incomplete
    // contents. The first error is kept and skips the rename.
    if (!err && !SyncDescriptor(fd)) err = errno;
    if (::close(fd) != 0 && !err) err = errno;
    if (!err && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err) {
        ::unlink(tmp.c_str());
        error = "cannot replace " + path + ": " + std::strerror(err);
        return false;
    }
    SyncDir(Parent(path));
    return true;
}

bool DurableFile::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return true;
        error = "cannot delete " + path + ": " + std::strerror(errno);
        return false;
    }
    SyncDir(Parent(path));
    return true;
}

std::string DurableFile::ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace Framework
