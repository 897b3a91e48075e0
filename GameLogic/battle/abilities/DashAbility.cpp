/*
 * Adds a random part of a full turn to its being's angle on each tick of a repeating timer.
 */
#include "GameLogic/battle/abilities/DashAbility.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/Being.h"

namespace GameLogic {

void DashAbility::LaunchAblity() {
    StartTimer(Period, [this]() { Dash(); });
}

void DashAbility::Dash() {
    if (!m_Running || !m_Being) return;
    m_Being->Data.Angle += Engine::Random::Range(0.f, 1.f) * 360.f;
}

} // namespace GameLogic
