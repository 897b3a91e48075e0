#include "GameLogic/battle/abilities/DashAbility.h"

#include "Engine/app/Random.h"
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void DashAbility::Setup(Being* being) {
    m_Being = being;
    m_Timers = being->Context()->Timers;
    m_TimerID = 0;
    m_Running = false;
    being->OnBeingEntitySpawn.Add(this, &DashAbility::LaunchAblity);
}

void DashAbility::Pause() {
    m_Timers.Stop(m_TimerID);
    m_Running = false;
}

void DashAbility::Resume() {
    if (!m_TimerID) return; // not launched yet
    m_Timers.Resume(m_TimerID);
    m_Running = true;
}

void DashAbility::Unload() {
    if (m_Being) m_Being->OnBeingEntitySpawn.Remove(this, &DashAbility::LaunchAblity);
    m_Timers.Remove(m_TimerID);
    m_TimerID = 0;
    m_Running = false;
    m_Being = nullptr;
}

void DashAbility::LaunchAblity() {
    m_Timers.Remove(m_TimerID);
    m_Running = true;
    m_TimerID = m_Timers.Add(Period, true, [this]() { Dash(); });
    if (m_Being && m_Being->GetRace() && m_Being->GetRace()->IsPaused()) Pause();
}

void DashAbility::Dash() {
    if (!m_Running || !m_Being) return;
    m_Being->Data.Angle += Engine::Random::Range(0.f, 1.f) * 360.f;
}

} // namespace GameLogic
