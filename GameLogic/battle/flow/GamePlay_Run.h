#pragma once
// GamePlay_Run: what both gameplay states share: the level ticks here every frame,
// a loss or a captured last planet finishes the level, a pause request hands over
// to GamePlay_Pause remembering which gameplay state to come back to. Owns the
// three event subscriptions, made on entry and removed on leave.
#include "GameLogic/battle/flow/LevelState.h"

#include <string>

namespace GameLogic {

class GamePlay_Run : public LevelState {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;

    // The short class name the pause state returns to ("SelectPlanetState").
    virtual std::string ShortName() const = 0;

private:
    void OnLevelLose();
    void OnPlanetOwnerChanged();
    void OnLevelPause();
};

} // namespace GameLogic
