#pragma once
// LaunchShipState: the built ship is aimed with the finger; the release launches it
// and hands back to SelectPlanetState.
#include "GameLogic/battle/flow/GamePlay_Run.h"

namespace GameLogic {

class LaunchShipState : public GamePlay_Run {
protected:
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    std::string ShortName() const override { return "LaunchShipState"; }
};

} // namespace GameLogic
