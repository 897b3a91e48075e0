#include "GameLogic/battle/flow/GamePlay_Pause.h"

#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void GamePlay_Pause::OnEnter(Framework::Fsm<Level>& fsm) {
    m_CacheStateName = fsm.GetData<std::string>("CacheStateName");
    m_ResumeFailed = false;
    Owner->Context().Events.AddEventListener(ICommonLogic_Event::LevelResume, this, &GamePlay_Pause::OnLevelResume);
}

void GamePlay_Pause::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    (void)fsm, (void)isShutdown;
    Owner->Context().Events.RemoveEventListener(ICommonLogic_Event::LevelResume, this, &GamePlay_Pause::OnLevelResume);
}

void GamePlay_Pause::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    // Entered by a state change of its own (no reason held): nothing to wait for.
    if (!Owner->IsPaused() && !m_ResumeFailed) OnLevelResume();
}

void GamePlay_Pause::OnLevelResume() {
    // Another reason still holds the battle: the last one to go brings the resume.
    if (!IsCurrent() || Owner->IsPaused()) return;
    m_ResumeFailed = !ChangeTo("GameLogic." + m_CacheStateName);
    if (m_ResumeFailed) Framework::Log::Warning("切换缓存状态出错，缓存的状态名='{0}'", m_CacheStateName);
}

} // namespace GameLogic
