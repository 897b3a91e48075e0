#pragma once
// DataDirLock: one running game per data folder. Holds an exclusive lock on
// "<dir>/quarvel.lock" for as long as it lives (the system drops it when the process
// ends, even by a kill), so a second game on the same folder can tell and stop
// before it loads a profile it would later save over the first one's progress.
// Owns the open lock file; POSIX calls stay in the .cpp.
#include <string>

namespace Framework {

class DataDirLock {
public:
    static constexpr const char* FileName = "quarvel.lock";

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    enum class Result { Locked, HeldByOther, Error };
    // Takes the lock without waiting. HeldByOther when another process (or another
    // DataDirLock) holds it; Error (with the reason) when the file cannot be opened.
    Result Acquire(const std::string& dir, std::string& error);
    void Release();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

} // namespace Framework
