#include "GameLogic/app/pool/RandomUtils.h"

#include "Engine/app/Random.h"
#include "Framework/core/Random.h"

namespace GameLogic {

namespace {
double DrawUnit(Engine::Rng& rng) {
    // 53 random bits give every double in [0, 1) its chance.
    return static_cast<double>(rng.Next() >> 11) * (1.0 / 9007199254740992.0);
}
} // namespace

// Drawn from the framework generator rather than a fresh clock-seeded one: that
// generator is itself clock-seeded unless --seed is given, and with --seed a
// battle must replay exactly (headless sims compare runs).
bool RandomUtils::Chance(double probability) { return DrawUnit(Framework::Random::Generator()) <= probability; }

bool RandomUtils::Chance(Engine::Rng* randomizer, double probability) {
    if (!randomizer) return false;
    return DrawUnit(*randomizer) <= probability;
}

bool RandomUtils::Roll(float probability) {
    if (probability < 0.f || probability > 1.f) return false;
    return probability >= Engine::Random::Range(0.f, 1.f);
}

} // namespace GameLogic
