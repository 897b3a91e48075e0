#include "GameLogic/battle/abilities/DivideAbility.h"

#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void DivideAbility::Setup(Being* being) {
    m_Being = being;
    m_Timers = being->Context()->Timers;
    m_TimerID = 0;
    m_Running = false;
    being->OnBeingEntitySpawn.Add(this, &DivideAbility::LaunchAblity);
}

void DivideAbility::Pause() {
    m_Timers.Stop(m_TimerID);
    m_Running = false;
}

void DivideAbility::Resume() {
    if (!m_TimerID) return;
    m_Timers.Resume(m_TimerID);
    m_Running = true;
}

void DivideAbility::Unload() {
    if (m_Being) m_Being->OnBeingEntitySpawn.Remove(this, &DivideAbility::LaunchAblity);
    m_Timers.Remove(m_TimerID);
    m_TimerID = 0;
    m_Running = false;
    m_Being = nullptr;
}

void DivideAbility::LaunchAblity() {
    if (!m_Being) return;
    m_Timers.Remove(m_TimerID);
    m_Running = true;
    // The period is the cooldown at this moment; later changes wait for the next landing.
    m_TimerID = m_Timers.Add(m_Being->Data.BreedCD, true, [this]() { CheckDivide(); });
    if (m_Being->GetRace() && m_Being->GetRace()->IsPaused()) Pause();
}

void DivideAbility::CheckDivide() {
    if (!m_Running || !m_Being) return;
    Planet* planet = m_Being->LocationPlanet();
    if (!planet || !planet->IsPlanetOwner(m_Being->GetRace()) || !planet->IsCanBreedBeing()) return;
    Divide();
}

void DivideAbility::Divide() {
    Planet* planet = m_Being->LocationPlanet();
    Race* race = m_Being->GetRace();
    const float angle = m_Being->Data.Angle;
    Being* child = race->CreateBeing();
    if (!child) return;
    planet->AddBreedBeing(child);
    planet->ApllyEffectOnBeing(child);
    child->SetPlanet(planet, angle);
    child->ChangeDirection(planet->GetBeingDirction());
    child->SpawnEntity();
}

} // namespace GameLogic
