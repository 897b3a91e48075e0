/*
 * Turns the distance of a crew drag into a head count and, on request, the ring scale.
 */
#include "GameLogic/battle/CrewDrag.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

int CrewDrag::CountFromDistance(float sqrDistance, float size, int population, float* innerScale) {
    const float x = std::clamp(sqrDistance - kCameraDepthSqr, 0.f, 100.f);
    // With size 5, population 20 and sqrDistance 150, x is 50 and q is 1, so (1 - 0.5) * 20 gives
    // 10 crew and scale 0.5.
    const float q = size != 0.f ? x / (size * 10.f) : 0.f;
    int count = -1;
    if (q > 0.5f)
        count = static_cast<int>(std::floor(std::min((q - 0.5f) * static_cast<float>(population),
                                                     static_cast<float>(population))));
    if (innerScale)
        *innerScale = population > 0 ? std::clamp(static_cast<float>(count) / static_cast<float>(population), 0.f, 1.f)
                                     : 0.f;
    return count;
}

} // namespace GameLogic
