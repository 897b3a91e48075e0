/*
 * Reacts to its being's landing notification by applying the planet's effects, placing the being
 * and requesting its view, in that order.
 */
#include "GameLogic/battle/abilities/LandAbility.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"

namespace GameLogic {

void LandAbility::Setup(Being* being) {
    m_Being = being;
    being->OnBeingLand.Add(this, &LandAbility::LandPlanet);
}

void LandAbility::Pause() {}
void LandAbility::Resume() {}

void LandAbility::Unload() {
    if (m_Being) m_Being->OnBeingLand.Remove(this, &LandAbility::LandPlanet);
    m_Being = nullptr;
}

void LandAbility::LandPlanet(Planet* landPlanet) {
    if (!m_Being || !landPlanet) return;
    landPlanet->ApllyEffectOnBeing(m_Being);
    // The random share of a turn becomes degrees: 0.25 gives 90.
    m_Being->SetPlanet(landPlanet, Engine::Random::Range(0.f, 1.f) * 360.f);
    m_Being->SpawnEntity();
}

} // namespace GameLogic
