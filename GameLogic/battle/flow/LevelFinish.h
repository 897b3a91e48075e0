#pragma once
// LevelFinish: the end of a level. Advances the profile after a win, grants the
// level's reward and opens the result popup. Terminal: nothing ticks here, so the
// races and computer opponents stop.
#include "GameLogic/battle/flow/LevelState.h"

#include <cstdint>

namespace GameLogic {

class LevelFinish : public LevelState {
public:
    // The level's WinReward after a win, else its LoseReward, granted to the player;
    // returns the amount.
    int32_t AllocateLevelReward(bool isWin);

protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
};

} // namespace GameLogic
