#pragma once
// DurableFile: the few file operations whose order must survive a kill or a power
// cut (settings store, content manifest, version record, downloaded files). A write goes to a
// temporary file that is synced and renamed over the old one, and the folder is
// synced so the rename itself is on disk. Owns nothing; POSIX calls stay in the .cpp.
#include <string>

namespace Framework {

class DurableFile {
public:
    // Writes text to path + tmpSuffix (created with mode), syncs it, renames it over
    // path, syncs the folder. On failure path is unchanged and error names the file.
    static bool WriteAtomic(const std::string& path, const std::string& text, std::string& error,
                            const std::string& tmpSuffix = ".tmp", int mode = 0644);
    // Deletes path (nothing to do when it is not there) and syncs its folder.
    static bool Remove(const std::string& path, std::string& error);
    // Flushes a file's bytes, or a folder's entries, to the disk.
    static bool SyncFile(const std::string& path);
    static bool SyncDir(const std::string& dir);
    // Flushes an open file's bytes (fsync on the desktop; in the browser the folder's
    // sync does the work).
    static bool SyncDescriptor(int fd);
    // The whole file as text; "" when it cannot be read.
    static std::string ReadAll(const std::string& path);
};

} // namespace Framework
