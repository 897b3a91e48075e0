#include "GameLogic/progression/science/ScienceBirths.h"

#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/abilities/BreedAbility.h"

namespace GameLogic {

Being* ScienceBirths::ExtraBirth(Being* parent) {
    Planet* planet = parent ? parent->LocationPlanet() : nullptr;
    // The parent's own race raised the notification; it is the race the effect was
    // last activated on, and unlike a remembered pointer it is always alive here.
    Race* race = parent ? parent->GetRace() : nullptr;
    if (!planet || !race) return nullptr;
    // Create (OnBeingCreate runs, so attribute effects apply), pay, planet modifiers,
    // random point of the orbit, next direction, view.
    return BreedAbility::BreedOn(*planet, *race);
}

} // namespace GameLogic
