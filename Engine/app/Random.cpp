/*
 * Turns one 64-bit seed into a repeatable stream of numbers: seeding spreads it over four state
 * words, and the float and integer mappings each build on one step of Next().
 */
#include "Engine/app/Random.h"

namespace Engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Rng::Seed(uint64_t seed) {
    // SplitMix advances the local seed by reference, so the four words differ and cannot all be
    // zero, a state the generator would never leave.
    for (auto& s : m_s) s = SplitMix(seed);
}

uint64_t Rng::Next() {
    const uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
    const uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 45);
    return result;
}

float Rng::Value() { return float(Next() >> 40) * (1.0f / 16777216.0f); }

float Rng::Range(float a, float b) {
    if (b < a) {
        float t = a;
        a = b;
        b = t;
    }
    // Inclusive of both ends like the engine's float Range.
    double u = double(Next() >> 11) * (1.0 / 9007199254740991.0);
    return float(a + (b - a) * u);
}

int Rng::Range(int a, int b) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (b <= a) return a;
    uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    return int(int64_t(a) + int64_t(Next() % span));
}

Rng& Random::Engine() {
    static Rng r(0x5EEDu);
    return r;
}

} // namespace Engine
