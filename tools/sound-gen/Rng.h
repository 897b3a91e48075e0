#pragma once
// Rng: a tiny xorshift-style generator (splitmix64) for noise. Ours rather
// than <random>'s distributions, whose output may differ between library
// versions; the generated sounds must be byte-identical everywhere.
#include <cstdint>

namespace SoundGen {

class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    float Bipolar() { return static_cast<float>(static_cast<double>(Next() >> 11) * (2.0 / 9007199254740992.0) - 1.0); }

    static uint64_t Mix(uint64_t a, uint64_t b) { return Rng(a ^ (b * 0xD6E8FEB86659FD93ull)).Next(); }

private:
    uint64_t m_state;
};

} // namespace SoundGen
