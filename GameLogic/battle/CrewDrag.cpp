/*
 * Converts a drag length to a crew count and back. Both directions share the same constants and
 * density, so a change to one formula needs the matching change in the other.
 */
#include "GameLogic/battle/CrewDrag.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

float CrewDrag::Density(float screenWidth, float screenHeight) {
    const float shortSide = std::min(screenWidth, screenHeight);
    return std::max(0.5f, shortSide / kReferenceShortSide);
}

int CrewDrag::CountFromScreen(float dragPixels, float density, int population, float* share) {
    const float d = dragPixels / (density > 0.f ? density : 1.f);
    int count = -1;
    if (d > kDeadPixels) {
        if (population <= 0) count = 0;
        else if (d >= AllMarkPixels()) count = population;
        else {
            const float t = std::clamp((d - kDeadPixels) / kRangePixels, 0.f, 1.f);
            // Population 5, 116 reference pixels: t = 80 / 160 = 0.5, floor(0.5 * 4) = 2, so 3
            // beings.
            const int rising = 1 + static_cast<int>(std::floor(t * static_cast<float>(population - 1)));
            // Keeps the last being for the "all" mark; a population of 1 gives 0 here.
            count = std::min(rising, population - 1);
        }
    }
    if (share)
        *share = population > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(population), 0.f, 1.f) : 0.f;
    return count;
}

float CrewDrag::DragForCount(int count, float density, int population) {
    if (population <= 0 || count < 1 || count > population) return -1.f;
    const float k = density > 0.f ? density : 1.f;
    if (count == population) return AllMarkPixels() * k;
    if (population == 1) return -1.f;
    // The step of `count` starts at t = (count - 1) / (population - 1).
    const float t = static_cast<float>(count - 1) / static_cast<float>(population - 1);
    // The small addition keeps rounding from landing just below the step: count 3 of 5 at density
    // 1 gives 116.001.
    return (kDeadPixels + t * kRangePixels) * k + 1e-3f;
}

} // namespace GameLogic
