/*
 * Finds room for a planet's orbit ring by testing the caller's draw first and then sampling up to
 * kTries points around the middle. Gap scores each candidate by its tightest margin to the range
 * edge and the rings already placed; zero or more counts as clear.
 */
#include "GameLogic/battle/RandomPlacement.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace GameLogic {

float RandomPlacement::Gap(Vec2 at, float reach, float levelRange, const std::vector<Disc>& placed) {
    // With a range of 100, a centre 50 out and a reach of 10, the edge leaves 40. A placed disc of
    // reach 5 at distance 20 lowers that to 20 - 10 - 5 - 10 = -5, which is not clear.
    float gap = levelRange - (std::hypot(at.x, at.y) + reach); // the ring inside the range
    for (const Disc& d : placed)
        gap = std::min(gap, std::hypot(at.x - d.Centre.x, at.y - d.Centre.y) - reach - d.Reach - kClearance);
    return gap;
}

Vec2 RandomPlacement::Place(Vec2 drawn, float reach, float levelRange, const std::vector<Disc>& placed, bool* clear) {
    if (Gap(drawn, reach, levelRange, placed) >= 0.f) {
        if (clear) *clear = true;
        return drawn;
    }
    // Seeded by the draw itself: the same level and seed place the same way.
    uint32_t bits[2];
    std::memcpy(&bits[0], &drawn.x, sizeof(float));
    std::memcpy(&bits[1], &drawn.y, sizeof(float));
    std::mt19937 rng(bits[0] * 2654435761u ^ bits[1]);
    // Keeps the radius bounds in order: a ring wider than the range gives 10 for both, not an
    // inverted interval.
    const float outer = std::max(kMinCentre, levelRange - reach);
    std::uniform_real_distribution<float> angle(0.f, 6.2831855f), radius(std::min(kMinCentre, outer), outer);
    Vec2 best = drawn;
    // Starts below any real gap, so the first try already replaces the unclear draw as the
    // fallback.
    float bestGap = -std::numeric_limits<float>::infinity();
    for (int i = 0; i < kTries; ++i) {
        const float a = angle(rng), r = radius(rng);
        const Vec2 at{std::cos(a) * r, std::sin(a) * r};
        const float gap = Gap(at, reach, levelRange, placed);
        if (gap >= 0.f) {
            if (clear) *clear = true;
            return at;
        }
        if (gap > bestGap) bestGap = gap, best = at;
    }
    if (clear) *clear = false;
    return best;
}

} // namespace GameLogic
