#pragma once
// LevelStart: the opening of a level. Tutorial levels hand over to their first guide
// state; ordinary ones wait a second, sweep the camera to the player's home planet,
// start the computer opponents and hand over to SelectPlanetState. Owns the one-shot
// timer of that second (removed when the state is left).
#include "GameLogic/battle/flow/LevelState.h"

#include <cstdint>

namespace GameLogic {

class LevelStart : public LevelState {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;

private:
    void OnTimerFired();
    void OnCameraArrived();

    int m_TimerID = 0;
    uint64_t m_EnterSerial = 0; // which entry the pending camera callback belongs to
};

} // namespace GameLogic
