#pragma once
// RandomPlacement: where a planet placed at random at level start may stand: with a
// clear gap (kClearance) between its orbit ring and every other planet's, its ring
// inside the level's range. The level's own draw comes first and is kept when it is
// clear, so the shared random generator is drawn exactly as before; only a draw that
// is not clear is replaced, by draws from a generator of its own seeded by that draw.
// Stateless.
#include "GameLogic/battle/BattleVector.h"

#include <vector>

namespace GameLogic {

class RandomPlacement {
public:
    static constexpr float kClearance = 10.f; // between two orbit rings
    static constexpr float kOrbitPad = 1.2f;  // the largest being stands this far out of the disc
    static constexpr float kMinCentre = 10.f; // the level's draw keeps this far from the middle
    static constexpr int kTries = 400;

    struct Disc {
        Vec2 Centre;
        float Reach = 0.f; // the orbit ring's radius
    };
    // The orbit ring of a planet of this size and radius.
    static float Reach(float size, float radius) { return size * radius + kOrbitPad; }
    // The gap to the nearest ring and to the range's edge (negative: overlapping or out).
    static float Gap(Vec2 at, float reach, float levelRange, const std::vector<Disc>& placed);
    // `drawn` when it is clear, else the first clear draw of the planet's own generator,
    // else (a map too full) the roomiest of those draws.
    static Vec2 Place(Vec2 drawn, float reach, float levelRange, const std::vector<Disc>& placed, bool* clear = nullptr);
};

} // namespace GameLogic
