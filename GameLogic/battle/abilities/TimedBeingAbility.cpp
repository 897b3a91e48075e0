/*
 * Keeps one repeating timer in step with its being: a spawned view launches it, Pause holds it and
 * Unload removes it.
 */
#include "GameLogic/battle/abilities/TimedBeingAbility.h"

#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Race.h"

namespace GameLogic {

void TimedBeingAbility::Setup(Being* being) {
    m_Being = being;
    m_Timers = being->Context()->Timers;
    m_TimerID = 0;
    m_Running = false;
    being->OnBeingEntitySpawn.Add(this, &TimedBeingAbility::LaunchAblity);
}

void TimedBeingAbility::Pause() {
    m_Timers.Stop(m_TimerID);
    m_Running = false;
}

void TimedBeingAbility::Resume() {
    // Without this check, m_Running would become true with no timer behind it.
    if (!m_TimerID) return; // not launched yet
    m_Timers.Resume(m_TimerID);
    m_Running = true;
}

void TimedBeingAbility::Unload() {
    if (m_Being) m_Being->OnBeingEntitySpawn.Remove(this, &TimedBeingAbility::LaunchAblity);
    m_Timers.Remove(m_TimerID);
    m_TimerID = 0;
    m_Running = false;
    m_Being = nullptr;
}

// The old timer goes first, so repeated spawns never leave two ticking. Pause comes last because
// it needs the new ID and must clear m_Running.
void TimedBeingAbility::StartTimer(float period, std::function<void()> tick) {
    m_Timers.Remove(m_TimerID);
    m_Running = true;
    m_TimerID = m_Timers.Add(period, true, std::move(tick));
    if (m_Being && m_Being->GetRace() && m_Being->GetRace()->IsPaused()) Pause();
}

} // namespace GameLogic
