#pragma once
// LoadProgressText: the number formats of the launcher's download texts (sizes in
// MB with one decimal, byte lengths, remaining time as mm:ss). Pure functions.
#include <cstdint>
#include <string>

namespace GameMain {

class LoadProgressText {
public:
    // Total bytes in MB, at least 0.1, one decimal ("0.1", "12.5").
    static std::string SizeMb(uint64_t bytes);
    // Bytes in MB with one decimal, no lower bound.
    static std::string Mb(uint64_t bytes);
    // "512 Bytes", "1.50 KB", "2.00 MB", "1.00 GB" (1024-based).
    static std::string LengthText(int64_t bytes);
    // Whole seconds of (total - current) / speed, 0 when speed <= 0, as "mm:ss".
    static std::string RemainingTime(uint64_t totalBytes, uint64_t currentBytes, double bytesPerSecond);
};

} // namespace GameMain
