#pragma once
// ScienceBirths: the extra birth that BreedUpgrade and ExtraBreed add beside a bred
// being: a new being of its race on its planet, paid, modified, at a random point of
// the orbit, with the planet's next direction, shown. No OnBeingBreed is raised.
namespace GameLogic {

class Being;

class ScienceBirths {
public:
    // Returns the newborn, or null when the parent is on no planet or has no race.
    static Being* ExtraBirth(Being* parent);
};

} // namespace GameLogic
