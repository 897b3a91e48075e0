/*
 * Listens to a race's OnBeingBreed and, when a random roll succeeds, adds extra births through
 * ScienceBirths.
 */
#include "GameLogic/progression/science/ExtraBreed.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/progression/science/ScienceBirths.h"

#include <cmath>

namespace GameLogic {

void ExtraBreed::Active(Race* race) {
    m_Race = race;
    if (race) race->OnBeingBreed.Add(this, &ExtraBreed::ApplyEffect);
}

void ExtraBreed::ApplyEffect(Being* being) {
    float chance = 0.f, count = 0.f;
    if (!being || !Param(0, chance) || !Param(1, count)) return;
    // The seeded engine generator keeps a seeded run repeatable.
    if (Engine::Random::Value() > chance) return;
    const int n = static_cast<int>(std::floor(count));
    for (int i = 0; i < n; ++i) Breed(being);
}

void ExtraBreed::Breed(Being* being) { ScienceBirths::ExtraBirth(being); }

} // namespace GameLogic
