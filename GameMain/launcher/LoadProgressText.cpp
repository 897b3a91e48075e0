#include "GameMain/launcher/LoadProgressText.h"

#include <fmt/format.h>

namespace GameMain {

std::string LoadProgressText::SizeMb(uint64_t bytes) {
    double mb = double(bytes) / 1048576.0;
    // A tiny download would otherwise read 0.0: 20000 bytes are about 0.02 MB and become 0.1.
    if (mb < 0.1) mb = 0.1;
    return fmt::format("{:.1f}", mb);
}

std::string LoadProgressText::Mb(uint64_t bytes) { return fmt::format("{:.1f}", double(bytes) / 1048576.0); }

std::string LoadProgressText::LengthText(int64_t bytes) {
    // Unit symbols read the same in every language (and "B" needs no plural).
    if (bytes < 1024) return fmt::format("{} B", bytes);
    const double b = double(bytes);
    if (b < 1024.0 * 1024.0) return fmt::format("{:.1f} KB", b / 1024.0);
    if (b < 1024.0 * 1024.0 * 1024.0) return fmt::format("{:.1f} MB", b / 1048576.0);
    return fmt::format("{:.1f} GB", b / 1073741824.0);
}

std::string LoadProgressText::RemainingTime(uint64_t totalBytes, uint64_t currentBytes, double bytesPerSecond) {
    int64_t seconds = 0;
    if (bytesPerSecond > 0.0 && totalBytes > currentBytes)
        seconds = int64_t(double(totalBytes - currentBytes) / bytesPerSecond);
    // Minutes and seconds of the time span; hours are not shown.
    return fmt::format("{:02d}:{:02d}", int((seconds / 60) % 60), int(seconds % 60));
}

} // namespace GameMain
