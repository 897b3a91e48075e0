#include "Framework/core/Random.h"

#include <limits>

namespace Framework {

Engine::Rng& Random::Generator() {
    // A fixed default seed keeps runs without --seed reproducible in tests; the game
    // seeds it at start-up (Framework::Install).
    static Engine::Rng rng(0x51A7F00Dull);
    return rng;
}

int Random::RandomIndex(size_t count) {
    if (count == 0) return -1;
    const size_t capped = count > static_cast<size_t>(std::numeric_limits<int>::max())
                              ? static_cast<size_t>(std::numeric_limits<int>::max())
                              : count;
    return Generator().Range(0, static_cast<int>(capped));
}

} // namespace Framework
