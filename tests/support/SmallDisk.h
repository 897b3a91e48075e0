#pragma once
// SmallDisk: a folder on a file system that really runs out of room, for tests of
// a full disk. A tmpfs of the given size is mounted there in a mount namespace of
// the test process's own (root, or a kernel that allows it); where that cannot be
// made, Mounted() is false and a test falls back to a file that is a link to
// /dev/full, whose writes fail with ENOSPC just the same. Unmounts at the end.
#include <sched.h>
#include <sys/mount.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "quarvel-full-XXXXXX").string();
        m_path = mkdtemp(tmpl.data());
        // Private mounts: nothing of this is seen outside the test process.
        if (::unshare(CLONE_NEWNS) != 0) return;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return;
        const std::string options = "size=" + std::to_string(bytes);
        m_mounted = ::mount("tmpfs", m_path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) ::umount2(m_path.c_str(), MNT_DETACH);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return m_mounted; }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    bool m_mounted = false;
};
