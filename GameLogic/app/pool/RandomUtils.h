#pragma once
// RandomUtils: three small probability tests used by the battle and the science effects.
namespace Engine {
class Rng;
}

namespace GameLogic {

class RandomUtils {
public:
    // A draw in [0, 1) from the framework generator; true when the draw <= probability.
    static bool Chance(double probability);
    // The same draw from the given generator; false without one.
    static bool Chance(Engine::Rng* randomizer, double probability);
    // False outside [0, 1]; otherwise true when probability >= a uniform draw in [0, 1]
    // from the engine generator.
    static bool Roll(float probability);
};

} // namespace GameLogic
