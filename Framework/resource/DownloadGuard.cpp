/*
 * Judges a file transfer by its byte count and the time passed, under one mutex. Start resets
 * everything for an attempt; Check then tests size, deadline and rate in that order. The first
 * reason found sticks, so later Checks return it again whatever count they are given, until the
 * next Start.
 */
#include "Framework/resource/DownloadGuard.h"

#include <cstdio>

namespace Framework {

// By default 819200 bytes get 60 + 819200 / 8192 = 160 seconds. The rate is held at 1 or more, so
// a zero setting cannot divide by zero.
double DownloadGuard::DeadlineSeconds(uint64_t expectedSize, const DownloadLimits& limits) {
    const double rate = limits.minBytesPerSecond > 1.0 ? limits.minBytesPerSecond : 1.0;
    return limits.deadlineGraceSeconds + double(expectedSize) / rate;
}

void DownloadGuard::Start(uint64_t expectedSize, uint64_t resumedBytes, const DownloadLimits& limits,
                          Clock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_limits = limits;
    m_expected = expectedSize;
    m_start = m_windowStart = now;
    // Resumed bytes are the window's starting count, so they do not pass for speed; the deadline
    // likewise covers only what is left.
    m_windowBytes = resumedBytes;
    const uint64_t left = expectedSize > resumedBytes ? expectedSize - resumedBytes : 0;
    m_deadline = DeadlineSeconds(left, limits);
    m_reason.clear();
    m_oversized = false;
    m_active = true;
}

std::string DownloadGuard::Check(uint64_t fileBytes, Clock::time_point now) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_active) return {};
    if (!m_reason.empty()) return m_reason;
    char text[200];
    if (fileBytes > m_expected) {
        std::snprintf(text, sizeof text, "the server sent more than the %llu bytes the manifest lists",
                      static_cast<unsigned long long>(m_expected));
        m_oversized = true;
        return m_reason = text;
    }
    const double elapsed = std::chrono::duration<double>(now - m_start).count();
    if (elapsed > m_deadline) {
        std::snprintf(text, sizeof text, "not finished within its %.0f s deadline", m_deadline);
        return m_reason = text;
    }
    const double window = std::chrono::duration<double>(now - m_windowStart).count();
    // A window is judged once it is full, then the next begins at this call. By default 30 seconds
    // need 245760 bytes; a window length of 0 turns the rate test off.
    if (window >= m_limits.rateWindowSeconds && m_limits.rateWindowSeconds > 0.0) {
        const double got = fileBytes > m_windowBytes ? double(fileBytes - m_windowBytes) : 0.0;
        // The end of a file may need fewer bytes than a full window's worth.
        const double needed = m_limits.minBytesPerSecond * window;
        // This is what was missing when the window began. Once the file is complete, got equals
        // it, so a short last piece is not failed as slow.
        const double left = double(m_expected - (fileBytes < m_expected ? fileBytes : m_expected)) + got;
        if (got < needed && got < left) {
            std::snprintf(text, sizeof text, "slower than %.0f bytes a second (%.0f bytes in %.0f s)",
                          m_limits.minBytesPerSecond, got, window);
            return m_reason = text;
        }
        m_windowStart = now;
        m_windowBytes = fileBytes;
    }
    return {};
}

bool DownloadGuard::Tripped() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_reason.empty();
}

bool DownloadGuard::Oversized() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_oversized;
}

} // namespace Framework
