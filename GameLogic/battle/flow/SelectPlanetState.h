#pragma once
// SelectPlanetState: the player picks one of their planets and drags out a crew;
// a release with a crew hands over to LaunchShipState.
#include "GameLogic/battle/flow/GamePlay_Run.h"

namespace GameLogic {

class SelectPlanetState : public GamePlay_Run {
protected:
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    std::string ShortName() const override { return "SelectPlanetState"; }
};

} // namespace GameLogic
