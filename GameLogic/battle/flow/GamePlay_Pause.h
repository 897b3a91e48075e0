#pragma once
// GamePlay_Pause: the machine's state while some pause reason holds the level (the
// level itself freezes its ticks, views and timers): no input is taken, and when the
// last reason goes (LevelResume) it returns to the gameplay state that was left.
// Owns its one event subscription, made on entry and removed on leave.
#include "GameLogic/battle/flow/LevelState.h"

#include <string>

namespace GameLogic {

class GamePlay_Pause : public LevelState {
public:
    const std::string& CacheStateName() const { return m_CacheStateName; }

protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;

private:
    void OnLevelResume();

    std::string m_CacheStateName;
    bool m_ResumeFailed = false; // warned once; stays until the level is left
};

} // namespace GameLogic
