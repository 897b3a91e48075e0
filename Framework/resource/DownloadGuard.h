#pragma once
// DownloadGuard: the limits one file transfer must keep, apart from any transport:
// never more bytes than the manifest lists, a deadline that grows with the file's
// size, and a minimum rate over a sliding window (a dribbling server that would
// never trip a stall limit still fails). Fed with the byte count and a clock by
// whoever watches the transfer; thread safe, since the worker and the main loop
// both look. Owns only its counters.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace Framework {

struct DownloadLimits {
    // The slowest network a player can still update on: 8 KB/s (64 kbit/s) over
    // any window; a 2G/EDGE phone connection stays above this.
    double minBytesPerSecond = 8192.0;
    double rateWindowSeconds = 30.0;
    // Deadline of a file: this grace plus its size at the minimum rate.
    double deadlineGraceSeconds = 60.0;
};

class DownloadGuard {
public:
    using Clock = std::chrono::steady_clock;

    // One attempt at a file of expectedSize bytes, of which resumedBytes are there already.
    void Start(uint64_t expectedSize, uint64_t resumedBytes, const DownloadLimits& limits, Clock::time_point now);
    // The file's byte count so far. Returns the reason the transfer must stop, or "".
    std::string Check(uint64_t fileBytes, Clock::time_point now);
    // True once a Check said stop (until the next Start).
    bool Tripped() const;
    // True when the reason was more bytes than the manifest lists (the partial file is worthless).
    bool Oversized() const;

    static double DeadlineSeconds(uint64_t expectedSize, const DownloadLimits& limits);

private:
    mutable std::mutex m_mutex;
    DownloadLimits m_limits;
    uint64_t m_expected = 0;
    Clock::time_point m_start, m_windowStart;
    uint64_t m_windowBytes = 0; // file bytes when the current window began
    double m_deadline = 0.0;
    std::string m_reason;
    bool m_oversized = false;
    bool m_active = false;
};

} // namespace Framework
