#pragma once
// GamePlay_Pause: the level stands still (no ticks, views and timers paused) until a
// resume request returns to the gameplay state that was left. Owns its one event
// subscription, made on entry and removed on leave.
#include "GameLogic/battle/flow/LevelState.h"

#include <string>

namespace GameLogic {

class GamePlay_Pause : public LevelState {
public:
    const std::string& CacheStateName() const { return m_CacheStateName; }

protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;

private:
    void OnLevelResume();

    std::string m_CacheStateName;
};

} // namespace GameLogic
