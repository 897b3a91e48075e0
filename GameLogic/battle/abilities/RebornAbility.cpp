#include "GameLogic/battle/abilities/RebornAbility.h"

#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void RebornAbility::Setup(Being* being) {
    m_Being = being;
    m_TimerID = 0;
    m_Running = true; // armed for the being's death
}

void RebornAbility::Pause() {} // the pending rebirths belong to the race and pause with it
void RebornAbility::Resume() {}

void RebornAbility::Unload() {
    m_TimerID = 0;
    m_Running = false;
    m_Being = nullptr;
}

void RebornAbility::OnBeingDying(Planet* planet) {
    if (!m_Running || !m_Being) return;
    LaunchAblity(planet);
}

void RebornAbility::LaunchAblity(Planet* planet) {
    Race* race = m_Being ? m_Being->GetRace() : nullptr;
    // Only a death on a planet its race still holds brings a being back.
    if (!race || !planet || !planet->IsPlanetOwner(race)) return;
    race->ScheduleReborn(planet, Delay);
}

} // namespace GameLogic
