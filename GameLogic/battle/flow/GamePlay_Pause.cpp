/*
 * Freezes the level on entry and unfreezes it on leaving, with the resume event as the way back.
 * The return state's name comes from the state machine's data, where GamePlay_Run stores it before
 * switching here.
 */
#include "GameLogic/battle/flow/GamePlay_Pause.h"

#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void GamePlay_Pause::OnEnter(Framework::Fsm<Level>& fsm) {
    m_CacheStateName = fsm.GetData<std::string>("CacheStateName");
    Framework::EventBus::Instance().AddEventListener(ICommonLogic_Event::LevelResume, this, &GamePlay_Pause::OnLevelResume);
    Owner->PauseLevel();
}

void GamePlay_Pause::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    (void)fsm, (void)isShutdown;
    Framework::EventBus::Instance().RemoveEventListener(ICommonLogic_Event::LevelResume, this, &GamePlay_Pause::OnLevelResume);
    // Runs on every leave, shutdown included, so each PauseLevel is paired with a ResumeLevel.
    Owner->ResumeLevel();
}

void GamePlay_Pause::OnLevelResume() {
    if (!IsCurrent()) return;
    // The stored name is short: "SelectPlanetState" becomes "GameLogic.SelectPlanetState", the
    // registered form.
    if (!ChangeTo("GameLogic." + m_CacheStateName))
        Framework::Log::Warning("切换缓存状态出错，缓存的状态名='{0}'", m_CacheStateName);
}

} // namespace GameLogic
