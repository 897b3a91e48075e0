#pragma once
// CrewDrag: how many beings a drag out of a planet takes, from the squared distance of
// the pointer's world point (on the camera's plane, so the camera's depth is in it) to
// the planet's centre. The planet view counts a player's drag with it, and the sim's
// players pick the drag that gives the crew they want through the same function.
namespace GameLogic {

class CrewDrag {
public:
    // The camera's depth squared (it stands 10 in front of the planets' plane), which
    // every pointer distance carries and the count takes off.
    static constexpr float kCameraDepthSqr = 100.f;
    // -1 (no crew) up to the population; innerScale gets the inner ring's scale (the
    // crew's share of the population).
    static int CountFromDistance(float sqrDistance, float size, int population, float* innerScale = nullptr);
};

} // namespace GameLogic
