#pragma once
// The engine's seeded random generator. One per process; --seed fixes it, so a
// headless run with the same seed, content and input repeats exactly.
// Own generator (xoshiro256**) and own float mapping, so results do not depend
// on the standard library's distributions.
#include <cstdint>

namespace Engine {

class Rng {
public:
    explicit Rng(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    float Value(); // [0, 1)
    float Range(float minInclusive, float maxInclusive);
    int Range(int minInclusive, int maxExclusive); // max <= min returns min
private:
    uint64_t m_s[4];
};

// The engine generator (Random.Range and friends of the engine).
class Random {
public:
    static Rng& Engine();
    static void Seed(uint64_t seed) { Engine().Seed(seed); }
    static float Value() { return Engine().Value(); }
    static float Range(float a, float b) { return Engine().Range(a, b); }
    static int Range(int a, int b) { return Engine().Range(a, b); }
};

} // namespace Engine
