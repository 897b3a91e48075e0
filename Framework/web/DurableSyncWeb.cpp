// DurableFile's flushes in the browser: the file system lives in memory and reaches
// IndexedDB through WebStorage. A synced folder is the point where a write has to
// survive a reload, so that is where the copy to the database starts.
#include "Framework/core/DurableFile.h"
#include "Framework/web/WebStorage.h"

namespace Framework {

bool DurableFile::SyncDescriptor(int) { return true; }

bool DurableFile::SyncFile(const std::string&) { return true; }

bool DurableFile::SyncDir(const std::string&) {
    WebStorage::Flush();
    return true;
}

} // namespace Framework
