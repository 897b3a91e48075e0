#pragma once
// WebStorage: the browser's persistent folder. The page mounts IndexedDB (IDBFS) at
// MountPoint() and loads it before the game starts (web/storage.js), so the settings
// store and the downloaded content read it like any folder. Writes land in memory;
// Flush() starts copying them to IndexedDB at once, and a flush asked for while one
// runs is queued behind it, so the last write always reaches the database. Owns nothing.
namespace Framework {

class WebStorage {
public:
    static const char* MountPoint(); // "/persist"
    // Starts (or queues) the copy of the persistent folder to IndexedDB.
    static void Flush();
};

} // namespace Framework
